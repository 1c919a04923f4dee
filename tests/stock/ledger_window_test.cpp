/*
 * Drives the InventoryLedgers window over the fixture's ledger documents, which SetUp enters for
 * every test. ViewBttn runs the ledger query for the typed item, an optional period and an
 * optional location. It fills DetailGrid and the total labels, while PrintBttn reloads with the
 * current choices and shows a preview. Double-clicks and the balance button open other registered
 * windows only when the user's right allows. ModalRunner::Scope takes each modal dialog, so a test
 * can record or forbid it without blocking. AppState carries hand-overs: BalCodeRef and BOpen in,
 * LedgerRef and LOpen out.
 */
#include "documents/document_form.h"
#include "ledger_window_fixture.h"
#include "stock/inventory_ledgers.h"
#include "documents/item_lookup.h"
#include "support/database_lock.h"
#include "support/qt_printers.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/lookup_list.h"
#include "ui/modal_runner.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

namespace {

// DetailGrid column indexes for the date, the document reference and the running balance.
constexpr int DateCol = 0;
constexpr int TranCol = 1;
constexpr int BalanceCol = 11;

class LedgerWindowTest : public LedgerWindowFixture {
protected:
    void SetUp() override
    {
        LedgerWindowFixture::SetUp();
        addLedgerDocuments();
    }

    InventoryLedgers* openLedger()
    {
        return WindowRegistry::instance().activate<InventoryLedgers>("InventoryLedgers");
    }

