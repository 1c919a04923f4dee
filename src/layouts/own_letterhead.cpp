/*
 * Turns stored header settings into a HeaderMode and applies that mode to a layout's company
 * block. placeCompanyBlock decides between showing the logo and centring the lines across the full
 * width. applyHeaderMode then either shows the block and fills its lines, or hides it and sets the
 * top margin. Unchanged leaves the layout untouched.
 */
#include "layouts/own_letterhead.h"

#include "report/report_layout.h"

#include <QFileInfo>

HeaderMode headerModeOf(int mode)
{
    switch (mode) {
    case 1:
        return HeaderMode::CompanyHeader;
    case 2:
        return HeaderMode::OwnLetterhead;
    default:
        return HeaderMode::Unchanged;
    }
}

HeaderMode invoiceHeaderModeOf(int code)
{
    // For example, code 3 gives CompanyHeader, 13 gives OwnLetterhead, and 0, 8 or 10 give
    // Unchanged.
    if (code >= 1 && code <= 7)
        return HeaderMode::CompanyHeader;
    if (code >= 11 && code <= 17)
        return HeaderMode::OwnLetterhead;
    return HeaderMode::Unchanged;
}

bool placeCompanyBlock(ReportLayout& layout, const QString& logoFile, const QStringList& lines,
                       int fullWidth, const QString& logo)
{
    ReportControl& picture = layout.control(logo);
    // A file that is not a readable picture counts as no logo.
    const bool loaded = QFileInfo::exists(logoFile) && picture.setPicture(logoFile);
    picture.visible = loaded;
    if (!loaded) {
        for (const QString& name : lines) {
            ReportControl& line = layout.control(name);
            line.left = 0;
            line.width = fullWidth;
            line.alignment = TextAlign::Center;
        }
    }
    return loaded;
}

void applyHeaderMode(ReportLayout& layout, HeaderMode mode, int margin, const CompanyBlock& block)
{
    if (mode == HeaderMode::Unchanged)
        return;
    const bool company = mode == HeaderMode::CompanyHeader;
    if (!company)
        layout.topMargin = margin;
    // Lines and other controls together are hidden for own letterhead and shown for company
    // header.
    for (const QString& name : block.lines + block.others)
        layout.control(name).visible = company;
    if (company) {
        // Only pairs present in both lists are filled. Extra lines keep their captions, and extra
        // texts are ignored.
        for (int i = 0; i < block.lines.size() && i < block.texts.size(); ++i)
            layout.control(block.lines[i]).caption = block.texts[i];
    }
}
