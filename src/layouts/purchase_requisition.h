#pragma once

#include "layouts/note_voucher.h"

// The printed purchase requisition (PurchaseRequisitions): quantities and preferred suppliers,
// the required-by date as typed (D1Dt) and the location (LocationList); no rate or amount.
class PurchaseRequisition : public NoteVoucher {
public:
    static Kind kind();
    explicit PurchaseRequisition(const QWidget* window) : NoteVoucher(kind(), window) {}
};
