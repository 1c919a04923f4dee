/*
 * Checks the printed stock-balance layouts and the two windows that print stock data. Each layout
 * is rendered through ReportRunner into a PageModel, and the texts of its named fields are
 * compared with expected values. The fixture adds the ledger documents plus a location-2 receipt
 * of B0001. Its header and choice helpers both cover day 5 to day 31, so each layout's heading and
 * its recordset describe the same period. Window tests drive PrintBins and InvBelowReorder through
 * their buttons, collecting messages in the fixture's log and counting modal previews with a
 * ModalRunner::Scope callback that returns 0.
 */
#include "data/hierarchical.h"
#include "layouts/reorder_rpt.h"
#include "layouts/stock_balances_rpt.h"
#include "layouts/stock_bin_rpt_multi.h"
#include "ledger_window_fixture.h"
#include "report/report_runner.h"
#include "stock/balance_query.h"
#include "stock/inv_below_reorder.h"
#include "stock/ledger_query.h"
#include "stock/print_bins.h"
#include "stock/reorder_list.h"
#include "support/qt_printers.h"
#include "support/text_fit.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/modal_runner.h"
#include "ui/one_shot_timer.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class BalancesPrintTest : public LedgerWindowFixture {
protected:
    void SetUp() override
    {
        LedgerWindowFixture::SetUp();
        addLedgerDocuments();
        // A receipt of 3 of B0001 on day 2 at location 2, so B0001 opens every day-5 period at 3.
        temp.addDocument(45, day(2), {{"B0001", 3.0, {}, {}}}, false, false, 2);
    }

    // Heading and choice share the period day 5 to day 31; a test that changes one side must
    // change the other, or the printed dates will not match the rows.
    static StockBalancesHeader header()
    {
        StockBalancesHeader h;
        h.from = day(5);
        h.to = day(31);
        return h;
    }
    static BalanceChoice choice()
    {
        BalanceChoice c;
        c.from = day(5);
        c.to = day(31);
        return c;
    }
};

TEST_F(BalancesPrintTest, GroupedReportsSumEachSubCategoryAndCategory)
{
    db.execute(
        "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('TST02', 'Spare', 'TST')");
    // Adds 2 of A0002 inside the period, so TST01 closes at A0001's 13.5 plus 2, the 15.50 below,
    // while the TST opening stays at 10.
    temp.addDocument(45, day(6), {{"A0002", 2.0, {}, {}}});

    Recordset grouped = loadGroupedBalances(choice());
    StockBalRpt2 report(header(), grouped);
    const PageModel pages = ReportRunner::render(report);
    EXPECT_FALSE(grouped.isOpen()) << "the layout closes what it printed";

    EXPECT_EQ(pages.textsOf("ReportLabel"), QStringList({"Inventory Balances"}));
    EXPECT_EQ(pages.textsOf("ReportDate"),
              QStringList({"From  January 05, 2024  To  January 31, 2024"}));
    EXPECT_EQ(pages.textsOf("BrandLbl"), QStringList({"All Brands"}));
    EXPECT_EQ(pages.textsOf("LocLbl"), QStringList({"All Inventory Locations"}));
    // Categories print in CatID order with their items beneath them, which is why B0001 of OTH
    // comes before A0001 and A0002 of TST.
    EXPECT_EQ(pages.textsOf("CatID"), QStringList({"OTH", "TST"}));
    // Every sub-category prints its heading and sums, even without listed items.
    EXPECT_EQ(pages.textsOf("SubCatID"), QStringList({"OTH01", "TST01", "TST02"}));
    EXPECT_EQ(pages.textsOf("itemcode"), QStringList({"B0001", "A0001", "A0002"}));
    EXPECT_EQ(pages.textsOf("Subclbal"), QStringList({"3.00", "15.50", "0.00"}));
    EXPECT_EQ(pages.textsOf("Catclbal"), QStringList({"3.00", "15.50"}));
    EXPECT_EQ(pages.textsOf("Catitemvalues"), QStringList({"30.00", "41.75"}));
    EXPECT_EQ(pages.textsOf("CLbl").first(), "Cost Rs");
    EXPECT_EQ(pages.textsOf("VLbl").first(), "Value Rs");
    EXPECT_EQ(pages.textsOf("TLbl"), QStringList({"Total Value of Inventory in Hand Rs"}));
    // The grand total adds the category values: 30.00 + 41.75 = 71.75.
    EXPECT_EQ(pages.textsOf("TotalValue"), QStringList({"71.75"}));

    // The quantities layout has no cost or value.
    Recordset again = loadGroupedBalances(choice());
    // A second load is needed because rendering the first report closed its recordset.
    StockBalRpt quantities(header(), again);
    const PageModel plain = ReportRunner::render(quantities);
    EXPECT_TRUE(plain.textsOf("itemvalues").isEmpty());
    EXPECT_TRUE(plain.textsOf("TLbl").isEmpty());
    // Openings sum by category: OTH has 3 from the day-2 receipt, and TST has 10 from A0001 alone,
    // since A0002 only arrives on day 6.
    EXPECT_EQ(plain.textsOf("Catopbal"), QStringList({"3.00", "10.00"}));
}

