#pragma once

#include "data/recordset.h"
#include "documents/document_layout.h"
#include "documents/document_settings.h"
#include "documents/document_writer.h"
#include "ui/text_box.h"  // Desc, which windows list among their widgets

#include <QDialog>
#include <QLineEdit>  // headerBox's default type
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class ColumnTotals;
class ConversionMarks;
class ConversionRunner;
class DataCombo;
enum class Conversion;
class DocumentPartyLookup;
struct ChosenItem;
class DataGrid;
class DocumentLines;
class GridItemLookup;
class LookupList;
class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class SerialsPopup;
class StockPanel;

// The document window every document kind shares: a header (number, date, locations,
// employee, remarks, cancelled flag), a grid of up to 500 lines with an item lookup list and a
// product-serials pop-up, the total and its words, and the buttons New Item, Add, Save,
// Cancel, Delete, Find, Retrieve Last Saved, Print, "<<" and ">>".
//
// A window is a DocumentForm given its DocumentSettings; what differs beyond them it says by
// overriding the hooks below (extra header boxes, header columns, save checks, totals, writes
// of its own inside the save's transaction, conversions after a save). A concrete window adds
// its own controls in its constructor and ends it with Form_Load().
//
// The window acts on the document it shows, by that document's own TranNo: a save rewrites
// it, Delete deletes it, Cancel shows it again as stored.
class DocumentForm : public QWidget {
    Q_OBJECT
public:
    explicit DocumentForm(DocumentSettings settings, QWidget* parent = nullptr);
    ~DocumentForm() override;

    const DocumentSettings& settings() const { return m_settings; }

    // State
    bool AddMode = true;          // a new, unsaved document is shown
    qint64 LastSavedTranNo = 0;   // what "Retrieve Last Saved" shows
    int AfterSaveAction = 0;      // 0 new document, 1 print then new document, 2.. the window's
    bool ListFocus() const;       // the grid or the item list has the focus
    qint64 shownTranNo() const { return m_shownTranNo; }  // 0 for a new document
    double total() const { return m_total; }              // the document total, as a number

    // The line source (SubTran) and the header source (Tran: TranNo and DocNo of the type in
    // number order).
    Recordset& SubTran() { return m_subTran; }
    // The further line grids of the settings (moreGrids), in their order, with their sources
    // and product-serials pop-ups.
    DataGrid* moreGrid(size_t i) const;
    Recordset& moreSource(size_t i);
    SerialsPopup* moreSerials(size_t i) const;
    const Recordset& Tran() const { return m_tran; }

    // Operations
    void NewDocument();
    // Writes the document; false (with the reason shown, "Cannot Save") when nothing was written.
    bool WriteDocument();
    void UpdateTotals();
    void RecalcLine();
    void PrintVoucher();
    static QString AmountInWords(double amount);

    // A header box of the settings by its name (nullptr when there is none of that type).
    template <class T = QLineEdit> T* headerBox(const QString& name) const
    {
        for (QWidget* box : headerBoxes) {
            if (box->objectName() == name)
                return qobject_cast<T*>(box);
        }
        return nullptr;
    }

    // While a save, a print hand-over or a conversion is under way the window takes no input:
    // every button, box and the grid are disabled, Ctrl+S does nothing, and closing runs the
    // pending step first (or waits when there is none).
    bool busy() const { return m_busy; }

    // "New Item" shows the catalogue editor: the application installs how (a folder below it
    // cannot reach that window).
    static void setNewItemAction(std::function<void(QWidget* parent)> action);
    // Shows the catalogue editor as installed (nothing when none is).
    static void showNewItemEditor(QWidget* parent);

