/*
 * Tests for the purchase requisition window, driven through its widgets against a temporary
 * database, with message boxes captured instead of shown. The fixture seeds three items, a second
 * location, an employee and a clerk, then opens the window. Small helpers type into grid cells,
 * enter item lines, save, and refuse a user right to the clerk. Each test then checks the saved
 * Transactions and StockFlow rows, the find dialog or the print preview. Global state lives in the
 * AppState singleton, so every test starts and ends by resetting it.
 */
#include "data/database.h"
#include "data/recordset.h"
#include "data/stock_rules.h"
#include "documents/find_dialog.h"
#include "purchasing/purchase_requisitions.h"
#include "report/page_model.h"
#include "report/report_runner.h"
#include "stock/ledger_query.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it
#include "ui/modal_runner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Index of the suggested-supplier grid column, used both to type into it and to read it back.
constexpr int Supplier = PurchaseRequisitions::SupplierColumn;

// A store with the locations "Main Store" (1) and "Yard" (2), the employee Ali, the clerk
// (user 2) and three items: TST0001 "Bolt" (pcs, unit cost 12.5, preferred supplier "Bolt
// Supplies"), TST0002 "Nut" (box, unit cost 2, no supplier) and the inactive TST0003.
class PurchaseRequisitionsTest : public ::testing::Test {
protected:
    // SetUp writes every user, location and text setting the window and its printout read, after
    // clearing whatever an earlier test left in AppState.
    void SetUp() override
    {
        AppState& s = AppState::instance();
        s.reset();
        s.NOLMUser = 1;
        s.SLocation = 1;
        s.UName = QStringLiteral("Administrator");
        s.BizName = QStringLiteral("Tarvix Traders");
        s.CurrencyName = QStringLiteral("Dollars");
        // The timer callbacks only count their calls: opening the window is expected to fire
        // CostTimer once, and closing it fires TodayTimer once.
        s.registerTimer(QStringLiteral("CostTimer"), [this] { ++m_costTimer; });
        s.registerTimer(QStringLiteral("TodayTimer"), [this] { ++m_todayTimer; });
        m_db.addItem(QStringLiteral("TST0001"), true, QStringLiteral("TST"), 12.5);
        m_db.addItem(QStringLiteral("TST0002"), true, QStringLiteral("TST"), 2);
        m_db.addItem(QStringLiteral("TST0003"));
        // Bolt's PurchasePrice of 99 is set apart from its unit cost of 12.5, so the first test
        // can show that lines take the unit cost.
        db().execute(QStringLiteral("UPDATE StockLevel3 SET ItemName = 'Bolt', Unit = 'pcs', "
                                    "PurchasePrice = 99, Supplier = 'Bolt Supplies' "
                                    "WHERE ItemCode = 'TST0001'"));
        db().execute(QStringLiteral("UPDATE StockLevel3 SET ItemName = 'Nut', Unit = 'box', "
                                    "Supplier = NULL WHERE ItemCode = 'TST0002'"));
        db().execute(QStringLiteral(
            "UPDATE StockLevel3 SET ItemName = 'Old', Status = 1 WHERE ItemCode = 'TST0003'"));
        db().execute(QStringLiteral(
            "INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Yard')"));
        db().execute(QStringLiteral("INSERT INTO Employees (EmpName, Status) VALUES ('Ali', 0)"));
        db().execute(QStringLiteral(
            "INSERT INTO Users (UserID, UserName, Password) VALUES (2, 'Clerk', '')"));
        // The item list is loaded after the rows above are changed, so it reads their final names,
        // units and status.
        s.InvListRst.load();
    }
    // The window is destroyed before AppState is reset, so its teardown still runs against the
    // state it was opened with.
    void TearDown() override
    {
        m_window.reset();
        AppState::instance().reset();
    }

    // Each call replaces any earlier window; the window is shown and made active, as in a user
    // session.
    PurchaseRequisitions& open()
    {
        m_window = std::make_unique<PurchaseRequisitions>();
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        return *m_window;
    }
    PurchaseRequisitions& w() { return *m_window; }
    Database& db() { return m_db.db(); }