TEST_F(BalancesPrintTest, RangeReportsListTheGridsRowsWithTheirTotals)
{
    BalanceChoice range = choice();
    // A code range goes through the flat row query rather than the grouped one.
    range.items = BalanceChoice::Range;
    range.codeFrom = "A0001";
    range.codeTo = "B0001";
    StockBalancesHeader h = header();
    h.location = true;
    // The header's location name is what the caption prints, while the choice's location number is
    // what filters the rows, so both are set together.
    h.locationName = "Shop";
    range.location = 2;
    Recordset rows = loadBalanceRows(range);
    StockBalRptRange2 report(h, rows);
    const PageModel pages = ReportRunner::render(report);
    EXPECT_EQ(pages.textsOf("LocLbl"), QStringList({"Inventory Location: Shop"}));
    EXPECT_EQ(pages.textsOf("itemcode"), QStringList({"A0001", "B0001"}));
    // Totals sum only the listed rows at location 2, so they are smaller than the all-location
    // closings of 13.5 + 3.
    EXPECT_EQ(pages.textsOf("Totalclbal"), QStringList({"5.00"}));
    EXPECT_EQ(pages.textsOf("Totalitemvalues"), QStringList({"35.00"}));
    EXPECT_EQ(pages.textsOf("CLbl").first(), "Cost Rs");
}

TEST_F(BalancesPrintTest, EveryBalanceLayoutShowsItsCaptionsWhole)
{
    // A multi-character currency symbol and the September 30 date make the captions as wide as
    // they get.
    AppState::instance().CurrencySymbol = "Rs.";
    StockBalancesHeader h = header();
    h.from = QDate(2024, 9, 30);
    h.location = true;
    h.locationName = "Main Store";
    const QStringList captions = {"itemcodeLbl", "itemnameLbl", "opbalLbl", "QtyinLbl",
                                  "QtyoutLbl",   "clbalLbl",    "unitLbl",  "CLbl",
                                  "VLbl",        "ReportDate",  "LocLbl",   "TLbl"};
    // Runs all four combinations of grouped or range rows, with or without value columns, through
    // the single StockBalancesReport layout.
    for (const bool range : {false, true})
        for (const bool values : {false, true}) {
            SCOPED_TRACE(testing::Message() << "range " << range << ", values " << values);
            BalanceChoice c = choice();
            if (range) {
                c.items = BalanceChoice::Range;
                c.codeFrom = "A0001";
                c.codeTo = "B0001";
            }
            Recordset rows = range ? loadBalanceRows(c) : loadGroupedBalances(c);
            StockBalancesReport report(
                range ? StockBalancesReport::Range : StockBalancesReport::Grouped, values, h, rows);
            const PageModel pages = ReportRunner::render(report);
            EXPECT_EQ(pages.textsOf("opbalLbl").first(), "Opening Balance");
            // No caption may come back from cutTexts, whichever of the four layouts is drawn.
            EXPECT_EQ(cutTexts(pages, captions), QStringList());
        }
}

