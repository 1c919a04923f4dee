/*
 * Drives TradeReport through its sale and purchase forms over the fixture's documents. Each test
 * opens a report by name through WindowRegistry and sets the party, employee and date options by
 * clicking their checkboxes and filling the boxes. It then presses Display or a print button and
 * checks the grid, the five totals, the recorded messages and the shared AppState fields.
 * ModalRunner scopes answer or forbid the preview dialogs, and registered stubs stand in for the
 * document windows reached by double-click.
 */
#include "analysis/trade_report.h"
#include "data/database.h"
#include "trade_fixture.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/modal_runner.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

namespace {

// Grid columns read by the tests: the reference text, the employee name and the net amount.
constexpr int RefCol = 0;
constexpr int EmployeeCol = 3;
constexpr int NetCol = 8;

class TradeReportTest : public TradeFixture {
protected:
    void SetUp() override
    {
        TradeFixture::SetUp();
        // Runs after the base SetUp, since addDoc reads item names and units from the items seeded
        // there.
        addTradeDocuments();
    }

    static TradeReport* open(const char* name)
    {
        return WindowRegistry::instance().activate<TradeReport>(QString::fromLatin1(name));
    }
    static void tick(TradeReport& w, int option)
    {
        // A click toggles the option, so a second call clears it again.
        QTest::mouseClick(w.SelectionOpt.value(option), Qt::LeftButton);
    }
    static QStringList totals(const TradeReport& w)
    {
        // Order matches the Case comment below: amount, discount, after discount, carriage, net.
        return {w.TGr->text(), w.TD->text(), w.TEx->text(), w.TFr->text(), w.TIn->text()};
    }
};

TEST_F(TradeReportTest, ListsDocumentsWithTheFiveNetTotalsOverEveryFilter)
{
    struct Case {
        const char* window;
        const char* party; // nullptr: option clear
        const char* employee;
        QDate from, to;
        QStringList refs;
        QStringList totals; // Amount, Discount, After Disc, Carriage, Net
    };
    const QStringList none{"0.00", "0.00", "0.00", "0.00", "0.00"};
    // Worked example, the first case: the 2023 bill (d1 "8") comes first, then the two bills of
    // one day with "10" before "9" as text, then the type 25 document. Amounts 10 + 48 + 175 − 50
    // give 183, and nets 10 + 55 + 180 − 50 give 195, where 55 is 48 plus the tax 7 of the bill
    // kept out of the ledgers. The cancelled bill and the type 21 document are absent.
    const Case cases[] = {
        // No tax kinds, no cancelled; the bill out of the ledgers is listed, its tax only in
        // the net amount; bills of one day by the vendor's number as text.
        {"PurchaseReport",
         nullptr,
         nullptr,
         {},
         {},
         {"8", "10", "9", "9"},
         {"183.00", "10.00", "173.00", "15.00", "195.00"}},
        {"PurchaseReport",
         "alpha traders",
         nullptr,
         {},
         {},
         {"8", "9", "9"},
         {"135.00", "10.00", "125.00", "15.00", "140.00"}},
        {"PurchaseReport",
         nullptr,
         "Ali",
         {},
         {},
         {"9", "9"},
         {"125.00", "10.00", "115.00", "15.00", "130.00"}},
        {"PurchaseReport",
         nullptr,
         nullptr,
         day(1, 1),
         day(1, 31),
         {"10", "9", "9"},
         {"173.00", "10.00", "163.00", "15.00", "185.00"}},
        {"SaleReport",
         nullptr,
         nullptr,
         {},
         {},
         {"Invoice (Non Tax) 9", "Invoice (Non Tax) 10", "S.Ret. 1", "Invoice (Non Tax) 12"},
         {"149.00", "4.00", "145.00", "10.00", "155.00"}},
        {"SaleReport",
         "Cust One",
         nullptr,
         {},
         {},
         {"Invoice (Non Tax) 9", "S.Ret. 1", "Invoice (Non Tax) 12"},
         {"59.00", "4.00", "55.00", "10.00", "65.00"}},
        // The party text is a pattern: % and _ keep their meaning.
        {"SaleReport",
         "cust_t%",
         nullptr,
         {},
         {},
         {"Invoice (Non Tax) 10"},
         {"90.00", "0.00", "90.00", "0.00", "90.00"}},
        // And so do *, ?, # and [...]; letters of any case.
        {"SaleReport",
         "CUST*",
         nullptr,
         {},
         {},
         {"Invoice (Non Tax) 9", "Invoice (Non Tax) 10", "S.Ret. 1", "Invoice (Non Tax) 12"},
         {"149.00", "4.00", "145.00", "10.00", "155.00"}},
        {"SaleReport",
         "Cust ?wo",
         nullptr,
         {},
         {},
         {"Invoice (Non Tax) 10"},
         {"90.00", "0.00", "90.00", "0.00", "90.00"}},
        {"SaleReport",
         "Cust [!t]*",
         nullptr,
         {},
         {},
         {"Invoice (Non Tax) 9", "S.Ret. 1", "Invoice (Non Tax) 12"},
         {"59.00", "4.00", "55.00", "10.00", "65.00"}},
        {"SaleReport", "Cust #", nullptr, {}, {}, {}, none},
        {"PurchaseReport",
         "[a-b]* co",
         nullptr,
         {},
         {},
         {"10"},
         {"48.00", "0.00", "48.00", "0.00", "55.00"}},
        {"SaleReport",
         nullptr,
         "Sara",
         {},
         {},
         {"Invoice (Non Tax) 9", "Invoice (Non Tax) 12"},
         {"79.00", "4.00", "75.00", "10.00", "85.00"}},
        {"SaleReport",
         "Cust One",
         nullptr,
         day(1, 20),
         day(1, 31),
         {"S.Ret. 1"},
         {" (20.00)", "0.00", " (20.00)", "0.00", " (20.00)"}},
        {"SaleReport", "Nobody", "Ali", day(1, 1), day(12, 31), {}, none},
        {"SaleReport", nullptr, nullptr, day(2, 1), day(1, 1), {}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window << " " << (c.party ? c.party : "-") << " "
                                        << (c.employee ? c.employee : "-"));
        TradeReport& w = *open(c.window);
        // Any of options 0, 1 and 3 left ticked is cleared first, so each case starts with none
        // ticked.
        for (int option : {0, 1, 3})
            if (w.SelectionOpt.value(option)->isChecked())
                tick(w, option);
        if (c.party) {
            tick(w, 0);
            // The party text is matched as a pattern, letters of any case: "Cust One" also takes
            // invoice 12 of "cust one", and "Cust #" finds no party at all.
            w.Acc->setText(QString::fromLatin1(c.party));
        }
        if (c.employee) {
            tick(w, 1);
            w.EmployeeList->setText(QString::fromLatin1(c.employee));
        }
        if (c.from.isValid()) {
            tick(w, 3);
            // Both ends are set; a range whose start is after its end, as in the last case, lists
            // nothing and gives zero totals.
            w.DateFrom->setDate(c.from);
            w.DateTo->setDate(c.to);
        }
        // Worked example, the unfiltered sale case: 54 (3 × 20 − 6) + 90 − 20 + 25 gives the
        // amount 149; invoice 9's discount 4 and carriage 10 take its net to 60, so the nets total
        // 155. The cancelled invoice 11 and the type 31 document are left out.
        w.ViewBttn->click();
        // Each case must pass without any message; the join shows any that came.
        EXPECT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();
        EXPECT_EQ(gridColumn(*w.DetailGrid, RefCol), c.refs);
        // Negative totals appear in brackets after a leading space, as " (20.00)" for the sale
        // return alone.
        EXPECT_EQ(totals(w), c.totals);
    }
}

TEST_F(TradeReportTest, OpensOnEverythingAndChangesNothingUntilDisplay)
{
    TradeReport& w = *open("SaleReport");
    EXPECT_EQ(w.windowTitle(), "Sale Report");
    EXPECT_EQ(w.Label5->text(), "Sale Report");
    EXPECT_EQ(w.SelectionOpt.value(0)->text(), "Customer");
    EXPECT_EQ(w.PrintBttn[2]->text(), "Sale Register");
    EXPECT_EQ(w.DetailGrid->column(2).caption, "Customer");
    // Opening lists all four sale documents and fills the totals without Display being pressed.
    EXPECT_EQ(w.DetailGrid->realRows(), 4);
    EXPECT_EQ(w.TIn->text(), "155.00");
    EXPECT_EQ(w.LTranType->text(), "32") << "the first row is current";
    // In the grid a negative net has no leading space, unlike the totals.
    EXPECT_EQ(w.DetailGrid->displayText(2, NetCol), "(20.00)");
    // The third row's employee is empty because its document names employee 99, who is not in
    // Employees.
    EXPECT_EQ(gridColumn(*w.DetailGrid, EmployeeCol), QStringList({"Sara", "Ali", "", "Sara"}));
    // The party box stays disabled until its option is ticked.
    EXPECT_FALSE(w.Acc->isEnabled());

    tick(w, 1);
    w.EmployeeList->setText("Ali");
    // Ticking the employee option and typing a name change nothing until Display is pressed.
    EXPECT_EQ(w.DetailGrid->realRows(), 4);
    EXPECT_EQ(w.TIn->text(), "155.00");

    TradeReport& p = *open("PurchaseReport");
    EXPECT_EQ(p.PrintBttn[2]->text(), "Purchase Register");
    // The purchase form uses its own captions on the same window class.
    EXPECT_EQ(p.SelectionOpt.value(0)->text(), "Vendor");
}

TEST_F(TradeReportTest, RefusesAWrongPartyOrEmployeeAndBuildsNothing)
{
    struct Case {
        bool party;
        const char* employee;
        int button; // -1 Display
        const char* text;
        const char* title;
    };
    // The party is checked before the employee: the second case has both wrong yet reports the
    // party; an empty employee name counts as wrong.
    const Case cases[] = {
        {true, nullptr, -1, "Select a valid party to view report", "Invalid Party"},
        {true, "Nobody", -1, "Select a valid party to view report", "Invalid Party"},
        {false, "Nobody", -1, "Select a valid employee to view report", "Invalid Employee"},
        {true, "Nobody", 2, "Select a valid party to print report", "Invalid Party"},
        {false, "", 3, "Select a valid employee to print report", "Invalid Employee"},
    };
    // Any modal dialog inside this scope fails the test, since neither Display nor a refused print
    // may reach a preview.
    ModalRunner::Scope noPreview([](QDialog&) {
        ADD_FAILURE() << "nothing may print";
        return 0;
    });
    AppState& state = AppState::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TradeReport& w = *open("PurchaseReport");
        if (c.party) {
            tick(w, 0);
            // An empty party box counts as invalid.
            w.Acc->clear();
        }
        if (c.employee) {
            tick(w, 1);
            w.EmployeeList->setText(QString::fromLatin1(c.employee));
        }
        // Clears earlier messages so count() covers only this click.
        messages.clear();
        (c.button < 0 ? w.ViewBttn : w.PrintBttn[size_t(c.button)])->click();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, c.text);
        EXPECT_EQ(messages.last().title, c.title);
        // SaleOrPurchase stays 0 and DetailRepRst stays closed, showing that the refused click
        // built nothing.
        EXPECT_EQ(state.SaleOrPurchase, 0);
        EXPECT_FALSE(state.DetailRepRst.isOpen());
        EXPECT_EQ(w.DetailGrid->realRows(), 4) << "the list stays";
        // Closed so the next case opens the window fresh, with no options ticked.
        WindowRegistry::instance().close(QStringLiteral("PurchaseReport"));
    }
}

