#pragma once

#include "layouts/voucher_layout.h"

// The printed purchase order ("PURCHASE ORDER"), shown by the purchase order window's print
// step. Reads from the window: DocNo, TrDate, Terms, PartyNameTxt, PartyAddress, PartyTel,
// D1Dt (delivery date as typed), AmtWords, Conditions, CancelOption; from the main window the
// company lines (with BizGST), CurrencySymbol, UName, POType and POTM (own letterhead).
class PurchaseOrder : public VoucherLayout {
public:
    explicit PurchaseOrder(const QWidget* window);

protected:
    PageHead pageHead() const override;
};
