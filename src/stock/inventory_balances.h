#pragma once

#include "data/recordset.h"
#include "stock/balance_query.h"

#include <QWidget>
#include <array>

class ColumnTotals;
class DataCombo;
class DataGrid;
class DataSource;
class ItemRangeLookup;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Stock balances (InventoryBalances): per item of a choice (all, a category, a sub-category
// or a range of codes, optionally one brand) the opening balance, the quantities in and out of
// the period and the closing balance at all locations or one, valued at the item's current
// cost; printed on four layouts; a double-click opens the item's ledger.
class InventoryBalances : public QWidget {
    Q_OBJECT
public:
    explicit InventoryBalances(QWidget* parent = nullptr);

    const Recordset& balances() const;
    // What the print procedures leave for the layouts, which close it.
    Recordset StockBalances2;
    ItemRangeLookup* rangeLookup() const { return m_range; }

    QRadioButton* AllOpt;
    QRadioButton* SelectOpt;
    DataCombo* Cat;
    QCheckBox* SubTypeOpt;
    DataCombo* SubList;
    QRadioButton* RangeOpt;
    QLineEdit* CodeFrom;
    QLineEdit* AccFrom;
    QLineEdit* CodeTo;
    QLineEdit* AccTo;
    QCheckBox* SelectSub;
    DataCombo* SubCat;
    QCheckBox* LocationOpt;
    DataCombo* LocationList;
    std::array<QDateEdit*, 2> BalDt;
    QPushButton* ViewBttn;
    std::array<QPushButton*, 2> PrintBttn;
    DataGrid* DetailGrid;
    QLineEdit* BalCode;
    ColumnTotals* LedgerTotals;
    QLabel* TtlLbl;
    QLineEdit* InvValLbl;

public slots:
    void AllOpt_Click();
    void SelectOpt_Click();
    void RangeOpt_Click();
    void SubTypeOpt_Click();
    void SelectSub_Click();
    void LocationOpt_Click();
    void Cat_Change();
    void ViewBttn_Click();
    void PrintBttn_Click(int index);
    void DetailGrid_DblClick();

    void LoadBalances();
    void ShowInventoryValue();
    void OpenItemLedger();
    void BuildGroupedBalances();
    void BuildRangeBalances();

private:
    struct Check {
        bool failed;
        QString message;
        QString title;
        QWidget* focus;
    };
    void buildControls();
    void Form_Load();
    bool passes(std::initializer_list<Check> checks);
    BalanceChoice choice() const;

    ItemRangeLookup* m_range;
    DataSource* m_balances;
};