    // Returns true only when typing opened an editor and the grid accepted the commit. It returns
    // false when the cell refuses to start editing, or when the commit is rejected; in that case
    // the editor stays open, which later checks rely on.
    bool type(int row, int col, const QString& text)
    {
        w().Grid->setFocus();
        w().Grid->setCurrentCell(row, col);
        QTest::keyClicks(w().Grid, text);
        return w().Grid->isEditing() && w().Grid->commitEdit();
    }
    // Column 0 takes the item code and column 3 the quantity. A failed ASSERT here ends only this
    // helper, and the calling test goes on.
    void line(int row, const QString& code, const QString& quantity)
    {
        ASSERT_TRUE(type(row, 0, code)) << code.toStdString();
        ASSERT_TRUE(type(row, 3, quantity)) << quantity.toStdString();
    }
    // Saves a requisition of one line and returns its TranNo.
    qint64 saveOne(const QString& quantity = QStringLiteral("5"))
    {
        line(0, QStringLiteral("TST0001"), quantity);
        w().SaveBttn->click();
        EXPECT_TRUE(m_messages.empty()) << messages().toStdString();
        return w().LastSavedTranNo;
    }
    // Sets Operator1 on the given right and makes the clerk (user 2) current, so the window's next
    // check of that right refuses it.
    void refuse(int right)
    {
        db().execute(QStringLiteral("UPDATE userrights SET Operator1 = 1 WHERE RightID = ?"),
                     {right});
        AppState::instance().NOLMUser = 2;
    }
    // Builds the expected refusal message from the right's RightType text in the database, so the
    // test does not depend on that wording.
    QString refusal(int right)
    {
        return QStringLiteral("You do not have access to ") +
               db().scalar(QStringLiteral("SELECT RightType FROM userrights WHERE RightID = ?"),
                           {right})
                   .toString();
    }
    // Reads any single-value query as an int; it is also used for plain column values such as
    // invledger, not only for counts.
    int count(const QString& sql, const QVariantList& params = {})
    {
        return db().scalar(sql, params).toInt();
    }
    // Joins captured message texts with '|' so a failing expectation prints all of them.
    QString messages() const { return m_messages.texts().join(QLatin1Char('|')); }

    TempDatabase m_db;
    // Captures message boxes; the tests treat an empty capture as "the action raised no message".
    MessageDouble m_messages;
    int m_costTimer = 0;
    int m_todayTimer = 0;
    std::unique_ptr<PurchaseRequisitions> m_window;
};

