/*
 * Drives the purchase bill window through the fixture's helpers and checks what it shows, what it
 * refuses and what it writes to the Transactions and StockFlow tables. Each test starts from a
 * freshly opened PurchaseBillsSimple window. header() and line() fill the form, typeCell() types
 * into a grid cell and reports whether the grid accepted it, and m_messages collects the messages
 * the window raised. Stock effects are read back through the ledger and balance queries, so a save
 * is checked end to end. Several tests loop over a table of cases, and each case builds on the
 * window state left by the one before unless it resets it.
 */
#include "purchase_fixture.h"

#include "documents/document_party_lookup.h"
#include "report/report_runner.h"
#include "stock/balance_query.h"
#include "stock/ledger_query.h"
#include "ui/data_combo.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it
#include "ui/formats.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Opens the purchase bill window for every test and adds two readings of the test item's stock, so
// a test can compare what a save did to the ledger with what the balances query returns.
class PurchaseBillsTest : public PurchaseFixture {
protected:
    // Every test starts with the base fixture's setup done and the PurchaseBillsSimple window
    // open.
    void SetUp() override
    {
        PurchaseFixture::SetUp();
        open<PurchaseBillsSimple>();
    }
    // Shortcut to the window's totals panel; it dereferences the returned pointer, so it assumes
    // the window has built its panel.
    TotalsPanel& totals() { return *w().totals(); }

    // The item's stock as the ledger and the balances report it.
    double ledgerClosing()
    {
        LedgerChoice choice;
        choice.itemCode = QStringLiteral("TST0001");
        // Only the ledger's closing figure for TST0001 is compared by the tests.
        return loadLedgerRows(choice).closing;
    }
    double balance()
    {
        BalanceChoice choice;
        choice.from = QDate(2000, 1, 1);
        // The range runs from 2000 up to today so that the bills the tests save fall inside it.
        choice.to = QDate::currentDate();
        Recordset rows = loadBalanceRows(choice);
        // An item the balances query does not list reads as zero stock, the same as an item with
        // no movements.
        return rows.findFirst([](const Recordset& r) { return r.text(QStringLiteral("ItemCode")) == "TST0001"; })
                   ? rows.value(QStringLiteral("ClBal")).toDouble()
                   : 0.0;
    }
};

