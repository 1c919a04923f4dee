/*
 * Edits each location's opening stock as StockIn lines of the first opening-balance document, type
 * 11. Form_Load() finds that document or writes one, reads the current location's lines into the
 * batch recordset m_subTran and binds it to the grid; DocumentLines and GridItemLookup fill lines
 * from the item list and keep the total. Changing the location or cancelling re-reads the saved
 * lines, and importing appends every item whose CatID is not 'Service'. Saving numbers the lines,
 * then writes the date and the batch in one transaction, restoring the typed lines on failure.
 * Printing saves first, then a one-shot timer opens the report; the grid is always unbound before
 * m_subTran is replaced and bound again afterwards.
 */
#include "stock/opening_balances_inv.h"

#include "data/database.h"
#include "data/hierarchical.h"
#include "data/shipped_rows.h"
#include "documents/document_form.h"
#include "documents/document_lines.h"
#include "documents/document_writer.h"
#include "documents/grid_item_lookup.h"
#include "documents/serials_popup.h"
#include "layouts/inv_ob.h"
#include "report/report_runner.h"
#include "ui/app_state.h"
#include "ui/column_totals.h"
#include "ui/data_combo.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it
#include "ui/data_grid.h"
#include "ui/formats.h"
#include "ui/lookup_list.h"
#include "ui/message_service.h"
#include "ui/one_shot_timer.h"
#include "ui/rights.h"
#include "ui/widget_helpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

const QString Caption = QStringLiteral("Inventory Opening Balances");
const QString CannotSave = QStringLiteral("Cannot Save");
// The item price a chosen item brings into a line's rate, used both by listedItem() and by the
// grid lookup.
const QString RateField = QStringLiteral("ValuationCost2");
// The user right that CI_Click() checks before it opens the new-item editor.
constexpr int NewItemRight = 22;

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Reads the current record only; a null or empty code both count as a line without an item.
bool emptyCode(const Recordset& lines)
{
    const QVariant code = lines.value(QStringLiteral("ItemCode"));
    return code.isNull() || code.toString().isEmpty();
}

// Drops the rows without an item and numbers the others 1..n in their order, at the
// document and location given, one pack of one piece each.
void numberLines(Recordset& lines, qint64 tranNo, int location)
{
    // The walk goes backwards so that deleting a row never shifts a row still to be visited. E.g.
    // with rows 0 to 4 and rows 1 and 3 empty, three rows remain and are numbered 1, 2, 3.
    for (int pos = lines.recordCount() - 1; pos >= 0; --pos) {
        lines.setAbsolutePosition(pos);
        if (emptyCode(lines))
            lines.deleteCurrent();
    }
    for (int pos = 0; pos < lines.recordCount(); ++pos) {
        lines.setAbsolutePosition(pos);
        lines.setValue(QStringLiteral("Serial"), pos + 1);
        lines.setValue(QStringLiteral("TranNo"), tranNo);
        lines.setValue(QStringLiteral("LocationID"), location);
        lines.setValue(QStringLiteral("Packs"), 1);
        lines.setValue(QStringLiteral("PackPcs"), 1);
        // Each row is updated before the next is positioned, so its values stay in the batch.
        lines.update();
    }
    // Moving first on an empty set is avoided.
    if (lines.recordCount() > 0)
        lines.moveFirst();
}

}  // namespace

OpeningBalancesInv::OpeningBalancesInv(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OpeningBalancesInv"));
    setWindowTitle(Caption);
    buildControls();
    // An application-wide filter lets the window see key presses meant for its children before
    // they handle them; eventFilter() narrows it to this window's own widgets.
    qApp->installEventFilter(this);
    Form_Load();
}

OpeningBalancesInv::~OpeningBalancesInv()
{
    // The filter is removed before the object goes, otherwise the application would keep calling a
    // deleted object.
    qApp->removeEventFilter(this);
    Grid->unbind();
}

bool OpeningBalancesInv::ListFocus() const
{
    return ItemCodeList->focusFlag();
}

