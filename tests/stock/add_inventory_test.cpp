/*
 * Exercises the AddInventory window end to end against a temporary database: numbering, saving
 * header and lines, edits, cancelling, deleting, browsing, opening through the window registry,
 * keyboard shortcuts and printing. Each test opens the window through the fixture and drives it by
 * calling button handlers or sending QTest input. It then checks both the widgets and the
 * Transactions and StockFlow rows. The fixture's message double records every message, so the last
 * one stands for what the user would see. Tests of refusals also assert that nothing was written
 * and that the window kept what was typed.
 */
#include "add_inventory_fixture.h"
#include "support/database_lock.h"

#include "data/stock_rules.h"
#include "documents/open_document.h"
#include "layouts/add_inv_adjustment.h"
#include "report/report_runner.h"
#include "stock/stock_windows.h"
#include "ui/data_combo.h"
#include "ui/data_source.h"
#include "ui/data_grid.h"
#include "ui/modal_runner.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

namespace {

// The ordinary number check shows this, and so does the write itself when the number was taken
// between the check and the write.
const QString Duplicate = QStringLiteral("This Serial No. already exists. Saving this would create duplicate values.");
// Retrieve and LoadDocument show this when the requested document cannot be shown.
const QString NotFound = QStringLiteral(
    "Last saved record not found. You may have deleted it or you may not have saved any record yet.");

TEST_F(AddInventoryTest, OpensWithANewDocument)
{
    AddInventory& w = openWindow();
    EXPECT_EQ(w.objectName(), "AddInventory");
    EXPECT_EQ(w.windowTitle(), "Add Inventory Adjustments");
    EXPECT_EQ(w.Label2->text(), "ADD INVENTORY ADJUSTMENTS");
    EXPECT_TRUE(w.AddMode);
    // No type-45 document exists yet, so the proposed number is 1.
    EXPECT_EQ(w.DocNo->text(), "1");
    EXPECT_EQ(w.TrDate->date(), QDate::currentDate());
    // The location preset by SLocation = 1 shows by its name.
    EXPECT_EQ(w.LocationList->currentText(), "Main Store");
    EXPECT_EQ(w.EmpList->currentText(), "");
    EXPECT_EQ(w.EmpList->entryCount(), 1);  // Zed has left
    // The grid has a fixed 500 rows; realRows counts only the rows that hold a line.
    EXPECT_EQ(w.Grid->rowCount(), 500);
    EXPECT_EQ(w.Grid->realRows(), 0);
    EXPECT_EQ(w.TInc->text(), "0.00");
    // The amount in words starts with CurrencyName.
    EXPECT_EQ(w.AmtWords->text(), "Dollars zero and 00/100 only.");
    EXPECT_FALSE(w.CancelOption->isChecked());
    // Opening the window starts CostTimer once.
    EXPECT_EQ(m_costTimer, 1);
    for (QPushButton* b : {w.CI, w.AddBttn, w.SaveBttn, w.CancelBttn, w.DelBttn, w.EditBttn, w.RetBttn, w.PrintBill})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(AddInventoryTest, ProposesTheNextNumberOfItsTypeCancelledIncluded)
{
    m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 1);
    m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 2);
    m_db.addDocument(45, QDate(2024, 1, 1), {}, true, false, 1, 7);
    m_db.addDocument(47, QDate(2024, 1, 1), {}, false, false, 1, 40);
    // The next number is one above the highest type-45 DocNo, here the cancelled 7, so 8; the
    // type-47 document's 40 does not count.
    EXPECT_EQ(openWindow().DocNo->text(), "8");
}

