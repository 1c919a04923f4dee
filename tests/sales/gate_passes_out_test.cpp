/*
 * Tests the outwards gate-pass window and its conversion into a sale invoice. The fixture
 * registers the sales windows so that a conversion can open the invoice window. It also provides
 * helpers to fill and save a pass and to read the bolt's balance. The tests cover: saving, where
 * AppState's InvOGP flag decides whether stock moves; refusals in order; the sale-order date
 * lookup; what an edit preserves; the rules on the tax-amount cells; and warnings of short
 * balance. They also cover the timed conversion through ConversionRunner, including closing the
 * window while a conversion waits, the Find dialog, and the printed layout.
 */
#include "data/database.h"
#include "data/stock_rules.h"
#include "documents/document_conversion.h"
#include "documents/document_party_lookup.h"
#include "documents/find_dialog.h"
#include "documents/stock_panel.h"
#include "report/report_runner.h"
#include "sale_window_fixture.h"
#include "sales/gate_passes_out.h"
#include "sales/sales_windows.h"
#include "support/find_search.h"
#include "support/item_list_place.h"
#include "ui/data_combo.h"
#include "ui/lookup_list.h"
#include "ui/modal_runner.h"
#include "ui/one_shot_timer.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The prefix written into a converted pass's text9, followed by the invoice number, for example
// "Invoice (Non Tax) No. 5".
const char* const InvoiceMark = "Invoice (Non Tax) No. ";

class GatePassesOutTest : public SaleWindowTest<GatePassesOut> {
protected:
    void SetUp() override
    {
        db().execute(QStringLiteral(
            "INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Yard')"));
        // The registry is reset and refilled before the base SetUp builds the window, so a
        // conversion can find and open SaleInvoicesSimple.
        WindowRegistry::instance().reset();
        registerSalesWindows(WindowRegistry::instance());
        SaleWindowTest::SetUp();
    }
    void TearDown() override
    {
        // The base teardown runs first; then any window opened during the test, such as the
        // invoice window, is closed, and the registry is emptied for the next test.
        SaleWindowTest::TearDown();
        WindowRegistry::instance().closeAll();
        WindowRegistry::instance().reset();
    }
    void fillPass()
    {
        w().PartyNameTxt->setText(QStringLiteral("Bilal & Sons"));
        w().PartyAddress->setPlainText(QStringLiteral("4 Canal Bank"));
        w().PartyTel->setText(QStringLiteral("042-111"));
        w().D1->setText(QStringLiteral("PO-7"));
        w().D1Dt->setText(QStringLiteral("01-03-2024"));
        w().D2->setText(QStringLiteral("DC-3"));
        w().D2Dt->setText(QStringLiteral("02-03-2024"));
        w().SupplyTime->setText(QStringLiteral("10:15 AM"));
        w().Vehicle->setText(QStringLiteral("LEA-1234"));
        w().Driver->setText(QStringLiteral("Karim"));
        w().Desc->setText(QStringLiteral("fragile"));
    }
    // A saved pass of one line of 3 bolts; the window goes on to a new pass.
    qint64 savedPass()
    {
        // The pass carries every header field and one line of 3 bolts; its number is read back
        // through LastSavedTranNo.
        fillPass();
        line(0, QStringLiteral("TST0001"), QStringLiteral("3"));
        // The quantity's shortage warning is cleared first, so the check after saving sees only
        // the save's own messages.
        m_messages.clear(); // the shortage warning
        w().SaveBttn->click();
        EXPECT_TRUE(m_messages.empty()) << messagesShown().toStdString();
        return w().LastSavedTranNo;
    }
    // The conversion runner is found as a child object of the window, not held by the fixture.
    ConversionRunner* runner() { return w().findChild<ConversionRunner*>(); }
    // The bolt's balance as reported by ItemBalance, used to measure a pass's effect on stock.
    double balance() { return ItemBalance(QStringLiteral("TST0001")).toDouble(); }
};