// The window shows quantities and suppliers only; the saved rows carry the header as typed,
// the lines with their suggested suppliers and the items' unit cost, and invledger Yes.
TEST_F(PurchaseRequisitionsTest, WritesTheRequisitionWithSuppliersAndUnitCosts)
{
    // CostTimer is expected to have fired exactly once during construction or showing.
    open();
    EXPECT_EQ(m_costTimer, 1);
    EXPECT_EQ(w().objectName(), "PurchaseRequisitions");
    EXPECT_EQ(w().windowTitle(), "Purchase Requisitions");
    EXPECT_EQ(w().Label2->text(), "PURCHASE REQUISITIONS");
    EXPECT_EQ(w().DocNo->text(), "1");
    EXPECT_EQ(w().LocationList->text(), "Main Store");
    // TInc and AmtWords are hidden, yet TInc still holds the computed total checked later.
    for (QWidget* hidden : {static_cast<QWidget*>(w().TInc), static_cast<QWidget*>(w().AmtWords)})
        EXPECT_FALSE(hidden->isVisibleTo(&w()));
    QList<int> shown;
    for (int c = 0; c < w().Grid->columnCount(); ++c) {
        if (w().Grid->column(c).visible)
            shown << c;
    }
    // Columns 1, 5 and 6 are hidden; 5 and 6 still carry the rate and amount read below.
    EXPECT_EQ(shown, (QList<int>{0, 2, 3, 4, Supplier}));
    EXPECT_EQ(w().Grid->column(Supplier).field, "Supplier");
    // The caption is padded with 24 leading spaces before its text.
    EXPECT_EQ(w().Grid->column(Supplier).caption,
              QString(24, QLatin1Char(' ')) + QStringLiteral("Suggested Supplier"));
    EXPECT_FALSE(w().Grid->column(2).button);

    // D1Dt holds free text rather than a date, and it is saved and reloaded as typed.
    w().D1Dt->setText(QStringLiteral("Monday, if possible"));
    w().Desc->setText(QStringLiteral("for the new shed"));
    w().LocationList->setText(QStringLiteral("Yard"));
    w().EmpList->setText(QStringLiteral("Ali"));
    // Bolt at quantity 3 and unit cost 12.5 gives an amount of 3 × 12.5 = 37.50.
    line(0, QStringLiteral("TST0001"), QStringLiteral("3"));
    EXPECT_EQ(w().Grid->displayText(0, Supplier), "Bolt Supplies");
    EXPECT_EQ(w().Grid->displayText(0, 5), "12.50"); // the unit cost, not the purchase price
    EXPECT_EQ(w().Grid->displayText(0, 6), "37.50");
    // Typed in other letter case; no preferred supplier, so one is typed in.
    line(1, QStringLiteral("tst0002"), QStringLiteral("4"));
    EXPECT_EQ(w().Grid->displayText(1, 0), "TST0002");
    EXPECT_EQ(w().Grid->displayText(1, Supplier), "");
    ASSERT_TRUE(type(1, Supplier, QStringLiteral("Corner Shop")));
    // An inactive item is taken when its code is typed; a line further down is numbered 3.
    line(4, QStringLiteral("TST0003"), QStringLiteral("0"));
    // 37.50 for Bolt plus 4 × 2 = 8.00 for Nut plus 0 for the inactive item gives 45.50.
    EXPECT_EQ(w().TInc->text(), "45.50");
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messages().toStdString();

    // Exactly one header row is expected, so the save writes a single Transactions row for the
    // whole requisition.
    Recordset h = db().query(QStringLiteral("SELECT * FROM Transactions WHERE TranType = 18"));
    ASSERT_EQ(h.recordCount(), 1);
    h.moveFirst();
    const qint64 tranNo = h.value(QStringLiteral("TranNo")).toLongLong();
    EXPECT_EQ(tranNo, w().LastSavedTranNo);
    EXPECT_EQ(h.value(QStringLiteral("DocNo")).toInt(), 1);
    // TrDate was never set, so the header takes today's date.
    EXPECT_EQ(h.text(QStringLiteral("TranDate")), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(h.text(QStringLiteral("D1Date")), "Monday, if possible");
    EXPECT_EQ(h.text(QStringLiteral("Desc")), "for the new shed");
    EXPECT_EQ(h.value(QStringLiteral("invledger")).toInt(), 1);
    EXPECT_EQ(h.value(QStringLiteral("Cancel")).toInt(), 0);
    // Both location fields take the chosen location, Yard (2), not the default Main Store.
    EXPECT_EQ(h.value(QStringLiteral("LocationFrom")).toInt(), 2);
    EXPECT_EQ(h.value(QStringLiteral("LocationTo")).toInt(), 2);
    EXPECT_EQ(
        h.value(QStringLiteral("EmpID")).toInt(),
        db().scalar(QStringLiteral("SELECT EmpID FROM Employees WHERE EmpName = 'Ali'")).toInt());
    EXPECT_DOUBLE_EQ(h.value(QStringLiteral("tramount")).toDouble(), 45.5);
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), "forty-five and 50/100 only.");
    EXPECT_EQ(h.value(QStringLiteral("UserAdded")).toInt(), 1);
    // Each unused header text field is expected to hold an empty string value.
    for (const char* empty :
         {"Nature", "D1", "D2", "D2Date", "text1", "text5", "text9", "text10", "text12"})
        EXPECT_EQ(h.value(QString::fromLatin1(empty)), QVariant(QString())) << empty;

    Recordset l = db().query(
        QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial"), {tranNo});
    ASSERT_EQ(l.recordCount(), 3);
    // One expected row per saved line, in Serial order. Rate and GrossAmt are stored even though
    // the window hides them.
    const struct {
        const char* code;
        double in;
        double rate;
        double gross;
        const char* supplier;
    } lines[] = {{"TST0001", 3, 12.5, 37.5, "Bolt Supplies"},
                 {"TST0002", 4, 2, 8, "Corner Shop"},
                 {"TST0003", 0, 0, 0, ""}};
    int serial = 1;
    for (l.moveFirst(); !l.eof(); l.moveNext(), ++serial) {
        const auto& e = lines[serial - 1];
        SCOPED_TRACE(e.code);
        EXPECT_EQ(l.value(QStringLiteral("Serial")).toInt(), serial);
        EXPECT_EQ(l.text(QStringLiteral("ItemCode")), e.code);
        EXPECT_DOUBLE_EQ(l.value(QStringLiteral("StockIn")).toDouble(), e.in);
        EXPECT_DOUBLE_EQ(l.value(QStringLiteral("Rate")).toDouble(), e.rate);
        EXPECT_DOUBLE_EQ(l.value(QStringLiteral("GrossAmt")).toDouble(), e.gross);
        EXPECT_EQ(l.text(QStringLiteral("Supplier")), e.supplier);
        EXPECT_EQ(l.value(QStringLiteral("LocationID")).toInt(), 2);
        EXPECT_EQ(l.value(QStringLiteral("Packs")).toInt(), 1);
        EXPECT_EQ(l.value(QStringLiteral("PackPcs")).toInt(), 1);
    }

    // A new requisition follows, numbered after the saved one.
    EXPECT_TRUE(w().AddMode);
    EXPECT_EQ(w().DocNo->text(), "2");
    EXPECT_EQ(w().D1Dt->text(), "");
    EXPECT_EQ(w().LocationList->text(), "Main Store");

    // Shown again: the required-by text comes back as typed; an edit keeps the creator.
    db().execute(QStringLiteral("UPDATE Transactions SET TimeAdded = '2020-01-01 08:00:00', "
                                "UserEdited = 2, TimeEdited = '2020-01-01 08:00:00'"));
    // RetBttn is expected to bring back the requisition just saved.
    w().RetBttn->click();
    ASSERT_EQ(w().shownTranNo(), tranNo);
    EXPECT_EQ(w().D1Dt->text(), "Monday, if possible");
    EXPECT_EQ(w().LocationList->text(), "Yard");
    EXPECT_EQ(w().Grid->displayText(1, Supplier), "Corner Shop");
    w().D1Dt->setText(QStringLiteral("Friday"));
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messages().toStdString();
    // The edit keeps TimeAdded, sets UserEdited to the current user (1) and writes a new
    // TimeEdited.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND D1Date = 'Friday' "
                    "AND TimeAdded = '2020-01-01 08:00:00' AND UserEdited = 1 "
                    "AND TimeEdited <> '2020-01-01 08:00:00'",
                    {tranNo}),
              1);
    // The edit updates the existing header rather than adding a second one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 18"), 1);

    w().close();
    // Closing fires TodayTimer once and leaves LedgerRef at 0.
    EXPECT_EQ(m_todayTimer, 1);
    EXPECT_EQ(AppState::instance().LedgerRef, 0);
}

