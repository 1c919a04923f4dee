/*
 * Renders the stock bin card layout from ledger rows loaded through the fixture and checks the
 * text of its named fields across the pages. SetUp sets the business and user names printed on the
 * card and adds the ledger documents, and TearDown resets the shared AppState. header() builds the
 * card's heading from a loaded ledger, so the brought-forward and closing figures come from the
 * same query as the rows.
 */
#include "layouts/stock_bin_rpt.h"
#include "ledger_fixture.h"
#include "report/report_runner.h"
#include "stock/ledger_query.h"
#include "support/qt_printers.h"
#include "support/text_fit.h"
#include "ui/app_state.h"

namespace {

class BinCardTest : public LedgerFixture {
protected:
    void SetUp() override
    {
        LedgerFixture::SetUp();
        AppState::instance().BizName = "Tarvix Traders";
        AppState::instance().UName = "Clerk";
        addLedgerDocuments();
    }
    // AppState is shared across tests, so the names set in SetUp would otherwise carry over into
    // later tests.
    void TearDown() override { AppState::instance().reset(); }

    static StockBinHeader header(const LedgerResult& ledger, bool period)
    {
        StockBinHeader h;
        h.itemCode = "A0001";
        h.itemName = "Anchor bolt";
        h.period = period;
        h.from = day(5);
        h.to = day(12);
        // The bool becomes 0 for a whole-ledger card and 1 for a period card.
        h.location = period;
        h.locationName = "Main Store";
        // Only a ledger that carries a brought-forward balance gets the caption and the amount;
        // otherwise both keep their defaults.
        if (ledger.broughtForward) {
            h.broughtForwardCaption = "Balance Brought Forward";
            h.broughtForward = ledger.opening;
        }
        h.closing = ledger.closing;
        // A fixed print date keeps the heading text the same from run to run.
        h.today = QDate(2024, 2, 3);
        return h;
    }
};

TEST_F(BinCardTest, PrintsTheLedgerWithItsHeadingsAndTotals)
{
    // A large quantity shows the thousands separators of the footer.
    temp.addDocument(45, day(20), {{"A0001", 12345.0, {}, {}}});
    const LedgerResult whole = loadLedgerRows(choose("A0001"));
    StockBinRpt card(header(whole, false), whole.bin);
    const PageModel pages = ReportRunner::render(card);

    EXPECT_EQ(pages.caption, "Inventory Ledgers");
    EXPECT_EQ(pages.textsOf("CoName"), QStringList({"Tarvix Traders"}));
    EXPECT_EQ(pages.textsOf("BinItem"), QStringList({"A0001   Anchor bolt"}));
    EXPECT_EQ(pages.textsOf("BinDate"),
              QStringList({"Ledger For The Period Ended On  February 03, 2024"}));
    EXPECT_EQ(pages.textsOf("LocLbl"), QStringList({"All Inventory Locations"}));
    EXPECT_EQ(pages.textsOf("tranrefshort").first(), "O.B. 2");
    // The last balance is the earlier 13.50 plus the added 12345, which is 12358.50.
    EXPECT_EQ(pages.textsOf("balance"), QStringList({"10.00", "15.00", "15.50", "12.50", "10.50",
                                                     "12.50", "13.50", "12358.50"}));
    // Function1's 12,363.50 less Function2's 5.00 gives the 12,358.50 closing in Total1.
    EXPECT_EQ(pages.textsOf("Function1"), QStringList({"12,363.50"}));
    EXPECT_EQ(pages.textsOf("Function2"), QStringList({"5.00"}));
    EXPECT_EQ(pages.textsOf("Total1"), QStringList({"12,358.50"}));
    EXPECT_EQ(pages.textsOf("PrintByLbl").first(), "Printed By: Clerk");
    // The whole ledger has no brought-forward line, so Bal2 is empty.
    EXPECT_EQ(pages.textsOf("Bal2").join(""), "");
}

TEST_F(BinCardTest, PeriodCardCarriesTheBalanceBroughtForwardOnEveryPage)
{
    const LedgerResult period = loadLedgerRows(choose("A0001", day(5), day(12), 1));
    StockBinRpt card(header(period, true), period.bin);
    const PageModel pages = ReportRunner::render(card);
    EXPECT_EQ(pages.textsOf("BinDate"),
              QStringList({"Ledger For The Period From  January 05, 2024  To  January 12, 2024"}));
    EXPECT_EQ(pages.textsOf("LocLbl"), QStringList({"Inventory Location: Main Store"}));
    // cutTexts lists the fields whose text is cut off by their width, and none may be.
    EXPECT_EQ(cutTexts(pages, {"BinItem", "BinDate", "LocLbl", "Bal1", "Bal2", "Total1"}),
              QStringList());
    EXPECT_EQ(pages.textsOf("Bal1"), QStringList({"Balance Brought Forward"}));
    EXPECT_EQ(pages.textsOf("Bal2"), QStringList({"10.00"}));
    // The 10.00 brought forward ends the period at a closing balance of 10.50.
    EXPECT_EQ(pages.textsOf("Total1"), QStringList({"10.50"}));

    // Nothing in the period: the heading, the brought-forward line, sums 0.00 and a closing
    // balance equal to it; a negative balance in parentheses after a blank.
    temp.addDocument(47, day(2), {{"A0002", {}, 1234.0, {}}});
    // This period card uses no location argument.
    const LedgerResult empty = loadLedgerRows(choose("A0002", day(5), day(12)));
    StockBinRpt emptyCard(header(empty, true), empty.bin);
    const PageModel none = ReportRunner::render(emptyCard);
    EXPECT_EQ(none.textsOf("balance"), QStringList());
    EXPECT_EQ(none.textsOf("Bal2"), QStringList({" (1,234.00)"}));
    EXPECT_EQ(none.textsOf("Function1"), QStringList({"0.00"}));
    EXPECT_EQ(none.textsOf("Total1"), QStringList({" (1,234.00)"}));
}

} // namespace
