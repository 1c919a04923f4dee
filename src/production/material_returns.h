#pragma once

#include "documents/document_form.h"

// Material return notes (type 56): material brought back into the store at one location,
// optionally by an employee, against a free-text reference. The issue note's window with its
// own type, texts, find dialog and voucher; each line puts its quantity back into stock, taken
// whatever the stock in hand, so no balance is shown.
class MaterialReturns : public DocumentForm {
    Q_OBJECT
public:
    explicit MaterialReturns(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();

    QLineEdit* D1;
    DataCombo* LocationList1;
};

// The find dialog of return notes.
FindMember FindMaterialReturns();
