/*
 * Tests for the inwards gate passes window (type 20 transactions) and its conversions. The
 * conversion from purchase order (type 92) to gate pass and from gate pass to purchase bill (type
 * 22) are both covered. The fixture resets the shared AppState, adds two test items and a "Yard"
 * location to a temporary database, registers the purchasing windows, and opens a gate pass
 * window. Tests type lines into the grid, save, print, find or convert, then check the stored
 * rows, the stock balance and the messages. A conversion runs after a delay through a
 * ConversionRunner child; its runNow performs the step at once, and until the step runs the window
 * stays busy and takes no input.
 */
#include "data/database.h"
#include "data/stock_rules.h"
#include "documents/document_conversion.h"
#include "documents/document_party_lookup.h"
#include "documents/find_dialog.h"
#include "purchasing/gate_passes_in.h"
#include "purchasing/purchase_orders.h"
#include "purchasing/purchasing_windows.h"
#include "report/page_model.h"
#include "report/report_runner.h"
#include "stock/ledger_query.h"
#include "support/item_list_place.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_list.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it
#include "ui/lookup_list.h"
#include "ui/modal_runner.h"
#include "ui/one_shot_timer.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The refusal the Find dialog gives when a vendor search has no value.
const char* const FindRefusal = "Give vendor name to find.";

class GatePassesInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // AppState is a singleton shared by all tests, so it is reset before each one and again in
        // TearDown. Otherwise flags such as InvIGP set by one test would carry into the next.
        AppState& s = AppState::instance();
        s.reset();
        s.NOLMUser = 1;
        s.SLocation = 1;
        s.CurrencyName = QStringLiteral("Dollars");
        // TST0001 gets purchase price 12.5, so a line of 3 comes to 37.5 in the checks below.
        m_db.addItem(QStringLiteral("TST0001"));
        db().execute(QStringLiteral(
            "UPDATE StockLevel3 SET ItemName = 'Bolt', Unit = 'pcs', PurchasePrice = 12.5 "
            "WHERE ItemCode = 'TST0001'"));
        // An item whose sub-category is gone: typed it is taken, the list never offers it.
        db().execute(QStringLiteral(
            "INSERT INTO StockLevel3 (ItemCode, ItemName, BrandID, PackPcs, Status, CatID, "
            "SubCatID, PurchasePrice) VALUES ('TST0009', 'Nut', 1, 1, 0, 'X', 'GONE', 2)"));
        // Yard is location 3, the LocationTo and LocationID expected when it is chosen.
        db().execute(QStringLiteral(
            "INSERT INTO StockLocation (LocationID, LocationName) VALUES (3, 'Yard')"));
        // Loads the item list after both test items have been written to the database.
        s.InvListRst.load();
        WindowRegistry::instance().reset();
        // Registers the purchasing windows by name, so a conversion can open the gate pass window
        // and the test can look it up.
        registerPurchasingWindows(WindowRegistry::instance());
        m_window = std::make_unique<GatePassesIn>();
        m_window->show();
        // Makes the window active so that key clicks and focus changes reach its widgets.
        QApplication::setActiveWindow(m_window.get());
    }
    void TearDown() override
    {
        m_window.reset();
        WindowRegistry::instance().closeAll();
        WindowRegistry::instance().reset();
        AppState::instance().reset();
    }
    Database& db() { return m_db.db(); }
    GatePassesIn& w() { return *m_window; }
    // Returns true only if typing opened an editor and the cell then accepted the commit. A
    // refused code gives false.
    bool typeCell(DocumentForm& form, int row, int col, const QString& text)
    {
        form.Grid->setFocus();
        form.Grid->setCurrentCell(row, col);
        QTest::keyClicks(form.Grid, text);
        return form.Grid->isEditing() && form.Grid->commitEdit();
    }
    void passLine(int row, const QString& quantity, const QString& code = QStringLiteral("TST0001"))
    {
        ASSERT_TRUE(typeCell(w(), row, LineColumn::ItemCode, code));
        ASSERT_TRUE(typeCell(w(), row, LineColumn::Quantity, quantity));
    }
    int count(const QString& sql, const QVariantList& params = {})
    {
        return db().scalar(sql, params).toInt();
    }
    // Inserts a purchase order header with the given serial, stored date and cancel flag, and
    // returns its TranNo.
    qint64 order(int docNo, const QString& date, int cancel = 0)
    {
        db().execute(QStringLiteral("INSERT INTO Transactions (TranType, DocNo, TranDate, Cancel, "
                                    "invledger) VALUES (92, ?, ?, ?, 1)"),
                     {docNo, date, cancel});
        return db().lastInsertId();
    }
    // Finds the runner the Convert button creates as a child of the window. Before any conversion
    // it is null.
    ConversionRunner* runner() { return w().findChild<ConversionRunner*>(); }
    // A saved pass of Acme with one line of 3; the window goes on to a new pass.
    qint64 savedPass()
    {
        w().PartyNameTxt->setText(QStringLiteral("Acme"));
        passLine(0, QStringLiteral("3"));
        w().SaveBttn->click();
        EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
        return w().LastSavedTranNo;
    }
    // TST0001's balance as ItemBalance reports it, used as a before-and-after difference.
    double balance() { return ItemBalance(QStringLiteral("TST0001")).toDouble(); }

    TempDatabase m_db;
    MessageDouble m_messages;
    std::unique_ptr<GatePassesIn> m_window;
};

