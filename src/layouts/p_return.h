#pragma once

#include "layouts/party_voucher.h"

// The printed purchase return (PurchaseReturns): the vendor, the terms, the returned bill (D2, its
// date D2Dt) and the vendor's invoice (D1, D1Dt as a date when it reads as one), the description.
class PReturn : public PartyVoucher {
public:
    static Kind kind();
    explicit PReturn(const QWidget* window) : PartyVoucher(kind(), window) {}
};
