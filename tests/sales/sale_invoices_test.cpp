/*
 * Tests the non-tax sale invoice window by driving its widgets and checking the Transactions and
 * StockFlow rows a save writes. The fixture seeds stock, and its helpers fill the header, the
 * totals boxes and the grid lines. Most tests click Save and then expect no message in m_messages,
 * or expect exact refusal texts and titles. Modal dialogs such as Find, print preview and print
 * settings are answered inside ModalRunner::Scope callbacks, which inspect the dialog and return
 * its result. The AppState flags InvSI and InvoiceType are set before a save to choose between
 * stock movement and print layout.
 */
#include "data/stock_rules.h"
#include "documents/find_dialog.h"
#include "documents/print_settings_dialog.h"
#include "documents/stock_panel.h"
#include "report/report_runner.h"
#include "sale_window_fixture.h"
#include "sales/sale_invoices_simple.h"
#include "support/find_search.h"
#include "support/menu_paste.h"
#include "ui/data_combo.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <map>
#include <set>
#include <tuple>

namespace {

// The items start with 1000 in stock, so that lines warn only where a test means them to.
class SaleInvoicesTest : public SaleWindowTest<SaleInvoicesSimple> {
protected:
    // Runs the base setup before seeding, then records a type-45 document carrying 1000 of each of
    // TST0001 and TST0002.
    void SetUp() override
    {
        SaleWindowTest::SetUp();
        m_db.addDocument(45, QDate(2024, 1, 2),
                         {{QStringLiteral("TST0001"), 1000, {}, {}}, {QStringLiteral("TST0002"), 1000, {}, {}}});
    }
    // Fills every header box a test checks: name, address and phone land in text1 to text3, Terms
    // in Nature, and D1, D2 with their dates in the matching columns.
    void fill()
    {
        w().PartyNameTxt->setText(QStringLiteral("Bilal & Sons"));
        w().PartyAddress->setPlainText(QStringLiteral("4 Canal Bank"));
        w().PartyTel->setText(QStringLiteral("042-111"));
        w().Terms->setText(QStringLiteral("Cash"));
        w().D1->setText(QStringLiteral("CO-17"));
        w().D1Dt->setText(QStringLiteral("01-03-2024"));
        w().D2->setText(QStringLiteral("4"));
        w().D2Dt->setText(QStringLiteral("02-03-2024"));
    }
    // Sets the three totals boxes as raw text, so tests can pass empty or non-numeric strings and
    // watch how the window reads them.
    void amounts(const char* discount, const char* carriage, const char* received)
    {
        TotalsPanel* t = w().totals();
        t->Discount->setText(QString::fromLatin1(discount));
        t->Carriage->setText(QString::fromLatin1(carriage));
        t->Received->setText(QString::fromLatin1(received));
    }
    // Returns a single query value as text; used for group_concat and WordsAmt checks, where a
    // string compare is clearer than a number.
    QString text(const char* sql) { return db().scalar(QString::fromLatin1(sql)).toString(); }
};

TEST_F(SaleInvoicesTest, WritesEveryHeaderColumnAndKeepsMarksAndCreatorOnEdit)
{
    EXPECT_EQ(w().windowTitle(), "Sale Invoices");
    EXPECT_EQ(w().Label2->text(), "SALE INVOICES");
    EXPECT_EQ(captionOf(w().Desc), "Description");
    // Looking up the child named TExc returns the TInc box, so that box's object name differs from
    // its member name.
    EXPECT_EQ(w().findChild<QLineEdit*>(QStringLiteral("TExc")), w().TInc);
    ASSERT_TRUE(w().StockBox);
    ASSERT_TRUE(w().StockBox->PriceLbl);
    EXPECT_EQ(w().StockBox->PriceLbl->text(), "Selling Price $:");
    EXPECT_EQ(w().SetBttn->text(), "Print Settings");
    EXPECT_TRUE(w().ConvLbl->isHidden());
    QStringList shown;
    // Collects only visible captions in column order; hidden grid columns are skipped, so grid
    // indices used below count columns not shown in this list.
    for (int col = 0; col < w().Grid->columnCount(); ++col) {
        if (w().Grid->column(col).visible)
            shown << w().Grid->column(col).caption.trimmed();
    }
    EXPECT_EQ(shown, (QStringList{"Item Code", "Description", "Quantity", "Unit", "Rate", "Gross Amount",
                                  "Disc %", "Discount", "Net Amount"}));

    // With InvSI at 0 the save must not post to the stock ledger, which the query below checks as
    // invledger = 0.
    AppState::instance().flags.InvSI = 0;
    fill();
    w().EmpList->setText(QStringLiteral("Ali"));
    line(0, QStringLiteral("TST0001"), QStringLiteral("8"));
    // Column 7 takes a 10 percent line discount: 8 at 12.50 gives 100.00 gross, so the Discount
    // cell shows 10.00.
    ASSERT_TRUE(typeCell(0, 7, QStringLiteral("10")));
    // The second line sits on grid row 3 with rows 1 and 2 blank; the saved serials still run 1
    // and 2.
    line(3, QStringLiteral("TST0002"), QStringLiteral("1"));
    amounts("10", "5", "50");
    EXPECT_EQ(w().Grid->displayText(0, 5), "12.50");
    EXPECT_EQ(w().Grid->displayText(0, 8), "10.00");
    w().SaveBttn->click();
    // Streams the shown message texts on failure, so a refusal explains the failed assertion.
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();

    // 100 − 10 line discount + 100 = 190; − 10 additional = 180; + 5 carriage = 185; − 50 = 135.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32 AND DocNo = 1 "
                    "AND Nature = 'Cash' AND Desc = '' AND D1 = 'CO-17' AND D1Date = '01-03-2024' "
                    "AND D2 = '4' AND D2Date = '02-03-2024' AND text1 = 'Bilal & Sons' "
                    "AND text2 = '4 Canal Bank' AND text3 = '042-111' AND text4 = '' AND text5 = '' "
                    "AND text6 = '' AND text7 = '' AND text8 = '' AND text9 = '' AND text10 = '' "
                    "AND text11 = '' AND text12 = '' AND Numeric1 = 0 AND Numeric2 = 0 "
                    "AND Discount = 10 AND Tax1 = 0 AND Tax2 = 0 AND AdditionalTax = 0 "
                    "AND carriage = 5 AND tramount = 185 AND Received = 50 AND Balance = 135 "
                    "AND WordsAmt = 'one hundred eighty-five and 00/100 only.' "
                    "AND LocationFrom = 1 AND LocationTo = 1 AND UserAdded = 1 AND UserEdited = 1 "
                    "AND Cancel = 0 AND invledger = 0 "
                    "AND EmpID = (SELECT EmpID FROM Employees WHERE EmpName = 'Ali')"),
              1);
    // Reads every stock line in serial order; a line with no percentage stores a null DiscRate,
    // shown as '-', and ItemValue is net of the line discount (100 − 10 = 90).
    EXPECT_EQ(text("SELECT group_concat(Serial || ':' || ItemCode || ':' || StockOut || ':' || "
                   "ifnull(DiscRate, '-') || ':' || DiscAmt || ':' || ItemValue, ' ') "
                   "FROM (SELECT * FROM StockFlow WHERE TranNo IN (SELECT TranNo FROM Transactions "
                   "WHERE TranType = 32) ORDER BY Serial)"),
              "1:TST0001:8.0:10.0:10.0:90.0 2:TST0002:1.0:-:0.0:100.0");
    // Both lines are outflows only, from location 1, each counted as one pack of one piece.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow JOIN Transactions USING (TranNo) WHERE TranType = 32 "
                    "AND StockIn IS NULL AND LocationID = 1 AND Packs = 1 AND PackPcs = 1"),
              2);
    // A successful save clears the form for a new invoice and proposes the next number.
    EXPECT_EQ(w().DocNo->text(), "2");

    // An edit rewrites every column but the conversion marks and the creator's.
    const qint64 tranNo = count("SELECT TranNo FROM Transactions WHERE TranType = 32");
    // Simulates conversion marks in text9 and text10 and a different creator, which the edit below
    // must leave untouched.
    db().execute(QStringLiteral("UPDATE Transactions SET text9 = 'D.C. No. 3', text10 = 'O.G.P. No. 2', "
                                "UserAdded = 5, TimeAdded = '2024-01-01 10:00:00' WHERE TranNo = ?"),
                 {tranNo});
    // LedgerRef names the transaction that LoadDocument brings back into the form.
    AppState::instance().LedgerRef = tranNo;
    w().LoadDocument();
    // Conversion marks make ConvLbl visible, and ConvLbl1 shows the text9 value.
    EXPECT_FALSE(w().ConvLbl->isHidden());
    EXPECT_EQ(w().ConvLbl1->text(), "D.C. No. 3");
    EXPECT_EQ(w().totals()->Discount->text(), "10.00");
    w().PartyNameTxt->setText(QStringLiteral("Zafar"));
    // Ticking CancelOption saves Cancel = 1 while the amounts stay as they were (tramount still
    // 185).
    w().CancelOption->setChecked(true);
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text1 = 'Zafar' "
                    "AND text9 = 'D.C. No. 3' AND text10 = 'O.G.P. No. 2' AND UserAdded = 5 "
                    "AND TimeAdded = '2024-01-01 10:00:00' AND Cancel = 1 AND tramount = 185",
                    {tranNo}),
              1);
}

