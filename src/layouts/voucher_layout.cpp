/*
 * Base for voucher layouts that copy values from an input window's boxes into report controls.
 * Members register copies, currency captions and the printed-by line before initialising.
 * DataReport_Initialize then places the company block, fills the document number and date, and
 * applies the registrations in order. After that it calls initialise() for the member's own work
 * and binds AppState's VoucherRst, which DataReport_Terminate closes.
 */
#include "layouts/voucher_layout.h"

#include "layouts/window_values.h"
#include "ui/app_state.h"
#include "ui/formats.h"

#include <QDir>

namespace {

const QString PrintedDate = QStringLiteral("dd-mm-yyyy");

} // namespace

// The logo path is resolved against the current directory when the layout is constructed.
VoucherLayout::VoucherLayout(QString caption, const QWidget* window)
    : ReportLayout(std::move(caption)),
      logoFile(QDir::current().filePath(QStringLiteral("mylogo.jpg"))), m_window(window)
{
}

// For Date, the box's date value is used if it is valid. Otherwise the typed text is parsed, and
// if that fails too the raw text is kept. Amount and Figure go through formatValue. Text falls out
// of the switch and returns the plain text.
QString VoucherLayout::boxValue(const QWidget* window, const QString& box, BoxFormat format)
{
    switch (format) {
    case BoxFormat::Text:
        break;
    case BoxFormat::Date: {
        if (const QDate date = boxDate(window, box); date.isValid())
            return formatDate(date, PrintedDate);
        const QString text = boxText(window, box);
        const QDate date = typedDate(text);
        return date.isValid() ? formatDate(date, PrintedDate) : text;
    }
    case BoxFormat::Amount:
        return formatValue(boxText(window, box), QStringLiteral("#,##0.00; (#,##0.00)"));
    case BoxFormat::Figure:
        return formatValue(boxText(window, box), QStringLiteral("#,##0.00"));
    }
    return boxText(window, box);
}

void VoucherLayout::copyBox(const QString& control, const QString& box, BoxFormat format)
{
    m_copies.push_back({control, box, format});
}

void VoucherLayout::copyBoxes(
    std::initializer_list<std::pair<const char*, const char*>> controlFromBox)
{
    // Each pair is (control, box); the copy takes copyBox's default format.
    for (const auto& [control, box] : controlFromBox)
        copyBox(QString::fromLatin1(control), QString::fromLatin1(box));
}

void VoucherLayout::captionWithCurrency(const QString& control, const QString& text)
{
    m_currencyCaptions.emplace_back(control, text);
}

void VoucherLayout::printedBy(const QString& prefix)
{
    m_printedBy = true;
    m_printedByPrefix = prefix;
}

QString VoucherLayout::text(const QString& box) const
{
    return boxText(m_window, box);
}

// Does nothing when the control is absent.
void VoucherLayout::setText(const QString& name, const QString& text)
{
    if (ReportControl* c = findControl(name))
        c->caption = text;
}

// Only the company lines whose controls exist are collected. With none, nothing is moved. With a
// Logo, the block is placed beside it, using CLbl's width.
void VoucherLayout::placeCompany()
{
    const AppState& state = AppState::instance();
    const std::pair<QString, QString> lines[] = {{QStringLiteral("CoName"), state.BizName},
                                                 {QStringLiteral("CoAdd"), state.BizAdd},
                                                 {QStringLiteral("CoTel"), state.BizTel},
                                                 {QStringLiteral("CoEMail"), state.BizEMail},
                                                 {QStringLiteral("CoGST"), state.BizGST}};
    CompanyBlock block;
    for (const auto& [name, text] : lines) {
        if (findControl(name)) {
            block.lines << name;
            block.texts << text;
        }
    }
    for (const QString& name : {QStringLiteral("Logo"), QStringLiteral("HeadLine")})
        if (findControl(name))
            block.others << name;
    if (block.lines.isEmpty())
        return;
    if (findControl(QStringLiteral("Logo")))
        placeCompanyBlock(*this, logoFile, block.lines, control(QStringLiteral("CLbl")).width);
    const PageHead head = pageHead();
    applyHeaderMode(*this, head.mode, head.margin, block);
}

void VoucherLayout::DataReport_Initialize()
{
    const AppState& state = AppState::instance();
    placeCompany();
    // The control and the box share the name DocNo.
    setText(QStringLiteral("DocNo"), text(QStringLiteral("DocNo")));
    // The TranDate control takes the TrDate box's value.
    setText(QStringLiteral("TranDate"),
            boxValue(m_window, QStringLiteral("TrDate"), BoxFormat::Date));
    for (const Copy& copy : m_copies)
        control(copy.control).caption = boxValue(m_window, copy.box, copy.format);
    // The cancellation mark shows only when the CancelOption box is ticked.
    if (ReportControl* mark = findControl(QStringLiteral("CLbl")))
        mark->visible = boxTicked(m_window, QStringLiteral("CancelOption"));
    for (const auto& [name, text] : m_currencyCaptions)
        control(name).caption = text + state.CurrencySymbol;
    if (m_printedBy)
        control(QStringLiteral("PrintByLbl")).caption = m_printedByPrefix + state.UName;
    // Runs after the shared captions, so the member's own settings come last.
    initialise();
    setDataSource(state.VoucherRst);
}

void VoucherLayout::DataReport_Terminate()
{
    AppState::instance().VoucherRst.close();
}
