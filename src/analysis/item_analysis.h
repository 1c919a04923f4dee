#pragma once

#include "analysis/selection_window.h"
#include "data/recordset.h"

class ColumnTotals;
class DataGrid;
class DataSource;
class ItemLookup;
class QPushButton;

// What tells the purchase analysis from the sale analysis.
struct ItemAnalysisSettings {
    const TradeSide* side;
    QString caption;        // window caption and title
    QString partyCaption;   // the party option and the party column
    QString referenceField; // the first column: D1 (the vendor's number) or TranRefShort
};
const ItemAnalysisSettings& purchaseAnalysisSettings(); // InventoryPurchAnalysis
const ItemAnalysisSettings& saleAnalysisSettings();     // InventorySaleAnalysis

// The item purchase or sale analysis: every line of one item on the side's bills or invoices
// and returns, returns negated, for a party, an employee and a period, with the net totals; a
// double-click opens the line's document, Print prints the analysis, and the two stock
// buttons bring up the ledger and balances windows.
class ItemAnalysis : public SelectionWindow {
    Q_OBJECT
public:
    explicit ItemAnalysis(const ItemAnalysisSettings& settings, QWidget* parent = nullptr);
    ~ItemAnalysis() override;

    const ItemAnalysisSettings& settings() const { return m_settings; }
    ItemLookup* itemLookup() const { return m_items; }

    // The analysis shown (PAnalysisRst of the purchase side, SAnalysisRst of the sale side),
    // read by the printed analysis.
    Recordset AnalysisRst;

    QLabel* Label5;
    QLineEdit* ICode;
    QLineEdit* IName;
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QPushButton* LedgerBttn;
    QPushButton* TrialBttn;
    DataGrid* DetailGrid;
    QLineEdit* LTranNo;
    QLineEdit* LTranType;
    ColumnTotals* DetailTotals;
    QLabel* TotLbl;
    QLineEdit* QTtl;
    QLineEdit* GTtl;
    QLineEdit* DTtl;
    QLineEdit* ExTtl;

public slots:
    void ViewBttn_Click();
    void PrintBttn_Click();
    void LedgerBttn_Click();
    void TrialBttn_Click();
    void DetailGrid_DblClick();
    // False when the rows could not be read (the previous result stays, the user told).
    bool LoadAnalysis();
    void ShowAnalysisTotals();

private:
    void buildControls();
    void Form_Load();
    bool validRequest(const QString& verb);

    const ItemAnalysisSettings& m_settings;
    ItemLookup* m_items;
    DataSource* m_source;
};