    // Controls, named as the window names them.
    QLabel* Label2;
    QPushButton* CI;
    QPushButton* AddBttn;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QPushButton* DelBttn;
    QPushButton* EditBttn;
    QPushButton* RetBttn;
    QPushButton* PrintBill;
    QPushButton* PrevBttn;
    QPushButton* NextBttn;
    QLineEdit* DocNo;
    QCheckBox* CancelOption;
    QDateEdit* TrDate;
    std::vector<DataCombo*> locationLists;  // in the order of the settings
    DataCombo* LocationList = nullptr;      // the first location box
    DataCombo* EmpList;
    std::vector<QWidget*> headerBoxes;  // the settings' header boxes, in their order
    DocumentPartyLookup* party() const { return m_party; }  // the party block, when the settings have one
    DataGrid* Grid;
    LookupList* ItemCodeList;
    QLineEdit* InvCodeTxt;  // hidden: the code of the item list's current entry
    SerialsPopup* SerialTxt;
    StockPanel* StockBox = nullptr; // when the settings have a stock panel
    TextBox* Desc;
    ColumnTotals* Frame1;  // the total boxes under their grid columns
    QLabel* TLbl;
    QLineEdit* TInc;  // the total box, named as the settings say (TInc or TExc)
    QLabel* AmtWords;
    QLineEdit* TranNo;
    // A hidden box of the settings' idleBoxes by its name (nullptr when there is none).
    QLineEdit* idleBox(const QString& name) const;

public slots:
    // Shows the saved document whose TranNo is the main window's LedgerRef; clears LOpen
    // whatever comes of it.
    void LoadDocument();
    void ValidateAndSave();

    void AddBttn_Click();
    void CancelBttn_Click();
    void CI_Click();
    void EditBttn_Click();
    void SaveBttn_Click();
    void PrintBill_Click();
    void PrevBttn_Click();
    void NextBttn_Click();
    void RetBttn_Click();
    void DelBttn_Click();
    void CancelOption_Click();

protected:
    // Starts the window: lists, timers, header source, a new document, and the document asked
    // for when LOpen is set. The concrete window calls it at the end of its constructor.
    void Form_Load();
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The window's own controls, placed by the engine (DocumentLayout): a button after the
    // engine's, a header row (caption and box), the totals block at the foot.
    void addWindowButton(QPushButton* button);
    QLabel* addHeaderRow(const QString& caption, QWidget* box, HeaderSide side = HeaderSide::Auto);
    QLabel* addHeaderRow(const QString& caption, QLayout* boxes, HeaderSide side = HeaderSide::Auto);
    void setTotalsBlock(QWidget* block);
    // The caption of the header row holding `box`; leaving that row out.
    QLabel* headerCaption(const QWidget* box) const;
    void hideHeaderRow(const QWidget* box);

    // The busy state (see busy()). `pending` is what closing the window runs first; endBusy
    // gives the window back (NewDocument and a shown document do so too).
    void beginBusy(std::function<void()> pending = {});
    void setPendingStep(std::function<void()> pending) { m_pending = std::move(pending); }
    void endBusy();

    // A Convert button, added after the window's buttons: its name, caption, right, code and timer are
    // the conversion's row. A click checks the target's right and the Cancel box, saves with
    // the row's code and then converts the saved document by its TranNo; the window takes no
    // input until the conversion has run, and shows a new document after it (or keeps showing
    // the saved one, as it is on screen, after a failure).
    QPushButton* addConversion(Conversion conversion);
    // "Converted To:" and the marks the conversions wrote (text9 and, with two, text10) as the
    // next header row: blank for a new document, filled for a shown one.
    ConversionMarks* addConversionMarks(int marks = 2);
    // The conversion that the save with this AfterSaveAction code starts, if the window has one.
    ConversionRunner* conversionRunner(int afterSaveAction) const;

    // --- hooks -----------------------------------------------------------------------------
    // Blank the window's own header boxes for a new document.
    virtual void clearHeader() {}
    // Fill them from the stored header row of the document being shown.
    virtual void showHeader(const Recordset& header) { Q_UNUSED(header); }
    // Header columns beyond the common ones (and values that differ from them).
    virtual void fillHeader(HeaderRow& row) { Q_UNUSED(row); }
    // Why a saved header cannot be shown (a stored value one of its boxes cannot take); the
    // load then tells it and leaves the window as it was. Default: the settings' amount and
    // date boxes.
    virtual QString headerRefusal(const Recordset& header) const;

    // One check of the save: refused when `passes` answers false.
    struct SaveCheck {
        std::function<bool()> passes;
        QString message;
        QWidget* focus = nullptr;  // gets the focus on a refusal
    };
    // The checks in the order they run; the first refusal ends the save.
    virtual std::vector<SaveCheck> saveChecks();
    // The common ones, for windows that insert their own among them.
    SaveCheck duplicateNumberCheck();
    SaveCheck numericNumberCheck();
    // The party block names a party; `message` says which kind ("Select a correct vendor.").
    SaveCheck partyCheck(const QString& message);
    std::vector<SaveCheck> locationChecks();
    SaveCheck employeeCheck();
    // `first` (the window's number and party checks), then the location's, then the employee's
    // unless the window names none.
    enum class EmployeeBox { Checked, None };
    std::vector<SaveCheck> checksBeforeLocation(std::vector<SaveCheck> first,
                                                EmployeeBox employee = EmployeeBox::Checked);

