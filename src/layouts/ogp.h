#pragma once

#include "layouts/party_voucher.h"

// The printed outward gate pass (GatePassesOut): the customer, the customer's order (D1, D1Dt), the
// delivery challan (D2, D2Dt), the time of supply; quantities and packing, no amounts.
class OGP : public PartyVoucher {
public:
    static Kind kind();
    explicit OGP(const QWidget* window) : PartyVoucher(kind(), window) {}
};