// Supplier cell: needs an item, takes up to 250 characters, and is replaced by the item's
// preferred supplier (or emptied) when an item is chosen. Quantities have no lower limit.
TEST_F(PurchaseRequisitionsTest, GridRulesOfTheSupplierAndQuantityCells)
{
    // The supplier cell is tried first on a row with no item, which is refused with a message
    // instead of an editor.
    open();
    w().Grid->setFocus();
    w().Grid->setCurrentCell(0, Supplier);
    QTest::keyClicks(w().Grid, QStringLiteral("x"));
    EXPECT_FALSE(w().Grid->isEditing());
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text,
              "Select inventory item before entering suggested supplier. If you want to enter a "
              "service, then give 'Service' in Item Code Column.");
    EXPECT_EQ(m_messages.last().title, "Select Inventory Item");
    m_messages.clear();

    ASSERT_TRUE(type(0, 0, QStringLiteral("TST0002")));
    // An unknown code is rejected on commit; the editor stays open with the text, and cancelling
    // restores the previous item.
    EXPECT_FALSE(type(0, 0, QStringLiteral("NOPE"))); // not an item code: refused, kept typed
    EXPECT_TRUE(w().Grid->isEditing());
    w().Grid->cancelEdit();
    EXPECT_EQ(w().Grid->displayText(0, 0), "TST0002");

    // 251 characters are one over the cell's limit, so the commit fails; exactly 250 is accepted.
    EXPECT_FALSE(type(0, Supplier, QString(251, QLatin1Char('s'))));
    EXPECT_TRUE(w().Grid->isEditing());
    w().Grid->cancelEdit();
    ASSERT_TRUE(type(0, Supplier, QString(250, QLatin1Char('s'))));
    EXPECT_EQ(w().Grid->displayText(0, Supplier).size(), 250);
    // Another item on the row: its preferred supplier replaces the typed one, and the
    // quantity starts again at 0.
    ASSERT_TRUE(type(0, 3, QStringLiteral("7")));
    ASSERT_TRUE(type(0, 0, QStringLiteral("TST0001")));
    // Choosing Bolt replaces the typed supplier with its preferred one, and resets both the
    // quantity and the amount to 0.00.
    EXPECT_EQ(w().Grid->displayText(0, Supplier), "Bolt Supplies");
    EXPECT_EQ(w().Grid->displayText(0, 3), "0.00");
    EXPECT_EQ(w().Grid->displayText(0, 6), "0.00");

    const struct {
        const char* quantity;
        bool accepted;
    } quantities[] = {
        {"-2", true}, {"0", true}, {"99999999", true}, {"99999999.01", false}, {"abc", false}};
    for (const auto& q : quantities) {
        SCOPED_TRACE(q.quantity);
        EXPECT_EQ(type(0, 3, QString::fromLatin1(q.quantity)), q.accepted);
        // A refused commit leaves the editor open, so it is cancelled to give the next case a
        // clean cell.
        if (w().Grid->isEditing())
            w().Grid->cancelEdit();
    }
    // The unit is never typed.
    w().Grid->setCurrentCell(0, 4);
    QTest::keyClicks(w().Grid, QStringLiteral("kg"));
    EXPECT_FALSE(w().Grid->isEditing());
    EXPECT_TRUE(m_messages.empty()) << messages().toStdString();
}

