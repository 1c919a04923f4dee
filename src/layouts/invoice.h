#pragma once

#include "layouts/sale_invoice_layout.h"

// The A4 sale invoice, with or without the discount column: the logo and company block (or
// the firm's own letterhead for codes 11 and 12), number, date, the customer's name, address
// and telephone, terms, the customer's order and the challan with their dates, the lines with
// their product serials under the item names, the column sums, the totals block, the amount
// in words, "Authorized Signatures" and the preparer. Reads from the window: DocNo, TrDate,
// Terms, PartyNameTxt, PartyAddress, PartyTel, D1, D1Dt, D2, D2Dt, Disc, Discount, GTotal,
// Carriage, NetTotal, Received, Balance, AmtWords, CancelOption.
class InvoiceA4 : public SaleInvoiceLayout {
protected:
    InvoiceA4(const QWidget* window, bool discountColumn);
    void initialise() override;

private:
    bool m_discountColumn;
};

// With the discount column (codes 1 and 11): gross amount, discount and net amount per line
// and their sums; the Additional Discount row always prints.
class Invoice : public InvoiceA4 {
public:
    explicit Invoice(const QWidget* window) : InvoiceA4(window, true) {}
};

// Without it (codes 2 and 12): the gross amount per line, one "Discount" row of all the
// invoice's discounts, and the Discount and Gross Total rows left out when there is none.
class Invoice0 : public InvoiceA4 {
public:
    explicit Invoice0(const QWidget* window) : InvoiceA4(window, false) {}
};