TEST_F(GatePassesOutTest, WritesThePassAndMovesStockExactlyWhenInvOGPSaysSo)
{
    EXPECT_EQ(w().windowTitle(), "Outwards Gate Passes");
    EXPECT_EQ(w().Label2->text(), "OUTWARDS GATE PASSES");
    EXPECT_EQ(w().objectName(), "GatePassesOut");
    EXPECT_EQ(w().party()->title(), "Customer");
    EXPECT_EQ(w().GSTLbl->text(), "Telephone");
    EXPECT_EQ(w().ConvertBttn4->text(), "Convert Invoice");
    EXPECT_EQ(w().findChild<QLineEdit*>(QStringLiteral("TExc")), w().TInc);
    // These widgets hold data without being shown, including the converted-invoice label on a
    // fresh pass.
    for (QWidget* hidden : std::initializer_list<QWidget*>{w().TInc, w().AmtWords, w().EmpList,
                                                           w().Terms, w().ConvLbl})
        EXPECT_FALSE(hidden->isVisibleTo(&w())) << hidden->objectName().toStdString();
    EXPECT_FALSE(w().SupplyTime->text().isEmpty());
    ASSERT_NE(w().StockBox, nullptr);
    // Only the code, two middle columns and the packing column show, out of LineColumn::Count.
    for (int col = 0; col < LineColumn::Count; ++col)
        EXPECT_EQ(!w().Grid->isColumnHidden(col),
                  col == 0 || col == 2 || col == 3 || col == 4 || col == 17)
            << col;

    // Ten bolts in stock, so 3 can go out without dropping below zero.
    m_db.addDocument(45, QDate(2024, 1, 2), {{QStringLiteral("TST0001"), 10.0, {}, {}}});
    struct Case {
        quint8 invOGP;
        double moved; // the pass's effect on the balance
    } cases[] = {{0, -3.0}, {1, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.invOGP));
        AppState::instance().flags.InvOGP = c.invOGP;
        const double before = balance();
        fillPass();
        w().LocationList->setText(QStringLiteral("Yard"));
        line(0, QStringLiteral("TST0001"), QStringLiteral("3"));
        ASSERT_TRUE(typeCell(0, LineColumn::Packing, QStringLiteral("2 cartons")));
        line(2, QStringLiteral("TST0002"), QStringLiteral("0.5"));
        m_messages.clear(); // the shortage warnings
        // 3 × 12.5 + 0.5 × 100 = 37.5 + 50, which gives 87.50.
        EXPECT_EQ(w().TInc->text(), "87.50");
        w().SaveBttn->click();
        ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
        const qint64 pass = w().LastSavedTranNo;
        // The invledger value written is the flag of that moment, bound as the second parameter.
        EXPECT_EQ(
            count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND TranType = 30 "
                  "AND invledger = ? AND Cancel = 0 AND EmpID = 0 AND Nature = '' "
                  "AND text1 = 'Bilal & Sons' AND text2 = '4 Canal Bank' AND text3 = '042-111' "
                  "AND D1 = 'PO-7' AND D1Date = '01-03-2024' AND D2 = 'DC-3' "
                  "AND D2Date = '02-03-2024' AND text6 = '10:15 AM' AND text7 = 'LEA-1234' "
                  "AND text8 = 'Karim' AND text9 = '' AND \"Desc\" = 'fragile' "
                  "AND LocationFrom = 2 AND LocationTo = 2 AND tramount = 87.5 "
                  "AND WordsAmt = 'eighty-seven and 50/100 only.'",
                  {pass, int(c.invOGP)}),
            1);
        // Empty rows are dropped; each line at the pass's location, priced at the selling price.
        EXPECT_EQ(count("SELECT group_concat(Serial || ':' || ItemCode || ':' || StockOut || ':' "
                        "|| Rate || ':' || GrossAmt || ':' || LocationID || ':' || Packs || ':' "
                        "|| COALESCE(Packing, '') || ':' || COALESCE(StockIn, 'none'), ' ') = "
                        "'1:TST0001:3.0:12.5:37.5:2:1:2 cartons:none "
                        "2:TST0002:0.5:100.0:50.0:2:1::none' "
                        "FROM (SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial)",
                        {pass}),
                  1);
        // The balance is measured before and after the save, so the first round's pass does not
        // affect the second round's check.
        EXPECT_DOUBLE_EQ(balance() - before, c.moved);
        // A new pass, back at the default location.
        EXPECT_TRUE(w().AddMode);
        EXPECT_EQ(w().LocationList->text(), "Main Store");
        // The new pass starts with D2 cleared as well as with the default location.
        EXPECT_EQ(w().D2->text(), "");
    }
}

