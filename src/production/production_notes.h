#pragma once

#include "documents/document_form.h"

class DataCombo;

// Production notes (type 42): finished goods received into one location at a rate that
// defaults to the item's valuation cost. A note does no costing of its own, moves stock at
// once and counts in the weighted cost like every received quantity.
class ProductionNotes : public DocumentForm {
    Q_OBJECT
public:
    explicit ProductionNotes(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();

    DataCombo* LocationList1;
    QLineEdit* D1;
};
