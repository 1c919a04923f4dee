#pragma once

#include "data/recordset.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

// "Inventory Movement Settings": which inward document (gate passes or purchase bills) and
// which outward document (gate passes, challans or invoices) move stock, stored as the code
// 10 x inward + outward in businessinfo.StockMovement and applied to the shared flags at once.
class InventorySettings : public QDialog {
    Q_OBJECT
public:
    explicit InventorySettings(QWidget* parent = nullptr);

    // InvIn(1), InvIn(2) and InvOut(1) to InvOut(3); index 0 is unused.
    std::array<QRadioButton*, 3> InvIn{};
    std::array<QRadioButton*, 4> InvOut{};
    QLineEdit* InvNum; // hidden: the stored code as text
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;

public slots:
    void Form_Load();
    void SaveBttn_Click();
    void CancelBttn_Click();

private:
    Recordset InvSet;
};