TEST_F(AddInventoryTest, SavesANewDocumentWithItsHeaderAndNumberedLines)
{
    AddInventory& w = openWindow();
    // The lines sit on rows 2 and 6 with empty rows between them, yet the saved serials are 1 and
    // 2.
    typeLine(2, QStringLiteral("TST0001"), QStringLiteral("4"));
    // TST0002's rate is typed over as 10, so its line is 1.5 × 10 = 15; TST0001 keeps its item
    // rate, 4 × 2.5 = 10; the total is 25.
    typeLine(6, QStringLiteral("TST0002"), QStringLiteral("1.5"), QStringLiteral("10"));
    w.LocationList->setText(QStringLiteral("Yard"));
    w.EmpList->setText(QStringLiteral("Ali"));
    w.Desc->setText(QStringLiteral("found in the yard"));
    w.TrDate->setDate(QDate(2024, 3, 5));
    w.SaveBttn_Click();
    EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();

    Recordset h = db().query(QStringLiteral("SELECT * FROM Transactions WHERE TranType = 45"));
    ASSERT_EQ(h.recordCount(), 1);
    h.moveFirst();
    EXPECT_EQ(h.value("DocNo").toInt(), 1);
    EXPECT_EQ(h.text("TranDate"), "2024-03-05");
    EXPECT_EQ(h.value("TranType").toInt(), 45);
    EXPECT_EQ(h.value("EmpID").toInt(), db().scalar("SELECT EmpID FROM Employees WHERE EmpName = 'Ali'").toInt());
    EXPECT_EQ(h.text("Desc"), "found in the yard");
    EXPECT_DOUBLE_EQ(h.number("tramount"), 25.0);
    EXPECT_EQ(h.text("WordsAmt"), "twenty-five and 00/100 only.");
    // The single location box fills both LocationFrom and LocationTo.
    EXPECT_EQ(h.value("LocationFrom").toInt(), 2);
    EXPECT_EQ(h.value("LocationTo").toInt(), 2);
    EXPECT_EQ(h.value("UserAdded").toInt(), 1);
    EXPECT_EQ(h.value("UserEdited").toInt(), 1);
    EXPECT_FALSE(h.text("TimeAdded").isEmpty());
    EXPECT_EQ(h.value("Cancel").toInt(), 0);
    EXPECT_EQ(h.value("invledger").toInt(), 0);
    EXPECT_EQ(h.text("Nature"), "");
    EXPECT_EQ(h.text("text12"), "");
    EXPECT_EQ(h.value("carriage").toInt(), 0);

    Recordset l = db().query(QStringLiteral("SELECT * FROM StockFlow ORDER BY Serial"));
    ASSERT_EQ(l.recordCount(), 2);
    l.moveFirst();
    EXPECT_EQ(l.value("Serial").toInt(), 1);
    EXPECT_EQ(l.text("ItemCode"), "TST0001");
    EXPECT_EQ(l.text("ItemName"), "Bolt");
    EXPECT_DOUBLE_EQ(l.number("StockIn"), 4.0);
    // An addition fills StockIn only; StockOut stays NULL, not 0.
    EXPECT_TRUE(l.isNull("StockOut"));
    EXPECT_DOUBLE_EQ(l.number("Rate"), 2.5);
    EXPECT_DOUBLE_EQ(l.number("GrossAmt"), 10.0);
    EXPECT_EQ(l.value("LocationID").toInt(), 2);
    l.moveNext();
    EXPECT_EQ(l.value("Serial").toInt(), 2);
    EXPECT_DOUBLE_EQ(l.number("GrossAmt"), 15.0);
    EXPECT_DOUBLE_EQ(ItemBalance(QStringLiteral("TST0001"), StockScope::at(2)).toDouble(), 4.0);
    // Location 1 had no movement, so its balance is NULL rather than zero.
    EXPECT_TRUE(ItemBalance(QStringLiteral("TST0001"), StockScope::at(1)).isNull());

    // A new document follows.
    EXPECT_TRUE(w.AddMode);
    // After a save the window proposes the next number over an empty grid.
    EXPECT_EQ(w.DocNo->text(), "2");
    EXPECT_EQ(w.Grid->realRows(), 0);
    EXPECT_EQ(w.LastSavedTranNo, h.value("TranNo").toLongLong());
}

// Every header column a save writes: the first save all 41, later saves the same but the
// two "added" columns, which keep the first save's values.
TEST_F(AddInventoryTest, WritesEveryHeaderColumnFirstAndAllButTheAddedOnesOnEdits)
{
    // 17 text columns and 11 number columns, plus the 11 that expectWritten checks one by one,
    // make the 39 columns an edit rewrites.
    const QStringList emptyTexts = {"Nature", "D1",    "D1Date", "D2",    "D2Date", "text1",  "text2",
                                    "text3",  "text4", "text5",  "text6", "text7",  "text8",  "text9",
                                    "text10", "text11", "text12"};
    const QStringList zeros = {"Numeric1", "Numeric2", "Discount", "Tax1", "Tax2", "AdditionalTax",
                               "carriage", "Received", "Balance",  "Cancel", "invledger"};
    const int ali = db().scalar(QStringLiteral("SELECT EmpID FROM Employees WHERE EmpName = 'Ali'")).toInt();
    AddInventory& w = openWindow();
    // `user` is the expected UserEdited; the ASSERT inside returns from the lambda only.
    auto expectWritten = [&](int user) {
        Recordset h = db().query(QStringLiteral("SELECT * FROM Transactions WHERE TranType = 45"));
        ASSERT_EQ(h.recordCount(), 1);
        h.moveFirst();
        for (const QString& c : emptyTexts) {
            EXPECT_FALSE(h.isNull(c)) << c.toStdString();
            EXPECT_EQ(h.text(c), "") << c.toStdString();
        }
        for (const QString& c : zeros) {
            EXPECT_FALSE(h.isNull(c)) << c.toStdString();
            EXPECT_EQ(h.number(c), 0.0) << c.toStdString();
        }
        EXPECT_EQ(h.value("DocNo").toInt(), 1);
        EXPECT_EQ(h.text("TranDate"), "2024-03-05");
        EXPECT_EQ(h.value("EmpID").toInt(), ali);
        EXPECT_EQ(h.text("Desc"), "counted");
        EXPECT_EQ(h.value("TranType").toInt(), 45);
        EXPECT_DOUBLE_EQ(h.number("tramount"), 10.0);
        EXPECT_EQ(h.text("WordsAmt"), "ten and 00/100 only.");
        EXPECT_EQ(h.value("LocationFrom").toInt(), 2);
        EXPECT_EQ(h.value("LocationTo").toInt(), 2);
        EXPECT_EQ(h.value("UserEdited").toInt(), user);
        // TimeEdited must parse in exactly this format, whatever time it holds.
        EXPECT_TRUE(QDateTime::fromString(h.text("TimeEdited"), "yyyy-MM-dd HH:mm:ss").isValid())
            << h.text("TimeEdited").toStdString();
    };

    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("4"));
    w.TrDate->setDate(QDate(2024, 3, 5));
    w.LocationList->setText(QStringLiteral("Yard"));
    w.EmpList->setText(QStringLiteral("Ali"));
    w.Desc->setText(QStringLiteral("counted"));
    w.SaveBttn_Click();
    ASSERT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    expectWritten(1);
    EXPECT_EQ(count("SELECT UserAdded FROM Transactions WHERE TranType = 45"), 1);
    EXPECT_TRUE(QDateTime::fromString(db().scalar("SELECT TimeAdded FROM Transactions WHERE TranType = 45").toString(),
                                      "yyyy-MM-dd HH:mm:ss")
                    .isValid());

    // Another program scribbled over the row: an edit rewrites its 39 columns.
    QStringList sets;
    // Each text column gets 'x' and each number column 5, so any column the edit failed to rewrite
    // would fail expectWritten.
    for (const QString& c : emptyTexts)
        sets << QStringLiteral("\"%1\" = 'x'").arg(c);
    for (const QString& c : zeros)
        sets << QStringLiteral("\"%1\" = 5").arg(c);
    sets << "UserAdded = 7" << "TimeAdded = '2001-02-03 04:05:06'" << "TimeEdited = '2001-02-03 04:05:06'";
    db().execute(QStringLiteral("UPDATE Transactions SET %1 WHERE TranType = 45").arg(sets.join(", ")));
    // A different user, so UserEdited (2) can be told apart from the kept UserAdded (7).
    AppState::instance().NOLMUser = 2;
    w.RetBttn_Click();
    w.CancelOption->setChecked(false);  // the scribbled Cancel shows ticked
    w.SaveBttn_Click();
    ASSERT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    expectWritten(2);
    // The edit leaves the two added columns alone, so they keep what the row held, here the
    // scribbled 7 and its time.
    EXPECT_EQ(count("SELECT UserAdded FROM Transactions WHERE TranType = 45"), 7);
    EXPECT_EQ(db().scalar("SELECT TimeAdded FROM Transactions WHERE TranType = 45").toString(), "2001-02-03 04:05:06");
    // TimeEdited is rewritten with the time of the edit.
    EXPECT_NE(db().scalar("SELECT TimeEdited FROM Transactions WHERE TranType = 45").toString(), "2001-02-03 04:05:06");
}