// Saves the same bill twice, once with the stock-moving setting on and once off; InvPB 0 is the
// value that moves stock, and it is stored on the bill as invledger.
TEST_F(PurchaseBillsTest, ABillIsWrittenWholeAndMovesStockExactlyWhenTheSettingSaysSo)
{
    EXPECT_EQ(w().windowTitle(), "Purchases");
    EXPECT_EQ(w().Label2->text(), "PURCHASES");
    for (int moving : {1, 0}) {
        SCOPED_TRACE(moving);
        // InvPB is set inverted from moving: 0 for the pass that must move stock, 1 for the pass
        // that must not.
        AppState::instance().flags.InvPB = quint8(moving ? 0 : 1);
        header();
        w().D1Dt->setText(QStringLiteral("05-03-2024"));
        w().D2->setText(QStringLiteral("44"));
        w().Terms->setText(QStringLiteral("Cash"));
        w().party()->setValues(QStringLiteral("City Traders"), QStringLiteral("1 Mill Road"), QStringLiteral("555-1"));
        w().LocationList->setText(QStringLiteral("Yard"));
        w().EmpList->setText(QStringLiteral("Ali"));
        // Three TST0001 at the item's rate of 12.5 with a 10 % line discount: gross 37.50,
        // discount 3.75, value 33.75.
        line(0, QStringLiteral("tst0001"), QStringLiteral("3"), QStringLiteral("10"));
        totals().Discount->setText(QStringLiteral("3.75"));
        totals().Carriage->setText(QStringLiteral("5"));
        totals().Received->setText(QStringLiteral("40"));
        // The number is read before saving, because after a save the window moves on to the next
        // number.
        const QString docNo = w().DocNo->text();
        w().SaveBttn->click();
        // Any message means the save was refused; the text of saved() is added to the failure
        // output.
        ASSERT_TRUE(m_messages.empty()) << saved().toStdString();
        const qint64 tranNo = w().LastSavedTranNo;
        // Worked totals: line value 33.75, less the 3.75 extra discount, plus 5 carriage gives
        // tramount 35; received 40 leaves Balance 35 - 40 = -5. D1 is never typed here, so 'INV-7'
        // comes from header(), and location Yard is stored as 2 at both ends.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND TranType = 22 AND DocNo = ? "
                        "AND Nature = 'Cash' AND D1 = 'INV-7' AND D1Date = '05-03-2024' AND D2 = '44' "
                        "AND D2Date = '' AND text1 = 'City Traders' AND text2 = '1 Mill Road' AND text3 = '555-1' "
                        "AND text9 = '' AND Discount = 3.75 AND carriage = 5 AND tramount = 35 AND Received = 40 "
                        "AND Balance = -5 AND WordsAmt = 'thirty-five and 00/100 only.' AND Tax1 = 0 "
                        "AND LocationFrom = 2 AND LocationTo = 2 AND Cancel = 0 AND invledger = ? "
                        "AND EmpID = (SELECT EmpID FROM Employees WHERE EmpName = 'Ali')",
                        {tranNo, docNo, moving ? 0 : 1}),
                  1);
        // The line row is written the same way in both passes, with StockOut left NULL; only the
        // ledger readings below differ between them.
        EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND Serial = 1 AND ItemCode = 'TST0001' "
                        "AND StockIn = 3 AND StockOut IS NULL AND Rate = 12.5 AND GrossAmt = 37.5 AND DiscRate = 10 "
                        "AND DiscAmt = 3.75 AND ItemValue = 33.75 AND LocationID = 2 AND Packs = 1 AND PackPcs = 1",
                        {tranNo}),
                  1);
        // With the setting off, the line's StockFlow row exists yet must not reach the ledger or
        // the balances.
        EXPECT_DOUBLE_EQ(ledgerClosing(), moving ? 3.0 : 0.0);
        EXPECT_DOUBLE_EQ(balance(), moving ? 3.0 : 0.0);
        // Removing the bill must be enough for the next pass to start again from zero stock.
        db().execute(QStringLiteral("DELETE FROM Transactions WHERE TranNo = ?"), {tranNo});
    }
}

// Walks typed quantities and totals-panel amounts through every figure the panel shows, then saves
// and reopens each bill to check the stored and reshown amounts.
TEST_F(PurchaseBillsTest, TheTotalsChainFromLinesToBalance)
{
    struct Case {
        const char* name;
        const char* quantity;
        const char* discRate;
        const char* discount;
        const char* carriage;
        const char* received;
        const char* grTot;
        const char* disc;
        const char* tExc;
        const char* gTotal;
        const char* netTotal;
        const char* balance;
        // tramount and storedBalance are the signed stored figures; the text fields above are the
        // shown ones, where a negative reads in parentheses after a blank.
        double tramount;
        double storedBalance;
    } cases[] = {
        {"rate discount", "3", "10", "0", "0", "0", "37.50", "3.75", "33.75", "33.75", "33.75", "33.75", 33.75, 33.75},
        {"carriage added", "3", "10", "0", "5", "0", "37.50", "3.75", "33.75", "33.75", "38.75", "38.75", 38.75, 38.75},
        {"paid over the total", "12", "", "10", "5", "200", "150.00", "0.00", "150.00", "140.00", "145.00",
         " (55.00)", 145, -55},
        {"additional discount above the total", "1", "", "25", "0", "0", "12.50", "0.00", "12.50", " (12.50)",
         " (12.50)", " (12.50)", -12.5, -12.5},
        {"negative carriage", "2", "", "0", "-5", "0", "25.00", "0.00", "25.00", "25.00", "20.00", "20.00", 20, 20},
        {"negative quantity", "-2", "10", "0", "0", "0", " (25.00)", " (2.50)", " (22.50)", " (22.50)", " (22.50)",
         " (22.50)", -22.5, -22.5},
    };
    // In "paid over the total", 12 x 12.50 = 150.00 gross, less 10 discount is 140.00, plus 5
    // carriage is 145.00, and 145 - 200 received gives a balance of -55, shown " (55.00)".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        header();
        line(0, QStringLiteral("TST0001"), QString::fromLatin1(c.quantity), QString::fromLatin1(c.discRate));
        totals().Discount->setText(QString::fromLatin1(c.discount));
        totals().Carriage->setText(QString::fromLatin1(c.carriage));
        totals().Received->setText(QString::fromLatin1(c.received));
        EXPECT_EQ(totals().GrTot->text(), c.grTot);
        EXPECT_EQ(totals().Disc->text(), c.disc);
        EXPECT_EQ(totals().TExc->text(), c.tExc);
        EXPECT_EQ(totals().GTotal->text(), c.gTotal);
        EXPECT_EQ(totals().NetTotal->text(), c.netTotal);
        EXPECT_EQ(totals().Balance->text(), c.balance);
        // The words line carries "Dollars " in front, while the first test finds the stored
        // WordsAmt without it.
        EXPECT_EQ(w().AmtWords->text(), "Dollars " + DocumentForm::AmountInWords(c.tramount) + " only.");
        w().SaveBttn->click();
        ASSERT_TRUE(m_messages.empty()) << saved().toStdString();
        // typeof checks that even whole amounts such as 145 and 20 are stored as SQLite reals, not
        // integers.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND tramount = ? AND Balance = ? "
                        "AND typeof(tramount) = 'real' AND typeof(Balance) = 'real'",
                        {w().LastSavedTranNo, c.tramount, c.storedBalance}),
                  1);
        // Shown again, the typed amounts read as the window keeps them.
        w().RetBttn->click();
        EXPECT_EQ(totals().Balance->text(), c.balance);
        // Carriage is reshown in the two-decimal format with parentheses, so a typed -5 comes back
        // as " (5.00)".
        EXPECT_EQ(totals().Carriage->text(), formatNumber(leadingNumber(QString::fromLatin1(c.carriage)),
                                                          QStringLiteral("#0.00; (#0.00)")));
        // A new bill is started so the next case begins from an empty window.
        w().AddBttn->click();
    }
}

