/*
 * Drives the ModifyInventory window through its buttons, boxes and keys against the CatalogueTest
 * fixture's database, and checks what it shows, what it writes to the StockLevel1, StockLevel2 and
 * StockLevel3 tables and which messages it raises. Each test seeds rows with the fixture's helpers
 * (addCategory, addSubCategory, addItem, addBrand), builds a fresh window with open(), then acts
 * through click, type and pick and reads back through text, field and count. Messages are captured
 * by the fixture's messages object: a test clears it before an action whose silence it checks, and
 * queues an answer before one that asks Yes or No. Each of the three panes has its own add mode
 * (CatAddMode, SubCatAddMode, ItemAddMode), and the tests expect neighbouring panes or lists to be
 * disabled until Save or Cancel ends that mode.
 */
#include "catalogue/modify_inventory.h"
#include "catalogue_fixture.h"
#include "data/database.h"
#include "documents/document_form.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_list.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// Deletes a document as its window does: shown by TranNo, then Delete, answered Yes.
void deleteThroughItsWindow(qint64 tranNo, MessageDouble& messages)
{
    // A bare DocumentForm for one document type, built and loaded in its constructor so that the
    // window is ready as soon as it exists.
    struct Adjustments : DocumentForm {
        Adjustments() : DocumentForm(settings()) { Form_Load(); }
        // Static because it runs in the base-class initializer, before any part of Adjustments
        // exists.
        static DocumentSettings settings()
        {
            DocumentSettings s;
            s.windowName = QStringLiteral("Adjustments");
            // The same type 45 that the delete-guard test passes to temp.addDocument, so this
            // window can show that document.
            s.tranType = 45;
            return s;
        }
    };
    // Set on the shared AppState before the window is constructed; the ASSERT below confirms that
    // the loaded window then shows this TranNo.
    AppState::instance().LedgerRef = tranNo;
    AppState::instance().LOpen = true;
    Adjustments window;
    // An ASSERT here returns only from this helper, so the caller checks the outcome again itself,
    // by counting Transactions rows.
    ASSERT_EQ(window.shownTranNo(), tranNo);
    // Queued before the click so that the delete confirmation receives Yes.
    messages.answer(Messages::Yes);
    window.DelBttn->click();
    // AddMode is the sign checked for a delete that went through.
    ASSERT_TRUE(window.AddMode);
    // Cleared so that the caller's later messages.last() sees only its own messages.
    messages.clear();
}

// Adds to the fixture a window factory and two shorthands used by every test below.
class ModifyInventoryTest : public CatalogueTest {
protected:
    // Each call builds a new window, so it reads the database as it stands at that moment; the
    // test owns it through the unique_ptr and it goes away at the end of its scope.
    std::unique_ptr<ModifyInventory> open()
    {
        auto window = std::make_unique<ModifyInventory>();
        window->show();
        return window;
    }

    // QWidget::isEnabled is false also while any parent is disabled, so a check on a list reflects
    // its frame as well.
    static bool enabled(QWidget& w, const QString& name) { return control(w, name)->isEnabled(); }
    // The category FUR with its first sub-category FUR01.
    void furniture()
    {
        // Many tests need one category and one sub-category under it, so that the item pane has
        // something to add to.
        addCategory(QStringLiteral("FUR"), QStringLiteral("Furniture"));
        addSubCategory(QStringLiteral("FUR01"), QStringLiteral("FUR"), QStringLiteral("Chairs"));
    }
};

