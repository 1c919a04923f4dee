#pragma once

#include "documents/document_form.h"

// Bills of material (type 95): for one product, the components with the quantities and rates
// that make a batch of it, the estimated labour and factory overheads, and the total cost.
// A bill is a template for production runs: it is always written cancelled and out of the
// ledgers, so no stock figure or cost ever counts it. It has no date, location, employee,
// cancelled box or print; its number is the "Combination No.". The product box shares the
// line grid's item list.
class BillofMaterial : public DocumentForm {
    Q_OBJECT
public:
    explicit BillofMaterial(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();

    bool ProductLookupActive = false;  // a pick in the item list fills the product box

    QLineEdit* ICode;
    QLineEdit* IName;
    QLineEdit* UnitBox;
    QLineEdit* QtyBox;
    QLineEdit* Labour;
    QLineEdit* FOH;
    QLineEdit* TExc;
    QLineEdit* TotalCost;

protected:
    void clearHeader() override;
    void showHeader(const Recordset& header) override;
    void fillHeader(HeaderRow& row) override;
    std::vector<SaveCheck> saveChecks() override;
    double computeTotals() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ICode_Change();
    void ICode_GotFocus();
    void ICode_LostFocus();
    void ItemCodeList_Take();
    void ItemCodeList_Done();

    int m_listKey = 0;  // the key that ended the list's turn (0: the mouse)
};