// Rates can carry more decimals than they show; the line amount must be computed from the
// two-decimal figures on screen.
TEST_F(PurchaseBillsTest, QuantityAndRateEnterWithTheTwoDecimalsTheyShow)
{
    // 12.346 shows as 12.35, so three units must give 37.05, not the 37.04 that 3 x 12.346 =
    // 37.038 would round to.
    db().execute(QStringLiteral("UPDATE StockLevel3 SET PurchasePrice = 12.346 WHERE ItemCode = 'TST0002'"));
    // The item list held in AppState is loaded again after the update so the new line sees the
    // changed price.
    AppState::instance().InvListRst.load();
    line(0, QStringLiteral("TST0002"), QStringLiteral("3"));
    // Column 5 is the rate and column 6 the gross amount; column 9, checked below, is the line's
    // value after discount.
    EXPECT_EQ(w().Grid->displayText(0, 5), "12.35");
    EXPECT_EQ(w().Grid->displayText(0, 6), "37.05");
    EXPECT_EQ(totals().GrTot->text(), "37.05");

    // Negatives keep their sign; each case would round otherwise from the raw operands.
    struct Case {
        const char* quantity;
        const char* rate;  // empty: the rate stays
        const char* amount;
        const char* total;
    } cases[] = {
        {"-3", "", "(37.05)", " (37.05)"},     // not -37.04
        {"1.005", "3", "3.03", "3.03"},        // 1.01 x 3, not 3.02
        {"2", "-0.125", "(0.26)", " (0.26)"},  // -0.13 x 2, not -0.25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        // Each quantity replaces the previous case's, and the rate carried from earlier cases
        // applies unless the case types a new one.
        ASSERT_TRUE(typeCell(0, 3, QString::fromLatin1(c.quantity)));
        if (*c.rate) {
            ASSERT_TRUE(typeCell(0, 5, QString::fromLatin1(c.rate)));
        }
        EXPECT_EQ(w().Grid->displayText(0, 6), c.amount);
        EXPECT_EQ(w().Grid->displayText(0, 9), c.amount);
        EXPECT_EQ(totals().GrTot->text(), c.total);
    }
}