TEST_F(TradeReportTest, AFailingDatabaseIsReportedAndTheListStays)
{
    TradeReport& w = *open("SaleReport");
    // Renaming the TranType table makes the report's queries fail from here on, while the window
    // keeps the list it built on opening.
    db.execute("ALTER TABLE TranType RENAME TO Kinds");
    w.ViewBttn->click();
    // Installed after Display, so it guards only the print; a failed print must show no preview.
    ModalRunner::Scope noPreview([](QDialog&) {
        ADD_FAILURE() << "nothing may print";
        return 0;
    });
    w.PrintBttn[0]->click();
    // Each failure shows exactly one message, titled after the action.
    EXPECT_EQ(messages.titles(), QStringList({"Cannot Display", "Cannot Print"}));
    EXPECT_EQ(w.DetailGrid->realRows(), 4);
    EXPECT_EQ(w.TIn->text(), "155.00");
}

TEST_F(TradeReportTest, DoubleClickOpensTheDocumentAfterItsBrowseRight)
{
    registerStubs({"PurchaseBillsSimple", "PurchaseReturns", "SaleInvoicesSimple", "SaleReturns"});
    // Each case pairs a report row with the window it opens, the right checked before opening it,
    // and the type and number of the document on that row.
    const struct {
        const char* report;
        int row;
        const char* window;
        int right;
        int type;
        int docNo;
    } cases[] = {
        {"PurchaseReport", 1, "PurchaseBillsSimple", 59, 22, 2},
        {"PurchaseReport", 3, "PurchaseReturns", 62, 25, 1},
        {"SaleReport", 1, "SaleInvoicesSimple", 97, 32, 10},
        {"SaleReport", 2, "SaleReturns", 100, 35, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // The previous case left user 2 logged in; the report is opened as user 1 and the row
        // chosen before the refusal takes effect.
        AppState::instance().NOLMUser = 1;
        TradeReport& w = *open(c.report);
        w.DetailGrid->setCurrentCell(c.row, RefCol);
        logInOperatorRefused({c.right});
        messages.clear();
        // Called directly; the refusal shows one "Not Allowed" message and makes no window.
        w.DetailGrid_DblClick();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().title, "Not Allowed");
        EXPECT_EQ(stub(c.window), nullptr);
        // Clears Operator1 on every right, so the same double-click now passes.
        db.execute("UPDATE userrights SET Operator1 = 0");
        messages.clear();
        w.DetailGrid_DblClick();
        EXPECT_TRUE(messages.empty());
        ASSERT_NE(stub(c.window), nullptr);
        // The stub must hold exactly one entry: the TranNo of the chosen document, looked up by
        // type and number.
        EXPECT_EQ(stub(c.window)->loaded, QList<qint64>({tranNo(c.type, c.docNo)}));
        // Drilling down leaves the report open.
        EXPECT_TRUE(WindowRegistry::instance().isOpen(QString::fromLatin1(c.report)));
    }

    TradeReport& w = *open("SaleReport");
    tick(w, 0);
    w.Acc->setText("Nobody");
    // No party matches "Nobody", so the grid is empty and a double-click on it must stay silent.
    w.ViewBttn->click();
    messages.clear();
    w.DetailGrid_DblClick();
    EXPECT_TRUE(messages.empty());
}