TEST_F(AddInventoryTest, DocumentWithoutLinesSavesItsHeaderAlone)
{
    AddInventory& w = openWindow();
    w.SaveBttn_Click();
    // The header alone is saved, with tramount 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45 AND tramount = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow"), 0);
}

TEST_F(AddInventoryTest, EditRewritesTheShownDocumentKeepingItsLines)
{
    AddInventory& w = openWindow();
    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("1"));
    typeLine(1, QStringLiteral("TST0002"), QStringLiteral("2"));
    typeLine(2, QStringLiteral("TST0001"), QStringLiteral("3"));
    w.SaveBttn_Click();
    const qint64 tranNo = w.LastSavedTranNo;
    // The FlowIds in serial order, kept to show that the edit updates these rows rather than
    // inserting new ones.
    const QList<qint64> ids = [this] {
        QList<qint64> list;
        Recordset r = db().query(QStringLiteral("SELECT FlowId FROM StockFlow ORDER BY Serial"));
        for (r.moveFirst(); !r.eof(); r.moveNext())
            list << r.value(0).toLongLong();
        return list;
    }();
    const QString added = db().scalar("SELECT TimeAdded FROM Transactions WHERE TranType = 45").toString();

    AppState::instance().NOLMUser = 2;
    w.RetBttn_Click();
    ASSERT_FALSE(w.AddMode);
    EXPECT_EQ(w.TranNo->text(), QString::number(tranNo));
    EXPECT_EQ(w.Grid->realRows(), 3);
    EXPECT_EQ(w.TInc->text(), "210.00");  // 2.5 + 200 + 7.5
    // Removing the Nut line moves the second Bolt line up to row 1, where its quantity then
    // becomes 10.
    w.Grid->deleteRow(1);
    ASSERT_TRUE(typeCell(1, 3, QStringLiteral("10")));
    w.LocationList->setText(QStringLiteral("Yard"));
    w.SaveBttn_Click();
    EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();

    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 1);
    Recordset l = db().query(QStringLiteral("SELECT FlowId, Serial, StockIn, LocationID FROM StockFlow ORDER BY Serial"));
    ASSERT_EQ(l.recordCount(), 2);
    l.moveFirst();
    // The kept lines keep their FlowIds, and the moved line's Serial is renumbered to 2.
    EXPECT_EQ(l.value("FlowId").toLongLong(), ids[0]);
    EXPECT_EQ(l.value("LocationID").toInt(), 2);
    l.moveNext();
    EXPECT_EQ(l.value("FlowId").toLongLong(), ids[2]);
    EXPECT_EQ(l.value("Serial").toInt(), 2);
    EXPECT_DOUBLE_EQ(l.number("StockIn"), 10.0);
    Recordset h = db().query(QStringLiteral("SELECT * FROM Transactions WHERE TranType = 45"));
    h.moveFirst();
    EXPECT_EQ(h.value("UserAdded").toInt(), 1);
    EXPECT_EQ(h.text("TimeAdded"), added);
    EXPECT_EQ(h.value("UserEdited").toInt(), 2);
    // 2.5 + 10 × 2.5 = 27.5, now that the Nut line's 200 is gone.
    EXPECT_DOUBLE_EQ(h.number("tramount"), 27.5);
}

