/*
 * Implements the base of the printed buying and selling documents, together with the design
 * helpers they are drawn with. DataReport_Initialize first copies the header values from the
 * printing window, then runs the layout's own initialise, and only then binds VoucherRst as the
 * data source. DataReport_Terminate closes that recordset. Each design helper adds one styled
 * control to a section and returns it for further chaining. companyBlock places the controls whose
 * names companyBlockOf lists.
 */
#include "layouts/document_voucher.h"

#include "layouts/window_values.h"
#include "ui/app_state.h"
#include "ui/formats.h"

#include <QDir>

DocumentVoucher::DocumentVoucher(const QString& caption, const QWidget* window)
    : ReportLayout(caption), m_window(window)
{
    // The path is resolved against the working directory at construction, so a later change of
    // directory does not move it.
    logoFile = QDir::current().filePath(QStringLiteral("mylogo.jpg"));
}

void DocumentVoucher::DataReport_Initialize()
{
    const AppState& state = AppState::instance();
    setText(QStringLiteral("DocNo"), text(QStringLiteral("DocNo")));
    // TrDate is read as a date and printed with the dd-mm-yyyy pattern of formatDate.
    setText(QStringLiteral("TranDate"),
            formatDate(boxDate(m_window, QStringLiteral("TrDate")), QStringLiteral("dd-mm-yyyy")));
    setText(QStringLiteral("PartyName"), text(QStringLiteral("PartyNameTxt")));
    // CLbl is the control that cancelledMark adds. It is shown only while the window's
    // CancelOption is ticked.
    control(QStringLiteral("CLbl")).visible = boxTicked(m_window, QStringLiteral("CancelOption"));
    control(QStringLiteral("PrintByLbl")).caption = QStringLiteral("Prepared By: ") + state.UName;
    // This runs after the shared captions, so a layout may overwrite them. It runs before
    // setDataSource, so its controls are in place when the lines are bound.
    initialise();
    setDataSource(state.VoucherRst);
}

void DocumentVoucher::DataReport_Terminate()
{
    AppState::instance().VoucherRst.close();
}

QString DocumentVoucher::text(const QString& box) const
{
    // m_window is a QPointer, so it reads as null once the printing window has been destroyed.
    return boxText(m_window, box);
}

void DocumentVoucher::setText(const QString& name, const QString& text)
{
    // Names the layout lacks are skipped, which lets one copy list serve layouts that leave some
    // of those controls out.
    if (ReportControl* c = findControl(name))
        c->caption = text;
}

void DocumentVoucher::copyBoxes(
    std::initializer_list<std::pair<const char*, const char*>> controlFromBox)
{
    // The first of each pair names the control and the second names the box. For example,
    // {"PartyAdd", "PartyAddress"} sets PartyAdd's caption to the text of the PartyAddress box.
    for (const auto& [control, box] : controlFromBox)
        setText(QString::fromLatin1(control), text(QString::fromLatin1(box)));
}

CompanyBlock DocumentVoucher::companyBlockOf(bool withGst) const
{
    const AppState& s = AppState::instance();
    // The first two lists run in parallel, so line name i goes with text i, for example CoTel with
    // BizTel. The third list names the logo and the bar.
    CompanyBlock block{{QStringLiteral("CoName"), QStringLiteral("CoAdd"), QStringLiteral("CoTel"),
                        QStringLiteral("CoEMail")},
                       {s.BizName, s.BizAdd, s.BizTel, s.BizEMail},
                       {QStringLiteral("Logo"), QStringLiteral("HeadLine")}};
    // CoGST is appended to both lists together so they stay the same length and in step.
    if (withGst) {
        block.lines << QStringLiteral("CoGST");
        block.texts << s.BizGST;
    }
    return block;
}

bool DocumentVoucher::placeCompany(const CompanyBlock& block, int fullWidth)
{
    // Passes the logo file and the block's line names to placeCompanyBlock and returns its result.
    return placeCompanyBlock(*this, logoFile, block.lines, fullWidth);
}

