#pragma once

#include "layouts/note_voucher.h"

// The printed production note (ProductionNotes): the reference number (D1), the location
// (LocationList1, "Issued From") and the quantities received.
class ProductionNote : public NoteVoucher {
public:
    static Kind kind();
    explicit ProductionNote(const QWidget* window) : NoteVoucher(kind(), window) {}
};