TEST_F(GatePassesInTest, WritesThePassWithItsColumnsAndMovesStockAsInvIGPSays)
{
    EXPECT_EQ(w().windowTitle(), "Inwards Gate Passes");
    EXPECT_EQ(w().Label2->text(), "INWARDS GATE PASSES");
    EXPECT_TRUE(w().ConvLbl->isHidden());
    EXPECT_TRUE(w().Terms->isHidden());
    // The total and its words are written, never shown.
    QStringList shownCaptions;
    for (const QLabel* label : w().findChildren<QLabel*>()) {
        if (label->isVisibleTo(&w()))
            shownCaptions << label->text();
    }
    EXPECT_FALSE(shownCaptions.contains("Amount in Words:"));
    for (QWidget* shown : std::initializer_list<QWidget*>{w().TLbl, w().TInc, w().AmtWords})
        EXPECT_FALSE(shown->isVisibleTo(&w())) << shown->objectName().toStdString();
    // The total box keeps the object name TExc.
    EXPECT_EQ(w().TInc->objectName(), "TExc");
    EXPECT_TRUE(w().EmpList->isHidden());
    EXPECT_FALSE(w().SupplyTime->text().isEmpty());
    EXPECT_EQ(w().ConvertBttn4->text(), "Convert Purchase");

    // The InvIGP flag decides whether a pass moves stock. At 0 the balance grows by the 3
    // received; at 1 it stays. The flag is also stored in invledger. Each save goes on to a new
    // pass, so the loop saves two passes, and the invledger condition picks out each one.
    for (const quint8 flag : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(flag));
        AppState::instance().flags.InvIGP = flag;
        const double before = balance();
        w().PartyNameTxt->setText(QStringLiteral("Acme"));
        w().D1->setText(QStringLiteral("DC-56"));
        w().D1Dt->setText(QStringLiteral("01-03-2024"));
        w().SupplyTime->setText(QStringLiteral("10:15:00"));
        w().Vehicle->setText(QStringLiteral("Truck"));
        w().Driver->setText(QStringLiteral("Ali"));
        w().LocationList->setText(QStringLiteral("Yard"));
        passLine(0, QStringLiteral("3"));
        ASSERT_TRUE(typeCell(w(), 0, LineColumn::Packing, QStringLiteral("2 boxes")));
        // The total is 3 × 12.5, taken from the item's purchase price.
        EXPECT_EQ(w().TInc->text(), "37.50");
        w().SaveBttn->click();
        ASSERT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 20 AND EmpID = 0 "
                        "AND D1 = 'DC-56' AND D1Date = '01-03-2024' AND text1 = 'Acme' "
                        "AND text6 = '10:15:00' AND text7 = 'Truck' AND text8 = 'Ali' "
                        "AND text9 = '' AND Nature = '' AND tramount = 37.5 AND LocationTo = 3 "
                        "AND invledger = ?",
                        {int(flag)}),
                  1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow f JOIN Transactions t USING (TranNo) "
                        "WHERE t.TranType = 20 AND t.invledger = ? AND f.StockIn = 3 "
                        "AND f.Rate = 12.5 AND f.GrossAmt = 37.5 AND f.Packing = '2 boxes' "
                        "AND f.LocationID = 3 AND f.Serial = 1",
                        {int(flag)}),
                  1);
        EXPECT_DOUBLE_EQ(balance() - before, flag ? 0.0 : 3.0);
    }
}

