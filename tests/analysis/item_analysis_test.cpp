/*
 * Tests the item analysis window on its purchase and sale sides, over trade documents the fixture
 * adds before each test. Each test opens a window by its registry name, types an item code, and
 * ticks the party, employee and date options through their check boxes. It then presses Display or
 * Print, or double-clicks a grid line. The checks cover the grid's reference column, the four
 * total labels, the messages raised, the windows and stubs opened, and the page model a rendered
 * print gives. Cases reuse windows that are still registered, so each case clears or closes what
 * it changed before the next one runs.
 */
#include "analysis/item_analysis.h"
#include "analysis/party_lookup.h"
#include "data/database.h"
#include "layouts/purch_sale_analysis.h"
#include "report/report_runner.h"
#include "trade_fixture.h"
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

// Grid column indexes the checks read: 0 the reference, 3 the quantity and 6 the gross value;
// column 1 (date) and 5 (rate) are written inline.
constexpr int RefCol = 0;
constexpr int QuantityCol = 3;
constexpr int GrossCol = 6;

class ItemAnalysisTest : public TradeFixture {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the trade documents go into the database it prepares.
        TradeFixture::SetUp();
        addTradeDocuments();
    }

    static ItemAnalysis* open(const char* name)
    {
        // Callers dereference the result at once and never test it for null.
        return WindowRegistry::instance().activate<ItemAnalysis>(QString::fromLatin1(name));
    }

    static void tick(ItemAnalysis& w, int option)
    {
        // A real mouse click, so the window's toggle handling runs as it would for a user; a
        // second tick clears the option again. SelectionOpt is keyed by option number: the tests
        // use 0 for party, 1 for employee and 3 for dates.
        QTest::mouseClick(w.SelectionOpt.value(option), Qt::LeftButton);
    }

    static QStringList totals(const ItemAnalysis& w)
    {
        // The order matches each case's totals list. In every case the fourth equals the second
        // minus the third, e.g. 108.00 − 5.00 = 103.00.
        return {w.QTtl->text(), w.GTtl->text(), w.DTtl->text(), w.ExTtl->text()};
    }
};

