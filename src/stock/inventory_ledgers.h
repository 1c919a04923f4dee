#pragma once

#include "data/recordset.h"
#include "stock/ledger_query.h"

#include <QWidget>
#include <array>

class ColumnTotals;
class DataCombo;
class DataGrid;
class DataSource;
class ItemLookup;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
struct StockBinHeader;

// The item ledger (InventoryLedgers): every counted line of one item in date and entry order
// with the running balance, optionally for a period (with the balance brought forward) and
// one location; printed as a bin card, and a double-click opens a line's document.
class InventoryLedgers : public QWidget {
    Q_OBJECT
public:
    explicit InventoryLedgers(QWidget* parent = nullptr);
    ~InventoryLedgers() override;

    // The displayed ledger (read by the bin card); empty before the first display.
    const Recordset& bin() const;
    const LedgerResult& ledger() const { return m_ledger; }
    ItemLookup* itemLookup() const { return m_lookup; }

    QLineEdit* ICode;
    QLineEdit* IName;
    QCheckBox* DateOpt;
    std::array<QDateEdit*, 2> LedgerDt;
    QCheckBox* LocationOpt;
    DataCombo* LocationList;
    DataGrid* DetailGrid;
    QLineEdit* LTranNo;
    QLineEdit* LTranType;
    QLabel* OBLbl1;
    QLabel* OBLbl2;
    ColumnTotals* DetailTotals;
    QLineEdit* TotalIn;
    QLineEdit* TotalOut;
    QLineEdit* Balance;
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QPushButton* MultiBttn;
    QPushButton* TrialBttn;

public slots:
    void LoadLedger();
    void ViewBttn_Click();
    void PrintBttn_Click();
    void MultiBttn_Click();
    void TrialBttn_Click();
    void DetailGrid_DblClick();
    void DateOpt_Click();
    void LocationOpt_Click();

private:
    void buildControls();
    void Form_Load();
    bool choicesValid(const QString& itemMessage);
    StockBinHeader binHeader() const;

    ItemLookup* m_lookup;
    DataSource* m_binSource;
    LedgerResult m_ledger;
};
