#pragma once

#include "data/recordset.h"
#include "stock/ledger_query.h"

#include <QDialog>
#include <array>

class DataCombo;
class ItemRangeLookup;
class OneShotTimer;
class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Multi-item bin cards (PrintBins, modal). Opening it first recomputes the stored running
// balance of every counted line (the only writer of StockFlow.Balance); then the user prints
// the cards of all items, a category, a sub-category or a range of codes.
class PrintBins : public QDialog {
    Q_OBJECT
public:
    explicit PrintBins(QWidget* parent = nullptr);

    // The cards of the last print; the layout closes it when its preview closes.
    Recordset MultiBinQry;

    QLabel* Label1;
    QLabel* WaitLbl;
    QLabel* WaitLbl2;
    QFrame* LFrame;
    std::array<QRadioButton*, 3> LedgerOpt;
    DataCombo* MainList;
    QCheckBox* SubTypeOpt;
    DataCombo* SubList;
    QLineEdit* CodeFrom;
    QLineEdit* AccFrom;
    QLineEdit* CodeTo;
    QLineEdit* AccTo;
    QCheckBox* PeriodOpt;
    std::array<QDateEdit*, 2> LedgerDt;
    QCheckBox* NewPageOpt;
    QPushButton* PrintBttn;
    OneShotTimer* Timer1;

    ItemRangeLookup* rangeLookup() const { return m_range; }

public slots:
    void Timer1_Timer();
    void LedgerOpt_Click(int index);
    void MainList_Change();
    void SubTypeOpt_Click();
    void PeriodOpt_Click();
    void PrintBttn_Click();

private:
    void buildControls();
    void Form_Load();
    BinSelection selection() const;

    ItemRangeLookup* m_range;
};