// The save's refusals in their order; nothing is written by any of them.
TEST_F(PurchaseRequisitionsTest, SaveRefusalsInTheirOrder)
{
    // The highest requisition number is 7, so the window proposes 8. The 9 belongs to another kind
    // of document and does not count.
    m_db.addDocument(18, QDate(2024, 1, 1), {}, false, true, 1, 7);
    m_db.addDocument(92, QDate(2024, 1, 1), {}, false, true, 1, 9); // an order's number
    open();
    EXPECT_EQ(w().DocNo->text(), "8");
    // Each case fixes the field the previous case failed on, so the checks are reached in order:
    // numeric number, unique number, location, employee.
    const struct {
        const char* docNo;
        const char* location;
        const char* employee;
        const char* message;
    } cases[] = {
        {"", "Nowhere", "Nobody", "Serial number must be a numeric figure."},
        {"7", "Nowhere", "Nobody",
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"9", "Nowhere", "Nobody", "Select a correct location of inventory."},
        {"9", "Yard", "Nobody",
         "Select a correct employee or leave it blank if you do not want to save an employee "
         "reference."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        m_messages.clear();
        w().DocNo->setText(QString::fromLatin1(c.docNo));
        w().LocationList->setText(QString::fromLatin1(c.location));
        w().EmpList->setText(QString::fromLatin1(c.employee));
        w().SaveBttn->click();
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, c.message);
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        // Only the seeded requisition exists after each refusal.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 18"), 1);
        // The save button is enabled again after each refusal.
        EXPECT_TRUE(w().SaveBttn->isEnabled());
    }
    // A number only another kind of document has passes; a requisition without lines is kept.
    m_messages.clear();
    // An empty employee is allowed, and 9 passes because only a non-requisition document uses it.
    w().EmpList->setText(QString());
    w().SaveBttn->click();
    EXPECT_TRUE(m_messages.empty()) << messages().toStdString();
    // A requisition with no lines saves a total of 0, with its words form.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 18 AND DocNo = 9 "
                    "AND tramount = 0 AND WordsAmt = 'zero and 00/100 only.'"),
              1);

    // Browsing is right 50's; Next on a new requisition tells it is the last.
    w().NextBttn->click();
    EXPECT_EQ(m_messages.last().title, "Last Record");
    refuse(50);
    m_messages.clear();
    // With right 50 refused to the clerk, Prev shows only the refusal and the window stays on the
    // new requisition.
    w().PrevBttn->click();
    EXPECT_EQ(m_messages.texts(), QStringList{refusal(50)});
    EXPECT_TRUE(w().AddMode);
}

