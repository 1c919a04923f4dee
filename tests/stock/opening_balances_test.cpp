/*
 * Drives the opening-balances window through its fixture: a test opens a fresh window with
 * openDoc, types lines into the grid with line(), then triggers save, print, import or find
 * through slots or key presses. It then checks the StockFlow, Transactions and businessinfo
 * tables, AppState and the widgets. The helper members read the document number, the flow ids at
 * one location and whether five buttons are enabled. Messages the window raises are collected in
 * m_messages, so a test can assert both what was said and that nothing was written. Tests that
 * open a second window reset m_doc first, so only one window is alive at a time.
 */
#include "stock_document_fixture.h"

#include "data/shipped_rows.h"
#include "layouts/inv_ob.h"
#include "report/report_runner.h"
#include "stock/opening_balances_inv.h"
#include "ui/data_combo.h"
#include "ui/modal_runner.h"
#include "ui/one_shot_timer.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <sqlite3.h>

#include <functional>

namespace {

// Adds readers over the opened window and its database to the generic stock-window fixture; ctrlS
// and buttonsEnabled need m_doc to be open already.
class OpeningBalancesTest : public StockWindowTest<OpeningBalancesInv> {
protected:
    // Reads the TranNo of the Transactions row with TranType 11, which the tests compare with the
    // number the window shows, so they rely on a single such row.
    qint64 document() { return db().scalar(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 11")).toLongLong(); }
    QList<qint64> flowIds(int location)
    {
        // Ordered by Serial so two lists can be compared element by element: an equal list after a
        // resave shows the rows were updated in place, not deleted and inserted again under new
        // ids.
        Recordset rs = db().query(QStringLiteral("SELECT FlowId FROM StockFlow WHERE LocationID = ? ORDER BY Serial"),
                                  {location});
        QList<qint64> ids;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            ids << rs.value(0).toLongLong();
        return ids;
    }
    // Sends Ctrl+S to the grid instead of calling SaveBttn_Click, so the keyboard shortcut path is
    // the one exercised.
    void ctrlS() { QTest::keyClick(m_doc->Grid, Qt::Key_S, Qt::ControlModifier); }
    bool buttonsEnabled() const
    {
        OpeningBalancesInv& w = *m_doc;
        // True only when all five buttons are enabled; the tests use it to show that a save, a
        // refusal or a finished print leaves the window usable again.
        for (QPushButton* b : {w.CI, w.SaveBttn, w.CancelBttn, w.PrintBill, w.ImportBttn})
            if (!b->isEnabled())
                return false;
        return true;
    }
};

TEST_F(OpeningBalancesTest, OpensOnTheOpeningDocumentAtTheDefaultLocation)
{
    // Written before the window opens, so the date shown must come from the stored document at
    // load.
    db().execute(QStringLiteral("UPDATE Transactions SET TranDate = '2024-07-01' WHERE TranType = 11"));
    OpeningBalancesInv& w = openDoc();
    EXPECT_EQ(w.windowTitle(), "Inventory Opening Balances");
    EXPECT_EQ(w.Label2->text(), "INVENTORY OPENING BALANCES");
    EXPECT_EQ(w.TrDate->date(), QDate(2024, 7, 1));
    EXPECT_EQ(w.TranNo->text().toLongLong(), document());
    EXPECT_EQ(w.LocationList->currentText(), "Main Store");
    EXPECT_EQ(w.NoofItem, count("SELECT COUNT(*) FROM StockLevel3"));
    // The grid holds the item count plus 2000 spare rows; realRows counts only filled lines, zero
    // for a document with no lines yet.
    EXPECT_EQ(w.Grid->rowCount(), w.NoofItem + 2000);
    EXPECT_EQ(w.Grid->realRows(), 0);
    EXPECT_EQ(w.TInc->text(), "0.00");
    // The fixture's counters are expected at one: m_costTimer once the window is open,
    // m_todayTimer only after it closes.
    EXPECT_EQ(m_costTimer, 1);
    w.close();
    EXPECT_EQ(m_todayTimer, 1);
}

TEST_F(OpeningBalancesTest, AnOpeningDateOfAnyYearIsShownAndSavedUnchanged)
{
    // Dates decades apart check that the stored date is shown on load and written back unchanged
    // to both Transactions and businessinfo.
    for (const char* date : {"1995-04-01", "2035-07-01"}) {
        SCOPED_TRACE(date);
        db().execute(QStringLiteral("UPDATE Transactions SET TranDate = ? WHERE TranType = 11"),
                     {QString::fromLatin1(date)});
        OpeningBalancesInv& w = openDoc();
        EXPECT_EQ(w.TrDate->date(), QDate::fromString(QString::fromLatin1(date), Qt::ISODate));
        line(0, QStringLiteral("TST0001"), QStringLiteral("4"));
        ctrlS();
        ASSERT_TRUE(m_messages.empty()) << lastMessage().toStdString();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = 11")).toString(),
                  date);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT OpenDate FROM businessinfo")).toString(), date);
        w.close();
        // Destroys the window before the next date is written, so each pass opens against that
        // pass's data.
        m_doc.reset();
    }
}

TEST_F(OpeningBalancesTest, SavesEachLocationsLinesAndTheOpeningDate)
{
    OpeningBalancesInv& w = openDoc();
    line(0, QStringLiteral("TST0001"), QStringLiteral("4"));
    line(1, QStringLiteral("TST0002"), QStringLiteral("2"));
    // 4 of TST0001 at rate 2.5 plus 2 of TST0002 at rate 100: 10 + 200 = 210.00.
    EXPECT_EQ(w.TInc->text(), "210.00");
    w.TrDate->setDate(QDate(2024, 7, 1));
    ctrlS();
    ASSERT_TRUE(m_messages.empty()) << lastMessage().toStdString();
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT OpenDate FROM businessinfo")).toString(), "2024-07-01");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = 11")).toString(),
              "2024-07-01");
    EXPECT_EQ(AppState::instance().OpenDate, QDate(2024, 7, 1));
    // Both lines go to location 1 as serials 1 and 2, one pack of one piece each, with StockOut
    // left NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND LocationID = 1 AND Packs = 1 "
                    "AND PackPcs = 1 AND StockOut IS NULL AND Serial IN (1, 2)",
                    {document()}),
              2);
    EXPECT_EQ(balance(QStringLiteral("TST0001"), 1), 4.0);
    // Kept so the later save at Yard can be shown to leave Main Store's rows untouched.
    const QList<qint64> mainStore = flowIds(1);

    // Another location: its own lines; edits not saved are dropped on leaving it.
    w.LocationList->setText(QStringLiteral("Yard"));
    EXPECT_EQ(w.Grid->realRows(), 0);
    EXPECT_EQ(w.TInc->text(), "0.00");
    line(0, QStringLiteral("TST0001"), QStringLiteral("7"));
    w.LocationList->setText(QStringLiteral("Main Store"));
    // Back at Main Store the saved lines are reloaded; 2.00 is TST0002's quantity on row 1.
    EXPECT_EQ(w.Grid->realRows(), 2);
    EXPECT_EQ(w.Grid->displayText(1, 3), "2.00");
    w.LocationList->setText(QStringLiteral("Yard"));
    // The 7 typed for TST0001 at Yard was never saved, so Yard shows no lines again.
    EXPECT_EQ(w.Grid->realRows(), 0);
    line(0, QStringLiteral("TST0002"), QStringLiteral("9"));
    w.SaveBttn_Click();
    EXPECT_EQ(flowIds(1), mainStore);
    EXPECT_EQ(balance(QStringLiteral("TST0002"), 2), 9.0);
    // The discarded 7 never reached the database, only the saved 9 of TST0002.
    EXPECT_EQ(balance(QStringLiteral("TST0001"), 2), 0.0);

    // The quantities stand at the opening date, and move with it at every location.
    auto upTo = [](const QString& code, const QDate& date, int location) {
        return ItemBalance(code, StockScope::upTo(date, location)).toDouble();
    };
    EXPECT_EQ(upTo(QStringLiteral("TST0001"), QDate(2024, 7, 1), 1), 4.0);
    EXPECT_EQ(upTo(QStringLiteral("TST0001"), QDate(2024, 6, 30), 1), 0.0);
    // The new date is saved from Yard, yet Main Store's TST0001 also counts from June 1 after it.
    w.TrDate->setDate(QDate(2024, 6, 1));
    w.SaveBttn_Click();
    EXPECT_EQ(upTo(QStringLiteral("TST0001"), QDate(2024, 6, 1), 1), 4.0);
    EXPECT_EQ(upTo(QStringLiteral("TST0002"), QDate(2024, 6, 1), 2), 9.0);
    EXPECT_EQ(upTo(QStringLiteral("TST0002"), QDate(2024, 5, 31), 2), 0.0);
    EXPECT_TRUE(m_messages.empty()) << lastMessage().toStdString();
}

