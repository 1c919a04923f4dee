/*
 * Checks the balance queries against the stock rules: the flat rows of loadBalanceRows, the
 * category tree of loadGroupedBalances, and the re-order list and count. The fixture adds the
 * ledger documents and an A0002 receipt and issue that net to zero within the month. It also adds
 * a B0001 receipt at location 2, a Service issue, and moves B0001 to brand 2, so each kind of
 * selection has items it keeps and items it drops. Each test reads columns as strings through
 * column and compares them in query order.
 */
#include "data/stock_rules.h"
#include "ledger_fixture.h"
#include "stock/balance_query.h"
#include "stock/reorder_list.h"
#include "support/qt_printers.h"

namespace {

class BalancesQueryTest : public LedgerFixture {
protected:
    void SetUp() override
    {
        LedgerFixture::SetUp();
        addLedgerDocuments();
        temp.addDocument(45, day(3), {{"A0002", 4.0, {}, {}}});
        temp.addDocument(47, day(8), {{"A0002", {}, 4.0, {}}});
        temp.addDocument(45, day(2), {{"B0001", 3.0, {}, {}}}, false, false, 2);
        // A service issue, which the balance rule ignores but a code range can still list.
        temp.addDocument(32, day(4), {{"Service", {}, 1.0, {}}});
        db.execute("UPDATE StockLevel3 SET BrandID = 2 WHERE ItemCode = 'B0001'");
    }

    static BalanceChoice period(QDate from, QDate to)
    {
        BalanceChoice choice;
        choice.from = from;
        choice.to = to;
        return choice;
    }
};

TEST_F(BalancesQueryTest, ListsOpeningMovementsClosingAndValue)
{
    const Recordset rows = loadBalanceRows(period(day(5), day(31)));
    EXPECT_EQ(rows.fieldNames(), QStringList({"ItemCode", "ItemName", "OpBal", "QtyIn", "QtyOut",
                                              "ClBal", "Unit", "ValuationCost2", "ItemValues"}));
    EXPECT_EQ(column(rows, "ItemCode"), QStringList({"A0001", "B0001"})); // A0002 closes at 0
    EXPECT_EQ(column(rows, "OpBal"), QStringList({"10", "3"}));
    // Closing follows opening plus in minus out: for A0001, 10 + 8.5 - 5 = 13.5.
    EXPECT_EQ(column(rows, "QtyIn"), QStringList({"8.5", "0"}));
    EXPECT_EQ(column(rows, "QtyOut"), QStringList({"5", "0"}));
    EXPECT_EQ(column(rows, "ClBal"), QStringList({"13.5", "3"}));
    // Values are closing quantity times cost: 13.5 at 2.5 is 33.75 and 3 at 10 is 30, which sum to
    // the 63.75 below.
    EXPECT_EQ(column(rows, "ItemValues"), QStringList({"33.75", "30"}));
    EXPECT_EQ(inventoryValue(rows), 63.75);
    // A period ending before the first document leaves nothing in stock, so the value is 0.
    EXPECT_EQ(inventoryValue(loadBalanceRows(period(day(1), QDate(2023, 12, 31)))), 0.0);
}

TEST_F(BalancesQueryTest, EverySelectionAgreesWithItemBalance)
{
    // Builds the choice for one case: the same value fills catId and subCatId, and a Range value
    // splits at the colon into its two codes.
    auto choose = [this](BalanceChoice::Items items, const char* value, int location = 0,
                         QDate from = day(5), QDate to = day(31)) {
        BalanceChoice choice = period(from, to);
        choice.items = items;
        choice.location = location;
        choice.catId = choice.subCatId = value;
        if (items == BalanceChoice::Range) {
            const QStringList range = QString(value).split(':');
            choice.codeFrom = range.value(0);
            choice.codeTo = range.value(1);
        }
        return choice;
    };
    BalanceChoice brand = choose(BalanceChoice::All, "");
    brand.brand = true;
    brand.brandId = 2;

    const struct {
        const char* name;
        BalanceChoice choice;
        QStringList items;
    } cases[] = {
        {"all", choose(BalanceChoice::All, ""), {"A0001", "B0001"}},
        {"category", choose(BalanceChoice::Category, "OTH"), {"B0001"}},
        {"sub-category", choose(BalanceChoice::SubCategory, "TST01"), {"A0001"}},
        {"range", choose(BalanceChoice::Range, "a0002:B0001"), {"B0001"}},
        {"reversed range", choose(BalanceChoice::Range, "B0001:A0001"), {}},
        {"a range takes a service item", choose(BalanceChoice::Range, "S:T"), {"Service"}},
        {"brand", brand, {"B0001"}},
        {"location", choose(BalanceChoice::All, "", 2), {"A0001", "B0001"}},
        {"earlier period",
         choose(BalanceChoice::All, "", 0, day(2), day(5)),
         {"A0001", "A0002", "B0001"}},
        {"from after to",
         choose(BalanceChoice::All, "", 0, day(12), day(5)),
         {"A0001", "A0002", "B0001"}},
    };
    // The lower-case bound a0002 still admits B0001, while the reversed bounds admit nothing, so
    // bounds compare without regard to case and are not swapped. A from date after the to date
    // lists the same items as a forward period.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recordset rows = loadBalanceRows(c.choice);
        EXPECT_EQ(column(rows, "ItemCode"), c.items);
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            const QString code = rows.text("ItemCode");
            if (code == "Service")
                continue; // the stock rule gives a service item no balance
            // Opening must equal the item's balance before from, and closing its balance up to to,
            // both at the case's location.
            const double opening =
                ItemBalance(code, StockScope::before(c.choice.from, c.choice.location)).toDouble();
            const double closing =
                ItemBalance(code, StockScope::upTo(c.choice.to, c.choice.location)).toDouble();
            EXPECT_EQ(rows.number("OpBal"), opening) << code.toStdString();
            EXPECT_EQ(rows.number("ClBal"), closing) << code.toStdString();
            // The identity holds even for the reversed period, which is what forces the negative
            // QtyOut checked below.
            EXPECT_EQ(rows.number("ClBal"),
                      rows.number("OpBal") + rows.number("QtyIn") - rows.number("QtyOut"));
        }
    }
    // From after to: the movements are the difference of the two sums.
    Recordset reversed = loadBalanceRows(choose(BalanceChoice::All, "", 0, day(12), day(5)));
    EXPECT_EQ(column(reversed, "QtyIn").first(), "0");
    EXPECT_EQ(column(reversed, "QtyOut").first(), "-3");
}