void OpeningBalancesInv::buildControls()
{
    Label2 = new QLabel(QStringLiteral("INVENTORY OPENING BALANCES"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont titleFont = Label2->font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    Label2->setFont(titleFont);

    ImportBttn = button(this, "ImportBttn", QStringLiteral("Import Items"));
    CI = button(this, "CI", QStringLiteral("New Item"));
    SaveBttn = button(this, "SaveBttn", QStringLiteral("Save (Ctrl+S)"));
    CancelBttn = button(this, "CancelBttn", QStringLiteral("Cancel"));
    PrintBill = button(this, "PrintBill", QStringLiteral("Print"));

    TrDate = new QDateEdit(this);
    TrDate->setObjectName(QStringLiteral("TrDate"));
    TrDate->setCalendarPopup(true);
    TrDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setStoredDateRange(TrDate);
    LocationList = new DataCombo(this);
    LocationList->setObjectName(QStringLiteral("LocationList"));
    SearchBox = new QLineEdit(this);
    SearchBox->setObjectName(QStringLiteral("SearchBox"));
    FindBttn = button(this, "FindBttn", QStringLiteral("Find Next"));

    Grid = new DataGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setColumns(standardLineColumns(QStringLiteral("StockIn"), {0, 2, 3, 4, 5, 6}));
    // A value the grid refuses keeps its cell in edit mode; SaveBttn_Click() and PrintBill_Click()
    // rely on commitEdit() failing then.
    Grid->setRefusedValue(DataGrid::RefusedValue::KeepEditing);
    Grid->setMinimumHeight(240);

    Frame1 = new ColumnTotals(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* totalsCaption = new QLabel(QStringLiteral("Totals"), Frame1);
    totalsCaption->setObjectName(QStringLiteral("TLbl"));
    TInc = new QLineEdit(Frame1);
    TInc->setObjectName(QStringLiteral("TInc"));
    TInc->setReadOnly(true);
    TInc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TranNo = new QLineEdit(this);
    TranNo->setObjectName(QStringLiteral("TranNo"));
    TranNo->setReadOnly(true);
    // The hidden box still shows the document's TranNo, set in openDocument().
    TranNo->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(Label2);
    top->addStretch(1);
    for (QPushButton* b : {ImportBttn, CI, SaveBttn, CancelBttn, PrintBill})
        top->addWidget(b);

    auto* header = new QGridLayout;
    header->addWidget(new QLabel(QStringLiteral("Date of Opening Balances"), this), 0, 0);
    header->addWidget(TrDate, 0, 1, Qt::AlignLeft);
    header->addWidget(new QLabel(QStringLiteral("Inventory Location"), this), 1, 0);
    header->addWidget(LocationList, 1, 1);
    header->addWidget(new QLabel(QStringLiteral("Search Item"), this), 2, 0);
    auto* search = new QHBoxLayout;
    search->addWidget(SearchBox, 1);
    search->addWidget(FindBttn);
    header->addLayout(search, 2, 1);
    header->setColumnStretch(2, 1);

    Grid->setFillColumn(LineColumn::Description);
    Frame1->setCaption(totalsCaption);
    Frame1->addBox(TInc, LineColumn::Amount);
    Frame1->follow(Grid);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(header);
    layout->addWidget(Grid, 1);
    layout->addWidget(Frame1);
    layout->addWidget(TranNo);

    ItemCodeList = new LookupList(this);
    ItemCodeList->setObjectName(QStringLiteral("ItemCodeList"));
    ItemCodeList->hideTimer()->setObjectName(QStringLiteral("IListTimer"));
    SerialTxt = new SerialsPopup(this, Grid);
    SerialTxt->setOpensOnItemCode(true);
    // Printing runs from this 1000 ms timer after a successful save, not from the click itself.
    PrintTimer = new OneShotTimer(1000, this);
    PrintTimer->setObjectName(QStringLiteral("PrintTimer"));
    PrintTimer->setCallback([this] { PrintTimer_Timer(); });

    // A typed code is resolved through listedItem() with ValuationCost2 as the rate, and each
    // change of a line recomputes the total.
    m_lines = new DocumentLines(
        Grid, [](const QString& code, ChosenItem& item) { return listedItem(code, RateField, item); },
        [this] { UpdateTotals(); }, this);
    // The list opens below the first ten rows shown, further down above the row.
    m_lookup = new GridItemLookup(this, Grid, ItemCodeList, RateField, 10,
                                  [this](const ChosenItem& item) { m_lines->fillLine(item); }, 3420);

    // The edited text fires LocationList_Change(), which ignores text that matches no entry and
    // anything during loading.
    connect(LocationList, &QComboBox::editTextChanged, this, &OpeningBalancesInv::LocationList_Change);
    connect(FindBttn, &QPushButton::clicked, this, &OpeningBalancesInv::FindBttn_Click);
    connect(ImportBttn, &QPushButton::clicked, this, &OpeningBalancesInv::ImportBttn_Click);
    connect(CI, &QPushButton::clicked, this, &OpeningBalancesInv::CI_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &OpeningBalancesInv::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &OpeningBalancesInv::CancelBttn_Click);
    connect(PrintBill, &QPushButton::clicked, this, &OpeningBalancesInv::PrintBill_Click);
}

// --- starting and closing --------------------------------------------------------------------

void OpeningBalancesInv::Form_Load()
{
    // m_loading stops LocationList_Change() from re-reading lines while setBoundValue() below
    // changes the box.
    m_loading = true;
    Database& db = Database::instance();
    AppState& state = AppState::instance();
    // A database error here is shown and loading goes on, so the window still opens.
    try {
        openDocument();
        NoofItem = db.scalar(QStringLiteral("SELECT COUNT(ItemCode) FROM StockLevel3")).toInt();
        const Recordset locations = db.query(
            QStringLiteral("SELECT LocationID, LocationName FROM StockLocation ORDER BY LocationName"));
        LocationList->setRowSource(locations, QStringLiteral("LocationName"), QStringLiteral("LocationID"));
    } catch (const DbError& e) {
        Messages::information(e.message(), Caption, this);
    }
    // The location in the application state is the one opened first; m_location follows what the
    // box took.
    LocationList->setBoundValue(state.SLocation);
    m_location = LocationList->boundValue().toInt();
    readLines(m_location);
    state.enableTimer(QStringLiteral("CostTimer"));
    // The item list is loaded before the grid is bound, so the lookup can serve its first row.
    m_lookup->loadAll();
    bindGrid();
    UpdateTotals();
    m_loading = false;
}

// The first opening-balance document by number. A database without one gets it as the
// clearing of transactions writes it, dated the books' opening date.
bool OpeningBalancesInv::openDocument()
{
    Database& db = Database::instance();
    // DocNo and then TranNo pick the first document by number; only that first row is used.
    Recordset tran = db.query(
        QStringLiteral("SELECT TranNo, TranDate FROM Transactions WHERE TranType = 11 ORDER BY DocNo, TranNo"));
    // A database without a type-11 document gets one, dated the books' opening date or today,
    // written and committed before it is read again.
    if (tran.recordCount() == 0) {
        const AppState& state = AppState::instance();
        const QDate date = state.OpenDate.isValid() ? state.OpenDate : QDate::currentDate();
        Transaction tx(db);
        writeOpeningDocument(db, date, state.SLocation, state.NOLMUser, QDateTime::currentDateTime());
        tx.commit();
        tran = db.query(QStringLiteral(
            "SELECT TranNo, TranDate FROM Transactions WHERE TranType = 11 ORDER BY DocNo, TranNo"));
    }
    tran.moveFirst();
    m_tranNo = tran.value(0).toLongLong();
    TranNo->setText(QString::number(m_tranNo));
    const QDate date = fromDbDate(tran.value(1));
    // A stored date that does not convert leaves the picker as it is.
    if (date.isValid())
        TrDate->setDate(date);
    return true;
}

bool OpeningBalancesInv::readLines(int location)
{
    try {
        // Only this document's lines at the given location are read, in Serial order and then
        // FlowId. In batch mode, edits stay in the recordset until updateBatch() in
        // WriteOpeningBalances().
        m_subTran = Database::instance().open(
            QStringLiteral("SELECT %1 FROM StockFlow WHERE TranNo = ? AND LocationID = ? ORDER BY Serial, FlowId")
                .arg(lineSelectList()),
            {m_tranNo, location}, LockMode::Batch, QStringLiteral("StockFlow"));
        return true;
    } catch (const DbError& e) {
        Messages::information(e.message(), Caption, this);
        // On failure m_subTran keeps its previous lines, and callers keep the previous location.
        return false;
    }
}

void OpeningBalancesInv::closeEvent(QCloseEvent* event)
{
    AppState::instance().enableTimer(QStringLiteral("TodayTimer"));
    // Both timers are stopped so that neither fires on a closed recordset; the grid is unbound
    // before m_subTran and the report data are closed.
    ItemCodeList->hideTimer()->setEnabled(false);
    PrintTimer->setEnabled(false);
    unbindGrid();
    m_subTran.close();
    IOB.close();
    event->accept();
}

// The window sees every key before its controls: Ctrl+S saves wherever the focus is, and a
// key released in the search box searches.
bool OpeningBalancesInv::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only presses on this window or its descendants count. The keypad flag is masked out, so Ctrl
    // with the keypad S still saves.
    if (event->type() == QEvent::KeyPress && widget && (widget == this || isAncestorOf(widget))) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_S && mods == Qt::ControlModifier) {
            if (SaveBttn->isEnabled())
                SaveBttn_Click();
            // The key is consumed even while Save is disabled, so Ctrl+S never reaches the focused
            // control.
            return true;
        }
    }
    // Releases are not consumed; the box has its new text by then, so the search sees what was
    // just typed.
    if (event->type() == QEvent::KeyRelease && watched == SearchBox)
        SearchBox_KeyUp();
    return QWidget::eventFilter(watched, event);
}

