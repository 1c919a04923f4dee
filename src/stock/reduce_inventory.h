#pragma once

#include "documents/document_form.h"

// The stock-reduced documents (type 47): each line takes its quantity of an item out of stock
// at the document's location. Nothing looks at the stock on hand, so a reduction may leave a
// balance below zero.
class ReduceInventory : public DocumentForm {
    Q_OBJECT
public:
    explicit ReduceInventory(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();
};
