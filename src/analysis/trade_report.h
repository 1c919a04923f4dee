#pragma once

#include "analysis/selection_window.h"
#include "data/recordset.h"

#include <array>

class ColumnTotals;
class DataGrid;
class DataSource;
class QPushButton;

// What tells the purchase report from the sale report.
struct TradeReportSettings {
    const TradeSide* side;
    QString caption;         // window caption and title
    QString partyCaption;    // the party option and the party column
    QString referenceField;  // the first column: D1 (the vendor's number) or TranRefShort
    QString registerCaption; // PrintBttn(2)
};
const TradeReportSettings& purchaseReportSettings(); // PurchaseReport
const TradeReportSettings& saleReportSettings();     // SaleReport

// The purchase or sale report: every bill or invoice and return of the side, one row per
// document with its amounts (returns negated) and the five net totals, for a party, an
// employee and a period; a double-click opens the document; the four print buttons print the
// invoices summary, the party summary, the register and the items summary of the selection.
class TradeReport : public SelectionWindow {
    Q_OBJECT
public:
    explicit TradeReport(const TradeReportSettings& settings, QWidget* parent = nullptr);
    ~TradeReport() override;

    const TradeReportSettings& settings() const { return m_settings; }
    const Recordset& ReportRst() const;

    QLabel* Label5;
    QPushButton* ViewBttn;
    std::array<QPushButton*, 4> PrintBttn;
    DataGrid* DetailGrid;
    QLineEdit* LTranNo;
    QLineEdit* LTranType;
    ColumnTotals* DetailTotals;
    QLabel* TotLbl;
    QLineEdit* TGr;
    QLineEdit* TD;
    QLineEdit* TEx;
    QLineEdit* TFr;
    QLineEdit* TIn;

public slots:
    void ViewBttn_Click();
    void PrintBttn_Click(int index);
    void DetailGrid_DblClick();
    void LoadReport();
    void ShowReportTotals();

private:
    void buildControls();
    void Form_Load();
    // The choices, the party text a pattern of wildcards.
    DocumentFilter reportFilter() const;

    const TradeReportSettings& m_settings;
    DataSource* m_source;
};
