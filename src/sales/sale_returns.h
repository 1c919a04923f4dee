#pragma once

#include "sales/sale_invoices_simple.h"

class QDateEdit;

// Sale returns (type 35): goods a customer brings back, on the sale invoice's form without its
// stock panel, conversions and print settings. The quantities stand in StockIn, so a return
// puts back what an invoice took out, under the same stock-movement setting (InvSI). D1 quotes
// the sale invoice by number; leaving it fills the invoice's date into the picker D1Dt.
class SaleReturns : public SaleInvoicesSimple {
    Q_OBJECT
public:
    explicit SaleReturns(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();
    static TotalsPanelSettings totalsSettings();

    QDateEdit* D1Dt;  // the invoice's date (the invoice's form has a text box of that name)

public slots:
    // Leaving D1 holding a number: the uncancelled sale invoice (type 31 or 32) of that number
    // gives its date.
    void D1_LostFocus() override;

protected:
    std::vector<SaveCheck> saveChecks() override;
};