// Each case keeps the line total at 1000.00: GTotal is TInc less discount, NetTotal adds carriage,
// Balance subtracts received, and negatives show as a leading space and parentheses.
TEST_F(SaleInvoicesTest, TotalsChain)
{
    // Lines: 80 bolts at 12.50 = 1000.00 net.
    line(0, QStringLiteral("TST0001"), QStringLiteral("80"));
    struct Case {
        const char* discount;
        const char* carriage;
        const char* received;
        const char* gross;
        const char* net;
        const char* balance;
        double stored; // tramount
        const char* words;
    } cases[] = {
        {"50", "20", "900", "950.00", "970.00", "70.00", 970,
         "nine hundred seventy and 00/100 only."},
        {"50", "20", "1000", "950.00", "970.00", " (30.00)", 970,
         "nine hundred seventy and 00/100 only."},
        {"0", "-5", "0", "1000.00", "995.00", "995.00", 995,
         "nine hundred ninety-five and 00/100 only."},
        // A negative net total is stored as the number, and its words say so.
        {"1200", "0", "0", " (200.00)", " (200.00)", " (200.00)", -200,
         "minus two hundred and 00/100 only."},
        {"", "x", "", "1000.00", "1000.00", "1000.00", 1000, "one thousand and 00/100 only."},
    };
    // Each save starts a new invoice numbered one higher, so docNo tracks the case, and the line
    // is re-entered at the end of each pass.
    int docNo = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.discount);
        amounts(c.discount, c.carriage, c.received);
        // Focus moves to the grid before reading, so the last edited box has been left and its
        // value taken.
        w().Grid->setFocus();
        EXPECT_EQ(w().totals()->GrTot->text(), "1000.00");
        EXPECT_EQ(w().totals()->Disc->text(), "0.00");
        EXPECT_EQ(w().TInc->text(), "1000.00");
        EXPECT_EQ(w().totals()->GTotal->text(), c.gross);
        EXPECT_EQ(w().totals()->NetTotal->text(), c.net);
        EXPECT_EQ(w().totals()->Balance->text(), c.balance);
        // The on-screen words carry a currency prefix that the stored WordsAmt does not.
        EXPECT_EQ(w().AmtWords->text(), QStringLiteral("Dollars ") + QString::fromLatin1(c.words));
        w().SaveBttn->click();
        ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
        // tramount stores the net total, not the balance, so cases 1 and 2 both store 970.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT tramount FROM Transactions WHERE TranType = 32 AND DocNo = ?"), {docNo})
                      .toDouble(),
                  c.stored);
        EXPECT_EQ(text("SELECT WordsAmt FROM Transactions ORDER BY TranNo DESC LIMIT 1"),
                  QString::fromLatin1(c.words));
        ++docNo;
        line(0, QStringLiteral("TST0001"), QStringLiteral("80"));
    }
}

