#pragma once

#include "layouts/sale_invoice_layout.h"

// The 80 mm point-of-sale receipt (codes 6, 7, 16 and 17 alike: it never reads the layout
// code and always prints the company's name, address and telephones). Once at the top the
// number, date and customer's name; the lines; once after them the gross total, one
// discount, carriage and the net total (each left out when it says nothing), the preparer
// and a closing line. Reads from the window: DocNo, TrDate, PartyNameTxt, GrTot, Disc,
// Discount, Carriage, NetTotal, CancelOption.
class Invoice6 : public SaleInvoiceLayout {
public:
    explicit Invoice6(const QWidget* window);

    // The closing line under the preparer.
    static inline const QString ClosingLine = QStringLiteral("Thank you for your business.");

protected:
    PageHead pageHead() const override { return {}; }
    void initialise() override;
};