// One table over both sides and every filter: the lines listed in their order, and the four
// net totals.
TEST_F(ItemAnalysisTest, ListsTheItemsLinesNetOfReturnsOverEveryFilter)
{
    // One Display run: the window name picks the side, and refs lists the expected reference
    // column from top to bottom.
    struct Case {
        const char* window;
        const char* item;
        const char* party; // nullptr: option clear
        const char* employee;
        QDate from, to; // invalid: option clear
        QStringList refs;
        QStringList totals;
    };
    // The cases show that item and party match without regard to case, that a trailing space in
    // the party finds nothing, that '%Co' yields bill 10 alone, and that a From date after the To
    // date gives an empty grid with zero totals.
    const Case cases[] = {
        // Every kind but the cancelled: tax bills with the bills, the bill kept out of the
        // ledgers too; two bills of one day in the order of their numbers as text.
        {"InventoryPurchAnalysis",
         "A0001",
         nullptr,
         nullptr,
         {},
         {},
         {"8", "10", "9", "9", "T1"},
         {"10.00", "108.00", "5.00", "103.00"}},
        {"InventoryPurchAnalysis",
         "a0001",
         "alpha traders",
         nullptr,
         {},
         {},
         {"8", "9", "9"},
         {"4.00", "40.00", "5.00", "35.00"}},
        {"InventoryPurchAnalysis",
         "A0001",
         "Alpha Traders ",
         nullptr,
         {},
         {},
         {},
         {"0.00", "0.00", "0.00", "0.00"}},
        {"InventoryPurchAnalysis",
         "A0001",
         "%Co",
         nullptr,
         {},
         {},
         {"10"},
         {"4.00", "48.00", "0.00", "48.00"}},
        {"InventoryPurchAnalysis",
         "A0001",
         nullptr,
         "Ali",
         {},
         {},
         {"9", "9", "T1"},
         {"5.00", "50.00", "5.00", "45.00"}},
        {"InventoryPurchAnalysis",
         "A0001",
         nullptr,
         nullptr,
         day(1, 1),
         day(1, 20),
         {"10", "9", "9"},
         {"7.00", "78.00", "5.00", "73.00"}},
        {"InventoryPurchAnalysis",
         "A0001",
         nullptr,
         nullptr,
         day(1, 21),
         day(1, 20),
         {},
         {"0.00", "0.00", "0.00", "0.00"}},
        {"InventoryPurchAnalysis",
         "A0002",
         "Alpha Traders",
         "Ali",
         day(1, 1),
         day(12, 31),
         {"9"},
         {"2.00", "100.00", "0.00", "100.00"}},
        {"InventoryPurchAnalysis",
         "B0001",
         nullptr,
         nullptr,
         {},
         {},
         {},
         {"0.00", "0.00", "0.00", "0.00"}},
        // The sale side: references compared as text, a return without a known employee.
        {"InventorySaleAnalysis",
         "A0001",
         nullptr,
         nullptr,
         {},
         {},
         {"Invoice (Non Tax) 10", "Invoice (Non Tax) 9", "Invoice (Tax) 1", "S.Ret. 1",
          "Invoice (Non Tax) 12"},
         {"6.00", "125.00", "6.00", "119.00"}},
        {"InventorySaleAnalysis",
         "A0001",
         "Cust One",
         nullptr,
         {},
         {},
         {"Invoice (Non Tax) 9", "Invoice (Tax) 1", "S.Ret. 1", "Invoice (Non Tax) 12"},
         {"5.00", "105.00", "6.00", "99.00"}},
        {"InventorySaleAnalysis",
         "A0001",
         nullptr,
         "Sara",
         {},
         {},
         {"Invoice (Non Tax) 9", "Invoice (Tax) 1", "Invoice (Non Tax) 12"},
         {"6.00", "125.00", "6.00", "119.00"}},
        {"InventorySaleAnalysis",
         "A0001",
         "Cust One",
         nullptr,
         day(1, 20),
         day(1, 31),
         {"S.Ret. 1"},
         {" (1.00)", " (20.00)", "0.00", " (20.00)"}},
    };
    for (const Case& c : cases) {
        // Labels any failure with the window, item, party and employee, using '-' for an option
        // left clear.
        SCOPED_TRACE(testing::Message()
                     << c.window << " " << c.item << " " << (c.party ? c.party : "-") << " "
                     << (c.employee ? c.employee : "-"));
        ItemAnalysis& w = *open(c.window);
        w.ICode->setText(QString::fromLatin1(c.item));
        // activate can hand back the window an earlier case used, so any option still ticked is
        // clicked clear; tick toggles, so only checked boxes are clicked.
        for (int option : {0, 1, 3})
            if (w.SelectionOpt.value(option)->isChecked())
                tick(w, option);
        // Ticking first enables the box, as the next test shows; the typed text is then the filter
        // the analysis applies.
        if (c.party) {
            tick(w, 0);
            w.Acc->setText(QString::fromLatin1(c.party));
        }
        if (c.employee) {
            tick(w, 1);
            w.EmployeeList->setText(QString::fromLatin1(c.employee));
        }
        // The From date alone decides whether the date option is used; the To date is set even
        // when it falls before From.
        if (c.from.isValid()) {
            tick(w, 3);
            w.DateFrom->setDate(c.from);
            w.DateTo->setDate(c.to);
        }
        w.ViewBttn->click();
        // Any message raised by the display fails the case, with every message text joined for the
        // report.
        EXPECT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();
        EXPECT_EQ(gridColumn(*w.DetailGrid, RefCol), c.refs);
        EXPECT_EQ(totals(w), c.totals);
    }
}

