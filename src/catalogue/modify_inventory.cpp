/*
 * Edits a three-level catalogue of categories, sub-categories and items, each level shown in its
 * own pane over its own DataSource. The panes are chained through their bound code boxes: a new
 * category code re-queries the sub-categories of that code, and a new sub-category code re-queries
 * the items. Add puts a level into add mode, which locks the other panes and its own list until
 * Save succeeds or Cancel runs. Save checks the code against the table for duplicates before
 * writing. An application-wide event filter gives this window Esc, Ctrl+N and Ctrl+S. done()
 * cancels open edits, closes every source once and turns two timers back on.
 */
#include "catalogue/modify_inventory.h"

#include "catalogue/catalogue_codes.h"
#include "catalogue/catalogue_widgets.h"
#include "data/database.h"
#include "data/text.h"
#include "ui/app_state.h"
#include "ui/data_list.h"
#include "ui/data_source.h"
#include "ui/message_service.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Ordered by catid; the exact value 'Service' is left out of the list.
const QString CategoriesSql = QStringLiteral(
    "SELECT catid, catname from Stocklevel1 where catid not like 'Service' order by catid");
// The parameter is the current category's code. Ordering by SubCatID puts the highest code last,
// which lastCode relies on.
const QString SubCategoriesSql =
    QStringLiteral("SELECT * FROM StockLevel2 WHERE CatID = ? ORDER BY SubCatID");

DataSource* makeSource(const QString& name, const QString& table, QObject* parent)
{
    auto* source = new DataSource(parent);
    source->setObjectName(name);
    // An empty table name gives a source with no lock mode, used for the brand list only.
    if (!table.isEmpty())
        source->setLockMode(LockMode::Optimistic, table);
    // Only "Save" writes: another row chosen drops what was typed into the boxes.
    source->setWriteOnMove(false);
    return source;
}

// Keeps a list's highlight on its source's current row.
void follow(DataList* list, DataSource* source, const QString& key)
{
    QObject::connect(source, &DataSource::currentChanged, list, [list, source, key] {
        // With no current row the highlight is cleared.
        list->setBoundValue(source->onRow() ? source->recordset().value(key) : QVariant());
    });
}

// A category pane stands narrow, so that the item pane beside it has room for its list and the
// item's details side by side: each caption over its box, the four buttons two by two, then
// the two print buttons.
void layOutPane(QGroupBox* frame, DataList* list,
                std::initializer_list<std::pair<QString, QLineEdit*>> boxes,
                std::initializer_list<QPushButton*> buttons,
                std::initializer_list<QPushButton*> prints)
{
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    for (const auto& [caption, box] : boxes)
        form->addRow(caption, box);
    auto* grid = new QGridLayout;
    // The buttons fill a two-column grid row by row: index 0 goes to (0,0), 1 to (0,1), 2 to (1,0)
    // and 3 to (1,1).
    int at = 0;
    for (QPushButton* b : buttons) {
        grid->addWidget(b, at / 2, at % 2);
        ++at;
    }
    auto* printRow = new QHBoxLayout;
    for (QPushButton* b : prints)
        printRow->addWidget(b);
    // The list takes the width its pane is given; its own preferred width would push the
    // window past the smallest screen.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(frame);
    column->addWidget(list, 1);
    column->addLayout(form);
    column->addLayout(grid);
    column->addLayout(printRow);
}

} // namespace