// With only shipped rows present, the window lists nothing and refuses each action with its own
// message.
TEST_F(ModifyInventoryTest, EmptyCatalogueRefusesAndNeverListsService)
{
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Chart of Inventory");
    // The catalogue already holds a Service category (the count in the next test excludes it), yet
    // the list stays empty.
    EXPECT_EQ(control<DataList>(*w, "L1List")->entryCount(), 0); // "Service" is not listed
    // With no category picked, neither lower pane can be used.
    EXPECT_FALSE(enabled(*w, "L2Frame"));
    EXPECT_FALSE(enabled(*w, "L3Frame"));

    // Save outside add mode refuses, Cancel outside add mode stays silent, and Delete with nothing
    // listed refuses.
    click(*w, "SaveBttn");
    EXPECT_EQ(messages.last().text, "Click on Add Button before adding record.");
    EXPECT_EQ(messages.last().title, "Cannot Save");
    messages.clear();
    click(*w, "CancelBttn");
    EXPECT_TRUE(messages.empty());
    click(*w, "DelBttn");
    EXPECT_EQ(messages.last().text, "There is no category to be deleted.");
    EXPECT_EQ(messages.last().title, "No Category");
}

TEST_F(ModifyInventoryTest, AddsRenamesAndRefusesATakenCategoryCode)
{
    auto w = open();
    click(*w, "AddBttn");
    EXPECT_TRUE(w->CatAddMode);
    EXPECT_FALSE(enabled(*w, "L2Frame"));
    EXPECT_FALSE(enabled(*w, "L1List"));
    // The code box keeps at most 5 characters: "FURNITURE" becomes "FURNI", and the next type
    // replaces it with "FUR".
    type(*w, "CatCode", "FURNITURE");
    EXPECT_EQ(text(*w, "CatCode"), "FURNI"); // at most 5 characters
    type(*w, "CatCode", "FUR");
    type(*w, "CatCodeTxt", "Furniture");
    click(*w, "SaveBttn");
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(w->CatAddMode);
    // Once saved, the code box is read-only, so an existing category can be renamed but not
    // recoded.
    EXPECT_TRUE(control<QLineEdit>(*w, "CatCode")->isReadOnly());
    EXPECT_EQ(db().scalar("SELECT CatName FROM StockLevel1 WHERE CatID = 'FUR'"), "Furniture");
    EXPECT_TRUE(enabled(*w, "L2Frame"));
    // The item pane needs a sub-category as well, so it stays off.
    EXPECT_FALSE(enabled(*w, "L3Frame")); // no sub-category yet

    // The same code in other letters is taken; the row being added stays for a correction.
    click(*w, "AddBttn");
    // Lower-case "fur" collides with the saved "FUR", so the taken-code check ignores letter case.
    type(*w, "CatCode", "fur");
    type(*w, "CatCodeTxt", "More furniture");
    click(*w, "SaveBttn");
    EXPECT_EQ(messages.last().text,
              "A category is already present with the same code. Give a different code.");
    // The refused row stays in add mode so the user can correct the code; only Cancel drops it.
    EXPECT_TRUE(w->CatAddMode);
    click(*w, "CancelBttn");
    EXPECT_FALSE(w->CatAddMode);
    // Only FUR is saved, besides the shipped Service row.
    EXPECT_EQ(count("StockLevel1", "CatID <> 'Service'"), 1);

    // Renaming keeps the code: the category's own code is not "taken".
    messages.clear();
    type(*w, "CatCodeTxt", "Home Furniture");
    click(*w, "SaveBttn");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(db().scalar("SELECT CatName FROM StockLevel1 WHERE CatID = 'FUR'"), "Home Furniture");
}