// A fresh purchase window shows the purchase captions, a default From date of day(1, 1) and a To
// date of today. Its filter boxes are disabled and its grid is empty.
TEST_F(ItemAnalysisTest, OpensEmptyAndShowsReturnsInParentheses)
{
    ItemAnalysis& w = *open("InventoryPurchAnalysis");
    EXPECT_EQ(w.windowTitle(), "Item Purchase Analysis");
    EXPECT_EQ(w.Label5->text(), "Item Purchase Analysis");
    EXPECT_EQ(w.SelectionOpt.value(0)->text(), "Vendor");
    EXPECT_EQ(w.DetailGrid->column(2).caption, "Vendor");
    EXPECT_EQ(w.TotLbl->text(), "Totals Rs");
    EXPECT_EQ(w.DateFrom->date(), day(1, 1));
    EXPECT_EQ(w.DateTo->date(), QDate::currentDate());
    // All four filter inputs stay disabled until their option is ticked.
    for (QWidget* box : {static_cast<QWidget*>(w.Acc), static_cast<QWidget*>(w.EmployeeList),
                         static_cast<QWidget*>(w.DateFrom), static_cast<QWidget*>(w.DateTo)})
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_EQ(w.DetailGrid->realRows(), 0);
    // Before any display the total label is empty rather than 0.00.
    EXPECT_EQ(w.QTtl->text(), "");
    EXPECT_FALSE(w.partyLookup()->list()->isVisible());

    // Ticking enables, clearing disables and keeps the text, which the analysis then ignores.
    tick(w, 0);
    EXPECT_TRUE(w.Acc->isEnabled());
    w.Acc->setText("Nobody");
    tick(w, 0);
    EXPECT_FALSE(w.Acc->isEnabled());
    EXPECT_EQ(w.Acc->text(), "Nobody");

    // The party option is clear again, so the leftover "Nobody" text does not filter and all five
    // purchase lines of A0001 appear.
    w.ICode->setText("A0001");
    w.ViewBttn->click();
    // Row 3 is the second "9" line, the return, in the order 8, 10, 9, 9, T1.
    const int returnRow = 3;
    // Return values show in parentheses with no leading space, unlike the total labels in the
    // first test.
    EXPECT_EQ(w.DetailGrid->displayText(returnRow, QuantityCol), "(5.00)");
    EXPECT_EQ(w.DetailGrid->displayText(returnRow, GrossCol), "(50.00)");
    EXPECT_EQ(w.DetailGrid->displayText(returnRow, 5), "10.00") << "the rate is never negated";
    // Row 0 is bill 8, dated before the default From date; it is listed because the date option is
    // clear.
    EXPECT_EQ(w.DetailGrid->displayText(0, 1), "20/12/2023");
}

TEST_F(ItemAnalysisTest, RefusesAWrongChoiceBeforeAnyQuery)
{
    // code is the item typed before the press, and party means tick the party option and leave its
    // box empty. employee is the employee text (nullptr leaves the option clear), print picks
    // Print over Display, and focus names the widget that should hold the focus afterwards.
    struct Case {
        const char* code;
        bool party;
        const char* employee;
        bool print;
        const char* text;
        const char* title;
        const char* focus;
    };
    // The order of checks shows in the cases: a bad item is reported even when the party and
    // employee are also bad, and a bad party before a bad employee. An empty employee text is
    // refused like an unknown one.
    const Case cases[] = {
        {"", false, nullptr, false, "Select a valid inventory item to view analysis.",
         "Invalid Item", "ICode"},
        {"Z9999", true, "Nobody", true, "Select a valid inventory item to print analysis.",
         "Invalid Item", "ICode"},
        {"A0001", true, "Nobody", false, "Select a valid party to view analysis", "Invalid Party",
         "Acc"},
        {"A0001", true, nullptr, true, "Select a valid party to print analysis", "Invalid Party",
         "Acc"},
        {"A0001", false, "Nobody", false, "Select a valid employee to view analysis",
         "Invalid Employee", "EmployeeList"},
        {"A0001", false, "", true, "Select a valid employee to print analysis", "Invalid Employee",
         "EmployeeList"},
    };
    // While this scope lives, any dialog run fails the test, since no refused press may reach a
    // preview.
    ModalRunner::Scope noPreview([](QDialog&) {
        ADD_FAILURE() << "nothing may print";
        return 0;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ItemAnalysis& w = *open("InventorySaleAnalysis");
        // Activated so that the focus can move within it and focusWidget can be checked.
        w.activateWindow();
        w.ICode->setText("A0001");
        // A valid display fills the grid first, so the check below can see that a refused press
        // leaves it unchanged.
        w.ViewBttn->click();
        ASSERT_EQ(w.DetailGrid->realRows(), 5);
        w.ICode->setText(QString::fromLatin1(c.code));
        if (c.party) {
            tick(w, 0);
            w.Acc->clear();
        }
        if (c.employee) {
            tick(w, 1);
            w.EmployeeList->setText(QString::fromLatin1(c.employee));
        }
        // Cleared so that the single message counted belongs to the refused press.
        messages.clear();
        (c.print ? w.PrintBttn : w.ViewBttn)->click();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, c.text);
        EXPECT_EQ(messages.last().title, c.title);
        EXPECT_EQ(messages.last().kind, Messages::Information);
        EXPECT_EQ(w.focusWidget() ? w.focusWidget()->objectName() : QString(), c.focus);
        EXPECT_EQ(w.DetailGrid->realRows(), 5) << "the previous result stays";
        // Closed so that the next case opens a window with every option clear.
        WindowRegistry::instance().close(QStringLiteral("InventorySaleAnalysis"));
    }
}

