#pragma once

#include "layouts/note_voucher.h"

// The printed material issue note (InventoryIssueNotes): the requisition number (D1), the location
// issued from (LocationList1) and the quantities taken out.
class InventoryIssue : public NoteVoucher {
public:
    static Kind kind();
    explicit InventoryIssue(const QWidget* window) : NoteVoucher(kind(), window) {}
};
