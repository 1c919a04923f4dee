#pragma once

#include "layouts/document_voucher.h"

// The printed purchase order ("PURCHASE ORDER"), shown by the purchase order window's print
// step. Reads from the window: DocNo, TrDate, Terms, PartyNameTxt, PartyAddress, PartyTel,
// D1Dt (delivery date as typed), AmtWords, Conditions, CancelOption; from the main window the
// company lines (with BizGST), CurrencySymbol, UName, POType and POTM (own letterhead).
class PurchaseOrder : public DocumentVoucher {
public:
    explicit PurchaseOrder(const QWidget* window);

protected:
    void initialise() override;
};
