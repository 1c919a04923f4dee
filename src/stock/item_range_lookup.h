#pragma once

#include "documents/item_lookup.h"

class QLineEdit;

// A validator over a window's own list of items (ItemCode, ItemName), read once: codes it
// does not hold are refused, whatever the catalogue holds by now.
ItemValidator itemListValidator(const Recordset& items);

// The pair of code boxes that asks for a range of item codes (CodeFrom, CodeTo with their
// name boxes AccFrom, AccTo), served by one drop-down list (InvCodeList).
class ItemRangeLookup : public ItemLookup {
    Q_OBJECT
public:
    ItemRangeLookup(QWidget* window, ItemValidator validator);

    // True while the list serves CodeFrom, false while it serves CodeTo.
    bool RangeFromActive() const { return activeBox() == 0; }
    // The window enables and disables the four boxes together.
    void setBoxesEnabled(bool enabled);

    QLineEdit* CodeFrom;
    QLineEdit* AccFrom;
    QLineEdit* CodeTo;
    QLineEdit* AccTo;
};