TEST_F(OpeningBalancesTest, ResavingKeepsLinesAndDeletedLinesGo)
{
    OpeningBalancesInv& w = openDoc();
    line(0, QStringLiteral("TST0001"), QStringLiteral("4"));
    // Row 3 leaves rows 1 and 2 empty; the save compacts the lines, giving two flow rows.
    line(3, QStringLiteral("TST0002"), QStringLiteral("2"));
    w.SaveBttn_Click();
    const QList<qint64> saved = flowIds(1);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(w.Grid->realRows(), 2);  // renumbered without the gap
    // A second save with nothing changed must keep the same FlowIds.
    w.SaveBttn_Click();
    EXPECT_EQ(flowIds(1), saved);

    w.Grid->setFocus();
    w.Grid->selectRow(0);
    // Deleting the TST0001 line leaves TST0002's 2 × 100 = 200.00.
    QTest::keyClick(w.Grid, Qt::Key_Delete);
    EXPECT_EQ(w.TInc->text(), "200.00");
    w.SaveBttn_Click();
    // The surviving row keeps its FlowId; count returns the query's value here, so its Serial is
    // renumbered to 1.
    EXPECT_EQ(flowIds(1), QList<qint64>{saved[1]});
    EXPECT_EQ(count("SELECT Serial FROM StockFlow WHERE FlowId = ?", {saved[1]}), 1);
    EXPECT_EQ(balance(QStringLiteral("TST0001"), 1), 0.0);
    EXPECT_TRUE(m_messages.empty());
}

