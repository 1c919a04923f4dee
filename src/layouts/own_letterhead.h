#pragma once

#include <QString>
#include <QStringList>

class ReportLayout;

// How a printed document's page begins: with the company block, or on the firm's own
// pre-printed letterhead, where the block is left off and the page starts lower by the
// margin kept in the print settings. Any other stored value leaves the design as it is.
enum class HeaderMode { Unchanged, CompanyHeader, OwnLetterhead };

// The purchase order's and the challan's mode: 1 company header, 2 own letterhead.
HeaderMode headerModeOf(int mode);
// The sale invoice's layout code: 1 to 7 company header, the same plus 10 own letterhead.
HeaderMode invoiceHeaderModeOf(int code);

// The margins the print settings accept for own letterhead, in twips.
constexpr int MinLetterheadMargin = 300;
constexpr int MaxLetterheadMargin = 4000;

// The company block of a layout: its lines in order with the texts they take in the
// company-header mode, and the other controls that belong to it (logo, the bar under it).
struct CompanyBlock {
    QStringList lines;
    QStringList texts;
    QStringList others;
};

// Loads the logo when the file is a picture; otherwise the lines are moved to the left edge,
// given `fullWidth` and centred. Returns whether the logo was loaded.
bool placeCompanyBlock(ReportLayout& layout, const QString& logoFile, const QStringList& lines,
                       int fullWidth, const QString& logo = QStringLiteral("Logo"));

// Own letterhead: the top margin becomes `margin` and the block is hidden, everything else
// keeping its place, so the block's height stays blank. Company header: the block is shown
// and its lines filled. Unchanged: nothing is touched.
void applyHeaderMode(ReportLayout& layout, HeaderMode mode, int margin, const CompanyBlock& block);
