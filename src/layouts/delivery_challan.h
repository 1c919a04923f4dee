#pragma once

#include "layouts/voucher_layout.h"

// The printed delivery challan ("DELIVERY CHALLAN"), with the company block or on the firm's
// own letterhead by DCType and DCTM. Reads from the window: DocNo, TrDate, PartyNameTxt,
// PartyAddress, PartyTel, D1 and D1Dt (the customer's purchase order and its date),
// SupplyTime, Vehicle, Driver, Desc, CancelOption; from the main window the company lines,
// UName, DCType and DCTM.
class DeliveryChallan : public VoucherLayout {
public:
    explicit DeliveryChallan(const QWidget* window);

protected:
    PageHead pageHead() const override;
};