TEST_F(GatePassesInTest, GridShowsQuantitiesAndOffersOnlyCategorisedItems)
{
    // The list opens under the code cell on every row.
    for (const int row : {0, 9}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(itemListOpensUnderRow(w(), row, QStringLiteral("TST")));
        w().Grid->cancelEdit();
    }

    const QList<int> shown = {LineColumn::ItemCode, LineColumn::Description, LineColumn::Quantity,
                              LineColumn::Unit, LineColumn::Packing};
    for (int col = 0; col < LineColumn::Count; ++col)
        EXPECT_EQ(w().Grid->isColumnHidden(col), !shown.contains(col)) << col;
    // Typed in full, the uncategorised item is taken; the list never offers it.
    ASSERT_TRUE(typeCell(w(), 0, LineColumn::ItemCode, QStringLiteral("TST0009")));
    w().Grid->setCurrentCell(1, LineColumn::ItemCode);
    QTest::keyClicks(w().Grid, QStringLiteral("TST"));
    const Recordset& rows = w().ItemCodeList->source();
    QStringList offered;
    for (int pos = 0; pos < rows.recordCount(); ++pos)
        offered << rows.valueAt(pos, rows.fieldIndex(QStringLiteral("ItemCode"))).toString();
    EXPECT_EQ(offered, QStringList{"TST0001"});
}

TEST_F(GatePassesInTest, SaveRefusalsInTheirOrder)
{
    // savedPass leaves serial 1 taken, the duplicate the second case runs into.
    savedPass();
    w().NewDocument();
    struct Case {
        const char* docNo;
        const char* vendor;
        const char* location;
        const char* message;
    };
    // Each case clears the fault of the case before it, so the checks are met in the order they
    // run. Vendor is checked before location.
    const Case cases[] = {
        {"", "", "nowhere", "Serial number must be a numeric figure."},
        {"1", "", "nowhere",
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"2", "", "nowhere", "Select a correct vendor."},
        {"2", "Acme", "nowhere", "Select a correct location of inventory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_messages.clear();
        w().DocNo->setText(QString::fromLatin1(c.docNo));
        w().PartyNameTxt->setText(QString::fromLatin1(c.vendor));
        w().LocationList->setText(QString::fromLatin1(c.location));
        w().SaveBttn->click();
        EXPECT_EQ(m_messages.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 20"), 1);
    }
}

TEST_F(GatePassesInTest, OrderNumberLooksUpTheOpenOrdersDate)
{
    // Order 45 is open and order 46 is cancelled. The stored dates are year first; the box shows
    // them day first.
    order(45, QStringLiteral("2024-03-05"));
    order(46, QStringLiteral("2024-03-06"), 1);
    struct Case {
        const char* typed;
        const char* dated;
    };
    // Only the open order 45 fills the date when the order number box loses focus. The cancelled
    // 46, the missing 47 and the non-numeric "4x" leave the date as it was.
    for (const Case c :
         {Case{"46", "kept"}, Case{"47", "kept"}, Case{"4x", "kept"}, Case{"45", "05-03-2024"}}) {
        SCOPED_TRACE(c.typed);
        w().D2Dt->setText(QStringLiteral("kept"));
        w().D2->setFocus();
        w().D2->setText(QString::fromLatin1(c.typed));
        w().Desc->setFocus();
        EXPECT_EQ(w().D2Dt->text(), c.dated);
    }
}

TEST_F(GatePassesInTest, AnEditKeepsTheMarkAndTheTermsAConversionGave)
{
    const qint64 pass = savedPass();
    // Writes the conversion mark and terms directly, as a conversion would.
    db().execute(QStringLiteral("UPDATE Transactions SET text9 = 'Purchase (Non Tax) No. 12', "
                                "Nature = 'Net 30' WHERE TranNo = ?"),
                 {pass});
    // LoadDocument shows the pass whose TranNo is in LedgerRef.
    AppState::instance().LedgerRef = pass;
    w().LoadDocument();
    EXPECT_TRUE(w().ConvLbl->isVisible());
    EXPECT_EQ(w().ConvLbl1->text(), "Purchase (Non Tax) No. 12");
    w().Vehicle->setText(QStringLiteral("Van"));
    w().SaveBttn->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text7 = 'Van' "
                    "AND text9 = 'Purchase (Non Tax) No. 12' AND Nature = 'Net 30'",
                    {pass}),
              1);
    // After the save the window shows a new, empty pass.
    EXPECT_TRUE(w().ConvLbl->isHidden()); // a new pass
}

