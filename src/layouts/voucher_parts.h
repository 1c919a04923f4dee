#pragma once

#include "report/report_layout.h"

#include <QColor>
#include <QDate>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QWidget;

// The printing window's boxes, found by objectName. A missing box reads as empty.
// The text a box shows: a text box's text, a list's shown entry, a label's caption, a date
// box's text.
QString windowBoxText(const QWidget* window, const QString& name);
// The date of a date box; an invalid date for any other box.
QDate windowBoxDate(const QWidget* window, const QString& name);
bool windowBoxTicked(const QWidget* window, const QString& name);

// Where the company block stands: the logo and the four lines beside it (name, address,
// telephones, e-mail).
struct CompanyHeaderPlaces {
    QRect logo;
    int left = 0;
    int width = 0;
    std::array<int, 4> tops{};
    std::array<int, 4> heights{};
};

// The buying, selling and making documents: A4 portrait, a body 10080 twips wide, grey rules.
constexpr int DocumentWidth = 10080;
inline const QColor DocumentGrey{0x80, 0x80, 0x80};
void setDocumentPage(ReportLayout& layout);
// The company block at the documents' places, with the grey bar HeadLine under it.
void addDocumentCompanyBlock(ReportSection& section);
// The document's title VLabel.
ReportControl& addDocumentTitle(ReportSection& section, const QRect& rect, const QString& title);

// The company block at the top of a voucher: the logo and the company's name, address,
// telephones and e-mail (Logo, CoName, CoAdd, CoTel, CoEMail), the lines right-aligned.
void addCompanyHeader(ReportSection& section, const CompanyHeaderPlaces& places);
// The stock vouchers' places on a body `width` wide.
void addCompanyHeader(ReportSection& section, int width);
// Fills it from the main window's company lines; without the logo file the four lines are
// centred across `fullWidth` (the width of the control that spans the page).
void fillCompanyHeader(ReportLayout& layout, const QString& logoFile, int fullWidth);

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
void addLineFields(ReportSection& detail, int top, int height,
                   const std::vector<LineField>& columns);

// A bold column heading.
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
// `shade` (when valid) fills the headings' ground.
void addColumnHeadings(ReportSection& section, int top, int height,
                       const std::vector<ColumnHeading>& headings, const QColor& shade = {},
                       bool italic = false);

// Signature places: a rule `width` wide at `top` for each caption, the caption centred
// `gap` twips under it (SignRule0, SignLbl0, ...).
void addSignatureRow(ReportSection& section, int top, int gap, int width,
                     const std::vector<int>& lefts, const QStringList& captions);

// The large red "CANCELLED" mark (CLbl), centred in `rect`.
ReportControl& addCancelledMark(ReportSection& section, const QRect& rect, double points);

// The captions and values of the documents' headers and footers.
ReportControl& asCaption(ReportControl& c);
ReportControl& asValue(ReportControl& c);

// A caption and its value on one row.
void addCaptionValue(ReportSection& section, const QString& captionName, const QString& caption,
                     const QRect& captionRect, const QString& valueName, const QRect& valueRect);