TEST_F(AddInventoryTest, CancelledDocumentMovesNoStockAndLooksIt)
{
    AddInventory& w = openWindow();
    const qint64 tranNo = saveDocument(QStringLiteral("TST0001"), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(ItemBalance(QStringLiteral("TST0001")).toDouble(), 10.0);
    w.RetBttn_Click();
    // A real click rather than setChecked, placed 4 pixels in and halfway down, so the window's
    // click handling runs; ticking turns the caption bold and red.
    QTest::mouseClick(w.CancelOption, Qt::LeftButton, {}, QPoint(4, w.CancelOption->height() / 2));
    ASSERT_TRUE(w.CancelOption->isChecked());
    EXPECT_TRUE(w.CancelOption->font().bold());
    EXPECT_EQ(w.CancelOption->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    w.SaveBttn_Click();
    EXPECT_EQ(count("SELECT Cancel FROM Transactions WHERE TranNo = ?", {tranNo}), 1);
    // A cancelled document adds nothing anywhere: the overall, per-location and dated balances are
    // all NULL.
    EXPECT_TRUE(ItemBalance(QStringLiteral("TST0001")).isNull());
    EXPECT_TRUE(ItemBalance(QStringLiteral("TST0001"), StockScope::at(1)).isNull());
    EXPECT_TRUE(ItemBalance(QStringLiteral("TST0001"), StockScope::upTo(QDate::currentDate(), 1)).isNull());
    // The save starts a new document, whose box is reset to unticked, normal weight and grey
    // 64,64,64.
    EXPECT_FALSE(w.CancelOption->isChecked());
    EXPECT_FALSE(w.CancelOption->font().bold());
    EXPECT_EQ(w.CancelOption->palette().color(QPalette::WindowText), QColor(64, 64, 64));

    w.RetBttn_Click();  // a cancelled document is shown ticked
    EXPECT_TRUE(w.CancelOption->isChecked());
    EXPECT_TRUE(w.CancelOption->font().bold());
}

TEST_F(AddInventoryTest, SaveChecksRefuseInTheirOrder)
{
    m_db.addDocument(45, QDate(2024, 1, 1), {}, true, false, 1, 3);  // cancelled, still counts
    struct Case {
        const char* docNo;
        const char* location;
        const char* employee;
        const char* message;
    } cases[] = {
        {"3", "Nowhere", "Nobody", "This Serial No. already exists. Saving this would create duplicate values."},
        {"", "Nowhere", "Nobody", "Serial number must be a numeric figure."},
        {"9", "Nowhere", "Nobody", "Select a correct location of inventory."},
        {"9", "", "", "Select a correct location of inventory."},
        {"9", "Yard", "Nobody",
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        {"9", "Yard", "Zed",
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
    };
    AddInventory& w = openWindow();
    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("1"));
    // Each case keeps the later fields bad too, so the single message shows the order of the
    // checks: number taken, number not numeric, location, then employee.
    for (const Case& c : cases) {
        m_messages.clear();
        w.DocNo->setText(QString::fromLatin1(c.docNo));
        // An empty location is refused like an unknown one.
        w.LocationList->setText(QString::fromLatin1(c.location));
        w.EmpList->setText(QString::fromLatin1(c.employee));
        w.SaveBttn_Click();
        // Each save gives exactly one message, because the checks stop at the first refusal.
        ASSERT_EQ(m_messages.count(), 1) << c.message;
        EXPECT_EQ(m_messages.last().text, c.message);
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        // Nothing written, the window as it was.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 1);
        EXPECT_TRUE(w.AddMode);
        EXPECT_EQ(w.DocNo->text(), c.docNo);
        EXPECT_EQ(w.Grid->realRows(), 1);
        EXPECT_TRUE(w.SaveBttn->isEnabled());
    }
    // The duplicate number takes the focus to the number box.
    w.Desc->setFocus();
    w.DocNo->setText(QStringLiteral("3"));
    w.SaveBttn_Click();
    // The refusal moves focus to DocNo, away from Desc, which held it.
    EXPECT_TRUE(w.DocNo->hasFocus());

    m_messages.clear();
    w.DocNo->setText(QStringLiteral("9"));
    w.EmpList->setText(QString());  // blank: no employee
    w.SaveBttn_Click();
    EXPECT_TRUE(m_messages.empty());
    // With no employee the EmpID is NULL, which count reads as 0.
    EXPECT_EQ(count("SELECT EmpID FROM Transactions WHERE DocNo = 9"), 0);
    // Yard is location 2.
    EXPECT_EQ(count("SELECT LocationTo FROM Transactions WHERE DocNo = 9"), 2);
}

TEST_F(AddInventoryTest, EditedDocumentKeepsOrChangesItsNumber)
{
    m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 5);
    const qint64 seven = m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 7);
    AddInventory& w = openWindow();
    // 5 belongs to another document and "07" is refused as well; "7", the shown document's own
    // number, and the free 12 both save.
    struct Case {
        const char* typed;
        bool saved;
    } cases[] = {{"5", false}, {"07", false}, {"7", true}, {"12", true}};
    for (const Case& c : cases) {
        m_messages.clear();
        // Each round loads document 7 again, since a successful save leaves the window on a new
        // document.
        AppState::instance().LedgerRef = seven;
        w.LoadDocument();
        ASSERT_FALSE(w.AddMode);
        w.DocNo->setText(QString::fromLatin1(c.typed));
        w.SaveBttn_Click();
        EXPECT_EQ(m_messages.empty(), c.saved) << c.typed;
        if (!c.saved) {
            EXPECT_EQ(m_messages.last().text, Duplicate);
        }
    }
    // The last case renumbered document 7 to 12 without adding a document.
    EXPECT_EQ(count("SELECT DocNo FROM Transactions WHERE TranNo = ?", {seven}), 12);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 2);
}