// --- the line set ----------------------------------------------------------------------------

void OpeningBalancesInv::PadLineSet()
{
    // Empty rows pad the grid to lineRows(); row 0 becomes current, keeping the column, or column
    // 0 when none is current.
    Grid->padTo(lineRows());
    if (Grid->rowCount() > 0)
        Grid->setCurrentCell(0, std::max(0, Grid->col()));
}

void OpeningBalancesInv::bindGrid()
{
    // The grid holds a pointer to m_subTran, which is why every path that replaces or re-reads
    // m_subTran unbinds first.
    Grid->setRecordset(&m_subTran);
    PadLineSet();
}

void OpeningBalancesInv::unbindGrid()
{
    if (Grid->isEditing())
        Grid->cancelEdit();
    ItemCodeList->hideList();
    SerialTxt->hide();
    Grid->unbind();
}

void OpeningBalancesInv::setButtonsEnabled(bool enabled)
{
    // The buttons are off while lines are written or imported, so a second click cannot start
    // another run.
    for (QPushButton* b : {CI, SaveBttn, CancelBttn, PrintBill, ImportBttn})
        b->setEnabled(enabled);
}

void OpeningBalancesInv::UpdateTotals()
{
    // The total is the sum of GrossAmt over the lines; the second section of the format shows
    // negatives in parentheses.
    TInc->setText(formatNumber(m_lines->sum(QStringLiteral("GrossAmt")), QStringLiteral("0.00; (0.00)")));
}