// Whatever the stock-movement settings, a requisition is kept out of every balance, ledger and
// unit cost: saved, edited or cancelled.
TEST_F(PurchaseRequisitionsTest, NeverChangesABalanceWhateverTheStockSettings)
{
    // The seed document puts 10 of TST0001 into stock; the cost computed from it is the baseline
    // every pass must keep.
    m_db.addDocument(45, QDate(2024, 1, 1), {{QStringLiteral("TST0001"), 10, {}, 50}});
    UpdateWeightedCosts(QDate::currentDate(), CostUpdate::All);
    const double cost =
        db().scalar(
                QStringLiteral("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'TST0001'"))
            .toDouble();
    // The first pass sets all five AppState flags to 0 and the second sets them all to 1; the
    // second pass also saves the edit as cancelled.
    for (const quint8 flag : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(flag));
        AppState::instance().flags = {flag, flag, flag, flag, flag};
        open();
        const qint64 tranNo = saveOne(QStringLiteral("25"));
        // LedgerRef points at the saved requisition before LoadDocument, so the edit below changes
        // that document's line from 25 to 40.
        AppState::instance().LedgerRef = tranNo;
        w().LoadDocument();
        ASSERT_TRUE(type(0, 3, QStringLiteral("40")));
        w().CancelOption->setChecked(flag == 1);
        w().SaveBttn->click();
        ASSERT_TRUE(m_messages.empty()) << messages().toStdString();

        // invledger stays 1 and the line is rewritten as 40, but no line has a non-zero
        // LineCounts.
        EXPECT_EQ(count("SELECT invledger FROM Transactions WHERE TranNo = ?", {tranNo}), 1);
        EXPECT_EQ(
            count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND StockIn = 40", {tranNo}), 1);
        EXPECT_EQ(
            count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND LineCounts <> 0", {tranNo}),
            0);
        // The balance stays at the seeded 10, and the ledger lists only the seed document.
        EXPECT_DOUBLE_EQ(ItemBalance(QStringLiteral("TST0001")).toDouble(), 10.0);
        LedgerChoice choice;
        choice.itemCode = QStringLiteral("TST0001");
        const LedgerResult ledger = loadLedgerRows(choice);
        EXPECT_EQ(ledger.bin.recordCount(), 1);
        EXPECT_DOUBLE_EQ(ledger.closing, 10.0);
        // Recomputing the weighted cost must give the same value as before the requisition
        // existed.
        UpdateWeightedCosts(QDate::currentDate(), CostUpdate::All);
        EXPECT_DOUBLE_EQ(
            db().scalar(QStringLiteral(
                            "SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'TST0001'"))
                .toDouble(),
            cost);
        // The window is dropped so the next pass opens a fresh one under the new flags.
        m_window.reset();
    }
}