TEST_F(BalancesPrintTest, PrintBinsRecomputesOnOpenAndPrintsTheCards)
{
    // Clearing every stored balance forces the window to recompute them when it opens.
    db.execute("UPDATE StockFlow SET Balance = NULL");
    PrintBins bins;
    EXPECT_TRUE(bins.WaitLbl->isVisibleTo(&bins));
    EXPECT_FALSE(bins.LFrame->isVisibleTo(&bins));
    // The timer starts enabled while the wait label shows; QTRY_VERIFY spins the event loop until
    // the timer reports disabled, and after that the ledger frame has replaced the wait label.
    EXPECT_TRUE(bins.Timer1->enabled());
    QTRY_VERIFY(!bins.Timer1->enabled());
    EXPECT_FALSE(bins.WaitLbl->isVisibleTo(&bins));
    EXPECT_TRUE(bins.LFrame->isVisibleTo(&bins));
    // Once the timer has run, no counted flow line is left without a balance.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM StockFlow WHERE LineCounts = 1 AND Balance IS NULL"),
              QVariant(0));

    // The checks of a print.
    bins.LedgerOpt[1]->click();
    bins.MainList->setText("nope");
    bins.PrintBttn->click();
    bins.SubTypeOpt->click();
    bins.PrintBttn->click();
    // Choosing the range option clears the sub-category option.
    bins.LedgerOpt[2]->click();
    EXPECT_FALSE(bins.SubTypeOpt->isChecked());
    bins.PrintBttn->click();
    bins.CodeFrom->setText("Service"); // a service code is a bound of the range here
    bins.PrintBttn->click();
    EXPECT_EQ(messages.texts(),
              QStringList({"Select correct main inventory category to print ledgers.",
                           "Select correct sub inventory category to print ledgers.",
                           "Select item code to start from.", "Select item code to end at."}));

    int shown = 0;
    // The scope intercepts the modal preview and counts it, which proves exactly one print dialog
    // opens.
    ModalRunner::Scope preview([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Inventory Ledgers");
        ++shown;
        return 0;
    });
    bins.CodeFrom->setText("A0001");
    bins.CodeTo->setText("A0002");
    bins.PrintBttn->click();
    EXPECT_EQ(shown, 1);
    // The print's recordset is closed once the preview returns.
    EXPECT_FALSE(bins.MultiBinQry.isOpen());
}

// Cards printed from balances that could not be brought up to date would mislead.
TEST_F(BalancesPrintTest, PrintBinsStaysUnableToPrintWhenTheBalancesCannotBeUpdated)
{
    db.execute("UPDATE StockFlow SET Balance = NULL");
    // A temporary trigger aborts every update of StockFlow, so the recompute on open fails with
    // the trigger's message text.
    db.executeScript("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON StockFlow "
                     "BEGIN SELECT RAISE(ABORT, 'disk is full'); END;");
    PrintBins bins;
    QTRY_VERIFY(!bins.Timer1->enabled());
    // Exactly one message reports the failure, and the print button stays disabled.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, "Cannot Save");
    EXPECT_TRUE(messages.last().text.contains("disk is full"));
    EXPECT_FALSE(bins.PrintBttn->isEnabled());
    // Dropping the temporary trigger stops it from refusing updates made later on the same
    // connection.
    db.executeScript("DROP TRIGGER refuse;");
}

TEST_F(BalancesPrintTest, MultiBinCardsPrintOneCardPerItem)
{
    recomputeRunningBalances();
    StockBinMultiHeader h;
    h.period = true;
    h.from = day(5);
    h.to = day(12);
    h.newPage = true;
    // The true flag asks for a period, so each card starts with its balance brought forward to day
    // 5.
    Recordset cards = loadBinCards(BinSelection(), true, day(5), day(12));
    StockBinRptMulti layout(h, cards);
    const PageModel pages = ReportRunner::render(layout);
    EXPECT_FALSE(cards.isOpen());
    EXPECT_EQ(pages.pageCount(), 3) << "a new page for every card";
    EXPECT_EQ(pages.textsOf("Text8"),
              QStringList({"A0001   A0001", "A0002   A0002", "B0001   B0001"}));
    EXPECT_EQ(pages.textsOf("DateLbl").first(),
              "Ledger For The Period From  January 05, 2024  To  January 12, 2024");
    // The longest heading, September's, shows whole beside the item.
    h.from = QDate(2024, 9, 30);
    h.to = QDate(2024, 9, 30);
    Recordset september = loadBinCards(BinSelection(), true, h.from, h.to);
    StockBinRptMulti longest(h, september);
    EXPECT_EQ(cutTexts(ReportRunner::render(longest), {"Text8", "DateLbl", "BBF1", "BBF2"}),
              QStringList());
    // Brought-forward figures are the day-5 openings: A0001 10, A0002 0, B0001 3.
    EXPECT_EQ(pages.textsOf("BBF2"), QStringList({"10.00", "0.00", "3.00"}));
    // Only A0001 has lines between day 5 and day 12; its running balance ends at 12.50, which is
    // also the first card's ClBalance.
    EXPECT_EQ(pages.textsOf("balance"), QStringList({"15.00", "15.50", "12.50", "10.50", "12.50"}));
    EXPECT_EQ(pages.textsOf("Function1"), QStringList({"7.50", "0.00", "0.00"}));
    EXPECT_EQ(pages.textsOf("ClBalance"), QStringList({"12.50", "0.00", "3.00"}));

    // Without a period no brought-forward line prints.
    h.period = false;
    h.newPage = false;
    // With the flag false the dates do not limit the cards: A0001 closes at 13.50, its day-31
    // closing, rather than the 12.50 of day 12.
    Recordset whole = loadBinCards(BinSelection(), false, day(5), day(12));
    StockBinRptMulti all(h, whole);
    const PageModel flat = ReportRunner::render(all);
    // Without newPage the three cards share one page.
    EXPECT_EQ(flat.pageCount(), 1);
    EXPECT_TRUE(flat.textsOf("BBF1").isEmpty());
    EXPECT_EQ(flat.textsOf("ClBalance"), QStringList({"13.50", "0.00", "3.00"}));
}