TEST_F(ItemAnalysisTest, DoubleClickOpensTheLinesDocumentAfterItsBrowseRight)
{
    // Stub windows are registered under these names; each records the references it is loaded
    // with.
    registerStubs({"PurchaseBillsSimple", "PurchaseReturns", "SaleInvoicesSimple", "SaleReturns"});
    // row is the grid line double-clicked, window the stub it should open (if any), right the user
    // right checked first, and type and docNo the line's transaction.
    struct Case {
        const char* analysis;
        int row;
        const char* window; // nullptr: the line opens nothing
        int right;
        int type;
        int docNo;
    };
    // The tax lines (T1 on the purchase side, Invoice (Tax) 1 on the sale side) open no window.
    const Case cases[] = {
        {"InventoryPurchAnalysis", 2, "PurchaseBillsSimple", 59, 22, 1},
        {"InventoryPurchAnalysis", 3, "PurchaseReturns", 62, 25, 1},
        {"InventoryPurchAnalysis", 4, nullptr, 0, 21, 1},
        {"InventorySaleAnalysis", 1, "SaleInvoicesSimple", 97, 32, 9},
        {"InventorySaleAnalysis", 3, "SaleReturns", 100, 35, 1},
        {"InventorySaleAnalysis", 2, nullptr, 0, 31, 1},
    };
    AppState& state = AppState::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.analysis << " row " << c.row);
        state.NOLMUser = 1;
        ItemAnalysis& w = *open(c.analysis);
        w.ICode->setText("A0001");
        w.ViewBttn->click();
        w.DetailGrid->setCurrentCell(c.row, RefCol);
        // The label follows the current grid line, which confirms the selection reached the window
        // before the double-click.
        ASSERT_EQ(w.LTranType->text(), QString::number(c.type));
        messages.clear();
        if (!c.window) {
            w.DetailGrid_DblClick();
            EXPECT_TRUE(messages.empty());
            // No stub of any kind may have opened.
            for (const char* name :
                 {"PurchaseBillsSimple", "PurchaseReturns", "SaleInvoicesSimple", "SaleReturns"})
                EXPECT_EQ(stub(name), nullptr) << name;
            continue;
        }
        // With the operator refused this right, the double-click shows "Not Allowed" with the
        // right's name from userrights and opens nothing.
        logInOperatorRefused({c.right});
        w.DetailGrid_DblClick();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text,
                  "You do not have access to " +
                      db.scalar("SELECT RightType FROM userrights WHERE RightID = ?", {c.right})
                          .toString());
        EXPECT_EQ(messages.last().title, "Not Allowed");
        EXPECT_EQ(stub(c.window), nullptr);
        // Clearing Operator1 on every right lets the same double-click through below.
        db.execute("UPDATE userrights SET Operator1 = 0");

        messages.clear();
        w.DetailGrid_DblClick();
        EXPECT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();
        ASSERT_NE(stub(c.window), nullptr);
        // The stub is loaded with the line's transaction number, which is also left in the shared
        // LedgerRef.
        EXPECT_EQ(stub(c.window)->loaded.last(), tranNo(c.type, c.docNo));
        EXPECT_EQ(state.LedgerRef, tranNo(c.type, c.docNo));
        // Closing the stub keeps stub(name) null for the later cases that expect no window.
        WindowRegistry::instance().close(QString::fromLatin1(c.window));
    }

    // No line: nothing happens.
    ItemAnalysis& empty = *open("InventoryPurchAnalysis");
    // B0001 has no lines on either side, so the grid stays empty.
    empty.ICode->setText("B0001");
    empty.ViewBttn->click();
    messages.clear();
    empty.DetailGrid_DblClick();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(stub("PurchaseBillsSimple"), nullptr);
}