// A new sub-category code is the category code plus two digits, one above the highest present:
// FUR01, FUR02, FUR05 give FUR06; with FUR99 present the code box is left empty and Save is
// refused.
TEST_F(ModifyInventoryTest, SubCategoryCodesFollowTheHighestUpTo99)
{
    addCategory(QStringLiteral("FUR"));
    struct Case {
        QStringList present;
        QString next;
    };
    const Case cases[] = {
        {{}, "FUR01"},
        {{"FUR01", "FUR02", "FUR05"}, "FUR06"}, // freed numbers are not reused
        {{"FUR07"}, "FUR08"},
        {{"FUR98", "FUR99"}, ""},
    };
    for (const Case& c : cases) {
        // Each case starts with no FUR sub-categories; Service01, which belongs to another
        // category, stays.
        db().execute("DELETE FROM StockLevel2 WHERE CatID = 'FUR'");
        for (const QString& code : c.present)
            addSubCategory(code, "FUR");
        // A new window per case, so that it reads the rows just written.
        auto w = open();
        click(*w, "AddBttn2");
        EXPECT_EQ(text(*w, "SubCatCode"), c.next) << c.present.join(',').toStdString();
        EXPECT_TRUE(w->SubCatAddMode);
        EXPECT_FALSE(enabled(*w, "L1Frame"));
        EXPECT_FALSE(enabled(*w, "L3Frame"));
        type(*w, "SubCatCodeTxt", "Tables");
        messages.clear();
        click(*w, "SaveBttn2");
        // An empty expected code marks the case where 99 is already taken.
        if (c.next.isEmpty()) {
            EXPECT_EQ(
                messages.last().text,
                "You have added maximum number of sub categories in the selected main category.");
            click(*w, "CancelBttn2");
            EXPECT_FALSE(w->SubCatAddMode);
            EXPECT_TRUE(enabled(*w, "L2List"));
            // The count is unchanged, which shows the refused save wrote nothing.
            EXPECT_EQ(count("StockLevel2"), c.present.size() + 1); // + the shipped Service01
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(db().scalar("SELECT CatID FROM StockLevel2 WHERE SubCatID = ?", {c.next}),
                      "FUR");
            // Once the sub-category is saved and selected, the item pane opens.
            EXPECT_TRUE(enabled(*w, "L3Frame"));
        }
    }
}

// An item code is the sub-category code plus four digits, one above the highest: FUR010041 gives
// FUR010042, and with FUR019999 present the code box is left empty.
TEST_F(ModifyInventoryTest, ItemCodesFollowTheHighestUpTo9999)
{
    furniture();
    addItem("FUR010001", "Chair", "FUR01");
    addItem("FUR010041", "Bench", "FUR01");
    {
        auto w = open();
        click(*w, "AddBttn3");
        EXPECT_EQ(text(*w, "InvTxt_0"), "FUR010042");
        EXPECT_FALSE(enabled(*w, "L1Frame"));
        EXPECT_FALSE(enabled(*w, "FindBttn"));
    }
    addItem("FUR019999", "Last", "FUR01");
    auto w = open();
    click(*w, "AddBttn3");
    EXPECT_EQ(text(*w, "InvTxt_0"), "");
    type(*w, "InvTxt_1", "One too many");
    click(*w, "SaveBttn3");
    // The empty code is refused before anything is written, so the count stays at the three seeded
    // items.
    EXPECT_EQ(messages.last().text, "Enter item code to save.");
    EXPECT_EQ(count("StockLevel3", "SubCatID = 'FUR01'"), 3);
}