TEST_F(GatePassesOutTest, SaveRefusalsInTheirOrderWithTheCustomerBeforeTheLocation)
{
    // Pass 12 makes the duplicate case fail. Document 13 belongs to the challan type, which the
    // last case shows does not block pass 13.
    m_db.addDocument(30, QDate(2024, 1, 2), {}, false, false, 1, 12);
    m_db.addDocument(94, QDate(2024, 1, 2), {}, false, false, 1, 13);
    struct Case {
        const char* docNo;
        const char* customer;
        const char* location;
        const char* message; // nullptr: saved
    } cases[] = {
        {"12", "", "Nowhere",
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"", "", "Nowhere", "Serial number must be a numeric figure."},
        {"13", "", "Nowhere", "Select a correct customer."},
        {"13", "", "Main Store", "Select a correct customer."},
        {"13", "Bilal", "Nowhere", "Select a correct location of inventory."},
        {"13", "Bilal", "Main Store", nullptr}, // a challan's number is no pass's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.docNo + std::string(" ") + c.customer + " " + c.location);
        m_messages.clear();
        w().DocNo->setText(QString::fromLatin1(c.docNo));
        w().PartyNameTxt->setText(QString::fromLatin1(c.customer));
        w().LocationList->setText(QString::fromLatin1(c.location));
        w().SaveBttn->click();
        if (!c.message) {
            EXPECT_TRUE(m_messages.empty()) << messagesShown().toStdString();
            // Saving the final case stores a second pass beside the seeded one.
            EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 30"), 2);
            continue;
        }
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 30"), 1);
    }
    // Saving a shown pass under its own number is no duplicate.
    w().RetBttn->click();
    ASSERT_EQ(w().DocNo->text(), "13");
    w().SaveBttn->click();
    EXPECT_TRUE(m_messages.empty()) << messagesShown().toStdString();
}