TEST_F(GatePassesInTest, PrintHandsTheLayoutThePassWithoutAmounts)
{
    w().PartyNameTxt->setText(QStringLiteral("Acme"));
    w().D2->setText(QStringLiteral("1234"));
    w().D2Dt->setText(QStringLiteral("05-03-2024"));
    w().D1->setText(QStringLiteral("56"));
    w().SupplyTime->setText(QStringLiteral("10:15:00"));
    w().Vehicle->setText(QStringLiteral("Truck"));
    w().Driver->setText(QStringLiteral("Ali"));
    passLine(0, QStringLiteral("1234.5"));
    PageModel model;
    {
        // Copies the page model of the preview when it is shown. The braces end the scope before
        // the checks.
        ModalRunner::Scope preview([&](QDialog&) {
            if (const PageModel* shown = ReportRunner::shownPages())
                model = *shown;
            return 0;
        });
        w().PrintBill->click();
    }
    EXPECT_EQ(model.caption, "Inwards Gate Pass");
    EXPECT_EQ(model.textsOf("D2Txt"), QStringList{"1234"});
    EXPECT_EQ(model.textsOf("D2DtTxt"), QStringList{"05-03-2024"});
    EXPECT_EQ(model.textsOf("D1Txt"), QStringList{"56"});
    EXPECT_EQ(model.textsOf("SupLbl"), QStringList{"10:15:00"});
    EXPECT_EQ(model.textsOf("VehLbl"), QStringList{"Truck"});
    EXPECT_EQ(model.textsOf("DriverLbl"), QStringList{"Ali"});
    // The quantity is printed with grouping and two decimals. The amount, 1234.5 × 12.5 =
    // 15,431.25, is left out of the print.
    EXPECT_TRUE(model.texts().contains(QStringLiteral("1,234.50")));
    EXPECT_FALSE(model.texts().join('|').contains(QStringLiteral("15,431.25"))); // no amount
    // Printing saved the pass and moved the window on to serial 2.
    EXPECT_EQ(w().DocNo->text(), "2");
}

TEST_F(GatePassesInTest, FindIGPSearchesItsSixCriteria)
{
    savedPass();
    w().NewDocument();
    w().PartyNameTxt->setText(QStringLiteral("Zenith"));
    w().D2->setText(QStringLiteral("145"));
    w().Vehicle->setText(QStringLiteral("Van"));
    passLine(0, QStringLiteral("1"));
    w().SaveBttn->click();
    bool opened = false;
    // Two passes exist: Acme's from savedPass and Zenith's, with order number 145 and vehicle Van.
    // The callback records that a double-click opened one.
    FindDialog find(FindIGP(), [&] { opened = true; });
    EXPECT_EQ(find.windowTitle(), "Find Inwards Gate Passes");
    QStringList criteria;
    for (int i = 0; i < find.ColList->count(); ++i)
        criteria << find.ColList->itemText(i);
    EXPECT_EQ(criteria, (QStringList{"Serial No.", "Date", "Purchase Order No.", "Vendor Name",
                                     "Vehicle", "Driver"}));
    struct Case {
        int criterion;
        const char* value;
        int rows; // -1: refused
        const char* refusal;
    };
    // Order number "45" finds 145, so the match is partial. Vendor "zen" ignores letter case.
    // Serial "2" is Zenith's pass. Empty driver and vendor values are refused with their own
    // messages.
    for (const Case c : {Case{2, "45", 1, ""}, Case{3, "zen", 1, ""}, Case{4, "Van", 1, ""},
                         Case{5, "", -1, "Give driver name to find."}, Case{3, "", -1, FindRefusal},
                         Case{0, "2", 1, ""}}) {
        SCOPED_TRACE(c.criterion);
        // RefBttn_Click shows all passes again before each case. That is why a refused search
        // leaves both passes listed.
        find.RefBttn_Click();
        m_messages.clear();
        find.ColList->setCurrentIndex(c.criterion);
        find.ValueBox->setText(QString::fromLatin1(c.value));
        find.FindBttn_Click();
        if (c.rows < 0) {
            EXPECT_EQ(m_messages.texts(), QStringList{QString::fromLatin1(c.refusal)});
            EXPECT_EQ(find.TranRst->recordCount(), 2);
        } else {
            EXPECT_EQ(find.TranRst->recordCount(), c.rows);
            EXPECT_EQ(find.TranRst->recordset().text(QStringLiteral("text1")), "Zenith");
        }
    }
    find.TranGrid_DblClick();
    EXPECT_TRUE(opened);
}