// A window whose own duplicate check is skipped, as if another program took the number between
// the checks and the write.
class RacingWindow : public DocumentForm {
public:
    // Form_Load runs in the constructor, so the window proposes its number before the test takes
    // that number.
    RacingWindow() : DocumentForm(AddInventory::windowSettings()) { Form_Load(); }

protected:
    // Drops the first check, the duplicate-number one, which SaveChecksRefuseInTheirOrder shows
    // running first.
    std::vector<SaveCheck> saveChecks() override
    {
        std::vector<SaveCheck> checks = DocumentForm::saveChecks();
        checks.erase(checks.begin());
        return checks;
    }
};

TEST_F(AddInventoryTest, NumberTakenMeanwhileIsRefusedInsideTheWrite)
{
    RacingWindow w;
    w.show();
    m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 1);  // after the proposal
    w.Grid->setCurrentCell(0, 0);
    QTest::keyClicks(w.Grid, QStringLiteral("TST0001"));
    ASSERT_TRUE(w.Grid->commitEdit());
    w.SaveBttn_Click();
    ASSERT_EQ(m_messages.count(), 1);
    // The write itself finds the taken number and shows the same message the check would.
    EXPECT_EQ(m_messages.last().text, Duplicate);
    EXPECT_EQ(m_messages.last().title, "Cannot Save");
    // Only the document the test added exists; the refused write left no header and no lines.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow"), 0);
    EXPECT_TRUE(w.AddMode);
    EXPECT_EQ(w.Grid->realRows(), 1);
    EXPECT_TRUE(w.SaveBttn->isEnabled());
}

// Another program holds the database: the first read of the save (the number check) fails
// already. The user is told why and keeps the window as typed.
TEST_F(AddInventoryTest, SaveWhileAnotherProgramLocksTheDatabaseKeepsTheWindow)
{
    AddInventory& w = openWindow();
    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("1"));
    w.Desc->setText(QStringLiteral("typed"));
    m_messages.clear();
    {
        // The lock lives only in this block, so the second click below finds the database free.
        DatabaseLock lock(m_db.path());
        QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    }
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().title, "Cannot Save");
    // The database's own error text is passed on inside the message.
    EXPECT_TRUE(m_messages.last().text.contains("database is locked")) << m_messages.last().text.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 0);
    EXPECT_TRUE(w.AddMode);
    // The proposed number, the description and the line all survive the refusal.
    EXPECT_EQ(w.DocNo->text(), "1");
    EXPECT_EQ(w.Desc->text(), "typed");
    EXPECT_EQ(w.Grid->realRows(), 1);
    EXPECT_TRUE(w.SaveBttn->isEnabled());

    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    // The same window saves once the lock is released.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 1);
}

TEST_F(AddInventoryTest, FailedWriteRollsBackHeaderAndLines)
{
    // The temporary trigger aborts only the Nut line's insert, so the write breaks part-way.
    db().executeScript(QStringLiteral("CREATE TEMP TRIGGER refuse_nut BEFORE INSERT ON StockFlow "
                                      "WHEN NEW.ItemCode = 'TST0002' BEGIN SELECT RAISE(ABORT, 'disk is full'); END;"));
    AddInventory& w = openWindow();
    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("1"));
    typeLine(1, QStringLiteral("TST0002"), QStringLiteral("2"));
    w.SaveBttn_Click();
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_TRUE(m_messages.last().text.contains("disk is full"));
    EXPECT_EQ(m_messages.last().title, "Cannot Save");
    // Neither the header nor the Bolt line remains: the whole write is undone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow"), 0);
    EXPECT_TRUE(w.AddMode);
    EXPECT_EQ(w.DocNo->text(), "1");
    EXPECT_EQ(w.Grid->realRows(), 2);
    // 2.5 + 2 × 100 = 202.50; the total stays as typed.
    EXPECT_EQ(w.TInc->text(), "202.50");
    EXPECT_TRUE(w.SaveBttn->isEnabled());
    EXPECT_TRUE(w.PrintBill->isEnabled());

    db().executeScript(QStringLiteral("DROP TRIGGER refuse_nut;"));
    w.SaveBttn_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 1);
    // Retrying from the same window writes the header and both lines.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow"), 2);
}

TEST_F(AddInventoryTest, AddAndCancelOnANewDocument)
{
    AddInventory& w = openWindow();
    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("1"));
    w.DocNo->setText(QStringLiteral("44"));
    // Add is refused while a new document is being typed, and the lines stay.
    w.AddBttn_Click();
    EXPECT_EQ(m_messages.last().text,
              "You have already been adding a new record. To clear the changes, click on CANCEL button.");
    EXPECT_EQ(m_messages.last().title, "Cannot Add");
    EXPECT_EQ(w.Grid->realRows(), 1);
    w.CancelBttn_Click();
    EXPECT_EQ(w.Grid->realRows(), 0);
    // Cancel discards the typed 44 and proposes the next number again.
    EXPECT_EQ(w.DocNo->text(), "1");
    EXPECT_EQ(w.TInc->text(), "0.00");
}

TEST_F(AddInventoryTest, CancelShowsTheShownDocumentAgainAsStored)
{
    AddInventory& w = openWindow();
    const qint64 tranNo = saveDocument(QStringLiteral("TST0001"), QStringLiteral("2"), QStringLiteral("first"));
    w.RetBttn_Click();
    w.Desc->setText(QStringLiteral("changed"));
    ASSERT_TRUE(typeCell(0, 3, QStringLiteral("9")));
    AppState::instance().LedgerRef = 0;  // another window closed meanwhile
    // Cancel reloads the shown document by its own TranNo, so the cleared LedgerRef does not
    // matter and no message appears.
    w.CancelBttn_Click();
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(w.shownTranNo(), tranNo);
    EXPECT_EQ(w.Desc->text(), "first");
    // The stored quantity 2 comes back, formatted.
    EXPECT_EQ(cell(0, 3), "2.00");
    EXPECT_FALSE(w.AddMode);
    w.AddBttn_Click();
    EXPECT_TRUE(w.AddMode);
}