TEST_F(GatePassesOutTest, TheCustomerOrderDateComesFromAnOpenSaleOrderOfThatReference)
{
    addSaleOrder("PO-7", QDate(2024, 3, 5), false);
    addSaleOrder("PO-9", QDate(2024, 4, 1), true);
    struct Case {
        const char* typed;
        const char* date; // what D1Dt shows after leaving D1
    } cases[] = {
        {"PO-7", "05-03-2024"}, {"po-7", "05-03-2024"},
        {"PO-9", "as typed"}, // only a cancelled order carries it
        {"PO-8", "as typed"},   {"", "as typed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w().D1Dt->setText(QStringLiteral("as typed"));
        w().D1->setFocus();
        w().D1->setText(QString::fromLatin1(c.typed));
        w().D2->setFocus();
        EXPECT_EQ(w().D1Dt->text(), QString::fromLatin1(c.date));
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(GatePassesOutTest, AnEditKeepsTheInvoiceMarkAndTheTerms)
{
    const qint64 pass = savedPass();
    // The invoice mark, terms and creator are set directly, to see whether they survive an edit.
    db().execute(QStringLiteral("UPDATE Transactions SET text9 = 'Invoice (Non Tax) No. 4', "
                                "Nature = 'Cash', UserAdded = 5 WHERE TranNo = ?"),
                 {pass});
    w().RetBttn->click();
    ASSERT_EQ(w().shownTranNo(), pass);
    EXPECT_TRUE(w().ConvLbl->isVisibleTo(&w()));
    EXPECT_EQ(w().ConvLbl1->text(), "Invoice (Non Tax) No. 4");
    w().Driver->setText(QStringLiteral("Nadeem"));
    // The pass is cancelled during the edit; the saved row must show Cancel = 1 while keeping the
    // other fields.
    w().CancelOption->setChecked(true);
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text8 = 'Nadeem' "
                    "AND text9 = 'Invoice (Non Tax) No. 4' AND Nature = 'Cash' AND Cancel = 1 "
                    "AND UserAdded = 5",
                    {pass}),
              1);
    // The save moves to a new pass, which hides the mark label; RetBttn then shows the cancelled
    // pass again with its label.
    EXPECT_TRUE(w().ConvLbl->isHidden()); // a new pass
    w().RetBttn->click();
    EXPECT_TRUE(w().ConvLbl->isVisibleTo(&w()));
    EXPECT_TRUE(w().CancelOption->isChecked());
}

// The hidden tax amounts follow the rule of the line's other amounts: an item first, then a
// number no larger than the line's value.
TEST_F(GatePassesOutTest, TaxAmountCellsWantAnItemAndStayWithinTheLineValue)
{
    // Emits the grid's BeforeColEdit with a cancel flag that the window's handler may set; true
    // means the edit was refused.
    const auto editRefused = [this](int col) {
        bool cancel = false;
        emit w().Grid->BeforeColEdit(col, 0, cancel);
        return cancel;
    };
    // Puts the text into the current row, then emits BeforeColUpdate, so the handler checks the
    // value as if it had been typed.
    const auto valueRefused = [this](int col, const QString& text) {
        w().Grid->setCellValue(w().Grid->row(), col, text);
        bool cancel = false;
        emit w().Grid->BeforeColUpdate(col, QVariant(), cancel);
        return cancel;
    };
    // Row 1 has no item, so both tax cells refuse the edit and ask for an item first.
    w().Grid->setCurrentCell(1, LineColumn::ItemCode);
    for (const int col : {LineColumn::GstAmount, LineColumn::SedAmount}) {
        SCOPED_TRACE(col);
        m_messages.clear();
        EXPECT_TRUE(editRefused(col));
        EXPECT_EQ(m_messages.texts(),
                  QStringList{"Select inventory item before entering tax amount."});
        EXPECT_EQ(m_messages.last().title, "Select Inventory Item");
    }
    // Two bolts at 12.5 give the line a value of 25, the ceiling for the tax amounts below.
    line(0, QStringLiteral("TST0001"), QStringLiteral("2")); // a value of 25
    m_messages.clear();
    w().Grid->setCurrentCell(0, LineColumn::GstAmount);
    struct Case {
        int col;
        const char* text;
        bool refused;
    } cases[] = {{LineColumn::GstAmount, "25", false},
                 {LineColumn::GstAmount, "25.01", true},
                 {LineColumn::SedAmount, "abc", true},
                 {LineColumn::SedAmount, "0", false},
                 {LineColumn::Unit, "pcs", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.text);
        // The Unit column's edit refusal is checked separately at the end, so here only the value
        // check runs for it.
        if (c.col != LineColumn::Unit) {
            EXPECT_FALSE(editRefused(c.col));
        }
        EXPECT_EQ(valueRefused(c.col, QString::fromLatin1(c.text)), c.refused);
    }
    EXPECT_TRUE(editRefused(LineColumn::Unit));
    // None of these refusals shows a message, unlike the missing-item case above.
    EXPECT_TRUE(m_messages.empty()) << messagesShown().toStdString();
}

TEST_F(GatePassesOutTest, TheItemListOpensUnderTheCellAndTheQuantityIsWarnedAgainstTheBalance)
{
    m_db.addDocument(45, QDate(2024, 1, 2), {{QStringLiteral("TST0001"), 10.0, {}, {}}});
    // Row 9 checks that the list still opens under its cell further down the grid.
    for (const int row : {0, 9}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(itemListOpensUnderRow(w(), row, QStringLiteral("TST0001")));
        EXPECT_TRUE(w().StockBox->isVisible());
        EXPECT_EQ(w().StockBox->StockBalance->text(), "10 pcs");
        w().Grid->cancelEdit();
    }
    struct Case {
        const char* code;
        const char* quantity;
        bool warned;
    } cases[] = {{"TST0001", "10", false},
                 {"TST0001", "10.5", true},
                 {"Service", "50", false},
                 {"SERVICE", "50", false}};
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.quantity);
        // The panel shows the bolt's balance: every line is compared with it.
        w().StockBox->ShowItemBalance(QStringLiteral("TST0001"));
        ASSERT_TRUE(typeCell(row, 0, QString::fromLatin1(c.code)));
        m_messages.clear();
        EXPECT_TRUE(typeCell(row, 3, QString::fromLatin1(c.quantity)));
        EXPECT_EQ(m_messages.titles(),
                  c.warned ? QStringList{"Short Item Balance"} : QStringList{});
        ++row;
    }
}