// Another location's saved lines; what was not saved of the previous one is dropped.
void OpeningBalancesInv::LocationList_Change()
{
    if (m_loading || !LocationList->matchedEntry())
        return;
    unbindGrid();
    const int location = LocationList->boundValue().toInt();
    // If the read fails, m_location stays and the grid is bound again to the lines it had.
    if (readLines(location))
        m_location = location;
    bindGrid();
    UpdateTotals();
}

// Unsaved edits and imports are dropped for the saved lines of the current location, and Import is
// offered again.
void OpeningBalancesInv::CancelBttn_Click()
{
    unbindGrid();
    readLines(m_location);
    bindGrid();
    UpdateTotals();
    ImportBttn->setEnabled(true);
}

// --- search ----------------------------------------------------------------------------------

// The first line from `from` on whose description holds the search text.
int OpeningBalancesInv::nextMatch(int from) const
{
    const QString text = SearchBox->text();
    // Only real rows are searched, not the padding, and the text is matched as a plain substring
    // regardless of case.
    for (int row = std::max(0, from); row < Grid->realRows(); ++row) {
        if (Grid->cellText(row, LineColumn::Description).contains(text, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

void OpeningBalancesInv::SearchBox_KeyUp()
{
    // An empty box searches nothing; the edits stay as they are.
    if (SearchBox->text().isEmpty() || Grid->rowCount() == 0)
        return;
    // Each key release searches from row 0, so typing moves to the first match of the text so far.
    showMatch(nextMatch(0));
}

// Without a match no row is current: the search ran past the last row.
void OpeningBalancesInv::showMatch(int row)
{
    if (row >= 0)
        Grid->setCurrentCell(row, std::max(0, Grid->col()));
    else
        Grid->clearCurrentCell();
}

void OpeningBalancesInv::FindBttn_Click()
{
    if (SearchBox->text().isEmpty() || Grid->rowCount() == 0)
        return;
    // Find Next starts after the current row; with no current row, row 0 is made current first.
    int from = Grid->row();
    if (from < 0) {
        from = 0;
        Grid->setCurrentCell(0, std::max(0, Grid->col()));
    }
    showMatch(nextMatch(from + 1));
    Grid->setFocus(Qt::OtherFocusReason);
}

// --- import, new item ------------------------------------------------------------------------

void OpeningBalancesInv::ImportBttn_Click()
{
    const QString question = QStringLiteral(
        "This will import all items created in your chart of inventory in your list of opening balances so "
        "that you don'd have to enter them manually. Are you sure, you want to import all items from your "
        "chart of inventory? This will import all items irrespective of whether their opening balance has "
        "already been entered or not. In any case you can cancel the import if you do not require.");
    if (Messages::askYesNo(question, QStringLiteral("Import Confirmation"), this) != Messages::Yes)
        return;
    setButtonsEnabled(false);
    unbindGrid();
    // The location is fixed before the loop, so every imported line gets the same one.
    const int location = m_location;
    try {
        const Recordset items = Database::instance().query(QStringLiteral(
            "SELECT ItemCode, ItemName, Unit, PurchasePrice FROM StockLevel3 "
            "WHERE CatID NOT LIKE 'Service' ORDER BY ItemCode"));
        const QStringList fields = {"TranNo", "Serial",  "ItemCode", "ItemName", "Packs",    "PackPcs",
                                    "StockIn", "Unit",   "Rate",     "GrossAmt", "DiscRate", "DiscAmt",
                                    "ItemValue", "LocationID"};
        for (int pos = 0; pos < items.recordCount(); ++pos) {
            auto item = [&items, pos](const char* name) {
                return items.valueAt(pos, items.fieldIndex(QString::fromLatin1(name)));
            };
            // Each item enters with quantity 0, Rate from PurchasePrice and zero amounts; Serial 0
            // stands until numberLines() renumbers. Lines already there are kept, so an item can
            // appear twice.
            m_subTran.addNew(fields, {m_tranNo, 0, item("ItemCode"), item("ItemName"), 1, 1, 0.0, item("Unit"),
                                      item("PurchasePrice"), 0.0, 0.0, 0.0, 0.0, location});
        }
        numberLines(m_subTran, m_tranNo, location);
        // After an import NoofItem holds the number of lines, not the count of items read at load.
        NoofItem = m_subTran.recordCount();
    } catch (const DbError& e) {
        Messages::information(e.message(), Caption, this);
    }
    // Nothing is written here; the imported lines reach the database only through Save or Print.
    bindGrid();
    setButtonsEnabled(true);
}

void OpeningBalancesInv::CI_Click()
{
    if (!CheckUserRight(NewItemRight))
        return;
    DocumentForm::showNewItemEditor(this);
}

// --- saving and printing ---------------------------------------------------------------------

bool OpeningBalancesInv::locationCheck()
{
    // Only text that matches a listed location allows a save.
    if (LocationList->matchedEntry())
        return true;
    Messages::information(QStringLiteral("Select a correct location of inventory."), CannotSave, this);
    return false;
}

bool OpeningBalancesInv::WriteOpeningBalances()
{
    setButtonsEnabled(false);
    unbindGrid();
    const QDate date = TrDate->date();
    Database& db = Database::instance();
    // The lines as typed: a failure as late as the commit leaves them so.
    const Recordset typed = m_subTran.detachedCopy();
    std::optional<QString> refusal;
    try {
        // The lines are renumbered and stamped with m_location before the transaction, so empty
        // rows are dropped from what is written.
        numberLines(m_subTran, m_tranNo, m_location);
        Transaction tx(db);
        // The document is read once, at load: lines written under a TranNo whose header has
        // gone (cleared meanwhile) would count nowhere.
        if (db.execute(QStringLiteral("UPDATE Transactions SET TranDate = ? WHERE TranNo = ?"),
                       {dbDate(date), m_tranNo}) == 0)
            throw SaveRefused(DocumentGoneText);
        // The opening date is set on every businessinfo row, since there is no WHERE.
        db.execute(QStringLiteral("UPDATE businessinfo SET OpenDate = ?"), {dbDate(date)});
        m_subTran.updateBatch();
        // The commit is the last step; a throw before it skips the commit and lands in the catch
        // blocks.
        tx.commit();
    } catch (const SaveRefused& e) {
        refusal = e.message();
    } catch (const DbError& e) {
        refusal = e.message();
    }
    if (refusal) {
        // The copy taken before renumbering comes back, so the user sees their lines as typed,
        // padding included.
        m_subTran = typed;
        bindGrid();
        UpdateTotals();
        setButtonsEnabled(true);
        Messages::information(*refusal, CannotSave, this);
        return false;
    }
    // The application state takes the new opening date only after the commit.
    AppState::instance().OpenDate = date;
    // On success the buttons stay disabled: SaveBttn_Click() turns them on, while printing leaves
    // them off until the report is shown.
    bindGrid();
    return true;
}

void OpeningBalancesInv::SaveBttn_Click()
{
    // A refused value stays in its cell, with the focus: nothing is written.
    if (Grid->isEditing() && !Grid->commitEdit())
        return;
    if (!locationCheck())
        return;
    if (WriteOpeningBalances())
        setButtonsEnabled(true);
}

void OpeningBalancesInv::PrintBill_Click()
{
    // A refused value stays in its cell, with the focus: nothing is written.
    if (Grid->isEditing() && !Grid->commitEdit())
        return;
    // The report reads saved rows, so the lines are written first; a refused save prints nothing.
    if (!locationCheck() || !WriteOpeningBalances())
        return;
    PrintTimer->setEnabled(true);
}

void OpeningBalancesInv::PrintTimer_Timer()
{
    PrintTimer->setEnabled(false);
    // The previous report data are closed before the query is opened again.
    IOB.close();
    // The parent rows are the categories of the items on this document at this location; the child
    // level3 rows are those lines, joined to their parent by CatID.
    HierarchicalQuery shape(
        QStringLiteral("SELECT l3.CatID, l1.CatName FROM Transactions t "
                       "JOIN StockFlow f ON f.TranNo = t.TranNo "
                       "JOIN StockLevel3 l3 ON l3.ItemCode = f.ItemCode "
                       "JOIN StockLevel1 l1 ON l1.CatID = l3.CatID "
                       "WHERE t.TranType = 11 AND t.TranNo = ? AND f.LocationID = ? "
                       "GROUP BY l3.CatID, l1.CatName ORDER BY l3.CatID"),
        {m_tranNo, m_location});
    // Inner joins with StockLevel3 mean a line whose item is no longer in the catalogue is not
    // printed.
    shape.append(QStringLiteral("level3"),
                 QStringLiteral("SELECT f.ItemCode, f.ItemName, f.StockIn, f.Unit, f.Rate, f.ItemValue, l3.CatID "
                                "FROM StockLevel3 l3 JOIN StockFlow f ON l3.ItemCode = f.ItemCode "
                                "WHERE f.TranNo = ? AND f.LocationID = ? ORDER BY f.ItemCode, f.Serial"),
                 {m_tranNo, m_location}, QStringLiteral("CatID"), QStringLiteral("CatID"));
    try {
        IOB = shape.open(Database::instance());
    } catch (const DbError& e) {
        Messages::information(e.message(), Caption, this);
        // The buttons left off since the save are turned on again on both paths.
        setButtonsEnabled(true);
        return;
    }
    InvOB layout(IOB, this);
    ReportRunner::show(layout, this);
    setButtonsEnabled(true);
}