// Checks which grid cells may be typed into, when a discount amount is refused, and how accepted
// values settle into the lines and the totals.
TEST_F(PurchaseBillsTest, TheGridsDiscountRules)
{
    // Without an item nothing but the code may be edited.
    struct Refusal {
        int col;
        const char* text;
        const char* title;
    } refusals[] = {
        {2, "Select inventory item before entering description. If you want to enter a service, then give 'Service' "
            "in Item Code Column.",
         "Select Inventory Item"},
        {3, "Select inventory item before entering quantity. If you want to enter a service, then give 'Service' in "
            "Item Code Column.",
         "Select Inventory Item"},
        {5, "Select inventory item before entering rate. If you want to enter a service, then give 'Service' in Item "
            "Code Column.",
         "Select Inventory Item"},
        {7, "Select inventory item before entering discount rate. If you want to enter a service, then give "
            "'Service' in Item Code Column.",
         "Select Inventory Item"},
        {8, "Select inventory item before entering discount amount. If you want to enter a service, then give "
            "'Service' in Item Code Column.",
         "Select Inventory Item"},
    };
    // Row 1 has no item yet, so each column other than the item code refuses the typing with its
    // own message.
    for (const Refusal& r : refusals) {
        m_messages.clear();
        EXPECT_FALSE(typeCell(1, r.col, QStringLiteral("1")));
        ASSERT_EQ(m_messages.count(), 1) << r.col;
        EXPECT_EQ(m_messages.last().text, r.text);
        EXPECT_EQ(m_messages.last().title, r.title);
    }

    line(0, QStringLiteral("TST0001"), QStringLiteral("3"), QStringLiteral("10"));
    m_messages.clear();
    EXPECT_FALSE(typeCell(0, 8, QStringLiteral("1")));
    EXPECT_EQ(m_messages.last().title, "Discount Error");
    EXPECT_EQ(m_messages.last().text,
              "You cannot enter discount amount, if you have already given discount rate in percent. If you want to "
              "give discount amount manually then clear discount rate.");

    // The refused amount leaves the rate's 3.75 discount and 33.75 value in place.
    EXPECT_EQ(w().Grid->displayText(0, 8), "3.75");
    EXPECT_EQ(w().Grid->displayText(0, 9), "33.75");

    line(1, QStringLiteral("TST0001"), QStringLiteral("3"));
    struct Value {
        int row;
        int col;
        const char* text;
        bool accepted;
    } values[] = {{1, 8, "37.51", false},      {1, 8, "abc", false},    {1, 8, "37.5", true},
                  {1, 8, "5", true},           {1, 7, "100.5", false},  {1, 3, "99999999.01", false},
                  {1, 3, "99999999", true},    {1, 3, "3", true},       {1, 5, "abc", false},
                  {0, 7, "100", true}};
    for (const Value& v : values) {
        SCOPED_TRACE(v.text);
        EXPECT_EQ(typeCell(v.row, v.col, QString::fromLatin1(v.text)), v.accepted);
        // A refused value can leave the editor open; cancelling it keeps the next case from typing
        // into a stale edit.
        if (w().Grid->isEditing())
            w().Grid->cancelEdit();
    }
    // The typed discount stands on its line; 100 % takes the whole gross amount.
    EXPECT_EQ(w().Grid->displayText(1, 6), "37.50");
    EXPECT_EQ(w().Grid->displayText(1, 8), "5.00");
    EXPECT_EQ(w().Grid->displayText(1, 9), "32.50");
    EXPECT_EQ(w().Grid->displayText(0, 9), "0.00");
    // TInc equals the two line values added: 32.50 + 0.00.
    EXPECT_EQ(w().TInc->text(), "32.50");
    // Gross stays 37.50 + 37.50 = 75.00, and the discounts add up to 37.50 + 5.00 = 42.50.
    EXPECT_EQ(totals().GrTot->text(), "75.00");
    EXPECT_EQ(totals().Disc->text(), "42.50");
}