TEST_F(AddInventoryTest, DeleteAsksThenRemovesTheShownDocument)
{
    AddInventory& w = openWindow();
    // With no document shown, Delete only reports that.
    w.DelBttn_Click();
    EXPECT_EQ(m_messages.last().text, "Select a record to be deleted.");
    EXPECT_EQ(m_messages.last().title, "No Record Found");

    saveDocument(QStringLiteral("TST0001"), QStringLiteral("2"));
    saveDocument(QStringLiteral("TST0001"), QStringLiteral("3"));
    w.RetBttn_Click();
    // Retrieve shows the last saved document, number 2.
    ASSERT_EQ(w.DocNo->text(), "2");
    m_messages.clear();
    // Only this question is answered No; the second Delete below is answered Yes.
    m_messages.answer(Messages::No);
    w.DelBttn_Click();
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, Messages::YesNo);
    EXPECT_EQ(m_messages.last().title, "Delete Confirmation");
    EXPECT_EQ(m_messages.last().text,
              "Are you sure, you want to delete this transaction, Serial No. 2? Deleting this transaction "
              "will remove all the ledger entries in accounts relating to this transaction.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 2);
    EXPECT_FALSE(w.AddMode);

    w.DelBttn_Click();  // Yes
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow"), 2);  // the deleted one's line stays, counted nowhere
    // Only the first document's 2 pieces count; the deleted document's 3 do not.
    EXPECT_DOUBLE_EQ(ItemBalance(QStringLiteral("TST0001")).toDouble(), 2.0);
    EXPECT_TRUE(w.AddMode);
    EXPECT_EQ(w.DocNo->text(), "2");  // the highest number is free again
    m_messages.clear();
    w.RetBttn_Click();
    // The last saved document is gone, so Retrieve finds nothing.
    EXPECT_EQ(m_messages.last().text, NotFound);
    EXPECT_EQ(m_messages.last().title, "Record Not Found");
}

TEST_F(AddInventoryTest, DeletedDocumentsNumberComesBackButNeverItsTranNo)
{
    AddInventory& w = openWindow();
    saveDocument(QStringLiteral("TST0001"), QStringLiteral("2"));
    const qint64 deleted = saveDocument(QStringLiteral("TST0001"), QStringLiteral("3"));
    w.RetBttn_Click();
    ASSERT_EQ(w.shownTranNo(), deleted);
    w.DelBttn_Click();  // Yes
    ASSERT_EQ(w.DocNo->text(), "2");
    const qint64 next = saveDocument(QStringLiteral("TST0002"), QStringLiteral("1"));
    // The new document takes DocNo 2 again, but with a TranNo above the deleted one's.
    EXPECT_GT(next, deleted);
    EXPECT_EQ(count("SELECT DocNo FROM Transactions WHERE TranNo = ?", {next}), 2);
    // The deleted document's line stays in StockFlow, marked LineCounts = 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND LineCounts = 0", {deleted}), 1);
    EXPECT_DOUBLE_EQ(ItemBalance(QStringLiteral("TST0001")).toDouble(), 2.0);
}

TEST_F(AddInventoryTest, BrowsesTheDocumentsOfItsTypeInNumberOrder)
{
    const qint64 one = m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 1);
    const qint64 three = m_db.addDocument(45, QDate(2024, 1, 1), {}, true, false, 1, 3);
    m_db.addDocument(47, QDate(2024, 1, 1), {}, false, false, 1, 2);
    // Inserted after number 3, so the browse order comes from DocNo and not from TranNo; the
    // type-47 document numbered 2 is skipped.
    const qint64 two = m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 2);
    AddInventory& w = openWindow();

    // A new document has nothing after it, so Next reports the last record and the window stays in
    // add mode.
    w.NextBttn_Click();
    EXPECT_EQ(m_messages.last().text, "You have aleady been on the last record.");
    EXPECT_EQ(m_messages.last().title, "Last Record");
    EXPECT_TRUE(w.AddMode);
    m_messages.clear();

    // From the new document, Prev goes to the highest number, 3, then down to 1 and stays on 1;
    // Next climbs back and stays on 3, with no message at either end.
    const struct {
        bool next;
        qint64 shown;
    } steps[] = {{false, three}, {false, two}, {false, one}, {false, one}, {true, two}, {true, three}, {true, three}};
    for (const auto& step : steps) {
        step.next ? w.NextBttn_Click() : w.PrevBttn_Click();
        EXPECT_EQ(w.shownTranNo(), step.shown);
        EXPECT_FALSE(AppState::instance().LOpen);
    }
    // Browsing ends on 3, a cancelled document, so cancelled documents are included.
    EXPECT_TRUE(w.CancelOption->isChecked());
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(AddInventoryTest, BrowseRightIsAskedOfOperators)
{
    m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 1);
    // Right 144 is set for Operator1, and user 2 is then refused browsing.
    db().execute(QStringLiteral("UPDATE userrights SET Operator1 = 1 WHERE RightID = 144"));
    AppState::instance().NOLMUser = 2;
    AddInventory& w = openWindow();
    w.PrevBttn_Click();
    EXPECT_EQ(m_messages.last().title, "Not Allowed");
    EXPECT_TRUE(w.AddMode);
    // The refusal leaves no document requested.
    EXPECT_EQ(AppState::instance().LedgerRef, 0);
}

