#pragma once

#include "report/report_layout.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

// The pieces the printed vouchers are drawn with: fonts, greys and the parts they share.
namespace design {

// The A4 documents: a body 10080 twips wide, grey rules.
inline constexpr int DocumentWidth = 10080;
inline constexpr QRgb Grey = 0x808080;
inline constexpr QRgb HeadingGround = 0xE0E0E0;
inline constexpr QRgb TotalsGround = 0xF7F7F7;
inline const QString Amounts = QStringLiteral("#,##0.00;(#,##0.00)");
// The totals that a layout writes into a caption (a blank before the parenthesis).
inline const QString TotalsFormat = QStringLiteral("#,##0.00; (#,##0.00)");

// A4 portrait with the documents' margins, the bands `width` wide.
void documentPage(ReportLayout& layout, int width = DocumentWidth);

// A fixed caption (Arial italic).
ReportControl& label(ReportSection& s, const QString& name, const QRect& r, const QString& text,
                     double size = 9);
// A value filled at print time (Arial bold).
ReportControl& value(ReportSection& s, const QString& name, const QRect& r, double size = 9);
// A caption and its value on one row.
void captionValue(ReportSection& s, const QString& captionName, const QString& caption,
                  const QRect& captionRect, const QString& valueName, const QRect& valueRect);
// A column heading (bold italic on light grey).
ReportControl& heading(ReportSection& s, const QString& name, const QRect& r, const QString& text,
                       TextAlign align = TextAlign::Left, double size = 8.25);

// One column heading of a row of them.
struct ColumnHeading {
    ColumnHeading(QString name, QString caption, int left, int width,
                  TextAlign align = TextAlign::Left)
        : name(std::move(name)), caption(std::move(caption)), left(left), width(width), align(align)
    {
    }
    QString name;
    QString caption;
    int left = 0;
    int width = 0;
    TextAlign align = TextAlign::Left;
};
// A row of headings: as heading() when shaded, else plain bold.
void headings(ReportSection& s, int top, int height, const std::vector<ColumnHeading>& row,
              bool shaded = true);

// The headings of a line with quantity, rate and amount: Serial, Particulars, Quantity, Rate,
// Amount (Label2, Label13, Label3, Lbl5, Lbl1).
std::vector<ColumnHeading> amountHeadings(int particularsWidth);

// One printed column of the line band: the control, its field, place and format.
struct LineField {
    LineField(QString name, QString field, int left, int width, TextAlign align = TextAlign::Left,
              QString format = {})
        : name(std::move(name)), field(std::move(field)), left(left), width(width), align(align),
          format(std::move(format))
    {
    }
    QString name;
    QString field;
    int left = 0;
    int width = 0;
    TextAlign align = TextAlign::Left;
    QString format;
};
void lineFields(ReportSection& detail, int top, int height, const std::vector<LineField>& fields);

// A caption of the totals block (bold italic, right, very light grey), filled at print time.
ReportControl& totalCaption(ReportSection& s, const QString& name, const QRect& r, double size = 9);
// A value of the totals block (bold, right, very light grey).
ReportControl& totalValue(ReportSection& s, const QString& name, const QRect& r, double size = 9);
// A bound number, right-aligned.
ReportControl& number(ReportSection& s, const QString& name, const QRect& r, const QString& field,
                      const QString& format = Amounts);
// The sum of a field under its column (bold, right).
ReportControl& sum(ReportSection& s, const QString& name, const QRect& r, const QString& field,
                   const QString& format = Amounts);
ReportControl& bar(ReportSection& s, const QString& name, const QRect& r);
ReportControl& rule(ReportSection& s, const QString& name, const QRect& r);
ReportControl& frame(ReportSection& s, const QString& name, const QRect& r);
// "CANCELLED" (bold italic, centred), hidden unless the window's Cancel box is ticked.
ReportControl& cancelledMark(ReportSection& s, const QRect& r, double size = 27.75);
// The document's title VLabel, in its grey frame VFrame when asked: 18 points, or smaller
// where the text would not fit the box on one line.
ReportControl& title(ReportSection& s, const QRect& r, const QString& text, bool framed = true);

// How the company block's name and lines are set.
struct CompanyLook {
    QString nameFamily; // empty: the report font
    double nameSize;
    bool nameItalic;
    double lineSize;
};
inline const CompanyLook PlainCompany{{}, 16, false, 9};
inline const CompanyLook FineCompany{QStringLiteral("Century"), 18, true, 9.75};
// The company block of the A4 vouchers: the logo top left, the lines (CoName, CoAdd, CoTel,
// CoEMail and, when asked, CoGST) right-aligned beside it, the bar HeadLine under them.
void companyBlock(ReportSection& s, const CompanyLook& look, bool withGst = false,
                  const QColor& headLine = QColor(Grey));

// A signature place: a rule `width` wide with its caption centred `gap` twips under its top.
struct Signature {
    QString caption;
    QString label;
    QString line;
    int left = 0;
};
void signatures(ReportSection& s, int top, int gap, int width, int height,
                const std::vector<Signature>& places);
// Signatures named SignRule0/SignLbl0, SignRule1/SignLbl1, ... at `lefts`.
std::vector<Signature> numberedSignatures(const QStringList& captions,
                                          const std::vector<int>& lefts);

} // namespace design