TEST_F(ItemAnalysisTest, StockButtonsBringUpTheirWindowsAfterTheirRights)
{
    registerStubs({"InventoryLedgers", "InventoryBalances"});
    ItemAnalysis& w = *open("InventorySaleAnalysis");
    w.ICode->setText("A0001");
    // A member pointer per button lets one loop press both buttons.
    const struct {
        QPushButton* ItemAnalysis::*button;
        int right;
        const char* window;
    } cases[] = {{&ItemAnalysis::LedgerBttn, 232, "InventoryLedgers"},
                 {&ItemAnalysis::TrialBttn, 236, "InventoryBalances"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        logInOperatorRefused({c.right});
        messages.clear();
        (w.*c.button)->click();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().title, "Not Allowed");
        // A refused press opens neither the ledger nor the balances window.
        EXPECT_FALSE(WindowRegistry::instance().isOpen(QString::fromLatin1(c.window)));

        // With NOLMUser set to 1, the same press goes through.
        AppState::instance().NOLMUser = 1;
        messages.clear();
        (w.*c.button)->click();
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(WindowRegistry::instance().isOpen(QString::fromLatin1(c.window)));
        // Nothing is handed over.
        EXPECT_FALSE(AppState::instance().BOpen);
        EXPECT_TRUE(AppState::instance().BalCodeRef.isEmpty());
        EXPECT_TRUE(stub(c.window)->loaded.isEmpty());
    }
}

TEST_F(ItemAnalysisTest, PartyBoxListsNamesInUseAndTakesTheNameAlone)
{
    ItemAnalysis& w = *open("InventoryPurchAnalysis");
    // Shown and active, so the lookup list can become visible and the key events reach the box.
    w.show();
    QApplication::setActiveWindow(&w);
    tick(w, 0);
    LookupList* list = w.partyLookup()->list();
    // Every name and address pair of every kind, letter case aside; the opening balances carry
    // an empty name.
    EXPECT_EQ(list->entryCount(), 6);

    w.Acc->setFocus();
    QTest::keyClicks(w.Acc, "CUST");
    // Typing filters the list and shows it.
    EXPECT_TRUE(list->isVisible());
    QStringList shown;
    for (int i = 0; i < list->entryCount(); ++i)
        shown << list->entryText(i);
    // "cust one" and "Cust One" at one address are one entry.
    EXPECT_EQ(shown, QStringList({"Cust One", "Cust Two"}));

    // Esc hides on its press; its release lists again.
    QTest::keyPress(w.Acc, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    QTest::keyRelease(w.Acc, Qt::Key_Escape);
    EXPECT_TRUE(list->isVisible());

    // Down enters the list; Enter takes the name and goes on to the employee option.
    QTest::keyClick(w.Acc, Qt::Key_Down);
    EXPECT_TRUE(list->hasFocus());
    // Setting the index and emitting Click select the second entry before Return takes it.
    list->setSelectedIndex(1);
    emit list->Click();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(w.Acc->text(), "Cust Two");
    EXPECT_EQ(w.focusWidget(), w.SelectionOpt.value(1));

    // A double-click on an empty list empties the box; a name no document carries stays.
    w.Acc->setFocus();
    w.Acc->clear();
    QTest::keyClicks(w.Acc, "zz");
    // "zz" matches no entry, so the list is empty when it is double-clicked.
    EXPECT_EQ(list->entryCount(), 0);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton);
    EXPECT_EQ(w.Acc->text(), "");
    QTest::keyClicks(w.Acc, "Nobody");
    // Return on a name that is not in the list keeps the typed text, hides the list and moves on
    // to the employee option.
    QTest::keyClick(w.Acc, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.SelectionOpt.value(1));
    EXPECT_EQ(w.Acc->text(), "Nobody");
    EXPECT_FALSE(list->isVisible());
    w.ICode->setText("A0001");
    w.ViewBttn->click();
    // Unlike the earlier test where the option was cleared, the ticked "Nobody" filters out every
    // line.
    EXPECT_EQ(w.DetailGrid->realRows(), 0);
}

