#pragma once

#include "layouts/sale_invoice_layout.h"

// The half-page sale invoices: the company's name, address and telephones as three centred
// lines (or blank rows on the firm's own letterhead, codes 13 and 14), number, date and the
// customer's name, the lines, and at the foot of every page the totals block ("Totals", one
// "Discount", "Carriage & Freight", "Net Total", each left out when it says nothing), the
// amount in words, the preparer and "Received By". Reads from the window: DocNo, TrDate,
// PartyNameTxt, GrTot, Disc, Discount, Carriage, NetTotal, AmtWords, CancelOption.
class InvoiceA5 : public SaleInvoiceLayout {
public:
    struct Design;

protected:
    InvoiceA5(const QWidget* window, const Design& design);
    void initialise() override;

private:
    const Design& m_design;
};

// A5 landscape, the upper half of an A4 sheet (codes 3 and 13): title, units and product
// serials, amounts with thousands separators.
class Invoice01 : public InvoiceA5 {
public:
    explicit Invoice01(const QWidget* window);
};

// A5 portrait on an A4 sheet (codes 4 and 14): no title, units or serials; whole quantities.
class Invoice02 : public InvoiceA5 {
public:
    explicit Invoice02(const QWidget* window);
};