// Pasted from the boxes' menu, a minus sign and more digits than typing allows are not taken:
// the invoice is saved with the amounts the boxes held.
TEST_F(SaleInvoicesTest, PastedAmountsTheKeysRefuseAreNotTakenNorSaved)
{
    fill();
    line(0, QStringLiteral("TST0001"), QStringLiteral("8"));
    TotalsPanel* t = w().totals();
    const struct {
        QLineEdit* box;
        const char* pasted;
    } cases[] = {
        {t->Discount, "-5"},
        {t->Received, "99999999999999"},
        {t->Carriage, "99999999999999"},
    };
    for (const auto& c : cases) {
        c.box->setFocus();
        // Selecting all first makes the paste replace the whole box, so a refused paste leaves
        // exactly 0.00.
        c.box->selectAll();
        ASSERT_TRUE(pasteFromMenu(c.box, QString::fromLatin1(c.pasted)));
        EXPECT_EQ(c.box->text(), "0.00") << c.pasted;
    }
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
    // With all three boxes at zero, the 8 bolts at 12.50 save as tramount 100 and Balance 100.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32 AND Discount = 0 "
                    "AND carriage = 0 AND Received = 0 AND tramount = 100 AND Balance = 100"),
              1);
}

TEST_F(SaleInvoicesTest, SaveRefusalsInTheirOrder)
{
    // A sales-tax invoice shares the number space: 1 is taken though NextDocNo proposes it.
    m_db.addDocument(31, QDate(2024, 1, 5), {}, false, false, 1, 1);
    // The proposed number ignores that document, which is why the duplicate check on save is
    // needed.
    EXPECT_EQ(w().DocNo->text(), "1");
    const char* const duplicate = "This Serial No. already exists in either Sales Tax Invoices or Sale "
                                  "Invoices (Non Tax). Saving this would create duplicate values.";
    // Each case clears only the fault the previous one was refused for, so the single message
    // shown proves which check runs next; employee "zz" stays wrong until the last case.
    struct Case {
        const char* docNo;
        const char* location;
        const char* employee;
        const char* message;
    } cases[] = {
        {"", "", "zz", "Serial number must be a numeric figure."},
        {"1", "nowhere", "zz", duplicate},
        {"2", "nowhere", "zz", "Select a correct location of inventory."},
        {"2", nullptr, "zz",
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_messages.clear();
        w().DocNo->setText(QString::fromLatin1(c.docNo));
        if (c.location)
            w().LocationList->setText(QString::fromLatin1(c.location));
        else
            w().LocationList->setBoundValue(1);
        w().EmpList->setText(QString::fromLatin1(c.employee));
        w().SaveBttn->click();
        EXPECT_EQ(m_messages.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(m_messages.titles(), QStringList{"Cannot Save"});
        // No refused save writes a transaction.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32"), 0);
    }
    // Without customer or lines the invoice is still saved.
    m_messages.clear();
    // A blank employee passes and is saved as EmpID 0.
    w().EmpList->setText(QString());
    w().SaveBttn->click();
    EXPECT_TRUE(m_messages.empty()) << messagesShown().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32 AND DocNo = 2 AND EmpID = 0"), 1);
}

TEST_F(SaleInvoicesTest, AnInvoiceTakesStockOutExactlyWhenInvoicesMoveStock)
{
    // Saves one invoice of 4 with InvSI at 1, then another with InvSI at 0; only the first posts
    // to the ledger, so the balance falls from 1000 to 996.
    for (const int invSI : {1, 0}) {
        SCOPED_TRACE(invSI);
        AppState::instance().flags.InvSI = quint8(invSI);
        line(0, QStringLiteral("TST0001"), QStringLiteral("4"));
        w().SaveBttn->click();
        ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32 AND invledger = 1"), 1);
    EXPECT_EQ(ItemBalance(QStringLiteral("TST0001")).toDouble(), 996.0);
}

// The list offers the active items of a sub-category and category; typed in full, an item
// outside them is still taken.
TEST_F(SaleInvoicesTest, ItemListOffersOnlyItemsInTheirCategories)
{
    // The extra item matches the search text but lies outside the categories, so it is never
    // offered.
    addItemOutsideCategories(QStringLiteral("TST0009"));
    EXPECT_EQ(offeredCodes(0, QStringLiteral("TST")), (QStringList{"TST0001", "TST0002"}));
    EXPECT_EQ(offeredCodes(0, QStringLiteral("0009")), QStringList());
    // Typed in full, the code is still accepted and its line filled: 2 at 1.50 gives 3.00 in
    // column 5.
    line(0, QStringLiteral("TST0009"), QStringLiteral("2"));
    EXPECT_EQ(w().Grid->displayText(0, 2), "Loose");
    EXPECT_EQ(w().Grid->displayText(0, 5), "3.00");
}

TEST_F(SaleInvoicesTest, TheCustomersOrderGivesItsDate)
{
    // Two customer orders of type 93: an open one referenced CO-17 and a cancelled one referenced
    // CX-1.
    const qint64 open = m_db.addDocument(93, QDate(2024, 3, 9), {});
    const qint64 cancelled = m_db.addDocument(93, QDate(2024, 4, 1), {}, true);
    db().execute(QStringLiteral("UPDATE Transactions SET D1 = 'CO-17' WHERE TranNo = ?"), {open});
    db().execute(QStringLiteral("UPDATE Transactions SET D1 = 'CX-1' WHERE TranNo = ?"), {cancelled});
    struct Case {
        const char* reference;
        const char* date;
    } cases[] = {
        {"co-17", "09-03-2024"}, {"CO-%", "09-03-2024"}, {"CO-1", "kept"}, {"CX-1", "kept"}, {"", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        // The date box is reset to a marker, so an untouched date is detectable after the
        // lost-focus handler runs.
        w().D1Dt->setText(QStringLiteral("kept"));
        w().D1->setText(QString::fromLatin1(c.reference));
        w().D1_LostFocus();
        EXPECT_EQ(w().D1Dt->text(), c.date);
    }
}

TEST_F(SaleInvoicesTest, WarningsKeepTheValue)
{
    struct Case {
        const char* code;
        const char* quantity;
        bool warned;
    } cases[] = {
        {"TST0001", "1000", false}, {"TST0001", "1001", true}, {"SERVICE", "1001", false},
        {"TST0001", "-1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.quantity);
        m_messages.clear();
        ASSERT_TRUE(typeCell(0, 0, QString::fromLatin1(c.code)));
        // The balance is looked up for the typed code before the quantity, and the warning
        // compares against it.
        w().StockBox->ShowItemBalance(QString::fromLatin1(c.code));
        ASSERT_TRUE(typeCell(0, 3, QString::fromLatin1(c.quantity)));
        EXPECT_EQ(m_messages.texts(),
                  c.warned ? QStringList{"You do not have required balance of this item in hand."} : QStringList{});
        if (c.warned) {
            EXPECT_EQ(m_messages.titles(), QStringList{"Short Item Balance"});
        }
        // The quantity stays in the cell even after a warning; the warning never rejects the
        // value.
        EXPECT_EQ(w().Grid->cellText(0, 3).toDouble(), QString::fromLatin1(c.quantity).toDouble());
    }
    // Carriage left without a number reads 0.00 and says so.
    m_messages.clear();
    // Emptying the box while it has focus and then leaving it makes the window replace the text
    // with 0.00 and show one message.
    w().totals()->Carriage->setFocus();
    w().totals()->Carriage->setText(QString());
    w().Grid->setFocus();
    EXPECT_EQ(w().totals()->Carriage->text(), "0.00");
    EXPECT_EQ(m_messages.texts(), QStringList{"Carriage must be a numeric figure."});
}

TEST_F(SaleInvoicesTest, FindSalesSearchesByItsNineCriteria)
{
    const FindMember m = FindSalesSimple();
    EXPECT_EQ(m.caption, "Find Sales");
    EXPECT_EQ(m.heading, "Sale Invoices");
    EXPECT_EQ(m.browseRight, 97);
    QStringList criteria;
    for (const FindCriterion& c : m.criteriaList())
        criteria << c.caption;
    // The list order gives the criterion indices used in the cases below: 0 is the serial number,
    // 8 the amount.
    EXPECT_EQ(criteria, (QStringList{"Serial No.", "Date", "Terms of Payment", "Purchase Order No.",
                                     "Purchase Order Date", "Delivery Challan No.", "Delivery Challan Date",
                                     "Customer Name", "Amount"}));

    fill();
    line(0, QStringLiteral("TST0001"), QStringLiteral("2"));
    w().SaveBttn->click();
    // The second invoice differs in name, terms, D2 and item, and is cancelled, so each criterion
    // can tell the two apart.
    fill();
    w().PartyNameTxt->setText(QStringLiteral("Zafar"));
    w().Terms->setText(QStringLiteral("Cash later"));
    w().D2->setText(QStringLiteral("41"));
    w().CancelOption->setChecked(true);
    line(0, QStringLiteral("TST0002"), QStringLiteral("1"));
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();

    struct Case {
        int criterion;
        const char* value;
        QStringList docNos; // empty with a message: refused
        const char* message = nullptr;
    } cases[] = {
        {0, "2", {"2"}},
        {0, "x", {}, "Give serial no. to find."},
        {2, "cash", {"1"}},
        {2, "Cash%", {"1", "2"}},
        {2, "", {}, "Give terms of payment to find."},
        {3, "CO-17", {"1", "2"}},
        {3, "", {}, "Give purchase order no. to find."},
        {4, "", {}, "Give purchase order date to find."},
        {5, "4", {"1"}},
        {5, "", {}, "Give delivery challan no. to find."},
        {6, "02-03-2024", {"1", "2"}},
        {6, "", {}, "Give delivery challan date to find."},
        {7, "afa", {"2"}},
        {7, "", {}, "Give customer name to find."},
        {8, "100", {"2"}},
        {8, "1oo", {}, "Give amount to find."},
    };
    int opened = 0;
    // The callback runs when EditBttn opens Find: it checks the listing, runs every search, then
    // refreshes and double-clicks row 1 to open invoice 2.
    ModalRunner::Scope runner([&](QDialog& dialog) {
        auto& find = static_cast<FindDialog&>(dialog);
        EXPECT_EQ(find.objectName(), "FindSalesSimple");
        // Row 1 holds the cancelled invoice 2; row 0 shows invoice 1's D2 value in column 4.
        EXPECT_EQ(find.TranGrid->displayText(1, 9), "Cancelled");
        EXPECT_EQ(find.TranGrid->displayText(0, 4), "4");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.criterion) + " " + c.value);
            m_messages.clear();
            search(find, c.criterion, QString::fromLatin1(c.value));
            if (c.message) {
                EXPECT_EQ(m_messages.texts(), QStringList{QString::fromLatin1(c.message)});
                continue;
            }
            EXPECT_EQ(listedSerials(find), c.docNos);
        }
        find.RefBttn_Click();
        find.TranGrid->setCurrentCell(1, 0);
        find.TranGrid_DblClick();
        ++opened;
        // Returning 1 closes Find so the chosen invoice loads, leaving the window in edit mode
        // with Zafar's details.
        return 1;
    });
    w().EditBttn->click();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(w().AddMode);
    EXPECT_EQ(w().PartyNameTxt->text(), "Zafar");
}

TEST_F(SaleInvoicesTest, PrintUsesTheChosenLayoutOnTheInvoiceShown)
{
    struct Case {
        int invoiceType;
        bool printed;
    } cases[] = {{1, true}, {12, true}, {3, true}, {4, true}, {6, true}, {5, false}};
    // Keyed by InvoiceType, the rectangle of the DocNo field on the first page.
    std::map<int, QRectF> paper; // where each layout prints the number
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invoiceType);
        AppState::instance().InvoiceType = quint8(c.invoiceType);
        fill();
        line(0, QStringLiteral("TST0001"), QStringLiteral("2"));
        int previews = 0;
        PageModel model;
        {
            // The scope ends with the inner block, so the preview handler never answers a later
            // dialog; it copies the pages shown, if any, and returns 0.
            ModalRunner::Scope preview([&](QDialog&) {
                ++previews;
                if (ReportRunner::shownPages())
                    model = *ReportRunner::shownPages();
                return 0;
            });
            w().PrintBill->click();
        }
        ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
        // Printing saves first, so the number printed is the highest saved serial.
        const qint64 docNo = count("SELECT MAX(DocNo) FROM Transactions WHERE TranType = 32");
        EXPECT_EQ(previews, c.printed ? 1 : 0);
        if (c.printed) {
            EXPECT_EQ(model.caption, "Sale Invoice");
            ASSERT_TRUE(model.pages[0].find(QStringLiteral("DocNo")));
            paper[c.invoiceType] = model.pages[0].find(QStringLiteral("DocNo"))->rect;
            EXPECT_EQ(model.textsOf("DocNo"), QStringList{QString::number(docNo)});
            EXPECT_EQ(model.textsOf("PartyName"), QStringList{"Bilal & Sons"});
        }
        // Saved, then a new invoice.
        EXPECT_TRUE(w().AddMode);
        EXPECT_EQ(w().DocNo->text(), QString::number(docNo + 1));
        // After printing, the report's record set has been closed.
        EXPECT_FALSE(AppState::instance().VoucherRst.isOpen());
    }
    // The A4 invoice (with or without letterhead), both A5 sheets and the receipt are four designs.
    EXPECT_EQ(paper[1].left(), paper[12].left());
    // Left, top and width identify a layout; four distinct tuples mean codes 1, 3, 4 and 6 each
    // place the number differently.
    std::set<std::tuple<double, double, double>> designs;
    for (int code : {1, 3, 4, 6})
        designs.insert({paper[code].left(), paper[code].top(), paper[code].width()});
    EXPECT_EQ(designs.size(), 4u);
}

TEST_F(SaleInvoicesTest, PrintSettingsOpenTheInvoiceKind)
{
    QString shown;
    ModalRunner::Scope runner([&](QDialog& dialog) {
        shown = dialog.windowTitle();
        return 0;
    });
    // Print settings open as a modal dialog titled for the invoice kind.
    w().SetBttn->click();
    EXPECT_EQ(shown, "Sale Invoice Settings");
}

} // namespace
