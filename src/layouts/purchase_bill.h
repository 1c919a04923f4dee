#pragma once

#include "layouts/party_voucher.h"

// The printed purchase bill, "PURCHASE INVOICE" (PurchaseBillsSimple): the vendor, the terms
// (Terms), the vendor's invoice (D1, D1Dt) and the purchase order (D2, D2Dt) as typed.
class PurchaseBill : public PartyVoucher {
public:
    static Kind kind();
    explicit PurchaseBill(const QWidget* window) : PartyVoucher(kind(), window) {}
};