// --- Convert Invoice ---------------------------------------------------------------------------

TEST_F(GatePassesOutTest, ConvertRefusalsSaveNothing)
{
    fillPass();
    line(0, QStringLiteral("TST0001"), QStringLiteral("3"));
    // A cancelled pass is refused before anything is saved, under the "Cannot Save" title.
    w().CancelOption->setChecked(true);
    m_messages.clear();
    w().ConvertBttn4->click();
    EXPECT_EQ(
        m_messages.texts(),
        QStringList{"This gate pass is cancelled. A cancelled gate pass cannot be converted."});
    EXPECT_EQ(m_messages.last().title, "Cannot Save");
    w().CancelOption->setChecked(false);
    // An operator who may open gate passes but not make invoices.
    db().execute(QStringLiteral("UPDATE userrights SET Operator1 = 1 WHERE RightID = 95"));
    AppState::instance().NOLMUser = 2;
    m_messages.clear();
    w().ConvertBttn4->click();
    EXPECT_EQ(m_messages.last().title, "Not Allowed");
    // Neither a pass nor an invoice exists after these refusals, and the window is not left busy.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType IN (30, 32)"), 0);
    EXPECT_FALSE(w().busy());
    // A pass the save refuses is not converted either.
    AppState::instance().NOLMUser = 1;
    // With the user restored, an empty customer makes the save inside the conversion fail, so no
    // conversion step is queued.
    w().PartyNameTxt->clear();
    m_messages.clear();
    w().ConvertBttn4->click();
    EXPECT_EQ(m_messages.texts(), QStringList{"Select a correct customer."});
    EXPECT_FALSE(runner()->pending());
}