TEST_F(TradeReportTest, EachPrintBuildsItsSetShowsItsLayoutAndReloadsTheList)
{
    TradeReport& w = *open("SaleReport");
    tick(w, 0);
    w.Acc->setText("Cust One");
    QStringList previews;
    // Each preview dialog is answered at once with 0, and its title recorded.
    ModalRunner::Scope preview([&](QDialog& dialog) {
        previews << dialog.windowTitle();
        return 0;
    });
    // All four print buttons run with the party option set to Cust One.
    for (int i = 0; i < 4; ++i)
        w.PrintBttn[size_t(i)]->click();
    EXPECT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(previews, QStringList(4, "Sale Report"));
    // The last sale print leaves SaleOrPurchase at 3; the purchase print below sets it to 1.
    EXPECT_EQ(AppState::instance().SaleOrPurchase, 3);
    EXPECT_FALSE(AppState::instance().DetailRepRst.isOpen()) << "the layout let go of it";
    // After printing, the grid holds the printed selection: the three Cust One documents.
    EXPECT_EQ(w.DetailGrid->realRows(), 3) << "the list shows the printed selection";

    TradeReport& p = *open("PurchaseReport");
    p.PrintBttn[0]->click();
    EXPECT_EQ(previews.last(), "Purchase Report");
    EXPECT_EQ(AppState::instance().SaleOrPurchase, 1);
}

} // namespace