ModifyInventory::ModifyInventory(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ModifyInventory"));
    setWindowTitle(QStringLiteral("Chart of Inventory"));

    // The sources are made before the panes because each pane builder binds its boxes and list to
    // them.
    CatRst = makeSource(QStringLiteral("CatRst"), QStringLiteral("StockLevel1"), this);
    CatRst->setRecordSource(CategoriesSql);
    SubCatRst = makeSource(QStringLiteral("SubCatRst"), QStringLiteral("StockLevel2"), this);
    InvRst = makeSource(QStringLiteral("InvRst"), QStringLiteral("StockLevel3"), this);
    BrandRst = makeSource(QStringLiteral("BrandRst"), QString(), this);
    BrandRst->setRecordSource(QStringLiteral("SELECT * from brands order by brandname"));

    Heading = makeHeading(QStringLiteral("CHART OF INVENTORY"), QStringLiteral("Heading"), this);

    // Sized first so that the pane builders can assign buttons by index; the loop below connects
    // every slot.
    PrintBttn.resize(8);
    buildCategoryPane();
    buildSubCategoryPane();
    buildItemPane();

    auto* panes = new QHBoxLayout;
    // Stretch 1:1:3 gives the item pane three fifths of the width.
    panes->addWidget(L1Frame, 1);
    panes->addWidget(L2Frame, 1);
    panes->addWidget(L3Frame, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    layout->addLayout(panes);

    for (int i = 0; i < PrintBttn.size(); ++i)
        connect(PrintBttn[i], &QPushButton::clicked, this, [this, i] { PrintBttn_Click(i); });

    Form_Load();
    // The window sees keys before its controls (Ctrl+N, Ctrl+S, Esc).
    qApp->installEventFilter(this);
}

ModifyInventory::~ModifyInventory()
{
    // Once removed, the application no longer calls into this dialog after it is gone.
    qApp->removeEventFilter(this);
}

void ModifyInventory::buildCategoryPane()
{
    L1Frame = named(new QGroupBox(QStringLiteral("Inventory Categories"), this),
                    QStringLiteral("L1Frame"));
    L1List = named(new DataList(L1Frame), QStringLiteral("L1List"));
    CatCode = makeBox(QStringLiteral("CatCode"), 5, L1Frame);
    // Writable only while a category is being added: AddBttn_Click opens it and endCategoryAdding
    // closes it again.
    CatCode->setReadOnly(true);
    CatCodeTxt = makeBox(QStringLiteral("CatCodeTxt"), 255, L1Frame);
    AddBttn = makeButton(QStringLiteral("Add"), QStringLiteral("AddBttn"), L1Frame);
    SaveBttn = makeButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), L1Frame);
    CancelBttn = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), L1Frame);
    DelBttn = makeButton(QStringLiteral("Delete"), QStringLiteral("DelBttn"), L1Frame);
    PrintBttn[0] = makeButton(QStringLiteral("Chart"), QStringLiteral("PrintBttn_0"), L1Frame);
    PrintBttn[1] = makeButton(QStringLiteral("Price List"), QStringLiteral("PrintBttn_1"), L1Frame);

    layOutPane(L1Frame, L1List,
               {{QStringLiteral("Main Category Code"), CatCode},
                {QStringLiteral("Main Category Name"), CatCodeTxt}},
               {AddBttn, SaveBttn, CancelBttn, DelBttn}, {PrintBttn[0], PrintBttn[1]});

    L1List->setRowSource(CatRst, QStringLiteral("catname"), QStringLiteral("catid"));
    follow(L1List, CatRst, QStringLiteral("catid"));
    CatRst->bind(CatCode, QStringLiteral("catid"));
    CatRst->bind(CatCodeTxt, QStringLiteral("catname"));

    connect(L1List, &DataList::Click, this, &ModifyInventory::L1List_Click);
    connect(CatCode, &QLineEdit::textChanged, this, &ModifyInventory::CatCode_Change);
    connect(AddBttn, &QPushButton::clicked, this, &ModifyInventory::AddBttn_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &ModifyInventory::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &ModifyInventory::CancelBttn_Click);
    connect(DelBttn, &QPushButton::clicked, this, &ModifyInventory::DelBttn_Click);
}

