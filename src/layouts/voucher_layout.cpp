#include "layouts/voucher_layout.h"

#include "ui/app_state.h"
#include "ui/formats.h"

#include <QDir>

namespace {

const QString PrintedDate = QStringLiteral("dd-mm-yyyy");

// A typed date in any of the forms the windows write or the user types.
QDate typedDate(const QString& text)
{
    for (const QString& mask :
         {ShortDateMask, QStringLiteral("dd-mm-yyyy"), QStringLiteral("yyyy-mm-dd")})
        if (const QDate date = parseDate(text, mask); date.isValid())
            return date;
    return {};
}

} // namespace

VoucherLayout::VoucherLayout(QString caption, const QWidget* window)
    : ReportLayout(std::move(caption)),
      logoFile(QDir::current().filePath(QStringLiteral("mylogo.jpg"))), m_window(window)
{
}

QString VoucherLayout::boxValue(const QWidget* window, const QString& box, BoxFormat format)
{
    switch (format) {
    case BoxFormat::Text:
        break;
    case BoxFormat::Date: {
        if (const QDate date = windowBoxDate(window, box); date.isValid())
            return formatDate(date, PrintedDate);
        const QString text = windowBoxText(window, box);
        const QDate date = typedDate(text);
        return date.isValid() ? formatDate(date, PrintedDate) : text;
    }
    case BoxFormat::Amount:
        return formatValue(windowBoxText(window, box), QStringLiteral("#,##0.00; (#,##0.00)"));
    case BoxFormat::Figure:
        return formatValue(windowBoxText(window, box), QStringLiteral("#,##0.00"));
    }
    return windowBoxText(window, box);
}

void VoucherLayout::copyBox(const QString& control, const QString& box, BoxFormat format)
{
    m_copies.push_back({control, box, format});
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

void VoucherLayout::DataReport_Initialize()
{
    const AppState& state = AppState::instance();
    if (findControl(QStringLiteral("Logo")))
        fillCompanyHeader(*this, logoFile, control(QStringLiteral("CLbl")).width);
    else if (ReportControl* name = findControl(QStringLiteral("CoName")))
        name->caption = state.BizName;
    for (const Copy& copy : m_copies)
        control(copy.control).caption = boxValue(m_window, copy.box, copy.format);
    if (ReportControl* mark = findControl(QStringLiteral("CLbl")))
        mark->visible = windowBoxTicked(m_window, QStringLiteral("CancelOption"));
    for (const auto& [name, text] : m_currencyCaptions)
        control(name).caption = text + state.CurrencySymbol;
    if (m_printedBy)
        control(QStringLiteral("PrintByLbl")).caption = m_printedByPrefix + state.UName;
    setDataSource(state.VoucherRst);
}

void VoucherLayout::DataReport_Terminate()
{
    AppState::instance().VoucherRst.close();
}