TEST_F(BalancesQueryTest, GroupedPrintPlacesItemsUnderTheirSubCategories)
{
    db.execute(
        "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('TST02', 'Empty', 'TST')");
    // A0003 gets a day-2 receipt and then BrandID 0, so it has a balance and could only be missing
    // because of its brand.
    temp.addItem("A0003", true, "TST", 1);
    temp.addDocument(45, day(2), {{"A0003", 1.0, {}, {}}});
    db.execute("UPDATE StockLevel3 SET BrandID = 0 WHERE ItemCode = 'A0003'");

    Recordset grouped = loadGroupedBalances(period(day(5), day(31)));
    EXPECT_EQ(column(grouped, "CatID"), QStringList({"OTH", "TST"}));
    QStringList placed;
    for (grouped.moveFirst(); !grouped.eof(); grouped.moveNext()) {
        // Walks from categories to their level2 sub-categories and then to their level3 items,
        // recording each sub-category with its item codes.
        Recordset subs = grouped.child("level2");
        for (subs.moveFirst(); !subs.eof(); subs.moveNext())
            placed << subs.text("SubCatID") + ":" +
                          column(subs.child("level3"), "ItemCode").join(',');
    }
    // Without a brand an item without one is left out of the print.
    EXPECT_EQ(placed, QStringList({"OTH01:B0001", "TST01:A0001", "TST02:"}));

    BalanceChoice sub = period(day(5), day(31));
    sub.items = BalanceChoice::SubCategory;
    sub.catId = "TST";
    // The choice sets catId but leaves subCatId empty, so category TST is kept but none of its
    // sub-categories matches.
    Recordset noSub = loadGroupedBalances(sub);
    EXPECT_EQ(column(noSub, "CatID"), QStringList({"TST"}));
    EXPECT_EQ(noSub.child("level2").recordCount(), 0);
}

TEST_F(BalancesQueryTest, ReorderListHoldsExactlyTheCountedItemsAtOrBelowTheirLevel)
{
    temp.addItem("C0001", true, "TST", 0);
    temp.addItem("C0002", true, "TST", 0);
    temp.addItem("C0003", true, "TST", 0);
    temp.addDocument(45, day(2),
                     {{"C0001", 1.0, {}, {}}, {"C0002", 5.0, {}, {}}, {"C0003", {}, 2.0, {}}});
    // The cancelled receipt of 100 does not count, leaving C0003's balance at -2.
    temp.addDocument(45, day(2), {{"C0003", 100.0, {}, {}}}, /*cancel*/ true);
    const struct {
        const char* code;
        double level;
        int status;
    } levels[] = {
        {"A0001", 20, 0}, // 13.5 below
        {"A0002", 5, 0},  // 0 after movements, level above
        {"B0001", 0, 0},  // 3 above 0
        {"C0001", 1, 1},  // inactive
        {"C0002", 5, 0},  // equal
        {"C0003", 0, 0},  // negative, level 0
    };
    for (const auto& l : levels)
        db.execute("UPDATE StockLevel3 SET ReorderLevel = ?, Status = ? WHERE ItemCode = ?",
                   {l.level, l.status, l.code});
    // The never-moved D0001 and Service are both left out of the list below despite their level of
    // 50.
    temp.addItem("D0001", true, "TST", 0); // never moved
    db.execute("UPDATE StockLevel3 SET ReorderLevel = 50 WHERE ItemCode = 'D0001'");
    db.execute("UPDATE StockLevel3 SET ReorderLevel = 50 WHERE ItemCode = 'Service'");

    const Recordset all = ReorderList();
    // Kept items have a balance at or below their level: A0001 13.5 ≤ 20, A0002 0 ≤ 5, C0002 5 =
    // 5, C0003 -2 ≤ 0. B0001's 3 exceeds its level of 0, and C0001 is dropped for its status.
    EXPECT_EQ(column(all, "ItemCode"), QStringList({"A0001", "A0002", "C0002", "C0003"}));
    EXPECT_EQ(column(all, "TBal"), QStringList({"13.5", "0", "5", "-2"}));
    EXPECT_EQ(ReorderCount(), all.recordCount());
    // AboveZero keeps only items whose re-order level is above zero, dropping C0003 at level 0 but
    // keeping A0002 with its zero balance.
    EXPECT_EQ(column(ReorderList(ReorderLevels::AboveZero), "ItemCode"),
              QStringList({"A0001", "A0002", "C0002"}));
    // With the second argument true the rows carry a CatID, and the first row's is TST.
    EXPECT_EQ(column(ReorderList(ReorderLevels::All, true), "CatID").first(), "TST");
}

} // namespace