TEST_F(BalancesPrintTest, ReorderWindowListsWhatTheWelcomePanelCountsAndPrintsByCategory)
{
    // A level of 20 puts A0001, at 13.5, below its re-order level.
    db.execute("UPDATE StockLevel3 SET ReorderLevel = 20 WHERE ItemCode = 'A0001'");
    // A0002 moves in and out by 1 on day 2, so it is listed with a zero balance.
    temp.addDocument(45, day(2), {{"A0002", 1.0, {}, {}}, {"A0002", {}, 1.0, {}}});
    // A category with no items still prints its heading, as the EMP entry in Text9 shows.
    db.execute("INSERT INTO StockLevel1 (CatID, CatName) VALUES ('EMP', 'Empty')");

    auto* w = WindowRegistry::instance().activate<InvBelowReorder>("InvBelowReorder");
    EXPECT_EQ(gridColumn(*w->DetailGrid, 0), QStringList({"A0001", "A0002"}));
    // The grid holds exactly as many rows as ReorderCount reports for the welcome panel.
    EXPECT_EQ(w->DetailGrid->realRows(), ReorderCount());
    // The non-zero filter clears ShowAllItems and hides A0002's zero balance; the All button is
    // pressed again before printing.
    w->NonZeroBttn->click();
    EXPECT_FALSE(w->ShowAllItems);
    EXPECT_EQ(gridColumn(*w->DetailGrid, 0), QStringList({"A0001"}));
    EXPECT_EQ(gridColumn(*w->DetailGrid, 4), QStringList({"13.50"}));
    w->AllBttn->click();

    int shown = 0;
    ModalRunner::Scope preview([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Inventory Below Re-Order Level Quantity");
        ++shown;
        return 0;
    });
    w->PrintBttn->click();
    EXPECT_EQ(shown, 1);
    // Printing leaves the shared DetailRepRst closed.
    EXPECT_FALSE(AppState::instance().DetailRepRst.isOpen());

    // The print's page model, from the same shared recordset.
    const SqlFragment items = reorderListQuery(ReorderLevels::All, true);
    HierarchicalQuery query("SELECT * FROM StockLevel1 WHERE CatID <> 'Service' ORDER BY CatID");
    query.append("level3", items.sql, items.params, "catid", "catID");
    AppState::instance().DetailRepRst = query.open(db);
    InvBelowReorderRep layout;
    const PageModel pages = ReportRunner::render(layout);
    EXPECT_FALSE(AppState::instance().DetailRepRst.isOpen());
    EXPECT_EQ(pages.textsOf("Text9"), QStringList({"EMP", "OTH", "TST"}));
    EXPECT_EQ(pages.textsOf("itemcode"), QStringList({"A0001", "A0002"}));
    EXPECT_EQ(pages.textsOf("tbal"), QStringList({"13.50", "0.00"}));
    EXPECT_EQ(pages.textsOf("CoName"), QStringList({"Tarvix Traders"}));
    EXPECT_EQ(pages.textsOf("PrintByLbl").first(), "Printed By: Administrator");
}

} // namespace
