#pragma once

#include "layouts/own_letterhead.h"
#include "report/report_layout.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// A printed buying or selling document: the lines of the main window's VoucherRst under a
// header copied from the still-open printing window, whose boxes it reads by objectName
// when it initialises. Every such layout copies DocNo, the date of TrDate as "dd-mm-yyyy",
// the customer's or vendor's name (PartyNameTxt) where it prints one, the cancelled mark
// (CancelOption) and "Prepared By: " with the user, and closes VoucherRst when it ends.
class DocumentVoucher : public ReportLayout {
public:
    DocumentVoucher(const QString& caption, const QWidget* window);

    void DataReport_Initialize() final;
    void DataReport_Terminate() override;

    // The logo printed when the file exists; by default "mylogo.jpg" in the working folder.
    QString logoFile;

protected:
    // The layout's own steps, after the shared ones and before the lines are bound.
    virtual void initialise() = 0;

    const QWidget* window() const { return m_window; }
    QString text(const QString& box) const;
    // Sets a control's caption when the layout has that control.
    void setText(const QString& control, const QString& text);
    // Each control's caption := the text of the window's box of the same position.
    void copyBoxes(std::initializer_list<std::pair<const char*, const char*>> controlFromBox);

    // The company block of the A4 documents (Logo, CoName, CoAdd, CoTel, CoEMail, CoGST when
    // asked, HeadLine), placed by the logo file.
    CompanyBlock companyBlockOf(bool withGst = false) const;
    bool placeCompany(const CompanyBlock& block, int fullWidth);

private:
    QPointer<const QWidget> m_window;
};

// The pieces the document layouts are drawn with: fonts, greys and the parts every A4
// document shares.
namespace design {

inline constexpr QRgb Grey = 0x808080;
inline constexpr QRgb HeadingGround = 0xE0E0E0;
inline constexpr QRgb TotalsGround = 0xF7F7F7;
inline const QString Amounts = QStringLiteral("#,##0.00;(#,##0.00)");
// The totals that a layout writes into a caption (a blank before the parenthesis).
inline const QString TotalsFormat = QStringLiteral("#,##0.00; (#,##0.00)");

// A fixed caption (Arial italic).
ReportControl& label(ReportSection& s, const QString& name, const QRect& r, const QString& text,
                     double size = 9);
// A value filled at print time (Arial bold).
ReportControl& value(ReportSection& s, const QString& name, const QRect& r, double size = 9);
// A column heading (bold italic on light grey).
ReportControl& heading(ReportSection& s, const QString& name, const QRect& r, const QString& text,
                       TextAlign align = TextAlign::Left, double size = 8.25);
// A caption of the totals block (bold italic, right, very light grey), filled at print time.
ReportControl& totalCaption(ReportSection& s, const QString& name, const QRect& r, double size = 9);
// A value of the totals block (bold, right, very light grey).
ReportControl& totalValue(ReportSection& s, const QString& name, const QRect& r, double size = 9);
// A bound number, right-aligned.
ReportControl& number(ReportSection& s, const QString& name, const QRect& r, const QString& field,
                      const QString& format = Amounts);
ReportControl& bar(ReportSection& s, const QString& name, const QRect& r);
ReportControl& rule(ReportSection& s, const QString& name, const QRect& r);
ReportControl& frame(ReportSection& s, const QString& name, const QRect& r);
// "CANCELLED", hidden unless the window's Cancel box is ticked.
ReportControl& cancelledMark(ReportSection& s, const QRect& r, double size = 27.75);
// The document's title VLabel in its grey frame.
ReportControl& title(ReportSection& s, const QRect& r, const QString& text);
// The company block of the A4 documents: the logo top left, the lines right-aligned beside
// it, the grey bar HeadLine under them.
void companyBlock(ReportSection& s, bool withGst);

} // namespace design