    // A mouse click toggles DateOpt, so this expects the period option off beforehand; the date
    // edits are disabled until it is on.
    static void choosePeriod(InventoryLedgers& w, QDate from, QDate to)
    {
        QTest::mouseClick(w.DateOpt, Qt::LeftButton);
        w.LedgerDt[0]->setDate(from);
        w.LedgerDt[1]->setDate(to);
    }
};

TEST_F(LedgerWindowTest, DisplayShowsTheLinesRunningBalanceAndTotals)
{
    InventoryLedgers& w = *openLedger();
    EXPECT_EQ(w.windowTitle(), "Inventory Ledgers");
    EXPECT_FALSE(w.LedgerDt[0]->isEnabled());
    // The date edit shows the opening date that the fixture set.
    EXPECT_EQ(w.LedgerDt[0]->date(), day(1));
    // Letter case does not matter: the name fills in from the typed code.
    w.ICode->setText("a0001");
    EXPECT_EQ(w.IName->text(), "A0001");
    w.ViewBttn->click();

    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(gridColumn(*w.DetailGrid, TranCol),
              QStringList({"O.B. 2", "Add Adj. 1", "Add Adj. 3", "Red. Adj. 1", "Transfer 1",
                           "Transfer 1", "Production 1"}));
    EXPECT_EQ(gridColumn(*w.DetailGrid, DateCol).first(), "01-01-24");
    // The same balances as the ledger query, shown with two decimals.
    EXPECT_EQ(gridColumn(*w.DetailGrid, BalanceCol),
              QStringList({"10.00", "15.00", "15.50", "12.50", "10.50", "12.50", "13.50"}));
    // Row 3 is the reduction line, which moves nothing in.
    EXPECT_EQ(w.DetailGrid->displayText(3, 4), "") << "an empty quantity shows an empty cell";
    EXPECT_EQ(w.TotalIn->text(), "18.50");
    EXPECT_EQ(w.TotalOut->text(), "5.00");
    EXPECT_EQ(w.Balance->text(), "13.50");
    EXPECT_EQ(w.OBLbl1->text(), "");
    // LTranType follows the current row, here the first, the type 11 opening balance.
    EXPECT_EQ(w.LTranType->text(), "11");

    // A period and one location: the balance comes forward from before the period.
    choosePeriod(w, day(11), day(31));
    QTest::mouseClick(w.LocationOpt, Qt::LeftButton);
    EXPECT_TRUE(w.LocationList->isEnabled());
    // The location name is matched without regard to case.
    w.LocationList->setText("main store");
    w.ViewBttn->click();
    EXPECT_EQ(w.OBLbl1->text(), "Balance Brought Forward");
    // 12.50 is what location 1 held before day 11: 10+5+0.5-3. The transfer out and the production
    // line then give 10.50 and 11.50.
    EXPECT_EQ(w.OBLbl2->text(), "12.50");
    EXPECT_EQ(gridColumn(*w.DetailGrid, BalanceCol), QStringList({"10.50", "11.50"}));
    EXPECT_EQ(w.TotalIn->text(), "1.00");
    EXPECT_EQ(w.TotalOut->text(), "2.00");
    EXPECT_EQ(w.Balance->text(), "11.50");
}

TEST_F(LedgerWindowTest, NegativeFiguresShowInParentheses)
{
    // A0002's only line takes 3 out, so its balance is -3.
    temp.addDocument(47, day(3), {{"A0002", {}, 3.0, {}}});
    InventoryLedgers& w = *openLedger();
    w.ICode->setText("A0002");
    w.ViewBttn->click();
    EXPECT_EQ(gridColumn(*w.DetailGrid, BalanceCol), QStringList({"(3.00)"}));
    EXPECT_EQ(w.Balance->text(), "(3.00)");
}

TEST_F(LedgerWindowTest, RefusesAnInvalidItemOrLocationBeforeAnyQuery)
{
    InventoryLedgers& w = *openLedger();
    const struct {
        const char* code;
        const char* location;
        QPushButton* InventoryLedgers::*button;
        const char* message;
        const char* title;
    } cases[] = {
        {"", nullptr, &InventoryLedgers::ViewBttn, "Select a valid inventory item to view ledger.",
         "Invalid Item"},
        {"", nullptr, &InventoryLedgers::PrintBttn,
         "Select a valid inventory item to print ledger.", "Invalid Item"},
        {"A0001", "Nowhere", &InventoryLedgers::ViewBttn, "Select a correct location of inventory.",
         "Invalid Location"},
        {"A0001", "Nowhere", &InventoryLedgers::PrintBttn,
         "Select a correct location of inventory.", "Invalid Location"},
    };
    // Any dialog that opens fails the test, so neither button may reach a print preview.
    ModalRunner::Scope noPreview([](QDialog&) {
        ADD_FAILURE() << "nothing may print";
        return 0;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        messages.clear();
        w.ICode->setText(c.code);
        w.LocationOpt->setChecked(c.location != nullptr);
        w.LocationList->setText(c.location ? c.location : "");
        (w.*c.button)->click();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_EQ(messages.last().title, c.title);
        // The refusal comes before any query, so the grid stays empty.
        EXPECT_EQ(w.DetailGrid->realRows(), 0);
    }
}

TEST_F(LedgerWindowTest, PrintReloadsWithTheCurrentChoicesAndShowsTheBinCard)
{
    InventoryLedgers& w = *openLedger();
    w.ICode->setText("A0001");
    w.ViewBttn->click();
    choosePeriod(w, day(11), day(31)); // changed after the display
    QStringList previews;
    ModalRunner::Scope preview([&](QDialog& dialog) {
        previews << dialog.windowTitle();
        return 0;
    });
    // Only the preview titled after the window appears.
    w.PrintBttn->click();
    EXPECT_EQ(previews, QStringList({"Inventory Ledgers"}));
    // Print ran the query again with the new period. The brought-forward 12.50 and three lines
    // from day 11 now show: transfer out, transfer in and production.
    EXPECT_EQ(w.OBLbl2->text(), "12.50");
    EXPECT_EQ(w.DetailGrid->realRows(), 3);
}

TEST_F(LedgerWindowTest, BalancesHandOverAnItemToAFreshLedger)
{
    AppState& state = AppState::instance();
    // A hand-over from the balances window: the item code with BOpen set. LOpen is set too, so the
    // test can see it dropped.
    state.BalCodeRef = "A0001";
    state.BOpen = true;
    state.LOpen = true;
    InventoryLedgers& w = *openLedger();
    // Opening takes the item, clears both flags and displays the whole ledger at once.
    EXPECT_FALSE(state.BOpen);
    EXPECT_FALSE(state.LOpen);
    EXPECT_EQ(w.ICode->text(), "A0001");
    EXPECT_FALSE(w.DateOpt->isChecked());
    EXPECT_EQ(w.DetailGrid->realRows(), 7);
    EXPECT_EQ(w.Balance->text(), "13.50");

    // Without a hand-over the grid waits for Display; a pending document request is dropped.
    WindowRegistry::instance().close("InventoryLedgers");
    state.LOpen = true;
    EXPECT_EQ(openLedger()->DetailGrid->realRows(), 0);
    EXPECT_FALSE(state.LOpen);
}

TEST_F(LedgerWindowTest, DoubleClickOpensTheLinesDocumentWhenItsRightAllows)
{
    InventoryLedgers& w = *openLedger();
    w.ICode->setText("A0001");
    w.ViewBttn->click();
    // The first type 45 document, listed on row 1.
    const qint64 added =
        db.scalar("SELECT TranNo FROM Transactions WHERE TranType = 45 AND DocNo = 1").toLongLong();
    // Selects the cell first, then double-clicks its centre on the viewport as a user would.
    auto doubleClick = [&w](int row) {
        w.DetailGrid->setCurrentCell(row, TranCol);
        QTest::mouseDClick(w.DetailGrid->viewport(), Qt::LeftButton, {},
                           w.DetailGrid->cellRect(row, TranCol).center());
    };

    // A production line (type 99) has no window: nothing happens.
    doubleClick(6);
    EXPECT_FALSE(WindowRegistry::instance().isOpen("AddInventory"));

    // With right 144 refused, the double-click gives only the refusal message.
    logInOperatorRefused({144});
    doubleClick(1);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("You do not have access to "));
    EXPECT_EQ(messages.last().title, "Not Allowed");
    EXPECT_FALSE(WindowRegistry::instance().isOpen("AddInventory"));

    AppState::instance().NOLMUser = 1;
    messages.clear();
    doubleClick(1);
    auto* document = WindowRegistry::instance().find<DocumentForm>("AddInventory");
    ASSERT_NE(document, nullptr);
    // The window shows the clicked line's document, and LedgerRef carries its number.
    EXPECT_EQ(document->shownTranNo(), added);
    EXPECT_EQ(AppState::instance().LedgerRef, added);
    EXPECT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();

    // A second line of the same kind takes the open window over to its own document.
    const qint64 later =
        db.scalar("SELECT TranNo FROM Transactions WHERE TranType = 45 AND DocNo = 3").toLongLong();
    // Row 2 is the third type 45 document; selecting it updates LTranNo before the slot is called
    // directly.
    w.DetailGrid->setCurrentCell(2, TranCol);
    ASSERT_EQ(w.LTranNo->text(), QString::number(later));
    w.DetailGrid_DblClick();
    EXPECT_EQ(WindowRegistry::instance().find<DocumentForm>("AddInventory"), document);
    EXPECT_EQ(document->shownTranNo(), later);
    EXPECT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();
}

TEST_F(LedgerWindowTest, OpeningBalanceLineBringsUpItsWindowAndDropsAPendingRequest)
{
    InventoryLedgers& w = *openLedger();
    w.ICode->setText("A0001");
    w.ViewBttn->click();
    w.DetailGrid->setCurrentCell(0, TranCol);
    ASSERT_EQ(w.LTranType->text(), "11");
    AppState& state = AppState::instance();
    // A request already pending, so the test can see a refusal keep it and a success clear it.
    state.LedgerRef = 77;
    state.LOpen = true;

    // Refused: only the message, and the pending request stays as it was.
    logInOperatorRefused({24});
    w.DetailGrid_DblClick();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, "Not Allowed");
    EXPECT_FALSE(WindowRegistry::instance().isOpen("OpeningBalancesInv"));
    EXPECT_EQ(state.LedgerRef, 77);
    EXPECT_TRUE(state.LOpen);