TEST_F(ModifyInventoryTest, SavesEveryFieldOfAnItem)
{
    furniture();
    const int acme = addBrand("Acme");
    auto w = open();

    // A new item with its defaults.
    click(*w, "AddBttn3");
    // Without a typed brand, the new item takes BrandID 1.
    EXPECT_EQ(control<DataCombo>(*w, "BrandList")->boundValue().toInt(), 1);
    EXPECT_EQ(text(*w, "InvTxt_2"), "0.00");
    EXPECT_EQ(text(*w, "InvTxt_4"), "Pcs");
    // The first cost option is the default, and under it the valuation cost box is read-only.
    EXPECT_TRUE(control<QRadioButton>(*w, "CostOpt_0")->isChecked());
    EXPECT_TRUE(control<QLineEdit>(*w, "InvTxt_9")->isReadOnly());
    type(*w, "InvTxt_1", "Chair");
    click(*w, "SaveBttn3");
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(w->ItemAddMode);
    const QString code = "FUR010001";
    // Only the name was typed; every other column comes from the window's defaults, and the first
    // cost option saves as ValuationType 1.
    const std::pair<const char*, QVariant> defaults[] = {
        {"ItemName", "Chair"},   {"BrandID", 1},          {"PurchasePrice", 0.0},
        {"SellingPrice", 0.0},   {"SellingPrice2", 0.0},  {"SellingPrice3", 0.0},
        {"PackPcs", 1},          {"Unit", "Pcs"},         {"ReorderLevel", 0.0},
        {"ValuationCost1", 0.0}, {"ValuationCost2", 0.0}, {"ValuationType", 1},
        {"Status", 0},           {"CatID", "FUR"},        {"SubCatID", "FUR01"}};
    // Values are compared as text, so a double column matches the form that toString gives it,
    // such as 0.0 against "0".
    for (const auto& [column, value] : defaults)
        EXPECT_EQ(field(code, column).toString(), value.toString()) << column;

    // Every box of the saved item, manual cost and inactive.
    type(*w, "InvTxt_1", "Office Chair");
    type(*w, "InvTxt_7", "Swivel, black");
    // The brand is given in lower case while stored as "Acme", so the brand name is matched
    // ignoring case and acme's id is saved.
    control<DataCombo>(*w, "BrandList")->setText("acme");
    type(*w, "InvTxt_10", "Chairs Ltd");
    type(*w, "InvTxt_11", "R-12");
    type(*w, "InvTxt_2", "80.5");
    // The one selling price box feeds SellingPrice, SellingPrice2 and SellingPrice3 alike, as the
    // table below expects.
    type(*w, "InvTxt_3", "120");
    type(*w, "InvTxt_4", "Box");
    type(*w, "InvTxt_5", "7");
    // The second cost option makes the cost box editable and saves as ValuationType 0.
    click(*w, "CostOpt_1");
    EXPECT_FALSE(control<QLineEdit>(*w, "InvTxt_9")->isReadOnly());
    // One typed cost is written to both ValuationCost1 and ValuationCost2.
    type(*w, "InvTxt_9", "55.25");
    // Checking StatusOpt saves Status 1.
    click(*w, "StatusOpt");
    click(*w, "SaveBttn3");
    EXPECT_TRUE(messages.empty());
    const std::pair<const char*, QVariant> saved[] = {{"ItemName", "Office Chair"},
                                                      {"Description", "Swivel, black"},
                                                      {"BrandID", acme},
                                                      {"Supplier", "Chairs Ltd"},
                                                      {"Rack", "R-12"},
                                                      {"PurchasePrice", 80.5},
                                                      {"SellingPrice", 120.0},
                                                      {"SellingPrice2", 120.0},
                                                      {"SellingPrice3", 120.0},
                                                      {"Unit", "Box"},
                                                      {"ReorderLevel", 7.0},
                                                      {"ValuationCost1", 55.25},
                                                      {"ValuationCost2", 55.25},
                                                      {"ValuationType", 0},
                                                      {"Status", 1}};
    for (const auto& [column, value] : saved)
        EXPECT_EQ(field(code, column).toString(), value.toString()) << column;

    // Going back to the first option makes the cost box read-only again.
    click(*w, "CostOpt_0");
    EXPECT_TRUE(control<QLineEdit>(*w, "InvTxt_9")->isReadOnly());
}