    // Computes the window's totals boxes and returns the document total (written as
    // tramount); the words follow from it. Default: the sum of the lines' amounts in TInc.
    virtual double computeTotals();
    // The dialog "Find" shows (default: a FindDialog of the settings' member); nullptr for none.
    virtual std::unique_ptr<QDialog> createFindDialog();
    // The line grid's rules: may a cell enter editing, is an edited value accepted, the
    // computed cells of a row, and what follows the fill of a chosen item. The defaults are
    // the engine's (DocumentLines' standard rules); a window replaces or adds to them.
    virtual bool cellEditAllowed(int col);
    virtual bool cellValueAccepted(int col);
    virtual void recalcLine(int row);
    virtual void lineFilled(int row, const ChosenItem& item) { Q_UNUSED(row); Q_UNUSED(item); }

    // Runs inside the save's transaction after the lines were written.
    virtual void afterLinesWritten(qint64 tranNo) { Q_UNUSED(tranNo); }
    // What a save does after writing for AfterSaveAction 2 and up (conversions).
    virtual void afterSave(int action) { Q_UNUSED(action); }
    // What a save with AfterSaveAction 1 does after writing: by default the print hand-over,
    // then a new document.
    virtual void printSaved();

    // The location every line is written at, and the header's two locations.
    QVariant locationFrom() const;
    QVariant locationTo() const;

    DocumentLines* lines() const { return m_lines; }
    DocumentLines* moreLines(size_t i) const;

private:
    void buildControls();
    void loadLists();
    // True when the document is shown; otherwise the window keeps what it showed.
    bool loadDocument(qint64 tranNo, bool reportMissing);
    struct SavedLines {
        Recordset main;
        std::vector<Recordset> more; // of the settings' moreGrids, in their order
    };
    SavedLines readLines(qint64 tranNo) const;
    void takeLines(SavedLines lines);
    void bindGrid();
    void unbindGrid();
    QWidget* makeHeaderBox(const HeaderText& text);
    void clearHeaderBox(QWidget* box, const HeaderText& text);
    void showHeaderBox(QWidget* box, const HeaderText& text, const QVariant& value);
    QVariant headerBoxValue(QWidget* box, const HeaderText& text) const;
    void setCancelLook();
    void settleTotalsBox(QObject* watched);
    // Moves the focus from a control of the window to the window itself, so that the control's
    // focus-out handlers run now; returns the control (nullptr when none had it).
    QWidget* settleFocus();
    // False (with the reason shown and the box focused) when a box's text breaks its key rule.
    bool keyRulesHold();
    void startConversion(ConversionRunner* runner);
    // A pending step runs before the window shows another document; false when the window
    // stays busy all the same (a save or print under way).
    bool finishPendingStep();
    bool requeryTran();  // false (with the reason shown) when the query failed
    int tranRows() const;
    void positionTran();
    void browse(bool next);
    bool lookUpItem(const QString& code, ChosenItem& item) const;
    HeaderRow headerRow() const;
    QString wordsCaption() const;

    struct MoreLines;
    QString linesQuery(const QString& condition) const;

    DocumentSettings m_settings;
    std::vector<std::unique_ptr<MoreLines>> m_more;
    Recordset m_tran;
    Recordset m_subTran;
    QSet<qint64> m_loadedFlowIds;
    qint64 m_shownTranNo = 0;
    double m_total = 0.0;
    std::unique_ptr<DocumentLayout> m_layout;
    DocumentLines* m_lines = nullptr;
    GridItemLookup* m_lookup = nullptr;
    DocumentPartyLookup* m_party = nullptr;
    bool m_busy = false;
    std::function<void()> m_pending;
    std::vector<ConversionRunner*> m_conversions;
    ConversionMarks* m_marks = nullptr;
    QList<QPointer<QWidget>> m_lockedWidgets;
    std::vector<QLineEdit*> m_idleBoxes;
};
