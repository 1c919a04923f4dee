#pragma once

#include "purchasing/purchase_bills_simple.h"

class QDateEdit;

// Purchase returns (type 25): goods sent back to a vendor against one of its bills, on the
// bill's form. The quantities stand in StockOut, so a return takes out what a bill brought in,
// under the same stock-movement setting. D2 names the bill; leaving it fills the bill's date
// (D2Dt, a date picker here) and the vendor's invoice (D1, D1Dt) from the bill.
class PurchaseReturns : public PurchaseBillsSimple {
    Q_OBJECT
public:
    explicit PurchaseReturns(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();
    static TotalsPanelSettings totalsSettings();

    QDateEdit* D2Dt;  // the bill's date (the bill's form has a text box of that name)

public slots:
    // Leaving D2: the bill of that number (types 21 and 22, not cancelled) gives its date and
    // the vendor's invoice number and date.
    void D2_LostFocus() override;

protected:
    std::vector<SaveCheck> saveChecks() override;
};