// Each case spoils one box of an otherwise valid item; the save is refused with that box's
// message, the row stays in add mode, and Cancel resets the pane for the next case.
TEST_F(ModifyInventoryTest, RefusesAnIncompleteItemAndKeepsIt)
{
    furniture();
    struct Case {
        const char* box; // "BrandList" or an InvTxt box
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {"InvTxt_1", "", "Enter item name to save."},
        {"BrandList", "Nobody", "Select correct brand name."},
        {"InvTxt_2", "", "Enter a numeric purchase price."},
        {"InvTxt_3", "", "Enter a numeric selling price."},
        {"InvTxt_4", "", "Enter measurement unit to save."},
        {"InvTxt_5", "", "Enter a numeric re-order quantity."},
    };
    auto w = open();
    for (const Case& c : cases) {
        click(*w, "AddBttn3");
        type(*w, "InvTxt_1", "Chair");
        // BrandList is a DataCombo, so it is filled through setText rather than by typing keys.
        if (QString(c.box) == "BrandList")
            control<DataCombo>(*w, "BrandList")->setText(c.value);
        else
            type(*w, c.box, c.value);
        click(*w, "SaveBttn3");
        EXPECT_EQ(messages.last().text, c.message) << c.box;
        EXPECT_EQ(messages.last().title, "Cannot Save");
        EXPECT_TRUE(w->ItemAddMode);
        click(*w, "CancelBttn3");
        EXPECT_FALSE(w->ItemAddMode);
    }
    click(*w, "AddBttn3");
    type(*w, "InvTxt_1", "Chair");
    // The valuation cost is checked here with the manual option selected, where its box is
    // editable.
    click(*w, "CostOpt_1");
    type(*w, "InvTxt_9", "");
    click(*w, "SaveBttn3");
    EXPECT_EQ(messages.last().text, "Enter a numeric valuation cost.");
    // Not one of the refused items reached the table.
    EXPECT_EQ(count("StockLevel3", "SubCatID = 'FUR01'"), 0);
}

// A stored number shows in plain decimals that fit its box; a save that leaves the box alone
// writes the number back as stored, the cost too while its box is read-only (weighted cost).
TEST_F(ModifyInventoryTest, UntouchedNumbersAreWrittenBackAsStored)
{
    furniture();
    addItem("FUR010001", "Chair", "FUR01");
    // 0.00002 shows in plain decimals rather than in exponent form, and 1234567.891234567 shows
    // rounded to six decimals.
    const struct {
        double stored;
        const char* shown;
    } cases[] = {{0.00002, "0.00002"}, {1234567.891234567, "1234567.891235"}};
    const char* columns[] = {"PurchasePrice", "SellingPrice", "ReorderLevel", "ValuationCost1",
                             "ValuationCost2"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // ValuationType 1 keeps the cost box read-only, which is the case the test name speaks of.
        db().execute("UPDATE StockLevel3 SET ValuationType = 1");
        for (const char* column : columns)
            db().execute(QStringLiteral("UPDATE StockLevel3 SET %1 = ?").arg(column), {c.stored});
        // Opened after the updates, so that the boxes show the stored numbers.
        auto w = open();
        for (const char* box : {"InvTxt_2", "InvTxt_3", "InvTxt_5", "InvTxt_9"})
            EXPECT_EQ(text(*w, box), c.shown) << box;
        ASSERT_TRUE(control<QLineEdit>(*w, "InvTxt_9")->isReadOnly());
        type(*w, "InvTxt_1", "Office Chair");
        click(*w, "SaveBttn3");
        EXPECT_TRUE(messages.empty()) << messages.last().text.toStdString();
        EXPECT_EQ(field("FUR010001", "ItemName"), "Office Chair");
        for (const char* column : columns)
            EXPECT_EQ(field("FUR010001", column).toDouble(), c.stored) << column;
        EXPECT_EQ(text(*w, "InvTxt_9"), c.shown);

        // A box typed into writes what was typed.
        click(*w, "CostOpt_1");
        type(*w, "InvTxt_9", "0.00003");
        click(*w, "SaveBttn3");
        EXPECT_EQ(field("FUR010001", "ValuationCost2").toDouble(), 0.00003);
        EXPECT_EQ(field("FUR010001", "PurchasePrice").toDouble(), c.stored);
        // Cleared so that the next case's empty check sees only that case's messages.
        messages.clear();
    }
}

