#pragma once

#include "layouts/party_voucher.h"

// The printed inward gate pass (GatePassesIn): the vendor, the purchase order (D2, D2Dt), the
// vendor's delivery challan (D1, D1Dt), the time of supply; quantities and packing, no amounts.
class IGP : public PartyVoucher {
public:
    static Kind kind();
    explicit IGP(const QWidget* window) : PartyVoucher(kind(), window) {}
};