// --- Convert Purchase ---------------------------------------------------------------------------

TEST_F(GatePassesInTest, ConvertRefusalsSaveNothing)
{
    // The cancelled pass is refused before anything is saved.
    w().PartyNameTxt->setText(QStringLiteral("Acme"));
    passLine(0, QStringLiteral("3"));
    w().CancelOption->setChecked(true);
    w().ConvertBttn4->click();
    EXPECT_EQ(m_messages.texts(), QStringList{"This gate pass is cancelled."});
    EXPECT_EQ(m_messages.last().title, "Cannot Save");
    w().CancelOption->setChecked(false);
    // Sets Operator1 on right 57 and switches to user 2. The conversion is then refused with "Not
    // Allowed", nothing is saved and the window stays idle.
    db().execute(QStringLiteral("UPDATE userrights SET Operator1 = 1 WHERE RightID = 57"));
    AppState::instance().NOLMUser = 2; // an operator refused the bill's right
    m_messages.clear();
    w().ConvertBttn4->click();
    EXPECT_EQ(m_messages.last().title, "Not Allowed");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 20"), 0);
    EXPECT_FALSE(w().busy());
}

TEST_F(GatePassesInTest, TheWaitTakesNoInputAndConvertsTheSavedPassOnce)
{
    w().PartyNameTxt->setText(QStringLiteral("Acme"));
    w().D2->setText(QStringLiteral("77"));
    passLine(0, QStringLiteral("3"));
    // The first click saves the pass and starts the wait. The second click comes while the window
    // is busy, and only one bill results.
    w().ConvertBttn4->click();
    w().ConvertBttn4->click(); // pressed twice quickly
    ASSERT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    const qint64 pass = w().shownTranNo();
    ASSERT_NE(pass, 0);
    EXPECT_TRUE(w().busy());
    for (QWidget* control : std::initializer_list<QWidget*>{
             w().ConvertBttn4, w().SaveBttn, w().PrintBill, w().PrevBttn, w().NextBttn,
             w().EditBttn, w().RetBttn, w().DocNo, w().PartyNameTxt, w().Grid})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // Ctrl+S does nothing during the wait, so no bill is written ahead of the timer.
    QTest::keyClick(w().Grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 22"), 0);

    ConversionRunner* r = runner();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->timer()->objectName(), "ConvertTimerInvoice2");
    // Shortens the timer so qWaitFor, which allows up to 3000, sees the step run on its own.
    r->timer()->setInterval(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w().busy(); }, 3000));
    EXPECT_FALSE(r->runNow()); // the step ran once
    // The bill keeps the order number 77. LocationTo is the session's default location 1, since
    // none was chosen, and the amount is 3 × 12.5.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 22 AND D2 = '77' "
                    "AND LocationTo = 1 AND tramount = 37.5 AND EmpID = 0"),
              1);
    // The pass is marked with the bill it became, and the window goes on to a new pass.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text9 = "
                    "'Purchase (Non Tax) No. 1'",
                    {pass}),
              1);
    EXPECT_TRUE(w().AddMode);
    EXPECT_EQ(w().DocNo->text(), "2");
    EXPECT_TRUE(w().ConvertBttn4->isEnabled());
}