    state.NOLMUser = 1;
    messages.clear();
    w.DetailGrid_DblClick();
    EXPECT_TRUE(WindowRegistry::instance().isOpen("OpeningBalancesInv"));
    // The opening balance window opens with LedgerRef cleared to 0 and LOpen off.
    EXPECT_EQ(state.LedgerRef, 0);
    EXPECT_FALSE(state.LOpen);
    EXPECT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();
}

TEST_F(LedgerWindowTest, BalanceButtonNeedsItsRightWhileMultipleLedgersNeedNone)
{
    InventoryLedgers& w = *openLedger();
    // Both rights are refused to user 2: the balance button asks for one of them, while the
    // multiple-ledgers button asks for neither.
    logInOperatorRefused({236, 232});
    w.TrialBttn->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("You do not have access to "));
    EXPECT_EQ(messages.last().title, "Not Allowed");
    EXPECT_FALSE(WindowRegistry::instance().isOpen("InventoryBalances"));

    messages.clear();
    QStringList shown;
    ModalRunner::Scope modal([&](QDialog& dialog) {
        shown << dialog.windowTitle();
        return 0;
    });
    w.MultiBttn->click();
    // The multiple-ledgers dialog opens with no message, though the operator is refused both
    // rights.
    EXPECT_EQ(shown, QStringList({"Print Inventory Ledgers"}));
    EXPECT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();

    AppState::instance().NOLMUser = 1;
    w.TrialBttn->click();
    // The balances window opens beside the ledger, which stays open.
    EXPECT_TRUE(WindowRegistry::instance().isOpen("InventoryBalances"));
    EXPECT_TRUE(WindowRegistry::instance().isOpen("InventoryLedgers"));
}

