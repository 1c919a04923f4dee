#pragma once

#include "documents/document_form.h"

// The stock-added documents (type 45): each line adds its quantity of an item at the
// document's location. The reference document window: everything it does is DocumentForm's.
class AddInventory : public DocumentForm {
    Q_OBJECT
public:
    explicit AddInventory(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();
};