TEST_F(ModifyInventoryTest, NumberBoxesTakeDigitsAndOnePointOnly)
{
    furniture();
    auto w = open();
    click(*w, "AddBttn3");
    // Of "1.2.3-a4", the second and third points, the minus sign and the letter are dropped, which
    // leaves "1.234".
    type(*w, "InvTxt_3", "1.2.3-a4");
    EXPECT_EQ(text(*w, "InvTxt_3"), "1.234");
    // A point is refused while the whole text, holding a point, is selected.
    auto* box = control<QLineEdit>(*w, "InvTxt_3");
    // Replacing the selection with "." would leave a text holding one point, yet the key is
    // refused because the text already holds a point.
    box->selectAll();
    QTest::keyClicks(box, ".");
    EXPECT_EQ(box->text(), "1.234");
}

// Each delete guard names what blocks it, from items with ledger lines up to categories with
// sub-categories.
TEST_F(ModifyInventoryTest, DeleteGuardsNameWhatStandsInTheWay)
{
    furniture();
    addCategory("TOY", "Toys");
    addSubCategory("TOY01", "TOY", "Dolls");
    addItem("FUR010001", "Chair", "FUR01");
    addItem("FUR010002", "Table", "FUR01");
    addItem("FUR010003", "Lamp", "FUR01");
    // A line of a cancelled document, and one whose document was deleted, both count.
    temp.addDocument(45, QDate(2024, 1, 5), {{"FUR010001", 1.0, {}, 10.0}}, true);
    // This document's line still blocks deleting Table after the document itself is gone.
    const qint64 gone = temp.addDocument(45, QDate(2024, 1, 6), {{"FUR010002", 1.0, {}, 10.0}});
    deleteThroughItsWindow(gone, messages);
    // Confirms that the helper's delete went through before the guards are tested.
    ASSERT_EQ(count("Transactions", "TranNo = ?", {gone}), 0);

    auto w = open();
    pick(*w, "L1List", "Furniture");
    // FUR still has FUR01, so the category cannot go.
    click(*w, "DelBttn");
    EXPECT_EQ(
        messages.last().text,
        "There have been sub categories present in this category. Delete them before deleting it.");
    EXPECT_EQ(messages.last().title, "Cannot Delete");
    // FUR01 still holds three items.
    click(*w, "DelBttn2");
    EXPECT_EQ(
        messages.last().text,
        "There have been items present in this sub category. Delete them before deleting it.");

    for (const char* name : {"Chair", "Table"}) {
        pick(*w, "L3List", name);
        click(*w, "DelBttn3");
        EXPECT_EQ(messages.last().text,
                  QString("There have been ledger entries recorded for the selected item, %1.")
                      .arg(name));
        EXPECT_EQ(messages.last().title, "Cannot Delete");
    }
    pick(*w, "L3List", "Lamp");
    // Answered No, the confirmation leaves Lamp in place.
    messages.answer(Messages::No);
    click(*w, "DelBttn3");
    EXPECT_EQ(messages.last().text,
              "Are you sure, you want to delete this selected inventory item, Lamp?");
    EXPECT_EQ(messages.last().kind, Messages::YesNo);
    EXPECT_EQ(count("StockLevel3", "ItemCode = 'FUR010003'"), 1);
    // The repeated click deletes the item, as the trailing comment says it is answered Yes.
    click(*w, "DelBttn3"); // Yes
    EXPECT_EQ(count("StockLevel3", "ItemCode = 'FUR010003'"), 0);

    // Emptied from the bottom up, a category goes.
    pick(*w, "L1List", "Toys");
    click(*w, "DelBttn2");
    EXPECT_EQ(messages.last().text, "Are you sure, you want to delete this selected sub category?");
    click(*w, "DelBttn");
    EXPECT_EQ(messages.last().text, "Are you sure, you want to delete this selected category?");
    EXPECT_EQ(count("StockLevel1", "CatID = 'TOY'"), 0);
    EXPECT_EQ(count("StockLevel2", "SubCatID = 'TOY01'"), 0);
    // After TOY is deleted, the window falls back to showing FUR.
    EXPECT_EQ(text(*w, "CatCode"), "FUR");
}