// Two requisitions, 12 and 13, are seeded with remarks and required-by texts, plus a document of
// another kind that also carries number 12. The find dialog must list and search only the
// requisitions, and reopen the chosen one in the window.
TEST_F(PurchaseRequisitionsTest, FindListsRequisitionsByThreeCriteriaAndOpensTheChosenOne)
{
    const qint64 twelve = m_db.addDocument(18, QDate(2024, 3, 5), {}, true, true, 1, 12);
    db().execute(
        QStringLiteral("UPDATE Transactions SET \"Desc\" = 'urgent bolts', D1Date = 'Monday' "
                       "WHERE TranNo = ?"),
        {twelve});
    const qint64 thirteen = m_db.addDocument(18, QDate(2024, 3, 4), {}, false, true, 2, 13);
    db().execute(
        QStringLiteral("UPDATE Transactions SET \"Desc\" = 'bolts for the yard', D1Date = '07/03/2024' "
                       "WHERE TranNo = ?"),
        {thirteen});
    // This document shares number 12 but is never listed: the full list holds 2 rows, and the
    // serial search for 12 finds 1.
    m_db.addDocument(20, QDate(2024, 3, 5), {}, false, false, 1, 12); // a gate pass of that number
    open();

    // The date searches show that the search matches the document date, not the required-by text:
    // 4 March finds 13, while 7 March finds nothing even though 13's required-by text is
    // 07/03/2024.
    const struct {
        int criterion;
        const char* value;
        QDate date;
        int listed; // -1: refused with `message`
        const char* message;
    } searches[] = {
        {0, "12", {}, 1, ""},
        {0, "12a", {}, -1, "Give serial no. to find."},
        {1, "", QDate(2024, 3, 4), 1, ""},
        {1, "", QDate(2024, 3, 7), 0, ""},
        {2, "bolts", {}, 2, ""},
        {2, "urgent", {}, 1, ""},
        {2, "yard", {}, 1, ""},
        {2, "o'clock", {}, 0, ""},
        {2, "", {}, -1, "Give remarks to find."},
    };
    QStringList criteria;
    QStringList headings;
    QList<int> widths;
    QString title;
    int all = -1;
    {
        // The scope's handler runs in place of the modal find dialog opened by EditBttn below, and
        // its return value becomes the dialog's result.
        ModalRunner::Scope find([&](QDialog& dialog) {
            auto& d = static_cast<FindDialog&>(dialog);
            title = d.objectName() + QLatin1Char('|') + d.windowTitle() + QLatin1Char('|') +
                    d.Label2->text();
            for (int i = 0; i < d.ColList->count(); ++i)
                criteria << d.ColList->itemText(i);
            for (int c = 0; c < d.TranGrid->columnCount(); ++c) {
                headings << d.TranGrid->column(c).caption;
                widths << d.TranGrid->column(c).width;
            }
            all = d.TranRst->recordCount();
            // The required-by text: a date in the list's form, other text as typed.
            EXPECT_EQ(d.TranGrid->displayText(0, 2), "Monday");
            EXPECT_EQ(d.TranGrid->displayText(1, 2), "07-03-2024");
            EXPECT_EQ(d.TranGrid->displayText(0, 5), "Cancelled");
            EXPECT_EQ(d.TranGrid->displayText(1, 4), "Yard");
            for (const auto& s : searches) {
                SCOPED_TRACE(s.value);
                m_messages.clear();
                d.ColList->setCurrentIndex(s.criterion);
                d.ColList_Click();
                // The date picker is expected to be visible only for the Date criterion.
                EXPECT_EQ(d.TrDate->isVisibleTo(&d), s.criterion == 1);
                d.ValueBox->setText(QString::fromLatin1(s.value));
                if (s.date.isValid())
                    d.TrDate->setDate(s.date);
                // A refused search must leave the list as it was, so its size is taken before the
                // search.
                const int before = d.TranRst->recordCount();
                d.FindBttn_Click();
                if (s.listed < 0) {
                    EXPECT_EQ(m_messages.texts(), QStringList{QString::fromLatin1(s.message)});
                    EXPECT_EQ(m_messages.titles(), QStringList{"Cannot Find"});
                    EXPECT_EQ(d.TranRst->recordCount(), before);
                } else {
                    EXPECT_TRUE(m_messages.empty());
                    EXPECT_EQ(d.TranRst->recordCount(), s.listed);
                }
            }
            // The last accepted search ("o'clock") listed nothing, and the refused empty search
            // kept that list, so the double click has no row to open.
            d.TranGrid_DblClick(); // an empty list opens nothing
            EXPECT_EQ(d.result(), 0);
            d.RefBttn_Click();
            EXPECT_EQ(d.TranGrid->displayText(0, 0), "12");
            // Sorting by date puts 13 (4 March) ahead of 12 (5 March).
            d.TranGrid_HeadClick(1);
            EXPECT_EQ(d.TranGrid->displayText(0, 0), "13");
            d.TranGrid_HeadClick(3); // remarks: no sort
            EXPECT_EQ(d.TranGrid->displayText(0, 0), "13");
            // A clerk refused right 50 lists but does not open.
            refuse(50);
            m_messages.clear();
            d.TranGrid_DblClick();
            EXPECT_EQ(m_messages.texts(), QStringList{refusal(50)});
            EXPECT_FALSE(AppState::instance().LOpen);
            AppState::instance().NOLMUser = 1;
            // With the list sorted by date, the last row is 12, which is the requisition expected
            // in the window afterwards.
            d.TranRst->moveLast();
            d.TranGrid_DblClick();
            return 1;
        });
        w().EditBttn->click();
    }
    EXPECT_EQ(title, "FindPRequisitions|Find Purchase Requisitions|Purchase Requisitions");
    EXPECT_EQ(criteria, (QStringList{"Serial No.", "Date", "Remarks"}));
    EXPECT_EQ(headings, (QStringList{"Serial No.", "        Date", " Required Date", "Remarks",
                                     "Inventory Location", "     Status"}));
    // Widths are compared exactly as the dialog sets them.
    EXPECT_EQ(widths, (QList<int>{885, 1245, 1305, 7110, 2760, 1005}));
    EXPECT_EQ(all, 2);
    EXPECT_EQ(w().shownTranNo(), twelve);
    // LOpen is expected to be false again once the chosen requisition is shown.
    EXPECT_FALSE(AppState::instance().LOpen);
    EXPECT_EQ(w().Desc->text(), "urgent bolts");
    EXPECT_EQ(w().D1Dt->text(), "Monday");
    // Requisition 12 was seeded so that the list shows it as Cancelled, and the window reopens it
    // with the cancel box checked.
    EXPECT_TRUE(w().CancelOption->isChecked());
}