// A save that fails at any step, the final commit included, leaves the window as typed; the
// next save writes what was typed, once.
TEST_F(OpeningBalancesTest, FailedSaveKeepsWhatWasTyped)
{
    // Two ways to make the second save fail: a temp trigger aborting every StockFlow insert, and a
    // SQLite commit hook returning nonzero, which turns the commit into a rollback.
    const struct {
        const char* step;
        bool atCommit;
    } cases[] = {{"a line refused", false}, {"the commit refused", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Emptied so the StockFlow counts below see only this pass's rows.
        db().execute(QStringLiteral("DELETE FROM StockFlow"));
        OpeningBalancesInv& w = openDoc();
        line(0, QStringLiteral("TST0001"), QStringLiteral("4"));
        ASSERT_TRUE(w.SaveBttn->isEnabled());
        w.SaveBttn_Click(); // saved once: the next attempt changes a written line and adds one
        line(0, QStringLiteral("TST0001"), QStringLiteral("5"));
        line(1, QStringLiteral("TST0002"), QStringLiteral("2"));
        w.TrDate->setDate(QDate(2024, 7, 1));
        m_messages.clear();
        if (c.atCommit)
            sqlite3_commit_hook(db().handle(), [](void*) { return 1; }, nullptr);
        else
            db().executeScript(QStringLiteral(
                "CREATE TEMP TRIGGER refuse BEFORE INSERT ON StockFlow "
                "BEGIN SELECT RAISE(ABORT, 'disk is full'); END;"));
        w.SaveBttn_Click();
        // The hook or trigger is removed right after the failing save so the retry below can
        // succeed.
        if (c.atCommit)
            sqlite3_commit_hook(db().handle(), nullptr, nullptr);
        else
            db().executeScript(QStringLiteral("DROP TRIGGER refuse;"));
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        // The first save's 4 survives whether the failure came at an insert or at the commit, and
        // no second row was added.
        EXPECT_EQ(count("SELECT StockIn FROM StockFlow WHERE ItemCode = 'TST0001'"), 4);
        EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow"), 1);
        // The window still shows the 5, the new line and the new date, so the failure did not
        // reload it from the database.
        EXPECT_EQ(w.Grid->realRows(), 2);
        EXPECT_EQ(w.Grid->displayText(0, 3), "5.00");
        EXPECT_EQ(w.Grid->displayText(1, 0), "TST0002");
        EXPECT_EQ(w.TrDate->date(), QDate(2024, 7, 1));
        EXPECT_TRUE(buttonsEnabled());

        // The retry writes each line once: the written row updated to 5 plus the new one, two rows
        // in all.
        w.SaveBttn_Click();
        EXPECT_EQ(count("SELECT StockIn FROM StockFlow WHERE ItemCode = 'TST0001'"), 5);
        EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow"), 2);
        m_doc.reset();
    }
}

// The clearing of transactions replaces the opening document while the window shows the old
// one: saving or printing then writes nothing, says why and keeps what was typed; the window
// opened again edits the new document.
TEST_F(OpeningBalancesTest, RefusesToWriteIntoADocumentClearedMeanwhile)
{
    // Read before the window acts, to show the refused writes leave the opening date unchanged in
    // the table and in AppState.
    const QVariant openDate = db().scalar(QStringLiteral("SELECT OpenDate FROM businessinfo"));
    const QDate stateOpenDate = AppState::instance().OpenDate;
    OpeningBalancesInv& w = openDoc();
    line(0, QStringLiteral("TST0001"), QStringLiteral("4"));
    w.TrDate->setDate(QDate(2024, 7, 1));
    {
        // Another clearing in its own transaction: every Transactions row is deleted and a new
        // opening document dated 2023-01-01 is written, so the window's number no longer names the
        // current document.
        Transaction clearing(db());
        db().execute(QStringLiteral("DELETE FROM Transactions"));
        writeOpeningDocument(db(), QDate(2023, 1, 1), 0, 1);
        clearing.commit();
    }
    // Save and print pass the same check; each is tried against the same stale window.
    const std::function<void()> writes[] = {[&w] { w.SaveBttn_Click(); }, [&w] { w.PrintBill_Click(); }};
    for (const auto& write : writes) {
        m_messages.clear();
        write();
        // Exactly one message per attempt, DocumentGoneText.
        ASSERT_EQ(m_messages.texts(), QStringList{DocumentGoneText});
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow"), 0);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT OpenDate FROM businessinfo")), openDate);
        EXPECT_EQ(AppState::instance().OpenDate, stateOpenDate);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = 11")).toString(),
                  "2023-01-01");
        EXPECT_EQ(w.Grid->realRows(), 1);
        EXPECT_EQ(w.Grid->displayText(0, 3), "4.00");
        EXPECT_EQ(w.TrDate->date(), QDate(2024, 7, 1));
        // The print timer is not started when the check refuses.
        EXPECT_FALSE(w.PrintTimer->enabled());
        EXPECT_TRUE(buttonsEnabled());
    }

    m_doc.reset();
    m_messages.clear();
    OpeningBalancesInv& again = openDoc();
    // A window opened again takes the new document's number and saves into it without a message.
    EXPECT_EQ(again.documentTranNo(), document());
    line(0, QStringLiteral("TST0001"), QStringLiteral("4"));
    again.SaveBttn_Click();
    EXPECT_TRUE(m_messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(balance(QStringLiteral("TST0001"), 1), 4.0);
}

