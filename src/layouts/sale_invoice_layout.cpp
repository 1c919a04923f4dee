/*
 * Chooses the sale invoice layout from its layout code and holds what all of them share. The
 * factory maps a code to a layout class. The base constructor copies the customer's name and sets
 * the prepared-by line. The protected helpers read numbers from the invoice window's boxes, so
 * subclasses can caption their totals rows and stack them.
 */
#include "layouts/sale_invoice_layout.h"

#include "data/number.h"
#include "layouts/invoice.h"
#include "layouts/invoice6.h"
#include "layouts/invoice_a5.h"
#include "layouts/invoice_totals.h"
#include "ui/app_state.h"
#include "ui/formats.h"

std::unique_ptr<ReportLayout> saleInvoiceLayout(const QWidget* window, int invoiceType)
{
    // Each code from 11 to 17 shares its layout with the code ten lower. Codes 5 and 15, and every
    // code not listed, reach the default and give nullptr.
    switch (invoiceType) {
    case 1:
    case 11:
        return std::make_unique<Invoice>(window);
    case 2:
    case 12:
        return std::make_unique<Invoice0>(window);
    case 3:
    case 13:
        return std::make_unique<Invoice01>(window);
    case 4:
    case 14:
        return std::make_unique<Invoice02>(window);
    case 6:
    case 7:
    case 16:
    case 17:
        return std::make_unique<Invoice6>(window);
    default:
        return nullptr;
    }
}

std::unique_ptr<ReportLayout> saleInvoiceLayout(const QWidget* window)
{
    // InvoiceType is read at call time, so a changed setting applies to the next print.
    return saleInvoiceLayout(window, AppState::instance().InvoiceType);
}

SaleInvoiceLayout::SaleInvoiceLayout(const QWidget* window)
    : VoucherLayout(QStringLiteral("Sale Invoice"), window)
{
    copyBoxes({{"PartyName", "PartyNameTxt"}});
    printedBy(QStringLiteral("Prepared By: "));
}

VoucherLayout::PageHead SaleInvoiceLayout::pageHead() const
{
    const AppState& state = AppState::instance();
    // The header mode comes from the same InvoiceType that chose the layout, paired with
    // InvoiceTM.
    return {invoiceHeaderModeOf(state.InvoiceType), state.InvoiceTM};
}

double SaleInvoiceLayout::amount(const QString& box) const
{
    // A box whose text has no leading number counts as 0, so a blank Disc or Carriage adds nothing
    // to the sums below.
    return leadingNumber(text(box));
}

double SaleInvoiceLayout::discounts() const
{
    return amount(QStringLiteral("Disc")) + amount(QStringLiteral("Discount"));
}

QString SaleInvoiceLayout::formatted(const QString& box, const QString& format) const
{
    return formatValue(text(box), format);
}

void SaleInvoiceLayout::setTotalsCaptions(const QString& discountCaption)
{
    const QString& symbol = AppState::instance().CurrencySymbol;
    const std::pair<const char*, QString> captions[] = {
        {"TLbl", QStringLiteral("Totals  ")},
        {"TLbl1", discountCaption},
        {"TLbl2", QStringLiteral("Gross Total  ")},
        {"TLbl3", QStringLiteral("Carriage & Freight  ")},
        {"TLbl4", QStringLiteral("Net Total  ")},
        {"TLbl5", QStringLiteral("Amount Received  ")},
        {"TLbl6", QStringLiteral("Balance  ")},
    };
    // The symbol is appended with no separator. For example, "Balance  " with the symbol "$"
    // becomes "Balance  $".
    for (const auto& [name, caption] : captions)
        setText(QString::fromLatin1(name), caption + symbol);
}

void SaleInvoiceLayout::stackDiscountCarriageNet()
{
    // Compared as amounts, by the one rounding rule: 0.1 + 0.2 - 0.3 is no discount.
    const bool discount = round2(discounts()) != 0;
    const bool carriage = round2(amount(QStringLiteral("Carriage"))) != 0;
    // Both totals pass through round2, so a float difference smaller than the rounding cannot show
    // the net row.
    const bool net =
        round2(amount(QStringLiteral("NetTotal"))) != round2(amount(QStringLiteral("GrTot")));
    // stackTotalsRows leaves out each row whose flag is false; the rows are listed here in the
    // order they stack.
    stackTotalsRows(*this, {{QStringLiteral("TLbl1"), QStringLiteral("T1"), discount},
                            {QStringLiteral("TLbl3"), QStringLiteral("T3"), carriage},
                            {QStringLiteral("TLbl4"), QStringLiteral("T4"), net}});
}