// Each case clears the fault the case before was refused for, so the messages show the order in
// which saving checks the bill and that it stops at the first fault.
TEST_F(PurchaseBillsTest, SaveRefusalsInTheirOrder)
{
    // A type 21 row with number 7 is enough to make 7 a duplicate serial number for this window.
    db().execute(QStringLiteral("INSERT INTO Transactions (TranType, DocNo) VALUES (21, 7)"));
    struct Case {
        const char* docNo;
        const char* invoice;
        const char* location;
        const char* employee;
        const char* message;
    } cases[] = {
        {"7", "", "Nowhere", "Nobody", "This Serial No. already exists. Saving this would create duplicate values."},
        {"", "", "Nowhere", "Nobody", "Serial number must be a numeric figure."},
        {"8", "", "Nowhere", "Nobody", "Select correct vendor invoice number."},
        {"8", " ", "Nowhere", "Nobody", "Select a correct location of inventory."},
        {"8", " ", "Yard", "Nobody",
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
    };
    for (const Case& c : cases) {
        m_messages.clear();
        w().DocNo->setText(QString::fromLatin1(c.docNo));
        w().D1->setText(QString::fromLatin1(c.invoice));
        w().LocationList->setText(QString::fromLatin1(c.location));
        w().EmpList->setText(QString::fromLatin1(c.employee));
        w().SaveBttn->click();
        ASSERT_EQ(m_messages.count(), 1) << c.message;
        EXPECT_EQ(m_messages.last().text, c.message);
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        // No refused save may leave a type 22 row behind.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 22"), 0);
    }
    // A vendor invoice number of one blank and no vendor name pass.
    w().EmpList->setText(QString());
    // The last case's message is not cleared, so a count still at one means this save raised no
    // new message.
    w().SaveBttn->click();
    EXPECT_TRUE(m_messages.count() == 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 22 AND D1 = ' ' AND text1 = ''"), 1);
}

// Saves a two-line bill, reopens it, moves it to Yard with InvPB set to 1 and checks what the
// second save rewrites and what it keeps.
TEST_F(PurchaseBillsTest, AnEditMovesEveryLineToTheNewLocationAndKeepsTheCreator)
{
    header();
    line(0, QStringLiteral("TST0001"), QStringLiteral("3"));
    line(1, QStringLiteral("TST0002"), QStringLiteral("1"));
    w().SaveBttn->click();
    const qint64 tranNo = w().LastSavedTranNo;
    // Fixed creator fields are written so the edit can be checked for keeping them.
    db().execute(QStringLiteral("UPDATE Transactions SET UserAdded = 1, TimeAdded = '2020-01-01 10:00:00' "
                                "WHERE TranNo = ?"),
                 {tranNo});
    // Going back to the saved bill leaves add mode, so the next save edits the same TranNo.
    w().RetBttn->click();
    ASSERT_FALSE(w().AddMode);
    EXPECT_EQ(w().D1->text(), "INV-7");
    w().LocationList->setText(QStringLiteral("Yard"));
    AppState::instance().flags.InvPB = 1;
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << saved().toStdString();
    // Both lines take the header's new location, 2, although neither line was edited.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND LocationID = 2", {tranNo}), 2);
    // invledger follows the InvPB value set just before saving, and TimeEdited is set apart from
    // the kept TimeAdded.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND LocationTo = 2 AND invledger = 1 "
                    "AND TimeAdded = '2020-01-01 10:00:00' AND TimeEdited <> TimeAdded",
                    {tranNo}),
              1);
}