TEST_F(LedgerWindowTest, ItemLookupNarrowsTheListAndKeepsOnlyRealCodes)
{
    InventoryLedgers& w = *openLedger();
    w.activateWindow();
    // Key clicks and the list's visibility depend on the active window, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    LookupList* list = w.itemLookup()->list();
    EXPECT_EQ(list->objectName(), "ItemCodeList");
    // The lookup and its key box are also reachable by object name.
    EXPECT_EQ(w.findChild<QObject*>("InvCodes"), w.itemLookup());
    ASSERT_NE(w.findChild<QLineEdit*>("InvCodeTxt"), nullptr);
    EXPECT_EQ(w.findChild<QLineEdit*>("InvCodeTxt"), w.itemLookup()->keyBox());
    w.ICode->setFocus();
    // Every code holding 0001 is listed, as code and then name in parentheses.
    QTest::keyClicks(w.ICode, "0001");
    EXPECT_TRUE(list->isVisible());
    QStringList entries;
    for (int i = 0; i < list->entryCount(); ++i)
        entries << list->entryText(i);
    EXPECT_EQ(entries, QStringList({"A0001  (A0001)", "B0001  (B0001)"}));
    // A partly typed code is no code yet, so no name shows.
    EXPECT_EQ(w.IName->text(), "");

    // Down goes into the list, Enter takes the entry and moves on to the name.
    // The key is released where the focus went.
    QTest::keyPress(w.ICode, Qt::Key_Down);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(list->hasFocus());
    // A second Down moves to B0001, and Return takes it.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(w.ICode->text(), "B0001");
    EXPECT_EQ(w.IName->text(), "B0001");
    EXPECT_TRUE(w.IName->hasFocus());

    // Esc clears both boxes and hides the list.
    w.ICode->setFocus();
    QTest::keyClick(w.ICode, Qt::Key_A);
    // Esc after a typed letter clears the code and hides the list.
    QTest::keyClick(w.ICode, Qt::Key_Escape);
    EXPECT_EQ(w.ICode->text(), "");
    EXPECT_FALSE(list->isVisible());

    // A service item is never listed, but its code typed in full is taken; a text that is no
    // code is cleared when the box is left; a pattern is no code.
    QTest::keyClicks(w.ICode, "Serv");
    // A service item never enters the list, even while its code is being typed.
    EXPECT_EQ(list->entryCount(), 0);
    QTest::keyClicks(w.ICode, "ice");
    // Typing the full code fills the name as for any item.
    EXPECT_EQ(w.IName->text(), "Service");
    for (const char* typed : {"zzz", "A000_"}) {
        w.ICode->setFocus();
        w.ICode->setText(typed);
        w.ViewBttn->setFocus();
        EXPECT_EQ(w.ICode->text(), "") << typed;
    }
}

} // namespace

// Another program holds the database while Display reads: the user is told, and the ledger
// shown before stays whole, its lines beside its own totals.
TEST_F(LedgerWindowTest, DisplayThatCannotReadKeepsTheLedgerShown)
{
    InventoryLedgers& w = *openLedger();
    w.ICode->setText("A0001");
    w.ViewBttn->click();
    const QStringList balances = gridColumn(*w.DetailGrid, BalanceCol);
    ASSERT_EQ(balances.size(), 7);
    w.ICode->setText("A0002");
    {
        // The lock holds the database file only while Display is clicked, and leaving the block
        // releases it.
        DatabaseLock lock(temp.path());
        QTest::mouseClick(w.ViewBttn, Qt::LeftButton);
    }
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, "Cannot Open");
    // The grid and totals still show A0001's ledger, with nothing of A0002 mixed in.
    EXPECT_EQ(gridColumn(*w.DetailGrid, BalanceCol), balances);
    EXPECT_EQ(w.TotalIn->text(), "18.50");
    EXPECT_EQ(w.Balance->text(), "13.50");
}