TEST_F(AddInventoryTest, RetrieveBeforeAnySaveFindsNothing)
{
    m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 1);
    AddInventory& w = openWindow();
    // Retrieve shows only the document this window saved; a document in the database is not
    // enough.
    w.RetBttn_Click();
    EXPECT_EQ(m_messages.last().text, NotFound);
    EXPECT_TRUE(w.AddMode);
}

TEST_F(AddInventoryTest, LoadDocumentClearsTheRequestWhateverComesOfIt)
{
    AppState& s = AppState::instance();
    AddInventory& w = openWindow();
    s.LedgerRef = 999;
    s.LOpen = true;
    w.LoadDocument();  // the type has no document: nothing shown, no message
    EXPECT_FALSE(s.LOpen);
    EXPECT_TRUE(m_messages.empty());

    const qint64 other = m_db.addDocument(47, QDate(2024, 1, 1), {}, false, false, 1, 1);
    m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 1);
    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("1"));
    s.LedgerRef = other;  // another type's document
    s.LOpen = true;
    w.LoadDocument();
    EXPECT_FALSE(s.LOpen);
    // With a type-45 document now present, the failed request is reported, and the window keeps
    // its typed line.
    EXPECT_EQ(m_messages.last().text, NotFound);
    EXPECT_TRUE(w.AddMode);
    EXPECT_EQ(w.Grid->realRows(), 1);  // unchanged

    // A window opened from the menu afterwards starts with a new document, silently.
    closeWindow();
    m_messages.clear();
    // A fresh window from openWindow replaces the closed one.
    AddInventory& fresh = openWindow();
    EXPECT_TRUE(fresh.AddMode);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(AddInventoryTest, OpenDocumentWindowShowsTheDocumentInTheRegisteredWindow)
{
    // Document 4 at location 2 (Yard), with one line of 6 Bolts.
    const qint64 tranNo = m_db.addDocument(45, QDate(2024, 2, 3), {{QStringLiteral("TST0001"), 6.0, {}, {}}},
                                           false, false, 2, 4);
    WindowRegistry& registry = WindowRegistry::instance();
    registry.reset();
    // The registry must know the stock windows before OpenDocumentWindow can create AddInventory
    // by name.
    registerStockWindows(registry);
    // Opens the window by its registered name, for the document's TranNo.
    auto* w = qobject_cast<AddInventory*>(OpenDocumentWindow(QStringLiteral("AddInventory"), tranNo, 144));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->AddMode);
    EXPECT_EQ(w->DocNo->text(), "4");
    EXPECT_EQ(w->TrDate->date(), QDate(2024, 2, 3));
    EXPECT_EQ(w->LocationList->currentText(), "Yard");
    EXPECT_EQ(w->LastSavedTranNo, tranNo);  // created for it: "Retrieve" shows it again
    EXPECT_EQ(w->Grid->realRows(), 1);
    EXPECT_EQ(w->Grid->rowCount(), 500);
    EXPECT_FALSE(AppState::instance().LOpen);
    EXPECT_TRUE(m_messages.empty());

    // Closing clears LedgerRef and starts the welcome panel's refresh.
    AppState::instance().LedgerRef = tranNo;
    EXPECT_TRUE(registry.close(QStringLiteral("AddInventory")));
    EXPECT_EQ(AppState::instance().LedgerRef, 0);
    // TodayTimer fired once, as counted by the fixture.
    EXPECT_EQ(m_todayTimer, 1);
    // The registry is a shared instance, so it is emptied before the next test.
    registry.reset();
}

// A drill-down to a document deleted meanwhile says so once, whether the window is new or open.
TEST_F(AddInventoryTest, DrillDownToADeletedDocumentReportsItOnce)
{
    // A second document of the type remains, so the request for the deleted one is reported,
    // unlike the silent 999 request in LoadDocumentClearsTheRequestWhateverComesOfIt.
    m_db.addDocument(45, QDate(2024, 2, 2), {{QStringLiteral("TST0001"), 1.0, {}, {}}});
    const qint64 tranNo = m_db.addDocument(45, QDate(2024, 2, 3), {{QStringLiteral("TST0001"), 6.0, {}, {}}});
    m_db.db().execute(QStringLiteral("DELETE FROM Transactions WHERE TranNo = ?"), {tranNo});
    WindowRegistry& registry = WindowRegistry::instance();
    registry.reset();
    registerStockWindows(registry);
    // The first round creates the window and the second finds it open; each gives exactly one
    // Record Not Found.
    for (const char* when : {"created by the request", "already open"}) {
        SCOPED_TRACE(when);
        m_messages.clear();
        ASSERT_NE(OpenDocumentWindow(QStringLiteral("AddInventory"), tranNo, 144), nullptr);
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().title, "Record Not Found");
        EXPECT_FALSE(AppState::instance().LOpen);
    }
    registry.reset();
}

TEST_F(AddInventoryTest, DocumentOfFiveHundredLinesShowsNoEmptyRow)
{
    // 500 lines fill every grid row.
    std::vector<TestLine> lines(500, TestLine{QStringLiteral("TST0001"), 1.0, {}, {}});
    const qint64 tranNo = m_db.addDocument(45, QDate(2024, 1, 1), lines);
    AddInventory& w = openWindow();
    AppState::instance().LedgerRef = tranNo;
    w.LoadDocument();
    EXPECT_EQ(w.Grid->realRows(), 500);
    // No extra empty row is added past the 500.
    EXPECT_EQ(w.Grid->rowCount(), 500);
}