TEST_F(ModifyInventoryTest, KeysActOnTheItemPaneWhereverTheFocusIs)
{
    furniture();
    addItem("FUR010001", "Chair", "FUR01");
    auto w = open();

    // Ctrl+N sent to the category name box still adds an item.
    QTest::keyClick(control(*w, "CatCodeTxt"), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(w->ItemAddMode);
    EXPECT_EQ(text(*w, "InvTxt_0"), "FUR010002");
    // In item add mode the Add button is disabled, so a second Ctrl+N leaves the new code as it
    // is.
    QTest::keyClick(control(*w, "InvTxt_1"), Qt::Key_N, Qt::ControlModifier); // Add is disabled
    EXPECT_EQ(text(*w, "InvTxt_0"), "FUR010002");
    QTest::keyClick(control(*w, "InvTxt_1"), Qt::Key_Escape);
    EXPECT_FALSE(w->ItemAddMode);
    EXPECT_TRUE(w->isVisible()); // Esc cancels, it does not close
    // Cancelling brings back the item that was selected before the add.
    EXPECT_EQ(text(*w, "InvTxt_0"), "FUR010001");

    type(*w, "InvTxt_1", "Armchair");
    // Ctrl+S with focus in the category list saves the item pane as an edit, so no row is added.
    QTest::keyClick(control(*w, "L1List"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(field("FUR010001", "ItemName"), "Armchair");
    EXPECT_EQ(count("StockLevel3", "SubCatID = 'FUR01'"), 1);
}

TEST_F(ModifyInventoryTest, ClosingDropsWhatWasNotSavedAndStartsBothTimers)
{
    furniture();
    auto w = open();
    click(*w, "AddBttn3");
    type(*w, "InvTxt_1", "Never saved");
    // reject() closes the window as Esc or the title-bar close would, yet the unsaved item is not
    // written.
    w->reject();
    EXPECT_EQ(count("StockLevel3", "SubCatID = 'FUR01'"), 0);
    // The fixture counts each start of these timers, and one close starts each of them once.
    EXPECT_EQ(invTimer, 1);
    EXPECT_EQ(todayTimer, 1);
}

TEST_F(ModifyInventoryTest, ItemListStandsBesideTheDetailsAndShowsManyItemsOnTheSmallestScreen)
{
    // A 1024 x 768 screen less a dialog's frame and title bar.
    const QSize room(1016, 736);
    furniture();
    // Codes FUR010001 to FUR010040, each number padded to four digits, so the list has more rows
    // than fit without scrolling.
    for (int i = 1; i <= 40; ++i)
        addItem(QStringLiteral("FUR01%1").arg(i, 4, 10, QLatin1Char('0')),
                QStringLiteral("Chair %1").arg(i), "FUR01");
    auto w = open();
    const QSize preferred = w->sizeHint();
    // The window cannot shrink below the larger of its layout minimum and any fixed minimum size.
    const QSize smallest = w->minimumSizeHint().expandedTo(w->minimumSize());
    ASSERT_TRUE(preferred.width() <= room.width() && preferred.height() <= room.height())
        << preferred.width() << " x " << preferred.height();
    ASSERT_TRUE(smallest.width() <= room.width() && smallest.height() <= room.height())
        << smallest.width() << " x " << smallest.height();

    auto place = [&w](QWidget* widget) {
        // Maps the widget's top-left corner into window coordinates, so panes inside different
        // frames can be compared.
        return QRect(widget->mapTo(w.get(), QPoint()), widget->size());
    };
    for (const QSize size : {smallest, preferred, room}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        w->resize(size);
        // Lets the layout apply the resize before any geometry is read.
        QCoreApplication::processEvents();
        // The three panes side by side.
        EXPECT_LT(place(w->L1Frame).right(), place(w->L2Frame).left());
        EXPECT_LT(place(w->L2Frame).right(), place(w->L3Frame).left());
        // The item list beside the item's boxes, from the first to the last of them.
        const QRect list = place(w->L3List);
        // The first box, the last box and the status option all lie to the right of the list.
        for (QWidget* box : QList<QWidget*>{w->InvTxt[0], w->InvTxt[11], w->StatusOpt})
            EXPECT_LT(list.right(), place(box).left()) << box->objectName().toStdString();
        EXPECT_LE(list.top(), place(w->InvTxt[0]).top());
        EXPECT_GE(list.bottom(), place(w->InvTxt[11]).bottom());
        // Whole rows that fit in the view: for example, a 300-pixel viewport with 20-pixel rows
        // gives 15.
        EXPECT_GE(w->L3List->viewport()->height() / w->L3List->sizeHintForRow(0), 15);
    }
}

// Pictures live in Pics under the fixture folder, named after the item code; an item code holding
// "../" must not lead to any file outside Pics being written or removed.
TEST_F(ModifyInventoryTest, PicturesAreCopiedIntoPicsAndNeverOutsideIt)
{
    furniture();
    addItem("FUR010001", "Chair", "FUR01");
    addCategory("../a", "Escape");
    addSubCategory("../a01", "../a", "Escape range");
    addItem("../a010001", "Escapee", "../a01", 1, "../a");
    const QString source = QDir(folder()).filePath("chosen.jpg");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(source, "JPG"));
    ASSERT_TRUE(QDir(folder()).mkpath("Pics"));
    // NoPic.jpg is the picture shown for an item without one of its own.
    ASSERT_TRUE(QFile::copy(source, QDir(folder()).filePath("Pics/NoPic.jpg")));

    int dialogs = 0;
    bool choose = true;
    // Each modal dialog that the window runs while this scope lives is handed to this callback,
    // whose return value stands as the dialog's result; it counts the dialogs and picks the source
    // file unless choose is false.
    ModalRunner::Scope runner([&](QDialog& dialog) {
        ++dialogs;
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        EXPECT_NE(files, nullptr);
        EXPECT_EQ(dialog.objectName(), "CD");
        if (!files || !choose)
            return int(QDialog::Rejected);
        files->selectFile(source);
        return int(QDialog::Accepted);
    });

    auto w = open();
    pick(*w, "L1List", "Furniture");
    const QString picture = QDir(folder()).filePath("Pics/FUR010001.jpg");
    const QString noPicture = QDir(folder()).filePath("Pics/NoPic.jpg");
    auto shown = [&] { return control(*w, "ItemPic")->property("pictureFile").toString(); };
    EXPECT_EQ(shown(), noPicture);
    click(*w, "NewPic");
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_EQ(shown(), picture);
    choose = false;
    // A rejected dialog leaves the earlier picture as it was.
    click(*w, "NewPic"); // cancelled: the picture stays
    EXPECT_TRUE(QFile::exists(picture));
    // Remove deletes the file and falls back to NoPic.jpg.
    click(*w, "RemPic");
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_EQ(shown(), noPicture);

    // A code that would lead out of Pics gets no file written or removed.
    const QString outside = QDir(folder()).filePath("a010001.jpg");
    ASSERT_TRUE(QFile::copy(source, outside));
    pick(*w, "L1List", "Escape");
    EXPECT_EQ(text(*w, "InvTxt_0"), "../a010001");
    dialogs = 0;
    choose = true;
    click(*w, "NewPic");
    // The code is refused before the file dialog opens.
    EXPECT_EQ(dialogs, 0);
    click(*w, "RemPic");
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(shown(), noPicture);
    // Nothing was added to Pics for the escaping code.
    EXPECT_EQ(QDir(QDir(folder()).filePath("Pics")).entryList(QDir::Files),
              QStringList{"NoPic.jpg"});
}

} // namespace