TEST_F(GatePassesInTest, ShowingAnotherPassOrClosingDuringTheWaitConvertsTheSavedOneFirst)
{
    // Keeps a saved pass that was never converted, so loading it interrupts the wait in the first
    // round.
    const qint64 other = savedPass();
    w().NewDocument();
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing);
        w().PartyNameTxt->setText(QStringLiteral("Acme"));
        passLine(0, QStringLiteral("2"));
        w().ConvertBttn4->click();
        const qint64 pass = w().shownTranNo();
        ASSERT_TRUE(w().busy());
        // Closing the window, or loading another pass into it, performs the pending conversion
        // before going on. LOpen is cleared once the requested pass is shown.
        if (closing) {
            EXPECT_TRUE(w().close());
        } else {
            // A drill-down asks the busy window for another pass.
            AppState::instance().LedgerRef = other;
            AppState::instance().LOpen = true;
            w().LoadDocument();
            EXPECT_EQ(w().shownTranNo(), other);
            EXPECT_FALSE(AppState::instance().LOpen);
        }
        EXPECT_FALSE(w().busy());
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text9 LIKE "
                        "'Purchase (Non Tax) No. %'",
                        {pass}),
                  1);
        // The other pass gains no mark, so only the pass that was waiting was converted.
        EXPECT_EQ(
            count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text9 = ''", {other}), 1);
        w().NewDocument();
    }
    // Each round made one bill. The conversion did not leave the purchase bill window open.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 22"), 2);
    EXPECT_FALSE(WindowRegistry::instance().isOpen(QStringLiteral("PurchaseBillsSimple")));
}

TEST_F(GatePassesInTest, AFailureInsideTheConversionWritesNothingAndSaysCannotSave)
{
    const qint64 pass = savedPass();
    w().NewDocument();
    AppState::instance().LedgerRef = pass;
    w().LoadDocument();
    const int headers = count("SELECT COUNT(*) FROM Transactions");
    const int lines = count("SELECT COUNT(*) FROM StockFlow");
    // The trigger aborts every StockFlow insert except those of the pass, so the bill's lines
    // fail. The counts below then show that the bill's header was not kept either.
    db().execute(QStringLiteral("CREATE TEMP TRIGGER fail BEFORE INSERT ON StockFlow WHEN "
                                "NEW.TranNo <> ? BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                     .replace(QStringLiteral("?"), QString::number(pass)));
    w().ConvertBttn4->click();
    // runNow returns true when it performed the pending step.
    ASSERT_TRUE(runner()->runNow());
    db().execute(QStringLiteral("DROP TRIGGER fail"));
    EXPECT_EQ(m_messages.last().title, "Cannot Save");
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("disk full")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions"), headers);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow"), lines);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text9 = ''", {pass}),
              1);
    // The saved pass stays on screen, the window takes input again.
    EXPECT_FALSE(w().busy());
    EXPECT_EQ(w().shownTranNo(), pass);
    EXPECT_TRUE(w().ConvertBttn4->isEnabled());
}