// Only an uncancelled type 92 document with the typed number supplies the order date; a cancelled
// one, a type 93 one and a non-numeric entry leave the date box as it was.
TEST_F(PurchaseBillsTest, LeavingTheOrderNumberFillsTheOrdersDate)
{
    const qint64 order = m_db.addDocument(92, QDate(2024, 3, 5), {}, false, true, 1, 44);
    m_db.addDocument(92, QDate(2024, 4, 9), {}, true, true, 1, 45);  // cancelled
    m_db.addDocument(93, QDate(2024, 6, 1), {}, false, true, 1, 46); // a sale order
    Q_UNUSED(order);
    struct Case {
        const char* typed;
        const char* date;
    } cases[] = {{"45", "kept"}, {"46", "kept"}, {"4x", "kept"}, {"44", "05-03-2024"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The date box is primed with a marker so an untouched box can be told from a filled one.
        w().D2Dt->setText(QStringLiteral("kept"));
        // Focus must enter the order box and then leave it; the date is checked only after the
        // leave.
        w().D2->setFocus();
        w().D2->setText(QString::fromLatin1(c.typed));
        w().Desc->setFocus();
        EXPECT_EQ(w().D2Dt->text(), c.date);
        EXPECT_EQ(w().D2->text(), c.typed);
    }
}

// Guards against the look-up running more than once for a single leave of the order box.
TEST_F(PurchaseBillsTest, OneFocusOutLooksTheOrderUpOnce)
{
    m_db.addDocument(92, QDate(2024, 3, 5), {}, false, true, 1, 44);
    // Each look-up fills the date box; emptying it after each fill counts the fills.
    int fills = 0;
    // Emptying the box inside the handler fires textChanged again with empty text, which the early
    // return skips so it is not counted.
    QObject::connect(w().D2Dt, &QLineEdit::textChanged, w().D2Dt, [&fills, this](const QString& text) {
        if (text.isEmpty())
            return;
        ++fills;
        w().D2Dt->clear();
    });
    w().D2->setFocus();
    w().D2->setText(QStringLiteral("44"));
    w().Desc->setFocus();
    EXPECT_EQ(fills, 1);
}

// Types keys into the amount boxes and checks what each box keeps while typed, what it shows once
// left, and which entries raise a message.
TEST_F(PurchaseBillsTest, CarriageAndTheAmountBoxesTakeOnlyAmounts)
{
    // Discount drops the minus sign, letters and a second point as keys arrive, Received stops at
    // seven digits, and Carriage keeps a minus but turns an entry that is not a number into 0.00
    // on leaving, with a message; a lone point in Received turns into 0.00 without one.
    struct Case {
        QLineEdit* box;
        const char* keys;
        const char* typed;
        const char* left;  // after the box is left
        const char* message;
    } cases[] = {
        {totals().Carriage, "-", "-", "0.00", "Carriage must be a numeric figure."},
        {totals().Carriage, "5-5", "5-5", "0.00", "Carriage must be a numeric figure."},
        {totals().Carriage, "-12.5", "-12.5", " (12.50)", ""},
        {totals().Discount, "-1a2.5.", "12.5", "12.50", ""},
        {totals().Received, ".", ".", "0.00", ""},
        {totals().Received, "9999999123", "9999999", "9999999.00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        m_messages.clear();
        c.box->setFocus();
        // Selecting all and pressing Backspace empties the box through the keyboard, as a user
        // would.
        c.box->selectAll();
        QTest::keyClick(c.box, Qt::Key_Backspace);
        QTest::keyClicks(c.box, QString::fromLatin1(c.keys));
        EXPECT_EQ(c.box->text(), c.typed);
        w().Desc->setFocus();
        EXPECT_EQ(c.box->text(), c.left);
        if (*c.message) {
            ASSERT_EQ(m_messages.count(), 1);
            EXPECT_EQ(m_messages.last().text, c.message);
            EXPECT_EQ(m_messages.last().title, "Numeric Carriage");
        } else {
            EXPECT_TRUE(m_messages.empty()) << saved().toStdString();
        }
    }
    // Entering the carriage shows it plainly, ready to type over.
    totals().Carriage->setFocus();
    // The -12.50 left by the last carriage case is shown without the parentheses format once the
    // box is entered.
    EXPECT_EQ(totals().Carriage->text(), "-12.50");
    // A box that is not being typed in reads 0.00 as soon as the totals are recomputed.
    totals().Discount->setText(QString());
    EXPECT_EQ(totals().Discount->text(), "0.00");
}

// A stored carriage that is not a number must stop the load before any field is changed.
TEST_F(PurchaseBillsTest, AStoredAmountTheBoxCannotTakeLeavesTheWindowAsItWas)
{
    header();
    line(0, QStringLiteral("TST0001"), QStringLiteral("3"));
    w().SaveBttn->click();
    const qint64 tranNo = w().LastSavedTranNo;
    // Carriage is overwritten with text that is not a number.
    db().execute(QStringLiteral("UPDATE Transactions SET carriage = 'a lot' WHERE TranNo = ?"), {tranNo});
    w().D1->setText(QStringLiteral("typed"));
    // LedgerRef and LOpen ask LoadDocument to show this bill; the refusal must set LOpen back to
    // false.
    AppState::instance().LedgerRef = tranNo;
    AppState::instance().LOpen = true;
    w().LoadDocument();
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text,
              "This document cannot be shown: \"a lot\" is not a value of Carriage and Freight.");
    EXPECT_TRUE(w().AddMode);
    // The typed invoice text survives, so the window kept the state it had before the load.
    EXPECT_EQ(w().D1->text(), "typed");
    EXPECT_FALSE(AppState::instance().LOpen);
}

// Ctrl+S from the grid must save exactly one bill and leave the window on a new one numbered 2.
TEST_F(PurchaseBillsTest, CtrlSInTheGridSavesOnce)
{
    header();
    line(0, QStringLiteral("TST0001"), QStringLiteral("3"));
    w().Grid->setFocus();
    QTest::keyClick(w().Grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 22"), 1);
    EXPECT_TRUE(w().AddMode);
    EXPECT_EQ(w().DocNo->text(), "2");
}

// Prints a cancelled bill through a captured preview, checks the fields handed to the report, then
// checks that printing saved the bill and started a new one.
TEST_F(PurchaseBillsTest, PrintHandsTheSavedBillToThePurchaseInvoice)
{
    header();
    w().D1Dt->setText(QStringLiteral("05-03-2024"));
    w().D2->setText(QStringLiteral("44"));
    w().D2Dt->setText(QStringLiteral("01-03-2024"));
    w().Terms->setText(QStringLiteral("Cash"));
    w().TrDate->setDate(QDate(2024, 3, 6));
    line(0, QStringLiteral("TST0001"), QStringLiteral("12"));
    totals().Discount->setText(QStringLiteral("10"));
    totals().Carriage->setText(QStringLiteral("5"));
    totals().Received->setText(QStringLiteral("1200"));
    w().CancelOption->setChecked(true);
    PageModel model;
    {
        // The scope answers the preview dialog instead of showing it, copying the pages the report
        // produced; it ends with the block, so later dialogs are not caught.
        ModalRunner::Scope preview([&](QDialog&) {
            if (ReportRunner::shownPages())
                model = *ReportRunner::shownPages();
            return 0;
        });
        w().PrintBill->click();
    }
    ASSERT_TRUE(m_messages.empty()) << saved().toStdString();
    EXPECT_EQ(model.caption, "Purchase Bill");
    EXPECT_EQ(model.textsOf("VLabel"), QStringList{"PURCHASE INVOICE"});
    EXPECT_EQ(model.textsOf("CoName"), QStringList{"Tarvix Traders"});
    EXPECT_EQ(model.textsOf("DocNo"), QStringList{"1"});
    EXPECT_EQ(model.textsOf("TranDate"), QStringList{"06-03-2024"});
    EXPECT_EQ(model.textsOf("PartyName"), QStringList{"City Traders"});
    EXPECT_EQ(model.textsOf("Nature"), QStringList{"Cash"});
    EXPECT_EQ(model.textsOf("D1Txt"), QStringList{"INV-7"});
    EXPECT_EQ(model.textsOf("D1DtTxt"), QStringList{"05-03-2024"});
    EXPECT_EQ(model.textsOf("D2Txt"), QStringList{"44"});
    EXPECT_EQ(model.textsOf("D2DtTxt"), QStringList{"01-03-2024"});
    EXPECT_EQ(model.textsOf("CLbl"), QStringList{"CANCELLED"});
    // 12 x 12.50 = 150.00 gross, less 10 discount is 140.00, plus 5 carriage is 145.00; paid
    // 1,200.00 gives 145 - 1200 = -1,055.00, shown in parentheses.
    const char* const amounts[][2] = {{"T1", "10.00"}, {"T2", "140.00"}, {"T3", "5.00"},
                                      {"T4", "145.00"}, {"T5", "1,200.00"}, {"T6", " (1,055.00)"}};
    for (const auto& [control, text] : amounts)
        EXPECT_EQ(model.textsOf(QString::fromLatin1(control)), QStringList{QString::fromLatin1(text)}) << control;
    EXPECT_EQ(model.textsOf("TLbl5"), QStringList{"Amount Paid  $"});
    EXPECT_EQ(model.textsOf("WrdsLbl"), QStringList{"Dollars one hundred forty-five and 00/100 only."});
    // 150.00, the gross, must appear on the pages, though it is not looked up by any control name
    // here.
    EXPECT_TRUE(model.texts().contains("150.00"));
    // Printed, the window starts a new bill.
    EXPECT_TRUE(w().AddMode);
    // The printed bill took number 1, so the new one is 2 and its paid amount is reset.
    EXPECT_EQ(w().DocNo->text(), "2");
    EXPECT_EQ(totals().Received->text(), "0.00");
}

} // namespace