void ModifyInventory::buildSubCategoryPane()
{
    L2Frame = named(new QGroupBox(QStringLiteral("Sub Inventory Categories"), this),
                    QStringLiteral("L2Frame"));
    L2List = named(new DataList(L2Frame), QStringLiteral("L2List"));
    SubCatCode = makeBox(QStringLiteral("SubCatCode"), 0, L2Frame);
    // The code is never typed; AddBttn2_Click fills it from nextSubCategoryCode.
    SubCatCode->setReadOnly(true);
    SubCatCodeTxt = makeBox(QStringLiteral("SubCatCodeTxt"), 100, L2Frame);
    AddBttn2 = makeButton(QStringLiteral("Add"), QStringLiteral("AddBttn2"), L2Frame);
    SaveBttn2 = makeButton(QStringLiteral("Save"), QStringLiteral("SaveBttn2"), L2Frame);
    CancelBttn2 = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn2"), L2Frame);
    DelBttn2 = makeButton(QStringLiteral("Delete"), QStringLiteral("DelBttn2"), L2Frame);
    PrintBttn[2] = makeButton(QStringLiteral("Chart"), QStringLiteral("PrintBttn_2"), L2Frame);
    PrintBttn[3] = makeButton(QStringLiteral("Price List"), QStringLiteral("PrintBttn_3"), L2Frame);

    layOutPane(L2Frame, L2List,
               {{QStringLiteral("Sub Category Code"), SubCatCode},
                {QStringLiteral("Sub Category Name"), SubCatCodeTxt}},
               {AddBttn2, SaveBttn2, CancelBttn2, DelBttn2}, {PrintBttn[2], PrintBttn[3]});

    L2List->setRowSource(SubCatRst, QStringLiteral("SubCatName"), QStringLiteral("SubCatID"));
    follow(L2List, SubCatRst, QStringLiteral("SubCatID"));
    SubCatRst->bind(SubCatCode, QStringLiteral("SubCatID"));
    SubCatRst->bind(SubCatCodeTxt, QStringLiteral("SubCatName"));

    connect(L2List, &DataList::Click, this, &ModifyInventory::L2List_Click);
    connect(SubCatCode, &QLineEdit::textChanged, this, &ModifyInventory::SubCatCode_Change);
    connect(AddBttn2, &QPushButton::clicked, this, &ModifyInventory::AddBttn2_Click);
    connect(SaveBttn2, &QPushButton::clicked, this, &ModifyInventory::SaveBttn2_Click);
    connect(CancelBttn2, &QPushButton::clicked, this, &ModifyInventory::CancelBttn2_Click);
    connect(DelBttn2, &QPushButton::clicked, this, &ModifyInventory::DelBttn2_Click);
}

void ModifyInventory::Form_Load()
{
    // The brands first, so that the first item shows its brand.
    BrandRst->refresh();
    // The first category becomes current; its code re-queries the sub-categories, whose
    // first row re-queries the items.
    CatRst->refresh();
    // When the box was already empty, setting it empty again raises no textChanged, so the
    // sub-categories would not be re-queried without this call.
    if (CatCode->text().isEmpty())
        CatCode_Change(); // no category: the text did not change
    EnableSubCategoryPane();
    EnableItemPane();
    VM_Click();
    // Loading ends with no level in add mode, whatever the calls above did.
    CatAddMode = SubCatAddMode = ItemAddMode = false;
}

void ModifyInventory::EnableSubCategoryPane()
{
    // The sub-category pane is usable only while at least one category is loaded.
    L2Frame->setEnabled(CatRst->recordCount() > 0);
}

void ModifyInventory::EnableItemPane()
{
    // The item pane is usable only while at least one sub-category is loaded.
    L3Frame->setEnabled(SubCatRst->recordCount() > 0);
}

void ModifyInventory::CatCode_Change()
{
    // Closing the sources clears the bound boxes, and without this check those clears would
    // trigger re-queries.
    if (m_closing)
        return;
    SubCatRst->setRecordSource(SubCategoriesSql, {CatCode->text()});
    SubCatRst->refresh();
    // If SubCatCode was already empty, the refresh changes no text, so the item re-query is run
    // here.
    if (SubCatCode->text().isEmpty())
        SubCatCode_Change(); // the items of no sub-category: none
    EnableSubCategoryPane();
    EnableItemPane();
    if (CatAddMode) {
        // A typed code may name an existing category: its panes stay shut while adding.
        L2Frame->setEnabled(false);
        L3Frame->setEnabled(false);
    }
}

void ModifyInventory::SubCatCode_Change()
{
    if (m_closing)
        return;
    queryInventory();
    EnableItemPane();
}

void ModifyInventory::moveTo(DataSource* source, const QString& field, const QString& code)
{
    // A closed or empty source is left as it is.
    if (!source->isOpen() || source->recordCount() == 0)
        return;
    // Codes match without regard to case, so "ab" finds "AB". When nothing matches, the first row
    // becomes current.
    if (!source->findFirst([&](const Recordset& r) { return equalNoCase(r.text(field), code); }))
        source->moveFirst();
}

void ModifyInventory::requeryKeeping(DataSource* source, const QString& field, const QString& code)
{
    source->refresh();
    // The code is passed in by value, since the refresh may change the box it came from.
    moveTo(source, field, code);
}

std::optional<QString> ModifyInventory::lastCode(DataSource* source, const QString& field)
{
    // The rows are read in code order: the last is the highest.
    const int count = source->recordCount();
    // An empty source has no last code, which nextSubCategoryCode receives as nullopt.
    if (count == 0)
        return std::nullopt;
    const Recordset& rs = source->recordset();
    // Rows coded X1, X2 and X3 give "X3".
    return rs.valueAt(count - 1, rs.fieldIndex(field)).toString();
}