TEST_F(GatePassesOutTest, ConvertWritesTheInvoiceMarksThePassAndShowsTheInvoice)
{
    AppState::instance().flags.InvSI = 1;
    // A cancelled invoice with the highest number still counts.
    m_db.addDocument(32, QDate(2024, 1, 2), {}, true, false, 1, 4);
    fillPass();
    w().Terms->setText(QStringLiteral("Cash"));
    w().LocationList->setText(QStringLiteral("Yard"));
    line(0, QStringLiteral("TST0001"), QStringLiteral("2"));
    ASSERT_TRUE(typeCell(0, LineColumn::Packing, QStringLiteral("1 carton")));
    line(1, QStringLiteral("TST0002"), QStringLiteral("1"));
    w().Grid->setCellValue(1, LineColumn::Discount, 10.0); // a discount does not lower the total
    m_messages.clear();
    w().ConvertBttn4->click();
    // The second press during the wait must not start another conversion; the invoice count below
    // stays at the seeded one plus one.
    w().ConvertBttn4->click(); // pressed twice quickly
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
    const qint64 pass = w().shownTranNo();
    ASSERT_NE(pass, 0);
    // While busy, every control that could save, print, move or edit is disabled.
    EXPECT_TRUE(w().busy());
    for (QWidget* control : std::initializer_list<QWidget*>{
             w().ConvertBttn4, w().SaveBttn, w().PrintBill, w().CI, w().AddBttn, w().CancelBttn,
             w().DelBttn, w().EditBttn, w().RetBttn, w().PrevBttn, w().Grid})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // Ctrl+S during the wait must not save anything extra or show any message.
    QTest::keyClick(w().Grid, Qt::Key_S, Qt::ControlModifier);

    ConversionRunner* r = runner();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->timer()->objectName(), "ConvertTimerInvoice2");
    // The timer's interval is cut to 10 ms so the wait is short; qWaitFor gives it at most 3
    // seconds to clear busy.
    r->timer()->setInterval(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w().busy(); }, 3000));
    // runNow returns false once the step has already run, which shows it ran once.
    EXPECT_FALSE(r->runNow()); // the step ran once
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();

    const qint64 invoice =
        db().scalar(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 32 "
                                   "AND DocNo = 5"))
            .toLongLong();
    ASSERT_NE(invoice, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32"), 2);
    // The invoice is dated today and takes Nature from Terms and the pass's header fields. It
    // leaves text6 to text10 empty, owes the full 125 with nothing received, and carries invledger
    // 1 with InvSI at 1.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND TranDate = ? "
                    "AND Nature = 'Cash' AND EmpID = 0 AND \"Desc\" = 'fragile' AND D1 = 'PO-7' "
                    "AND D1Date = '01-03-2024' AND D2 = 'DC-3' AND D2Date = '02-03-2024' "
                    "AND text1 = 'Bilal & Sons' AND text2 = '4 Canal Bank' AND text3 = '042-111' "
                    "AND COALESCE(text6, '') || COALESCE(text7, '') || COALESCE(text8, '') "
                    "|| COALESCE(text9, '') || COALESCE(text10, '') = '' "
                    "AND tramount = 125 AND Balance = 125 AND Received = 0 AND Discount = 0 "
                    "AND WordsAmt = 'one hundred twenty-five and 00/100 only.' "
                    "AND LocationFrom = 2 AND LocationTo = 2 AND Cancel = 0 AND invledger = 1",
                    {invoice, dbDate(QDate::currentDate())}),
              1);
    // The lines keep items, quantities, rates and location 2, but not the packing text.
    EXPECT_EQ(count("SELECT group_concat(Serial || ':' || ItemCode || ':' || StockOut || ':' || "
                    "Rate || ':' || LocationID || ':' || COALESCE(Packing, 'none'), ' ') = "
                    "'1:TST0001:2.0:12.5:2:none 2:TST0002:1.0:100.0:2:none' "
                    "FROM (SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial)",
                    {invoice}),
              1);
    // The pass's text9 now names invoice 5.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text9 = ?",
                    {pass, QString::fromLatin1(InvoiceMark) + QStringLiteral("5")}),
              1);

    // The pass window starts a new pass; the invoice window shows the invoice.
    EXPECT_TRUE(w().AddMode);
    EXPECT_TRUE(w().ConvertBttn4->isEnabled());
    // The registry holds the opened invoice window, which shows the new invoice.
    auto* invoices = qobject_cast<DocumentForm*>(
        WindowRegistry::instance().find(QStringLiteral("SaleInvoicesSimple")));
    ASSERT_NE(invoices, nullptr);
    EXPECT_EQ(invoices->shownTranNo(), invoice);
    EXPECT_FALSE(AppState::instance().LOpen);

    // Shown again the pass names its invoice; converted again, it names the newer one.
    AppState::instance().LedgerRef = pass;
    w().LoadDocument();
    EXPECT_EQ(w().ConvLbl1->text(), QString::fromLatin1(InvoiceMark) + QStringLiteral("5"));
    EXPECT_TRUE(w().ConvLbl->isVisibleTo(&w()));
    w().ConvertBttn4->click();
    // runNow runs the queued step at once and returns true, so the second conversion completes
    // without waiting.
    ASSERT_TRUE(runner()->runNow());
    // The mark is replaced with the newer invoice's number, 6.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text9 = ?",
                    {pass, QString::fromLatin1(InvoiceMark) + QStringLiteral("6")}),
              1);
}

