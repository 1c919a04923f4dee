#pragma once

#include "data/recordset.h"

#include <QWidget>

class ColumnTotals;
class DataCombo;
class DataGrid;
class DocumentLines;
class GridItemLookup;
class LookupList;
class OneShotTimer;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class SerialsPopup;

// The opening stock of the books, entered one location at a time: the lines of the single
// opening-balance document (type 11) at the chosen location, one per item with its quantity
// and unit cost, and the opening date (the document's date, the company's OpenDate).
// A reduced document window: line grid with the item list and serials pop-up, Save, Cancel,
// Print and New Item, plus a location chooser, a search box with "Find Next" and "Import Items".
// Edits stay in the line set until a save writes them; choosing another location, Cancel and
// closing drop them.
class OpeningBalancesInv : public QWidget {
    Q_OBJECT
public:
    explicit OpeningBalancesInv(QWidget* parent = nullptr);
    ~OpeningBalancesInv() override;

    // Printed by InvOB: the chosen location's categories (CatID, CatName) with their opening
    // lines under "level3". Built at every print; the layout closes it.
    Recordset IOB;

    int NoofItem = 0;
    bool ListFocus() const;
    qint64 documentTranNo() const { return m_tranNo; }
    // The location whose lines the grid shows.
    int chosenLocation() const { return m_location; }
    Recordset& SubTran() { return m_subTran; }

    // Writes the opening date and the chosen location's lines in one transaction; false (with
    // the reason shown, "Cannot Save") when nothing was written.
    bool WriteOpeningBalances();
    void UpdateTotals();

    QLabel* Label2;
    QDateEdit* TrDate;
    DataCombo* LocationList;
    QLineEdit* SearchBox;
    QPushButton* FindBttn;
    QPushButton* ImportBttn;
    QPushButton* CI;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QPushButton* PrintBill;
    DataGrid* Grid;
    LookupList* ItemCodeList;
    SerialsPopup* SerialTxt;
    ColumnTotals* Frame1;
    QLineEdit* TInc;
    QLineEdit* TranNo;
    OneShotTimer* PrintTimer;

public slots:
    void LocationList_Change();
    void SearchBox_KeyUp();
    void FindBttn_Click();
    void ImportBttn_Click();
    void CI_Click();
    void CancelBttn_Click();
    void SaveBttn_Click();
    void PrintBill_Click();
    void PrintTimer_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    bool openDocument();
    bool readLines(int location);
    void PadLineSet();
    void bindGrid();
    void unbindGrid();
    void setButtonsEnabled(bool enabled);
    bool locationCheck();
    int lineRows() const { return NoofItem + 2000; }
    int nextMatch(int from) const;
    void showMatch(int row);

    Recordset m_subTran;
    qint64 m_tranNo = 0;
    int m_location = 0;
    bool m_loading = false;
    DocumentLines* m_lines = nullptr;
    GridItemLookup* m_lookup = nullptr;
};