void ModifyInventory::L1List_Click()
{
    const QVariant code = L1List->boundValue();
    // A null bound value means the click hit no row.
    if (!code.isNull())
        moveTo(CatRst, QStringLiteral("catid"), code.toString());
}

void ModifyInventory::L2List_Click()
{
    const QVariant code = L2List->boundValue();
    if (!code.isNull())
        moveTo(SubCatRst, QStringLiteral("SubCatID"), code.toString());
}

bool ModifyInventory::refuseSave(const QString& text, QWidget* focus)
{
    // Always returns false, so a bool caller can return its result directly.
    Messages::information(text, QStringLiteral("Cannot Save"), this);
    if (focus)
        focus->setFocus();
    return false;
}

void ModifyInventory::refuseWrite(DataSource* source, bool adding, const DbError& error,
                                  QWidget* focus)
{
    // A row being added stays for another try; an edit of a saved row is given up.
    if (!adding && source->isOpen())
        source->recordset().cancelUpdate();
    refuseSave(error.message(), focus);
}

// --- categories ------------------------------------------------------------------------------

void ModifyInventory::AddBttn_Click()
{
    // Save and Cancel stay enabled. Everything else that could move the category, or show another
    // level's rows, stays locked until endCategoryAdding.
    CatRst->addNew();
    CatAddMode = true;
    CatCode->setReadOnly(false);
    L2Frame->setEnabled(false);
    L3Frame->setEnabled(false);
    L1List->setEnabled(false);
    AddBttn->setEnabled(false);
    DelBttn->setEnabled(false);
    CatCode->setFocus();
}

void ModifyInventory::SaveBttn_Click()
{
    const QString code = CatCode->text();
    // With no rows and no add in progress, there is no row to write.
    if (CatRst->recordCount() == 0 && !CatAddMode) {
        refuseSave(QStringLiteral("Click on Add Button before adding record."), CatCode);
        return;
    }
    if (code.isEmpty()) {
        refuseSave(QStringLiteral("Enter category code to save."), CatCode);
        return;
    }
    if (CatCodeTxt->text().isEmpty()) {
        refuseSave(QStringLiteral("Enter inventory category name to save."), CatCodeTxt);
        return;
    }
    Recordset& rs = CatRst->recordset();
    try {
        // scalar returns null when no row has this code. A found code counts as a duplicate when
        // adding, or when editing and it differs from the row's own catid. For example, editing
        // category A1 and keeping A1 finds A1 but is allowed.
        const QVariant found = Database::instance().scalar(
            QStringLiteral("SELECT CatID FROM StockLevel1 WHERE CatID = ?"), {code});
        if (!found.isNull() &&
            (CatAddMode || !equalNoCase(code, rs.text(QStringLiteral("catid"))))) {
            refuseSave(QStringLiteral("A category is already present with the same code. Give a "
                                      "different code."),
                       CatCode);
            return;
        }
        rs.setValue(QStringLiteral("catid"), code);
        rs.setValue(QStringLiteral("catname"), CatCodeTxt->text());
        rs.update();
    } catch (const DbError& e) {
        // When adding, the new row is kept; an edit is cancelled.
        refuseWrite(CatRst, CatAddMode, e, CatCode);
        return;
    }
    endCategoryAdding();
    // Refreshes the list so that it shows the saved name or new row.
    CatRst->notifyRowsChanged();
    EnableSubCategoryPane();
    EnableItemPane();
    L1List->setFocus();
}

void ModifyInventory::endCategoryAdding()
{
    CatAddMode = false;
    CatCode->setReadOnly(true);
    L1List->setEnabled(true);
    AddBttn->setEnabled(true);
    DelBttn->setEnabled(true);
}

void ModifyInventory::CancelBttn_Click()
{
    // With no rows loaded, Cancel does nothing.
    if (CatRst->recordCount() == 0)
        return;
    // Adding: the re-read drops the new row. Editing: the re-read returns to the same category,
    // found by the code in the box.
    if (CatAddMode)
        CatRst->refresh();
    else
        requeryKeeping(CatRst, QStringLiteral("catid"), CatCode->text());
    endCategoryAdding();
    EnableSubCategoryPane();
    EnableItemPane();
    L1List->setFocus();
}

