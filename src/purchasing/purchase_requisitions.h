#pragma once

#include "documents/document_form.h"

// Purchase requisitions (type 18): the store asks for goods to be bought by a date typed as
// free text. Written with invledger 1, so no ledger, balance or cost ever counts one. The
// user sees quantities and a suggested supplier per line; the lines still carry the items'
// current unit cost and their amounts, and the total is kept without being shown.
class PurchaseRequisitions : public DocumentForm {
    Q_OBJECT
public:
    explicit PurchaseRequisitions(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();

    // The line column of the suggested supplier (bound to StockFlow.Supplier).
    static constexpr int SupplierColumn = LineColumn::Packing;

    QLineEdit* D1Dt;

protected:
    std::vector<SaveCheck> saveChecks() override;
    bool cellEditAllowed(int col) override;
};

// The find dialog of requisitions: serial number, date or remarks.
FindMember FindPRequisitions();
