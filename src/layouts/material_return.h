#pragma once

#include "layouts/note_voucher.h"

// The printed material return note (MaterialReturns): the reference number (D1), the location
// (LocationList1) and the quantities brought back.
class MaterialReturn : public NoteVoucher {
public:
    static Kind kind();
    explicit MaterialReturn(const QWidget* window) : NoteVoucher(kind(), window) {}
};