void ModifyInventory::DelBttn_Click()
{
    if (CatRst->recordCount() == 0) {
        Messages::information(QStringLiteral("There is no category to be deleted."),
                              QStringLiteral("No Category"), this);
        return;
    }
    // The sub-category list shown is that of the current category, so a non-empty list blocks the
    // delete.
    if (SubCatRst->recordCount() > 0) {
        Messages::information(QStringLiteral("There have been sub categories present in this "
                                             "category. Delete them before deleting it."),
                              QStringLiteral("Cannot Delete"), this);
        return;
    }
    if (Messages::askYesNo(
            QStringLiteral("Are you sure, you want to delete this selected category?"),
            QStringLiteral("Delete Confirmation"), this) != Messages::Yes)
        return;
    try {
        CatRst->recordset().deleteCurrent();
    } catch (const DbError& e) {
        // The error is shown, and the rows are still re-read so that the list matches the table.
        Messages::information(e.message(), QStringLiteral("Cannot Delete"), this);
    }
    CatRst->refresh();
    // The refresh leaves no category and no text change, so the sub-category re-query is run
    // explicitly.
    if (CatCode->text().isEmpty())
        CatCode_Change();
    EnableSubCategoryPane();
    EnableItemPane();
}

// --- sub-categories --------------------------------------------------------------------------

void ModifyInventory::AddBttn2_Click()
{
    // Worked out before addNew, from the category code and the highest sub-category code loaded
    // (nullopt when there is none). An empty result is what SaveBttn2_Click reports as the
    // category's maximum.
    const QString code =
        nextSubCategoryCode(CatCode->text(), lastCode(SubCatRst, QStringLiteral("SubCatID")));
    SubCatRst->addNew();
    // A new code raises textChanged, which re-queries the items for it.
    SubCatCode->setText(code);
    // An empty code leaves the text unchanged when the box is already empty, so the item re-query
    // is called directly.
    if (code.isEmpty())
        SubCatCode_Change();
    SubCatAddMode = true;
    // While a sub-category is being added, the category and item panes stay locked until Save or
    // Cancel.
    L1Frame->setEnabled(false);
    L3Frame->setEnabled(false);
    L2List->setEnabled(false);
    AddBttn2->setEnabled(false);
    DelBttn2->setEnabled(false);
    SubCatCodeTxt->setFocus();
}

void ModifyInventory::SaveBttn2_Click()
{
    const QString code = SubCatCode->text();
    if (SubCatRst->recordCount() == 0 && !SubCatAddMode) {
        refuseSave(QStringLiteral("Click on Add Button before adding record."), SubCatCodeTxt);
        return;
    }
    if (code.isEmpty()) {
        refuseSave(QStringLiteral("You have added maximum number of sub categories in the "
                                  "selected main category."),
                   SubCatCode);
        return;
    }
    if (SubCatCodeTxt->text().isEmpty()) {
        refuseSave(QStringLiteral("Enter sub inventory category name to save."), SubCatCodeTxt);
        return;
    }
    Recordset& rs = SubCatRst->recordset();
    try {
        const QVariant found = Database::instance().scalar(
            QStringLiteral("SELECT SubCatID FROM StockLevel2 WHERE SubCatID = ?"), {code});
        // The same duplicate rule as for categories: a code found elsewhere is refused, but a
        // sub-category keeping its own code is allowed.
        if (!found.isNull() &&
            (SubCatAddMode || !equalNoCase(code, rs.text(QStringLiteral("SubCatID"))))) {
            refuseSave(QStringLiteral("A sub category is already present with the same code. Give "
                                      "a different code."),
                       SubCatCode);
            return;
        }
        rs.setValue(QStringLiteral("SubCatID"), code);
        rs.setValue(QStringLiteral("SubCatName"), SubCatCodeTxt->text());
        // Ties the sub-category to the category currently shown.
        rs.setValue(QStringLiteral("CatID"), CatCode->text());
        rs.update();
    } catch (const DbError& e) {
        refuseWrite(SubCatRst, SubCatAddMode, e, SubCatCode);
        return;
    }
    endSubCategoryAdding();
    SubCatRst->notifyRowsChanged();
    EnableItemPane();
    L2List->setFocus();
}

void ModifyInventory::endSubCategoryAdding()
{
    SubCatAddMode = false;
    L2List->setEnabled(true);
    AddBttn2->setEnabled(true);
    DelBttn2->setEnabled(true);
    // The item pane is not reopened here; the caller's EnableItemPane decides that from the row
    // count.
    L1Frame->setEnabled(true);
}

