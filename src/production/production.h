#pragma once

#include "documents/document_form.h"

class DataCombo;
class OneShotTimer;

// Production and assembly runs (type 99): the components a run takes out of stock (GridIn,
// their quantity in StockOut) and the finished product it puts in (GridOut, StockIn), both at
// the run's location, with the cost of production: materials, labour, factory overhead and
// outsourcing. A run is saved only when the product's value equals that cost. It moves stock
// at once, but its lines take no part in the weighted cost. Both grids share one item list: a
// pick fills the grid that last had the focus. "Import Components" fills the run from the
// product's bills of material; Print saves, then prints the run through PrintTimer.
class Production : public DocumentForm {
    Q_OBJECT
public:
    explicit Production(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();

    qint64 SavedTranNo = 0;        // the run just written, for the print step
    bool InputGridActive = false;  // the component grid had the focus last

    DataGrid* GridIn;   // components
    DataGrid* GridOut;  // the finished product
    DataCombo* PartyList;
    QLineEdit* TotL;
    QLineEdit* TotFOH;
    QLineEdit* TotOS;
    QLineEdit* TotM;
    QLineEdit* TotCOP;
    QLineEdit* TotCGM;
    QLineEdit* ProductTxt;
    QLineEdit* ProductQty;
    QPushButton* ImportBttn;
    OneShotTimer* PrintTimer;

    // The cost of production and the value of the products, as computed last.
    double costOfProduction() const { return m_cost; }

public slots:
    void ImportBttn_Click();
    void PrintTimer_Timer();

protected:
    void clearHeader() override;
    void showHeader(const Recordset& header) override;
    void fillHeader(HeaderRow& row) override;
    std::vector<SaveCheck> saveChecks() override;
    double computeTotals() override;
    void printSaved() override;

private:
    void loadParties();

    double m_materials = 0.0;
    double m_cost = 0.0;
    bool m_printing = false;
};