TEST_F(GatePassesOutTest, ClosingDuringTheWaitConvertsTheSavedPassFirst)
{
    fillPass();
    line(0, QStringLiteral("TST0001"), QStringLiteral("2"));
    m_messages.clear();
    w().ConvertBttn4->click();
    const qint64 pass = w().shownTranNo();
    ASSERT_TRUE(w().busy());
    // Closing while busy runs the pending conversion before the window closes. With no earlier
    // invoices, the mark names invoice 1, and the invoice window is not opened.
    EXPECT_TRUE(w().close());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text9 = ?",
                    {pass, QString::fromLatin1(InvoiceMark) + QStringLiteral("1")}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32"), 1);
    EXPECT_FALSE(WindowRegistry::instance().isOpen(QStringLiteral("SaleInvoicesSimple")));
}

// --- Find and Print ------------------------------------------------------------------------------

TEST_F(GatePassesOutTest, FindOGPNarrowsByItsSixCriteriaAndOpensThePass)
{
    savedPass();
    fillPass();
    w().PartyNameTxt->setText(QStringLiteral("Zenith"));
    w().D1->setText(QStringLiteral("PO-8"));
    w().Vehicle->setText(QStringLiteral("LHR-77"));
    w().Driver->setText(QStringLiteral("Sajid"));
    // The second pass is cancelled, which the grid's Status column shows as "Cancelled".
    w().CancelOption->setChecked(true);
    line(0, QStringLiteral("TST0001"), QStringLiteral("1"));
    m_messages.clear();
    w().SaveBttn->click();
    // A pass of another type's number space, and one whose location is gone, are both found.
    db().execute(QStringLiteral("UPDATE Transactions SET LocationFrom = 99 WHERE DocNo = 2"));
    m_db.addDocument(94, QDate(2024, 1, 2), {});
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();

    struct Case {
        int criterion;
        const char* value;
        QStringList docNos;
        const char* message = nullptr;
    } cases[] = {
        {0, "2", {"2"}},    {0, "2a", {}, "Give serial no. to find."},
        {2, "8", {"2"}},    {2, "", {}, "Give purchase order no. to find."},
        {3, "sons", {"1"}}, {3, "", {}, "Give customer name to find."},
        {4, "LEA", {"1"}},  {4, "", {}, "Give vehicle description to find."},
        {5, "saj", {"2"}},  {5, "", {}, "Give driver name to find."},
        {5, "nobody", {}},
    };
    int shown = 0;
    ModalRunner::Scope runner([&](QDialog& dialog) {
        auto& find = static_cast<FindDialog&>(dialog);
        ++shown;
        EXPECT_EQ(find.objectName(), "FindOGP");
        EXPECT_EQ(find.windowTitle(), "Find Outwards Gate Passes");
        EXPECT_EQ(find.Label2->text(), "Outwards Gate Passes");
        QStringList criteria, captions;
        for (int i = 0; i < find.ColList->count(); ++i)
            criteria << find.ColList->itemText(i);
        EXPECT_EQ(criteria, (QStringList{"Serial No.", "Date", "Purchase Order No.",
                                         "Customer Name", "Vehicle", "Driver"}));
        for (int col = 0; col < find.TranGrid->columnCount(); ++col)
            captions << find.TranGrid->column(col).caption;
        // The captions carry leading spaces as part of their text, and the last column holds the
        // status.
        EXPECT_EQ(captions,
                  (QStringList{"Serial No.", "        Date", "        P.O. No.", "   P.O. Date",
                               "Customer", "Vehicle", "Driver", "    Status"}));
        EXPECT_EQ(find.TranGrid->realRows(), 2);
        EXPECT_EQ(find.TranGrid->displayText(1, 7), "Cancelled");
        EXPECT_EQ(find.TranGrid->displayText(0, 7), "");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.criterion) + c.value);
            // RefBttn_Click restores the full list before each case, so a refused search can be
            // checked to leave both rows in place.
            find.RefBttn_Click();
            m_messages.clear();
            search(find, c.criterion, QString::fromLatin1(c.value));
            if (c.message) {
                EXPECT_EQ(m_messages.texts(), QStringList{QString::fromLatin1(c.message)});
                EXPECT_EQ(find.TranGrid->realRows(), 2);
                continue;
            }
            EXPECT_EQ(listedSerials(find), c.docNos);
        }
        find.ColList->setCurrentIndex(1);
        find.ColList_Click();
        EXPECT_FALSE(find.ValueBox->isVisibleTo(&find));
        find.TrDate->setDate(QDate::currentDate());
        // Searching by today's date finds both passes.
        find.FindBttn_Click();
        EXPECT_EQ(find.TranGrid->realRows(), 2);
        find.TranGrid->setCurrentCell(1, 0);
        // Double-clicking row 1 opens the cancelled "Zenith" pass in the window.
        find.TranGrid_DblClick();
        return 1;
    });
    w().EditBttn->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w().PartyNameTxt->text(), "Zenith");
    EXPECT_TRUE(w().CancelOption->isChecked());
}

