#include "layouts/voucher_parts.h"

#include "layouts/own_letterhead.h"
#include "ui/app_state.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

QString windowBoxText(const QWidget* window, const QString& name)
{
    if (!window || name.isEmpty())
        return {};
    const QWidget* w = window->findChild<QWidget*>(name);
    if (auto* box = qobject_cast<const QLineEdit*>(w))
        return box->text();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(w))
        return box->toPlainText();
    if (auto* box = qobject_cast<const QTextEdit*>(w))
        return box->toPlainText();
    if (auto* box = qobject_cast<const QComboBox*>(w))
        return box->currentText();
    if (auto* box = qobject_cast<const QLabel*>(w))
        return box->text();
    if (auto* box = qobject_cast<const QDateTimeEdit*>(w))
        return box->text();
    return {};
}

QDate windowBoxDate(const QWidget* window, const QString& name)
{
    const auto* box = window ? window->findChild<QDateTimeEdit*>(name) : nullptr;
    return box ? box->date() : QDate();
}

bool windowBoxTicked(const QWidget* window, const QString& name)
{
    const auto* box = window ? window->findChild<QAbstractButton*>(name) : nullptr;
    return box && box->isChecked();
}

void addCompanyHeader(ReportSection& section, const CompanyHeaderPlaces& p)
{
    section.addImage(QStringLiteral("Logo"), p.logo);
    // Beside the logo the company lines stand right-aligned in their block.
    section.addLabel(QStringLiteral("CoName"), {p.left, p.tops[0], p.width, p.heights[0]})
        .bold()
        .fontSize(16)
        .align(TextAlign::Right);
    const QString lines[] = {QStringLiteral("CoAdd"), QStringLiteral("CoTel"),
                             QStringLiteral("CoEMail")};
    for (int i = 1; i < 4; ++i)
        section.addLabel(lines[i - 1], {p.left, p.tops[i], p.width, p.heights[i]})
            .fontSize(9)
            .align(TextAlign::Right);
}

void addCompanyHeader(ReportSection& section, int width)
{
    const int left = 2592;
    const int block = std::min(7485, width - left);
    addCompanyHeader(section,
                     {{0, 0, 2580, 1575}, left, block, {0, 432, 672, 912}, {435, 285, 285, 285}});
}

void fillCompanyHeader(ReportLayout& layout, const QString& logoFile, int fullWidth)
{
    const AppState& state = AppState::instance();
    const QStringList names = {QStringLiteral("CoName"), QStringLiteral("CoAdd"),
                               QStringLiteral("CoTel"), QStringLiteral("CoEMail")};
    placeCompanyBlock(layout, logoFile, names, fullWidth);
    const QString lines[] = {state.BizName, state.BizAdd, state.BizTel, state.BizEMail};
    for (int i = 0; i < 4; ++i)
        layout.control(names[i]).caption = lines[i];
}

void addLineFields(ReportSection& detail, int top, int height,
                   const std::vector<LineField>& columns)
{
    for (const LineField& c : columns)
        detail.addField(c.name, {c.left, top, c.width, height}, c.field, c.format).align(c.align);
}

void addColumnHeadings(ReportSection& section, int top, int height,
                       const std::vector<ColumnHeading>& headings, const QColor& shade, bool italic)
{
    for (const ColumnHeading& h : headings) {
        ReportControl& c = section.addLabel(h.name, {h.left, top, h.width, height}, h.caption)
                               .bold()
                               .align(h.align);
        if (italic)
            c.italic();
        if (shade.isValid())
            c.back(shade);
    }
}

void addSignatureRow(ReportSection& section, int top, int gap, int width,
                     const std::vector<int>& lefts, const QStringList& captions)
{
    for (int i = 0; i < int(lefts.size()) && i < captions.size(); ++i) {
        section.addLine(QStringLiteral("SignRule%1").arg(i), {lefts[size_t(i)], top, width, 0});
        section
            .addLabel(QStringLiteral("SignLbl%1").arg(i), {lefts[size_t(i)], top + gap, width, 260},
                      captions[i])
            .align(TextAlign::Center);
    }
}

ReportControl& addCancelledMark(ReportSection& section, const QRect& rect, double points)
{
    return section.addLabel(QStringLiteral("CLbl"), rect, QStringLiteral("CANCELLED"))
        .bold()
        .fontSize(points)
        .fore(QColor(255, 0, 0))
        .align(TextAlign::Center);
}

ReportControl& asCaption(ReportControl& c)
{
    return c.italic().fontSize(9);
}

ReportControl& asValue(ReportControl& c)
{
    return c.bold().fontSize(9);
}

void addCaptionValue(ReportSection& section, const QString& captionName, const QString& caption,
                     const QRect& captionRect, const QString& valueName, const QRect& valueRect)
{
    asCaption(section.addLabel(captionName, captionRect, caption));
    asValue(section.addLabel(valueName, valueRect));
}

void setDocumentPage(ReportLayout& layout)
{
    layout.pageSize = QPageSize(QPageSize::A4);
    layout.leftMargin = 1000;
    layout.rightMargin = 500;
    layout.topMargin = 300;
    layout.bottomMargin = 200;
    layout.reportWidth = DocumentWidth;
}

void addDocumentCompanyBlock(ReportSection& section)
{
    addCompanyHeader(section,
                     {{0, 0, 2580, 1575}, 2592, 7485, {0, 432, 672, 912}, {435, 285, 285, 285}});
    section.addBar(QStringLiteral("HeadLine"), {0, 1584, DocumentWidth, 45}, DocumentGrey);
}

ReportControl& addDocumentTitle(ReportSection& section, const QRect& rect, const QString& title)
{
    return section.addLabel(QStringLiteral("VLabel"), rect, title)
        .bold()
        .italic()
        .fontSize(18)
        .align(TextAlign::Center)
        .grows();
}