TEST_F(ItemAnalysisTest, PrintShowsTheFreshResultAndItsPageModel)
{
    ItemAnalysis& w = *open("InventoryPurchAnalysis");
    w.ICode->setText("A0001");
    w.ViewBttn->click();
    // Changed without Display: the print and the grid both follow.
    tick(w, 3);
    w.DateFrom->setDate(day(1, 1));
    w.DateTo->setDate(day(3, 31));
    QStringList previews;
    {
        ModalRunner::Scope preview([&](QDialog& dialog) {
            previews << dialog.windowTitle();
            return 0;
        });
        w.PrintBttn->click();
    }
    // The preview caption carries the item's name, Widget for A0001.
    EXPECT_EQ(previews, QStringList({"Purchase Analysis -- Widget"}));
    // The purchase side leaves 1 here, while the sale side leaves 3.
    EXPECT_EQ(AppState::instance().SaleOrPurchase, 1);
    // The grid now lists the January to March lines, dropping bill 8 from December.
    EXPECT_EQ(gridColumn(*w.DetailGrid, RefCol), QStringList({"10", "9", "9", "T1"}));
    ASSERT_TRUE(w.AnalysisRst.isOpen()) << "the window keeps its analysis";

    // Rendering the same set again, with the window's item name and period, gives the pages the
    // preview showed.
    PurchSaleAnalysis layout({w.IName->text(), true, day(1, 1), day(3, 31)}, w.AnalysisRst);
    const PageModel pages = ReportRunner::render(layout);
    EXPECT_EQ(pages.caption, "Purchase Analysis -- Widget");
    EXPECT_EQ(pages.textsOf("CoName"), QStringList({"Tarvix Traders"}));
    EXPECT_EQ(pages.textsOf("ReportLabel"), QStringList({"Purchase Analysis of Widget"}));
    EXPECT_EQ(pages.textsOf("ReportDate"),
              QStringList({"For The Period From  January 01, 2024  To  March 31, 2024"}));
    EXPECT_EQ(pages.textsOf("PName"), QStringList({"Purchased From"}));
    EXPECT_EQ(pages.textsOf("Text11"), QStringList({"10", "9", "9", "T1"}));
    // Purchase references print in Text11 and leave Text2 empty; the sale side does the reverse.
    EXPECT_TRUE(pages.textsOf("Text2").isEmpty());
    EXPECT_EQ(pages.textsOf("Text5"), QStringList({"4.00", "8.00", "(5.00)", "2.00"}));
    EXPECT_EQ(pages.textsOf("Text7").first(), "05-01-24");
    EXPECT_EQ(pages.textsOf("TLbl"), QStringList({"Totals  Rs"}));
    // The sums follow the signs: quantity 4 + 8 − 5 + 2 = 9, and net 98.00 − 5.00 = 93.00.
    EXPECT_EQ(pages.textsOf("Function1"), QStringList({"9.00"}));
    EXPECT_EQ(pages.textsOf("Function3"), QStringList({"98.00"}));
    EXPECT_EQ(pages.textsOf("Function2"), QStringList({"5.00"}));
    EXPECT_EQ(pages.textsOf("Function5"), QStringList({"93.00"}));
    EXPECT_TRUE(w.AnalysisRst.isOpen());
    // The analysis prints an empty PrintByLbl, while the register reports print the user's name.
    EXPECT_EQ(pages.textsOf("PrintByLbl"), QStringList({""}));
}

