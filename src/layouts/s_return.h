#pragma once

#include "layouts/party_voucher.h"

// The printed sale return (SaleReturns), always with the company block: the customer, the terms,
// the returned invoice (D1, the date of D1Dt), the description and the lines with their serials.
class SReturn : public PartyVoucher {
public:
    static Kind kind();
    explicit SReturn(const QWidget* window) : PartyVoucher(kind(), window) {}
};