// A conversion that fails leaves the saved pass on screen as stored: saving or converting it
// again rewrites its one line instead of adding it once more.
TEST_F(GatePassesInTest, AfterAFailedConversionThePassIsWrittenAgainOnce)
{
    // With InvIGP at 0 and InvPB at 1, the stock moves on the pass only, so the balance must grow
    // by exactly 3 each round.
    AppState::instance().flags.InvIGP = 0; // passes move stock, bills do not
    AppState::instance().flags.InvPB = 1;
    for (const bool convert : {false, true}) {
        SCOPED_TRACE(convert);
        const double before = balance();
        w().PartyNameTxt->setText(QStringLiteral("Acme"));
        passLine(0, QStringLiteral("3"));
        // The trigger makes the bill's header insert fail, after the pass itself has been saved.
        db().execute(
            QStringLiteral("CREATE TEMP TRIGGER fail BEFORE INSERT ON Transactions "
                           "WHEN NEW.TranType = 22 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        w().ConvertBttn4->click();
        ASSERT_TRUE(runner()->runNow());
        db().execute(QStringLiteral("DROP TRIGGER fail"));
        const qint64 pass = w().shownTranNo();
        ASSERT_NE(pass, 0);
        // After the failure the saved pass stays shown in edit mode with its line.
        EXPECT_FALSE(w().AddMode);
        EXPECT_EQ(w().Grid->cellText(0, LineColumn::ItemCode), "TST0001");
        m_messages.clear();
        // The first round saves the pass again and the second converts it again. Either way the
        // pass keeps one line and one stock movement of 3. Only the second round adds a bill line.
        if (convert) {
            w().ConvertBttn4->click();
            ASSERT_TRUE(runner()->runNow());
        } else {
            w().SaveBttn->click();
        }
        EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ?", {pass}), 1);
        EXPECT_EQ(
            count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND tramount = 37.5", {pass}),
            1);
        EXPECT_DOUBLE_EQ(balance() - before, 3.0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow f JOIN Transactions t USING (TranNo) "
                        "WHERE t.TranType = 22"),
                  convert ? 1 : 0);
        EXPECT_TRUE(w().AddMode);
    }
}

// The order becomes a gate pass in its window, the pass a bill; the ledger counts the goods
// once, on the document the stock-movement setting names.
TEST_F(GatePassesInTest, OrderToGatePassToBillEndToEnd)
{
    AppState& s = AppState::instance();
    s.flags.InvIGP = 0; // gate passes move stock, bills do not
    s.flags.InvPB = 1;
    // Destroys the fixture's window, so the gate pass window found in the registry later is the
    // one the conversion opened.
    m_window.reset();
    auto* orders = new PurchaseOrders;
    // The orders window deletes itself when the test closes it at the end.
    orders->setAttribute(Qt::WA_DeleteOnClose);
    orders->show();
    orders->PartyNameTxt->setText(QStringLiteral("Acme"));
    ASSERT_TRUE(typeCell(*orders, 0, LineColumn::ItemCode, QStringLiteral("TST0001")));
    ASSERT_TRUE(typeCell(*orders, 0, LineColumn::Quantity, QStringLiteral("4")));
    orders->ConvertBttn2->click();
    ConversionRunner* toPass = nullptr;
    // The Convert button can leave more than one runner. The one for the order-to-pass conversion
    // is chosen.
    for (ConversionRunner* r : orders->findChildren<ConversionRunner*>()) {
        if (r->conversion() == Conversion::PurchaseOrderToGatePassIn)
            toPass = r;
    }
    ASSERT_NE(toPass, nullptr);
    ASSERT_TRUE(toPass->runNow());
    ASSERT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    // The order is marked with the pass it became, and its window goes on to a new order.
    EXPECT_EQ(orders->ConvLbl1->text(), ""); // a new order is shown
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM Transactions WHERE TranType = 92 AND text9 = 'I.G.P. No. 1'"),
        1);

    // The pass opened in its own window, where it is converted into a bill.
    auto* passes = qobject_cast<GatePassesIn*>(
        WindowRegistry::instance().find(QStringLiteral("GatePassesIn")));
    ASSERT_NE(passes, nullptr);
    EXPECT_FALSE(passes->AddMode);
    // The pass opens in edit mode, carrying the order's serial in D2 and its vendor.
    EXPECT_EQ(passes->D2->text(), "1");
    EXPECT_EQ(passes->PartyNameTxt->text(), "Acme");
    passes->Vehicle->setText(QStringLiteral("Truck"));
    passes->ConvertBttn4->click();
    ASSERT_TRUE(passes->findChild<ConversionRunner*>()->runNow());
    // The bill amount is 4 × 12.5 = 50. Its invledger is 1 because InvPB is set.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 22 AND D2 = '1' "
                    "AND text1 = 'Acme' AND tramount = 50 AND invledger = 1"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 20 AND text7 = 'Truck' "
                    "AND text9 = 'Purchase (Non Tax) No. 1'"),
              1);

    LedgerChoice choice;
    // The item code is given in lower case and still finds TST0001.
    choice.itemCode = QStringLiteral("tst0001");
    const LedgerResult ledger = loadLedgerRows(choice);
    // The ledger holds one row, from the type 20 pass, with a closing balance of 4. The bill does
    // not count the goods a second time.
    EXPECT_EQ(ledger.bin.recordCount(), 1);
    EXPECT_DOUBLE_EQ(ledger.closing, 4.0);
    EXPECT_EQ(ledger.bin.value(QStringLiteral("TranType")).toInt(), 20);
    orders->close();
}

} // namespace