namespace design {

ReportControl& label(ReportSection& s, const QString& name, const QRect& r, const QString& text,
                     double size)
{
    // Each helper returns the control it added, so a caller can chain more styling, such as
    // .bold() or .grows().
    return s.addLabel(name, r, text).italic().fontSize(size);
}

ReportControl& value(ReportSection& s, const QString& name, const QRect& r, double size)
{
    // Added without text, to be filled at print time.
    return s.addLabel(name, r).bold().fontSize(size);
}

ReportControl& heading(ReportSection& s, const QString& name, const QRect& r, const QString& text,
                       TextAlign align, double size)
{
    return s.addLabel(name, r, text)
        .bold()
        .italic()
        .fontSize(size)
        .align(align)
        .back(QColor(HeadingGround));
}

ReportControl& totalCaption(ReportSection& s, const QString& name, const QRect& r, double size)
{
    return s.addLabel(name, r)
        .bold()
        .italic()
        .fontSize(size)
        .align(TextAlign::Right)
        .back(QColor(TotalsGround));
}

ReportControl& totalValue(ReportSection& s, const QString& name, const QRect& r, double size)
{
    return s.addLabel(name, r)
        .bold()
        .fontSize(size)
        .align(TextAlign::Right)
        .back(QColor(TotalsGround));
}

ReportControl& number(ReportSection& s, const QString& name, const QRect& r, const QString& field,
                      const QString& format)
{
    return s.addField(name, r, field, format).align(TextAlign::Right);
}

ReportControl& bar(ReportSection& s, const QString& name, const QRect& r)
{
    return s.addBar(name, r, QColor(Grey));
}

ReportControl& rule(ReportSection& s, const QString& name, const QRect& r)
{
    // addLine takes no colour, so the grey is set on the returned control. frame does the same for
    // its box.
    ReportControl& c = s.addLine(name, r);
    c.lineColor = QColor(Grey);
    return c;
}

ReportControl& frame(ReportSection& s, const QString& name, const QRect& r)
{
    ReportControl& c = s.addBox(name, r);
    c.lineColor = QColor(Grey);
    return c;
}

ReportControl& cancelledMark(ReportSection& s, const QRect& r, double size)
{
    // Always named CLbl, the name that DataReport_Initialize shows or hides.
    return s.addLabel(QStringLiteral("CLbl"), r, QStringLiteral("CANCELLED"))
        .bold()
        .italic()
        .fontSize(size)
        .align(TextAlign::Center);
}

ReportControl& title(ReportSection& s, const QRect& r, const QString& text)
{
    // The frame VFrame and the label VLabel share the same rectangle `r`.
    frame(s, QStringLiteral("VFrame"), r);
    return s.addLabel(QStringLiteral("VLabel"), r, text)
        .bold()
        .italic()
        .fontSize(18)
        .align(TextAlign::Center)
        .grows();
}

void companyBlock(ReportSection& s, bool withGst)
{
    // The logo spans 0 to 2580. The lines start at 2592 and end at 2592 + 7485 = 10077, inside the
    // 10080 width.
    s.addImage(QStringLiteral("Logo"), {0, 0, 2580, 1575});
    s.addLabel(QStringLiteral("CoName"), {2592, 0, 7485, 435})
        .fontFamily(QStringLiteral("Century"))
        .fontSize(18)
        .bold()
        .italic()
        .align(TextAlign::Right);
    const char* lines[] = {"CoAdd", "CoTel", "CoEMail", "CoGST"};
    const int tops[] = {432, 672, 912, 1152};
    // Without GST only the first three lines are added. The tops step by 240 from 432, so CoGST at
    // 1152 ends at 1437, above HeadLine at 1584.
    for (int i = 0; i < (withGst ? 4 : 3); ++i)
        s.addLabel(QString::fromLatin1(lines[i]), {2592, tops[i], 7485, 285})
            .fontSize(9.75)
            .align(TextAlign::Right);
    bar(s, QStringLiteral("HeadLine"), {0, 1584, 10080, 45});
}

} // namespace design
