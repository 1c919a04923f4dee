/*
 * Checks the ledger, balance and bin-card queries against the fixture's documents. loadLedgerRows
 * turns a LedgerChoice into a LedgerResult: a bin recordset of listed lines with a running
 * Balance, plus opening, totals and closing. recomputeRunningBalances writes a running balance
 * into StockFlow.Balance, and loadBinCards reads those stored balances into each card's ChildCmd
 * child. That is why the bin-card test recomputes before reading cards. A plan test asks SQLite
 * how each query would run, to show the lines come in order from one covering index.
 */
#include "ledger_fixture.h"
#include "stock/balance_query.h"
#include "stock/ledger_query.h"
#include "support/qt_printers.h"

namespace {

using LedgerQueryTest = LedgerFixture;

TEST_F(LedgerQueryTest, ListsCountedLinesInDateAndEntryOrderWithARunningBalance)
{
    addLedgerDocuments();
    // Eight documents go in but seven lines are listed: the type 92 line entered with invledger
    // and the cancelled one stay out. The 0.5 entered last sits third because it is dated day 5.
    // Trace: 10, +5=15, +0.5=15.5, -3=12.5, transfer out 2 and in 2 give 10.5 and 12.5, then
    // +1=13.5.
    const LedgerResult ledger = loadLedgerRows(choose("A0001"));

    // Add Adj. 3 is the third type 45 document; the cancelled one between took number 2 and is not
    // listed.
    EXPECT_EQ(column(ledger.bin, "TranRefShort"),
              QStringList({"O.B. 2", "Add Adj. 1", "Add Adj. 3", "Red. Adj. 1", "Transfer 1",
                           "Transfer 1", "Production 1"}));
    EXPECT_EQ(column(ledger.bin, "Balance"),
              QStringList({"10", "15", "15.5", "12.5", "10.5", "12.5", "13.5"}));
    EXPECT_EQ(column(ledger.bin, "TranRefLong").first(), "Inventory Opening Balances No. 2");
    // Rows 4 and 5 are the two transfer lines: the out line at Main Store (location 1), then the
    // in line at Shop.
    EXPECT_EQ(column(ledger.bin, "LocationName").mid(4, 2), QStringList({"Main Store", "Shop"}));
    EXPECT_FALSE(ledger.broughtForward);
    // In is 10+5+0.5+2+1 and out is 3+2, so each transfer line counts once, in its own direction.
    EXPECT_EQ(ledger.totalIn, 18.5);
    EXPECT_EQ(ledger.totalOut, 5.0);
    EXPECT_EQ(ledger.closing, 13.5);
    EXPECT_EQ(ledger.bin.fieldNames(),
              QStringList({"TranNo", "TranType", "D1", "TranDate", "TranRefLong", "TranRefShort",
                           "Text1", "StockIn", "StockOut", "Unit", "Rate", "GrossAmt", "DiscRate",
                           "DiscAmt", "ItemValue", "Balance", "LocationName"}));
    // The code is a value: another letter case finds the item, a pattern finds nothing.
    EXPECT_EQ(loadLedgerRows(choose("a0001")).bin.recordCount(), 7);
    EXPECT_EQ(loadLedgerRows(choose("A000_")).bin.recordCount(), 0);
    EXPECT_EQ(loadLedgerRows(choose("A0001%")).bin.recordCount(), 0);
}

TEST_F(LedgerQueryTest, PeriodsAndLocationsBringTheirBalanceForward)
{
    addLedgerDocuments();
    // Each case gives a choice and its expected brought-forward flag, opening, listed balances and
    // closing.
    const struct {
        const char* name;
        LedgerChoice choice;
        bool broughtForward;
        double opening;
        QStringList balances;
        double closing;
    } cases[] = {
        {"period",
         choose("A0001", day(5), day(12)),
         true,
         10,
         {"15", "15.5", "12.5", "10.5", "12.5"},
         12.5},
        {"after every movement", choose("A0001", day(20), day(31)), true, 13.5, {}, 13.5},
        {"from after to", choose("A0001", day(10), day(5)), true, 15.5, {}, 15.5},
        {"before every movement", choose("A0001", QDate(2023, 1, 1), day(1)), false, 0, {"10"}, 10},
        {"one location", choose("A0001", {}, {}, 2), false, 0, {"2"}, 2},
        {"location and period",
         choose("A0001", day(11), day(31), 1),
         true,
         12.5,
         {"10.5", "11.5"},
         11.5},
        {"no lines", choose("A0002", day(1), day(31)), false, 0, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Openings traced: before day 5, only the 10; before day 20, every line, 13.5. For from
        // day 10 to day 5, the lines before day 10 give 10+5+0.5=15.5 and nothing is listed. At
        // location 1 before day 11, 10+5+0.5-3=12.5. Both cases with nothing dated before `from`
        // expect the flag false and opening 0.
        const LedgerResult ledger = loadLedgerRows(c.choice);
        EXPECT_EQ(ledger.broughtForward, c.broughtForward);
        EXPECT_EQ(ledger.opening, c.opening);
        EXPECT_EQ(column(ledger.bin, "Balance"), c.balances);
        EXPECT_EQ(ledger.closing, c.closing);
    }
}

TEST_F(LedgerQueryTest, LinesWithoutAProperLocationOrTypeCountOnlyWhereTheRuleSays)
{
    temp.addDocument(45, day(1), {{"A0001", 1.0, {}, {}}});
    temp.addDocument(45, day(2), {{"A0001", 7.0, {}, {}}}, false, false, /*location*/ 0);
    temp.addDocument(45, day(3), {{"A0001", 20.0, {}, {}}}, false, false, /*no such location*/ 9);
    temp.addDocument(77, day(4), {{"A0001", 300.0, {}, {}}}); // a type without a name
    temp.addDocument(45, day(5), {{"A0001", 2.0, {}, {}}});

    // Location 0 never counts without a chosen location; the unnamed location and type count
    // in the balance brought forward but are never listed.
    const LedgerResult all = loadLedgerRows(choose("A0001"));
    // Only the day 1 and day 5 lines at a proper location and named type are listed: 1, then 1+2.
    EXPECT_EQ(column(all.bin, "Balance"), QStringList({"1", "3"}));
    const LedgerResult period = loadLedgerRows(choose("A0001", day(5), day(5)));
    // 321 is 1 (day 1) + 20 (location 9) + 300 (type 77); the 7 at location 0 stays out, and the
    // day 5 line brings it to 323.
    EXPECT_EQ(period.opening, 321.0);
    EXPECT_EQ(column(period.bin, "Balance"), QStringList({"323"}));

    // The balances and the stored running balance count every line, whatever its location
    // or type, so the last stored balance is the whole quantity.
    BalanceChoice choice;
    choice.from = day(1);
    choice.to = day(31);
    // 330 is all five lines: 1+7+20+300+2.
    EXPECT_EQ(column(loadBalanceRows(choice), "ClBal"), QStringList({"330"}));
    recomputeRunningBalances();
    // Read in date-then-FlowId order, each stored value adds its own line: 1, +7, +20, +300, +2.
    EXPECT_EQ(column(db.query("SELECT Balance FROM StockFlow WHERE ItemCode = 'A0001' "
                              "ORDER BY LineDate, FlowId"),
                     "Balance"),
              QStringList({"1", "8", "28", "328", "330"}));
}

TEST_F(LedgerQueryTest, StoredRunningBalanceFollowsTheLedgerAndSkipsLinesThatDoNotCount)
{
    addLedgerDocuments();
    temp.addDocument(45, day(3),
                     {{"A0002", 0.1, {}, {}}, {"A0002", 0.2, {}, {}}, {"a0002", {}, 0.3, {}}});
    temp.addDocument(32, day(4), {{"Service", {}, 1.0, {}}});
    // Spoiling every stored balance first means the recompute must write each counted row, so the
    // comparison cannot pass on old values.
    db.execute("UPDATE StockFlow SET Balance = 999");

    // The result counts rows changed: positive here because every counted row held 999, and 0 on
    // the second run.
    EXPECT_GT(recomputeRunningBalances(), 0);
    for (const char* item : {"A0001", "A0002"}) {
        SCOPED_TRACE(item);
        const LedgerResult ledger = loadLedgerRows(choose(item));
        // Only rows with LineCounts = 1 are compared, in date-then-FlowId order, against the
        // ledger's Balance column.
        const Recordset stored = db.query("SELECT Balance FROM StockFlow WHERE LineCounts = 1 AND "
                                          "ItemCode = ? ORDER BY LineDate, FlowId",
                                          {item});
        EXPECT_EQ(column(stored, "Balance"), column(ledger.bin, "Balance"));
    }
    // The Service line gets a running balance too: one unit out gives -1.
    EXPECT_EQ(db.scalar("SELECT Balance FROM StockFlow WHERE ItemCode = 'Service'"),
              QVariant(-1.0));
    // Cancelled and non-moving lines keep what they held.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM StockFlow WHERE LineCounts = 0 AND Balance = 999"),
              QVariant(2));
    // A second run has nothing to change.
    EXPECT_EQ(recomputeRunningBalances(), 0);
}

// Every shape of the ledger reads its lines in ledger order straight from an index, with no
// sort of its own, whatever the size of the firm; so does the running total of the stored
// balances (which only sorts what it writes into the table's order).
TEST_F(LedgerQueryTest, LinesAreReadInLedgerOrderWithoutASort)
{
    // Each case pairs a query with the plan text that would show a sort. For the ledger shapes
    // that is any TEMP B-TREE; for the update, only a sort of the right part of its ORDER BY.
    const struct {
        const char* name;
        SqlFragment query;
        const char* noSort;
    } cases[] = {
        {"every date and location", ledgerLinesQuery(choose("A0001")), "TEMP B-TREE"},
        {"period", ledgerLinesQuery(choose("A0001", day(5), day(12))), "TEMP B-TREE"},
        {"location", ledgerLinesQuery(choose("A0001", {}, {}, 2)), "TEMP B-TREE"},
        {"period and location", ledgerLinesQuery(choose("A0001", day(5), day(12), 2)),
         "TEMP B-TREE"},
        {"stored balances", runningBalanceUpdate(), "RIGHT PART OF ORDER BY"},
    };
    for (const auto& c : cases) {
        // EXPLAIN QUERY PLAN gives one row per plan step, its text in the detail column; the
        // query's own parameters are bound so the planner sees the real shape.
        const QStringList plan =
            column(db.query("EXPLAIN QUERY PLAN " + c.query.sql, c.query.params), "detail");
        SCOPED_TRACE(std::string(c.name) + ":\n" + plan.join('\n').toStdString());
        // Exactly one step must use the covering index StockFlow_LedgerLines, so its columns alone
        // answer the query.
        EXPECT_EQ(plan.filter("COVERING INDEX StockFlow_LedgerLines").size(), 1);
        EXPECT_TRUE(plan.filter(c.noSort).isEmpty());
    }
}

TEST_F(LedgerQueryTest, BinCardsCarryOpeningClosingAndTheStoredBalances)
{
    addLedgerDocuments();
    // Card child lines carry the stored Balance, so it is recomputed before any card is read.
    recomputeRunningBalances();

    // Over day 5 to day 12, A0001 opens on the 10 from day 1 and closes at 12.5; A0002 and B0001
    // have no lines and show 0.
    Recordset cards = loadBinCards(bins(BinSelection::All), true, day(5), day(12));
    EXPECT_EQ(column(cards, "ItemCode"), QStringList({"A0001", "A0002", "B0001"}));
    // InvName joins code and name with three spaces; here the item's name equals its code.
    EXPECT_EQ(column(cards, "InvName").first(), "A0001   A0001");
    EXPECT_EQ(column(cards, "OpBalance"), QStringList({"10", "0", "0"}));
    EXPECT_EQ(column(cards, "ClBalance"), QStringList({"12.5", "0", "0"}));
    // The child is read for the current card, so the cards are set on the first one, A0001.
    cards.moveFirst();
    EXPECT_EQ(column(cards.child("ChildCmd"), "Balance"),
              QStringList({"15", "15.5", "12.5", "10.5", "12.5"}));

    // Without a period every line prints and the card closes on the last stored balance.
    Recordset whole = loadBinCards(bins(BinSelection::All), false, day(5), day(12));
    // With no period the card closes on A0001's last stored balance, 13.5, and all seven lines
    // fill its child.
    EXPECT_EQ(column(whole, "ClBalance").first(), "13.5");
    EXPECT_EQ(whole.child("ChildCmd").recordCount(), 7);

    // A range compares codes without regard to case ("a0002" starts at A0002). A reversed range
    // finds nothing, and a service item gets no card even when its own code bounds the range.
    const struct {
        const char* name;
        BinSelection selection;
        QStringList items;
    } selections[] = {
        {"category", bins(BinSelection::Category, "OTH"), {"B0001"}},
        {"sub-category", bins(BinSelection::SubCategory, "TST01"), {"A0001", "A0002"}},
        {"range", bins(BinSelection::Range, {}, "a0002", "B0001"), {"A0002", "B0001"}},
        {"reversed range", bins(BinSelection::Range, {}, "B0001", "A0001"), {}},
        {"service range", bins(BinSelection::Range, {}, "Service", "Service"), {}},
    };
    for (const auto& s : selections)
        EXPECT_EQ(column(loadBinCards(s.selection, false, day(1), day(31)), "ItemCode"), s.items)
            << s.name;
}

} // namespace
