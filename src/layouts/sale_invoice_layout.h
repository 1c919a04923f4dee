#pragma once

#include "layouts/voucher_layout.h"

#include <memory>

// The layouts a sale invoice prints on, by the layout code of the invoice print settings
// (the main window's InvoiceType): 1 and 11 Invoice (A4 with the discount column), 2 and 12
// Invoice0 (A4 without it), 3 and 13 Invoice01 (A5 landscape), 4 and 14 Invoice02 (A5
// portrait), 6, 7, 16 and 17 Invoice6 (the 80 mm receipt); a code from 11 up prints on the
// firm's own letterhead, except the receipt. nullptr for any other code: the invoice is then
// saved without printing. The layout reads the invoice window given.
std::unique_ptr<ReportLayout> saleInvoiceLayout(const QWidget* window, int invoiceType);
// The same for the main window's InvoiceType, read now: what the invoice window's print
// step calls.
std::unique_ptr<ReportLayout> saleInvoiceLayout(const QWidget* window);

// What every sale invoice layout shares: the header copied from the invoice window (the
// customer's name, "Prepared By: " with the user), the totals read from its boxes (GrTot,
// Disc, Discount, GTotal, Carriage, NetTotal, Received, Balance, AmtWords), the totals
// captions ending in two blanks and the currency symbol, and the company block or the firm's
// own letterhead by InvoiceType and InvoiceTM.
class SaleInvoiceLayout : public VoucherLayout {
public:
    explicit SaleInvoiceLayout(const QWidget* window);

protected:
    PageHead pageHead() const override;
    // The number a box's text begins with (0 when none; a sum in parentheses counts 0).
    double amount(const QString& box) const;
    // The line discounts and the additional discount together.
    double discounts() const;
    // A box's text in `format`; a text that is not a number stays as it is.
    QString formatted(const QString& box, const QString& format) const;
    // TLbl "Totals  ", TLbl1 `discountCaption`, TLbl2 "Gross Total  ", TLbl3 "Carriage &
    // Freight  ", TLbl4 "Net Total  ", TLbl5 "Amount Received  ", TLbl6 "Balance  ", each
    // with the currency symbol, as far as the layout has them.
    void setTotalsCaptions(const QString& discountCaption);
    // The discount, carriage and net-total rows (TLbl1/T1, TLbl3/T3, TLbl4/T4) stacked, each
    // left out when it says nothing: no discount, no carriage, a net total equal to the
    // gross total.
    void stackDiscountCarriageNet();
};