TEST_F(GatePassesOutTest, PrintHandsTheLayoutThePassFromTheWindowsBoxes)
{
    // Printing goes through the pass's save, so the second round prints pass 2; cancelled passes
    // add the CLbl text.
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled);
        fillPass();
        w().CancelOption->setChecked(cancelled);
        line(0, QStringLiteral("TST0001"), QStringLiteral("1234.5"));
        ASSERT_TRUE(typeCell(0, LineColumn::Packing, QStringLiteral("30 cartons")));
        line(1, QStringLiteral("TST0002"), QStringLiteral("2"));
        m_messages.clear();
        // The expected date uses the same dd-MM-yyyy form that the layout prints.
        const QString date = w().TrDate->date().toString(QStringLiteral("dd-MM-yyyy"));
        PageModel model;
        {
            ModalRunner::Scope preview([&](QDialog&) {
                if (ReportRunner::shownPages())
                    model = *ReportRunner::shownPages();
                return 0;
            });
            w().PrintBill->click();
        }
        ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
        ASSERT_EQ(model.pageCount(), 1);
        EXPECT_EQ(model.caption, "Outwards Gate Pass");
        EXPECT_TRUE(model.texts().contains(QStringLiteral("OUTWARDS GATE PASS")));
        const std::pair<const char*, QString> fields[] = {
            {"DocNo", QString::number(cancelled ? 2 : 1)},
            {"TranDate", date},
            {"PartyName", QStringLiteral("Bilal & Sons")},
            {"PartyAdd", QStringLiteral("4 Canal Bank")},
            {"PartyTel", QStringLiteral("042-111")},
            {"D1Txt", QStringLiteral("PO-7")},
            {"D1DtTxt", QStringLiteral("01-03-2024")},
            {"D2Txt", QStringLiteral("DC-3")},
            {"D2DtTxt", QStringLiteral("02-03-2024")},
            {"SupLbl", QStringLiteral("10:15 AM")},
            {"VehLbl", QStringLiteral("LEA-1234")},
            {"DriverLbl", QStringLiteral("Karim")},
            {"RemLbl", QStringLiteral("fragile")},
            {"PrintByLbl", QStringLiteral("Prepared By: Admin")},
        };
        for (const auto& [control, text] : fields)
            EXPECT_EQ(model.textsOf(QString::fromLatin1(control)), QStringList{text}) << control;
        // Quantities print with grouping and two decimals: 1234.5 becomes 1,234.50.
        EXPECT_EQ(model.textsOf("quantity"), (QStringList{"1,234.50", "2.00"}));
        EXPECT_TRUE(model.textsOf("packing").contains(QStringLiteral("30 cartons")));
        EXPECT_EQ(model.textsOf("itemname"), (QStringList{"Bolt", "Nut"}));
        EXPECT_EQ(model.textsOf("CLbl").isEmpty(), !cancelled);
        // No price or amount is printed.
        const QString all = model.texts().join(QLatin1Char('|'));
        EXPECT_FALSE(all.contains(QStringLiteral("12.50")));
        // 1234.5 × 12.5 = 15,431.25 is the bolt line's amount, which must not print, just like the
        // 12.50 rate.
        EXPECT_FALSE(all.contains(QStringLiteral("15,431.25")));
        // Once the preview closes, the window is in add mode for a new pass.
        EXPECT_TRUE(w().AddMode); // a new pass after the layout closed
    }
}

} // namespace