TEST_F(AddInventoryTest, CtrlSSavesOnceFromAnyControl)
{
    AddInventory& w = openWindow();
    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("1"));
    // The cursor sits on an empty row, yet Ctrl+S still saves the document.
    w.Grid->setCurrentCell(1, 0);
    QTest::keyClick(w.Grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 1);
    // One save, then the next number is proposed.
    EXPECT_EQ(w.DocNo->text(), "2");
    QTest::keyClick(w.Desc, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Ctrl with Shift or Alt does not save.
    QTest::keyClick(w.Desc, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 1);
    QTest::keyClick(w.Desc, Qt::Key_S, Qt::ControlModifier);
    // Plain Ctrl+S from Desc saves a second document, with no lines.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 2);
}

TEST_F(AddInventoryTest, NumberBoxTakesDigitsAndBackspaceOnly)
{
    AddInventory& w = openWindow();
    w.DocNo->clear();
    w.DocNo->setFocus();
    QTest::keyClicks(w.DocNo, QStringLiteral("1a-.2"));
    // Letters, the minus sign and the dot are dropped.
    EXPECT_EQ(w.DocNo->text(), "12");
    QTest::keyClick(w.DocNo, Qt::Key_Backspace);
    EXPECT_EQ(w.DocNo->text(), "1");
    QTest::keyClicks(w.DocNo, QStringLiteral("234567890"));
    // Input stops at 8 characters: the 1 plus 2345678.
    EXPECT_EQ(w.DocNo->text(), "12345678");
}

TEST_F(AddInventoryTest, PrintSavesShowsTheVoucherAndStartsANewDocument)
{
    AddInventory& w = openWindow();
    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("4"));
    QString shownTitle;
    bool buttonsDisabled = false;
    QString docNoWhilePrinting;
    int rowsHandedOver = -1;
    {
        // The scope takes the place of the preview dialog; its callback records the window's state
        // while the preview is up and returns 0 as the dialog's result.
        ModalRunner::Scope preview([&](QDialog& dialog) {
            shownTitle = dialog.windowTitle();
            buttonsDisabled = !w.SaveBttn->isEnabled() && !w.PrintBill->isEnabled();
            docNoWhilePrinting = w.DocNo->text();
            // -2 marks a closed VoucherRst; the starting -1 means no preview was shown.
            rowsHandedOver = AppState::instance().VoucherRst.isOpen()
                                 ? AppState::instance().VoucherRst.recordCount()
                                 : -2;
            return 0;
        });
        w.PrintBill_Click();
    }
    EXPECT_EQ(shownTitle, "Add Inventory Adjustment");
    EXPECT_TRUE(buttonsDisabled);
    // The saved number is still shown during the preview; the new document comes after it.
    EXPECT_EQ(docNoWhilePrinting, "1");
    EXPECT_EQ(rowsHandedOver, 1);  // the saved lines only, until the preview is closed
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 1);
    // VoucherRst is closed once the preview returns.
    EXPECT_FALSE(AppState::instance().VoucherRst.isOpen());
    EXPECT_TRUE(w.AddMode);
    EXPECT_EQ(w.DocNo->text(), "2");
}

TEST_F(AddInventoryTest, VoucherReadsTheWindowsHeaderBoxes)
{
    AddInventory& w = openWindow();
    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("4"));
    w.TrDate->setDate(QDate(2024, 3, 5));
    w.LocationList->setText(QStringLiteral("Yard"));
    w.Desc->setText(QStringLiteral("year end count"));
    w.CancelOption->setChecked(true);
    w.DocNo->setText(QStringLiteral("17"));
    // Saves without the print path; the window still shows the document, so shownTranNo finds its
    // lines.
    ASSERT_TRUE(w.WriteDocument());
    // Set by hand, as printing would set it, for the layout to read the lines.
    AppState::instance().VoucherRst =
        db().query(QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial"), {w.shownTranNo()});
    AddInvAdjustment layout(&w);
    const PageModel model = ReportRunner::render(layout);
    EXPECT_EQ(model.textsOf("DocNo"), QStringList{"17"});
    // The voucher prints the date as day-month-year.
    EXPECT_EQ(model.textsOf("TranDate"), QStringList{"05-03-2024"});
    EXPECT_EQ(model.textsOf("LocTxt"), QStringList{"Yard"});
    EXPECT_EQ(model.textsOf("RemLbl"), QStringList{"year end count"});
    // 4 × 2.5 = 10, in words with the currency name before it.
    EXPECT_EQ(model.textsOf("WrdsLbl"), QStringList{"Dollars ten and 00/100 only."});
    // A ticked cancel box prints CANCELLED.
    EXPECT_EQ(model.textsOf("CLbl"), QStringList{"CANCELLED"});
    EXPECT_EQ(model.textsOf("Text31"), QStringList{"10.00"});
}

TEST_F(AddInventoryTest, PrintThatFailsACheckPrintsNothing)
{
    AddInventory& w = openWindow();
    int previews = 0;
    // Counts previews for the rest of the test.
    ModalRunner::Scope preview([&](QDialog&) { return ++previews, 0; });
    w.DocNo->clear();
    // The empty number fails its check, so nothing is saved or previewed.
    w.PrintBill_Click();
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(m_messages.last().text, "Serial number must be a numeric figure.");
}

}  // namespace