void ModifyInventory::CancelBttn2_Click()
{
    if (SubCatRst->recordCount() == 0)
        return;
    if (SubCatAddMode)
        SubCatRst->refresh();
    else
        requeryKeeping(SubCatRst, QStringLiteral("SubCatID"), SubCatCode->text());
    // If no sub-category is left after the re-read, the items are re-queried by hand.
    if (SubCatCode->text().isEmpty())
        SubCatCode_Change();
    endSubCategoryAdding();
    EnableItemPane();
    L2List->setFocus();
}

void ModifyInventory::DelBttn2_Click()
{
    if (SubCatRst->recordCount() == 0) {
        Messages::information(QStringLiteral("There is no sub categories to be deleted."),
                              QStringLiteral("No Sub Category"), this);
        return;
    }
    // InvRst holds the items of the current sub-category, so any item blocks the delete.
    if (InvRst->recordCount() > 0) {
        Messages::information(QStringLiteral("There have been items present in this sub category. "
                                             "Delete them before deleting it."),
                              QStringLiteral("Cannot Delete"), this);
        return;
    }
    if (Messages::askYesNo(
            QStringLiteral("Are you sure, you want to delete this selected sub category?"),
            QStringLiteral("Delete Confirmation"), this) != Messages::Yes)
        return;
    try {
        SubCatRst->recordset().deleteCurrent();
    } catch (const DbError& e) {
        // Shown, but the rows are re-read anyway.
        Messages::information(e.message(), QStringLiteral("Cannot Delete"), this);
    }
    SubCatRst->refresh();
    if (SubCatCode->text().isEmpty())
        SubCatCode_Change();
    EnableItemPane();
}

// --- positioning, keys and closing -----------------------------------------------------------

void ModifyInventory::showItem(const QString& catId, const QString& subCatId,
                               const QString& itemCode)
{
    // Moving to the category refills CatCode, and its change handler re-queries the
    // sub-categories. The items are queried explicitly, because the sub-category code may not
    // change text and so raise no re-query.
    CatRst->refresh();
    moveTo(CatRst, QStringLiteral("catid"), catId);
    moveTo(SubCatRst, QStringLiteral("SubCatID"), subCatId);
    queryInventory();
    moveTo(InvRst, QStringLiteral("ItemCode"), itemCode);
    EnableSubCategoryPane();
    EnableItemPane();
}

bool ModifyInventory::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses aimed at widgets of this dialog's window are handled; other windows get
    // theirs unchanged.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // true consumes the key, so the focused control never receives it.
        if (Form_KeyDown(key->key(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool ModifyInventory::Form_KeyDown(int key, Qt::KeyboardModifiers shift)
{
    // Esc is the item pane's Cancel; it never closes the window.
    if (key == Qt::Key_Escape) {
        if (L3Frame->isEnabled())
            CancelBttn3_Click();
        // Consumed even when the item pane is shut, so QDialog's own Esc handling never sees it.
        return true;
    }
    if (!L3Frame->isEnabled())
        return false;
    // Only these four modifiers are compared, and Ctrl must be the only one held: Ctrl+Shift+N is
    // not handled.
    const auto held =
        shift & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held != Qt::ControlModifier)
        return false;
    if (key == Qt::Key_N) {
        // Ctrl+N is swallowed even while Add is disabled, so the focused control never gets it.
        if (AddBttn3->isEnabled())
            AddBttn3_Click();
        return true;
    }
    if (key == Qt::Key_S) {
        SaveBttn3_Click();
        return true;
    }
    return false;
}

void ModifyInventory::done(int result)
{
    if (!m_closing) {
        // Set first, so the source closes below do not trigger re-queries through the change
        // handlers, and a second done() does nothing more.
        m_closing = true;
        Form_QueryUnload();
        Form_Unload();
    }
    QDialog::done(result);
}

void ModifyInventory::Form_QueryUnload()
{
    // Rows being added or edited were never written: dropping them is closing the sources.
    for (DataSource* source : {InvRst, BrandRst, SubCatRst, CatRst}) {
        if (source->isOpen())
            source->recordset().cancelUpdate();
    }
}

void ModifyInventory::Form_Unload()
{
    AppState& state = AppState::instance();
    // TodayTimer is enabled before the sources close, and InvTimer after.
    state.enableTimer(QStringLiteral("TodayTimer"));
    for (DataSource* source : {InvRst, BrandRst, SubCatRst, CatRst})
        source->close();
    state.enableTimer(QStringLiteral("InvTimer"));
}
