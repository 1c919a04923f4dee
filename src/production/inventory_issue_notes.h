#pragma once

#include "documents/document_form.h"

// Material issue notes (type 54): material taken out of the store at one location, optionally
// for an employee, against a requisition number. Each line takes its quantity out of stock at
// the note's location; the item list shows the balance in hand of the highlighted item and a
// larger quantity is warned about, never refused.
class InventoryIssueNotes : public DocumentForm {
    Q_OBJECT
public:
    explicit InventoryIssueNotes(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();

    QLineEdit* D1;
    DataCombo* LocationList1;
};

// The find dialog of issue notes.
FindMember FindIssues();
