#pragma once

#include "documents/document_form.h"

// Stock moved between two locations of the firm (type 43). Each line is stored twice under one
// TranNo and Serial: a source row (StockOut at LocationFrom), which the grid edits, and a
// destination row (StockIn at LocationTo), rebuilt from the source rows at every save in the
// same transaction. The window finds its source rows by a non-empty StockOut and its
// destination rows by a non-empty StockIn.
class InventoryTransfers : public DocumentForm {
    Q_OBJECT
public:
    explicit InventoryTransfers(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();

    DataCombo* LocationList1 = nullptr;  // source
    DataCombo* LocationList2 = nullptr;  // destination

protected:
    void afterLinesWritten(qint64 tranNo) override;

private:
};

// Replaces a transfer's destination rows with one per source row that has a quantity: the
// source row's Serial, item, serials, unit, rate and amounts, its StockOut as StockIn, at
// `destination`. Runs inside the caller's transaction; the new rows take FlowIds above every
// source row's.
void writeTransferDestinationRows(qint64 tranNo, const QVariant& destination);