TEST_F(ItemAnalysisTest, SaleAnalysisPrintsItsOwnReferencesAndAnEmptyAnalysisPrintsZeroSums)
{
    ItemAnalysis& w = *open("InventorySaleAnalysis");
    w.ICode->setText("A0001");
    ModalRunner::Scope preview([](QDialog&) { return 0; });
    // Print alone, without Display, fills AnalysisRst with the sale lines.
    w.PrintBttn->click();
    EXPECT_EQ(AppState::instance().SaleOrPurchase, 3);
    // With no period (false), the date line becomes "For The Period Ended On" followed by what
    // periodLine builds.
    PurchSaleAnalysis sale({"Widget", false, {}, {}}, w.AnalysisRst);
    PageModel pages = ReportRunner::render(sale);
    EXPECT_EQ(pages.textsOf("ReportLabel"), QStringList({"Sale Analysis of Widget"}));
    EXPECT_EQ(pages.textsOf("PName"), QStringList({"Sold To"}));
    EXPECT_EQ(pages.textsOf("ReportDate"), QStringList({periodLine(false, {}, {})}));
    EXPECT_TRUE(pages.textsOf("ReportDate").first().startsWith("For The Period Ended On  "));
    EXPECT_EQ(pages.textsOf("Text2").size(), 5);
    EXPECT_EQ(pages.textsOf("Text2").at(3), "S.Ret. 1");
    EXPECT_TRUE(pages.textsOf("Text11").isEmpty());
    // The returned line's gross value prints in parentheses, as in the grid.
    EXPECT_EQ(pages.textsOf("Text28").at(3), "(20.00)");
    EXPECT_EQ(pages.textsOf("Function5"), QStringList({"119.00"}));

    w.ICode->setText("B0001");
    // An item with no lines still prints the column captions, with every sum at 0.00.
    w.PrintBttn->click();
    PurchSaleAnalysis none({"Gadget", false, {}, {}}, w.AnalysisRst);
    pages = ReportRunner::render(none);
    EXPECT_TRUE(pages.textsOf("Text2").isEmpty());
    EXPECT_EQ(pages.textsOf("Label6"), QStringList({"Invoice No."}));
    EXPECT_EQ(pages.textsOf("Function1"), QStringList({"0.00"}));
    EXPECT_EQ(pages.textsOf("Function5"), QStringList({"0.00"}));
}

} // namespace

TEST_F(ItemAnalysisTest, TabGoesThroughTheChoicesFromTheTop)
{
    ItemAnalysis& w = *open("InventoryPurchAnalysis");
    // The window's controls that take the focus, in the order Tab reaches them (the editors
    // inside a combo or a date box are Qt's own).
    QStringList chain;
    // Follows the focus chain from ICode, keeping named focusable widgets other than the qt_
    // internals of combos and date boxes, until nine names are collected.
    for (QWidget* at = w.ICode; chain.size() < 9; at = at->nextInFocusChain()) {
        const QString name = at->objectName();
        if (at->focusPolicy() != Qt::NoFocus && !name.isEmpty() && !name.startsWith("qt_"))
            chain << at->objectName();
    }
    // There is no SelectionOpt_2; the date option is number 3.
    EXPECT_EQ(chain, QStringList({"ICode", "IName", "SelectionOpt_0", "Acc", "SelectionOpt_1",
                                  "EmployeeList", "SelectionOpt_3", "DateFrom", "DateTo"}));
}

TEST_F(ItemAnalysisTest, PrintThatCannotReadShowsNoEarlierResult)
{
    ItemAnalysis& w = *open("InventoryPurchAnalysis");
    w.ICode->setText("A0001");
    w.ViewBttn->click();
    ASSERT_GT(w.DetailGrid->realRows(), 0);
    // Renaming TranType makes the print's query fail.
    temp.db().execute("ALTER TABLE TranType RENAME TO TranTypeAway");
    QStringList previews;
    {
        ModalRunner::Scope preview([&](QDialog& dialog) {
            previews << dialog.windowTitle();
            return 0;
        });
        w.PrintBttn->click();
    }
    // Restored straight after the press, before any ASSERT below can end the test early.
    temp.db().execute("ALTER TABLE TranTypeAway RENAME TO TranType");
    // The failed print shows no preview of the grid's earlier result, only one "Cannot Display"
    // message.
    EXPECT_TRUE(previews.isEmpty());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, "Cannot Display");
}