// Print saves first and hands the layout the requisition still on the window: title, header
// fields, lines with their suppliers and no amount, remarks and the three signatures.
TEST_F(PurchaseRequisitionsTest, PrintShowsTheSavedRequisitionOnItsLayout)
{
    open();
    w().TrDate->setDate(QDate(2024, 3, 5));
    w().D1Dt->setText(QStringLiteral("end of March"));
    w().LocationList->setText(QStringLiteral("Yard"));
    w().Desc->setText(QStringLiteral("for the new shed"));
    // 1234.5 × 12.5 = 15,431.25, and adding Nut's 2 × 2 = 4 gives 15,435.25; the printout must
    // show neither amount.
    line(0, QStringLiteral("TST0001"), QStringLiteral("1234.5"));
    line(1, QStringLiteral("TST0002"), QStringLiteral("2"));
    w().CancelOption->setChecked(true);
    PageModel model;
    bool savedFirst = false;
    bool stillShown = false;
    {
        // The preview handler checks, while the preview is open, that the requisition is already
        // saved and still on the window, then copies the pages it shows.
        ModalRunner::Scope preview([&](QDialog&) {
            savedFirst = count("SELECT COUNT(*) FROM Transactions WHERE TranType = 18") == 1;
            stillShown = !w().AddMode && w().DocNo->text() == QLatin1String("1");
            if (const PageModel* shown = ReportRunner::shownPages())
                model = *shown;
            return 0;
        });
        w().PrintBill->click();
    }
    EXPECT_TRUE(m_messages.empty()) << messages().toStdString();
    EXPECT_TRUE(savedFirst);
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(model.caption, "Purchase Requisition");
    const QStringList texts = model.texts();
    for (const char* text :
         {"PURCHASE REQUISITION", "Serial No.", "Date", "Required By Date", "Location",
          "Particulars", "Quantity", "Preferred Supplier", "Remarks :"})
        EXPECT_TRUE(texts.contains(text)) << text;
    EXPECT_EQ(model.textsOf("CoName"), QStringList{"Tarvix Traders"});
    EXPECT_EQ(model.textsOf("DocNo"), QStringList{"1"});
    // The document date is printed as day-month-year with dashes, while D1Date is printed as
    // typed.
    EXPECT_EQ(model.textsOf("TranDate"), QStringList{"05-03-2024"});
    EXPECT_EQ(model.textsOf("D1Date"), QStringList{"end of March"});
    EXPECT_EQ(model.textsOf("LocTxt"), QStringList{"Yard"});
    // CLbl reads CANCELLED because the cancel box was checked before printing.
    EXPECT_EQ(model.textsOf("CLbl"), QStringList{"CANCELLED"});
    EXPECT_EQ(model.textsOf("itemname"), (QStringList{"Bolt", "Nut"}));
    EXPECT_EQ(model.textsOf("quantity"), (QStringList{"1,234.50", "2.00"}));
    EXPECT_EQ(model.textsOf("unit"), (QStringList{"pcs", "box"}));
    // Nut has no preferred supplier, so its supplier field prints empty.
    EXPECT_EQ(model.textsOf("supplier"), (QStringList{"Bolt Supplies", ""}));
    EXPECT_EQ(model.textsOf("RemLbl"), QStringList{"for the new shed"});
    EXPECT_EQ(model.textsOf("PrintByLbl"), QStringList{"Administrator"});
    for (const char* amount : {"12.50", "15,431.25", "15,435.25"})
        EXPECT_FALSE(texts.contains(amount)) << amount;
    EXPECT_TRUE(model.textsOf("WrdsLbl").isEmpty());
    // Each signature caption is expected on page 0.
    for (const char* signature : {"Prepared By", "Verified By", "Approved By"})
        EXPECT_EQ(model.pageOf(signature), 0) << signature;
    // VoucherRst is closed again once printing is done.
    EXPECT_FALSE(AppState::instance().VoucherRst.isOpen());
    // The new requisition starts only after the preview closed.
    EXPECT_TRUE(w().AddMode);
    EXPECT_EQ(w().DocNo->text(), "2");
}

} // namespace