TEST_F(OpeningBalancesTest, RefusesALocationNotInTheList)
{
    const QVariant openDate = db().scalar(QStringLiteral("SELECT OpenDate FROM businessinfo"));
    OpeningBalancesInv& w = openDoc();
    line(0, QStringLiteral("TST0001"), QStringLiteral("4"));
    // The text names no listed location, yet the lines are kept, unlike a switch to a listed one.
    w.LocationList->setText(QStringLiteral("Nowhere"));
    EXPECT_EQ(w.Grid->realRows(), 1);  // the lines stay while the text names no location
    w.TrDate->setDate(QDate(2020, 1, 1));
    ctrlS();
    w.PrintBill_Click();
    // Ctrl+S and print refuse with the same text; neither writes the changed date nor any flow.
    ASSERT_EQ(m_messages.texts(), (QStringList{"Select a correct location of inventory.",
                                               "Select a correct location of inventory."}));
    EXPECT_EQ(m_messages.last().title, "Cannot Save");
    EXPECT_FALSE(w.PrintTimer->enabled());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT OpenDate FROM businessinfo")), openDate);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow"), 0);
    EXPECT_TRUE(buttonsEnabled());
}

TEST_F(OpeningBalancesTest, ImportsEveryStockItemAfterTheLines)
{
    // Set so the imported TST0001 line shows a rate of 1.50, taken from its purchase price.
    db().execute(QStringLiteral("UPDATE StockLevel3 SET PurchasePrice = 1.5 WHERE ItemCode = 'TST0001'"));
    OpeningBalancesInv& w = openDoc();
    line(0, QStringLiteral("TST0002"), QStringLiteral("5"));
    // The No answers the first import question; the two later clicks get Yes and each appends the
    // stock items again: 1 typed + 3 + 3 = 7 lines.
    m_messages.answer(Messages::No);
    w.ImportBttn_Click();
    EXPECT_EQ(m_messages.last().title, "Import Confirmation");
    EXPECT_EQ(w.Grid->realRows(), 1);

    w.ImportBttn_Click();
    w.ImportBttn_Click();
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_EQ(w.Grid->realRows(), 7);  // the Service item is not imported; the inactive one is
    EXPECT_EQ(w.NoofItem, 7);
    // rowCount follows NoofItem plus 2000, as at opening.
    EXPECT_EQ(w.Grid->rowCount(), 2007);
    EXPECT_EQ(w.Grid->cellText(0, 0), "TST0002");
    EXPECT_EQ(w.Grid->cellText(1, 0), "TST0001");
    EXPECT_EQ(w.Grid->displayText(1, 5), "1.50");
    EXPECT_EQ(w.Grid->cellText(4, 0), "TST0001");
    w.SaveBttn_Click();
    // The six imported lines are saved with StockIn 0 at serials 2 to 7, behind the typed line at
    // serial 1.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE StockIn = 0 AND Serial BETWEEN 2 AND 7"), 6);
    EXPECT_EQ(count("SELECT Serial FROM StockFlow WHERE ItemCode = 'TST0003' ORDER BY Serial"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE ItemCode = 'Service'"), 0);
}

TEST_F(OpeningBalancesTest, FindNextWalksTheMatchingLines)
{
    OpeningBalancesInv& w = openDoc();
    line(0, QStringLiteral("TST0001"), QStringLiteral("1"));
    line(1, QStringLiteral("TST0002"), QStringLiteral("1"));
    line(2, QStringLiteral("TST0001"), QStringLiteral("1"));
    // Row 5 is empty; typing in SearchBox moves straight to the first match without pressing Find.
    w.Grid->setCurrentCell(5, 0);
    // bol finds Bolt, the name of TST0001, regardless of case.
    QTest::keyClicks(w.SearchBox, QStringLiteral("bol"));
    EXPECT_EQ(w.Grid->row(), 0);
    // The last match, none after it (no row current), then again from the second line.
    const int steps[] = {2, -1, 2};
    for (int expected : steps) {
        w.FindBttn_Click();
        EXPECT_EQ(w.Grid->row(), expected);
    }
    w.SearchBox->clear();
    // NUT finds row 1, whose item is Nut, again regardless of case.
    QTest::keyClicks(w.SearchBox, QStringLiteral("NUT"));
    EXPECT_EQ(w.Grid->row(), 1);

    // Typed text that no line holds leaves the line set past its last row, nothing selected.
    QTest::keyClicks(w.SearchBox, QStringLiteral("x"));
    EXPECT_EQ(w.Grid->row(), -1);
    EXPECT_FALSE(w.Grid->selectionModel()->hasSelection());
    // In that state SubTran is at eof, and Find from there stays at -1 and changes no lines.
    EXPECT_TRUE(w.SubTran().eof());
    w.FindBttn_Click();
    EXPECT_EQ(w.Grid->row(), -1);
    EXPECT_EQ(w.Grid->realRows(), 3);
}

TEST_F(OpeningBalancesTest, PrintsTheLocationGroupedByCategory)
{
    // Rate 5, so its 2 units give the AAA total of 10.00 below.
    m_db.addItem(QStringLiteral("AAA0001"), true, QStringLiteral("AAA"), 5);
    AppState& state = AppState::instance();
    // Reloaded after AAA0001 is added so the window accepts it as a line.
    state.InvListRst.load();
    state.BizName = QStringLiteral("Tarvix Traders");
    OpeningBalancesInv& w = openDoc();
    line(0, QStringLiteral("TST0002"), QStringLiteral("1"));
    line(1, QStringLiteral("AAA0001"), QStringLiteral("2"));
    line(2, QStringLiteral("TST0001"), QStringLiteral("4"));
    w.SaveBttn_Click();
    w.LocationList->setText(QStringLiteral("Yard"));
    line(0, QStringLiteral("TST0001"), QStringLiteral("9"));
    // A saved Yard line shows the printout keeps to the selected location, Main Store.
    w.SaveBttn_Click();
    w.LocationList->setText(QStringLiteral("Main Store"));
    w.TrDate->setDate(QDate(2024, 7, 1));

    // Printed twice to check the first run leaves IOB closed and the buttons restored, so the
    // second behaves the same.
    for (int run = 0; run < 2; ++run) {
        // PrintBill_Click only starts PrintTimer and disables the buttons; the report runs when
        // the test calls PrintTimer_Timer.
        w.PrintBill_Click();
        ASSERT_TRUE(w.PrintTimer->enabled());
        EXPECT_FALSE(buttonsEnabled());
        PageModel model;
        QString title;
        {
            // The handler takes the modal preview: it records the title and renders IOB through
            // the InvOB layout while IOB is still open, then returns 0.
            ModalRunner::Scope preview([&](QDialog& dialog) {
                title = dialog.windowTitle();
                Recordset shown = w.IOB;
                InvOB layout(shown, &w);
                model = ReportRunner::render(layout);
                return 0;
            });
            w.PrintTimer_Timer();
        }
        EXPECT_EQ(title, "Inventory Opening Balances");
        EXPECT_TRUE(buttonsEnabled());
        // IOB is closed once the preview returns.
        EXPECT_FALSE(w.IOB.isOpen());
        EXPECT_FALSE(w.PrintTimer->enabled());
        // Categories run AAA then TST and items by code within them, not in grid order.
        EXPECT_EQ(model.textsOf("CatName"), (QStringList{"AAA", "TST"}));
        EXPECT_EQ(model.textsOf("ItemCode"), (QStringList{"AAA0001", "TST0001", "TST0002"}));
        EXPECT_EQ(model.textsOf("StockIn"), (QStringList{"2.00", "4.00", "1.00"}));
        // TST quantity 4 + 1 = 5, value 4 × 2.5 + 1 × 100 = 110.00; with AAA's 10.00 the grand
        // total is 120.00.
        EXPECT_EQ(model.textsOf("QtyTotal"), (QStringList{"2.00", "5.00"}));
        EXPECT_EQ(model.textsOf("ValueTotal"), (QStringList{"10.00", "110.00"}));
        EXPECT_EQ(model.textsOf("GrandTotal"), QStringList{"120.00"});
        EXPECT_EQ(model.textsOf("CoName"), QStringList{"Tarvix Traders"});
        // The report date is the one set in TrDate after the last save.
        EXPECT_EQ(model.textsOf("ReportDate"), QStringList{"As On Jul 01, 2024"});
        EXPECT_EQ(model.textsOf("LocLbl"), QStringList{"Inventory Location: Main Store"});
        EXPECT_EQ(model.textsOf("CLbl"), (QStringList{"Cost Rs", "Cost Rs"}));
        EXPECT_EQ(model.textsOf("TtlLbl"), QStringList{"Total Value of Opening Inventory  Rs"});
        EXPECT_EQ(model.textsOf("PageNoLbl"), QStringList{"Page  1  of  1"});
        EXPECT_EQ(model.textsOf("PrintByLbl"), QStringList{"Printed By: Administrator"});
    }
}

TEST_F(OpeningBalancesTest, LongPrintoutNumbersEveryPageAndTotalsOnce)
{
    // Ninety extra items in one category, enough to fill at least two pages.
    for (int n = 1; n <= 90; ++n)
        m_db.addItem(QStringLiteral("BLK%1").arg(n, 4, 10, QLatin1Char('0')), true, QStringLiteral("BLK"), 1);
    OpeningBalancesInv& w = openDoc();
    w.ImportBttn_Click();  // Yes
    w.SaveBttn_Click();
    ASSERT_EQ(m_messages.count(), 1) << m_messages.texts().join('|').toStdString();  // the import's question
    w.PrintBill_Click();
    PageModel model;
    {
        ModalRunner::Scope preview([&](QDialog&) {
            Recordset shown = w.IOB;
            InvOB layout(shown, &w);
            model = ReportRunner::render(layout);
            return 0;
        });
        w.PrintTimer_Timer();
    }
    ASSERT_GE(model.pageCount(), 2);
    QStringList pages;
    // Builds the expected footer for every page, numbered p of the page count.
    for (int p = 1; p <= model.pageCount(); ++p)
        pages << QStringLiteral("Page  %1  of  %2").arg(p).arg(model.pageCount());
    EXPECT_EQ(model.textsOf("PageNoLbl"), pages);
    EXPECT_EQ(model.textsOf("PrintDateLbl").size(), model.pageCount());
    EXPECT_EQ(model.textsOf("ItemCode").size(), 90 + 3);  // with the three test items
    // Grand total and report date appear once across all pages, while page numbers and print date
    // repeat on each.
    EXPECT_EQ(model.textsOf("GrandTotal").size(), 1);
    EXPECT_EQ(model.textsOf("ReportDate").size(), 1);
}

}  // namespace

namespace {

TEST_F(OpeningBalancesTest, ARefusedValueStaysTypedInItsCellAndStopsTheSave)
{
    OpeningBalancesInv& w = openDoc();
    line(0, QStringLiteral("TST0001"), QStringLiteral("4"));
    // A non-number and a value too large both fail to commit; the editor keeps the typed text and
    // the focus.
    for (const char* typed : {"12a", "99999999.5"}) {
        EXPECT_FALSE(type(0, 3, QString::fromLatin1(typed))) << typed;
        ASSERT_TRUE(w.Grid->isEditing()) << typed;
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QString::fromLatin1(typed));
        EXPECT_TRUE(editor->hasFocus());

        // Neither a move nor a save takes it away.
        w.Grid->setCurrentCell(1, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.Grid->row(), 0);
        EXPECT_EQ(w.Grid->col(), 3);
        // Neither Ctrl+S nor a button click saves while the refused edit is open.
        ctrlS();
        w.SaveBttn->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.Grid->isEditing());
        EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow"), 0);

        // Escape abandons the edit and the cell shows its previous 4.00.
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_FALSE(w.Grid->isEditing());
        EXPECT_EQ(w.Grid->displayText(0, 3), "4.00");
    }
    EXPECT_TRUE(m_messages.empty()) << lastMessage().toStdString();
    // After the abandoned edits the save writes the original 4.
    ctrlS();
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE StockIn = 4"), 1);
}

}  // namespace
