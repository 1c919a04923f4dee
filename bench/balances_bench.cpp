// Stock balances of every item for a period, every item at every location as of a past date,
// and the re-order list on the generated large firm (10,000 items, 5 locations, 1,000,000 lines
// over three years, or TARVIX_BENCH_LINES), each beside the plain join of StockFlow to
// Transactions and the best hand-written reading of the lines over their covering index. The
// dates fall at a month's start and in mid-month (where the month's own lines are read too).

#include "data/database.h"
#include "data/recordset.h"
#include "data/stock_rules.h"
#include "firm_generator.h"
#include "ledger_bench_support.h"
#include "stock/balance_query.h"
#include "stock/reorder_list.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Shorthand for the one Database instance that every query in this file goes through.
Database& db()
{
    return Database::instance();
}

// The balances as the two joined aggregations over the headers give them: opening figures
// before the from-date, closing figures up to the to-date.
const QString PlainBalances = QStringLiteral(
    "SELECT o.ItemCode, o.ItemName, round2(o.OpIn - o.OpOut) AS OpBal, round2(c.ClIn - o.OpIn) AS "
    "QtyIn, "
    "round2(c.ClOut - o.OpOut) AS QtyOut, round2(c.ClIn - c.ClOut) AS ClBal, o.Unit, "
    "o.ValuationCost2, "
    "round2(round2(c.ClIn - c.ClOut) * COALESCE(o.ValuationCost2, 0)) AS ItemValues FROM "
    "(SELECT i.ItemCode AS ItemCode, i.ItemName AS ItemName, i.Unit AS Unit, i.ValuationCost2 AS "
    "ValuationCost2, "
    " TOTAL(l.StockIn) AS OpIn, TOTAL(l.StockOut) AS OpOut FROM StockLevel3 i LEFT JOIN "
    " (SELECT f.ItemCode, f.StockIn, f.StockOut FROM Transactions t JOIN StockFlow f ON f.TranNo = "
    "t.TranNo "
    "  WHERE t.Cancel = 0 AND t.invledger = 0 AND t.TranDate < ?) l ON l.ItemCode = i.ItemCode "
    " WHERE i.CatID <> 'Service' GROUP BY i.ItemCode) o JOIN "
    "(SELECT i.ItemCode AS ItemCode, TOTAL(l.StockIn) AS ClIn, TOTAL(l.StockOut) AS ClOut FROM "
    "StockLevel3 i "
    " LEFT JOIN (SELECT f.ItemCode, f.StockIn, f.StockOut FROM Transactions t JOIN StockFlow f "
    "  ON f.TranNo = t.TranNo WHERE t.Cancel = 0 AND t.invledger = 0 AND t.TranDate <= ?) l "
    " ON l.ItemCode = i.ItemCode WHERE i.CatID <> 'Service' GROUP BY i.ItemCode) c ON c.ItemCode = "
    "o.ItemCode "
    "WHERE round2(c.ClIn - c.ClOut) <> 0 ORDER BY o.ItemCode");

// The re-order list over the headers: each active (Status 0), non-Service item's balance over
// every uncancelled line with invledger 0, with no date limit, kept when it is at or below its
// rounded re-order level. COALESCE turns a missing in or out into 0, so a line with only StockIn
// adds its full quantity instead of NULL.
const QString PlainReorder = QStringLiteral(
    "SELECT i.ItemCode, round2(SUM(f.Bal)) AS TBal, i.ReorderLevel, i.Unit, i.ItemName FROM "
    "StockLevel3 i "
    "LEFT JOIN (SELECT f.ItemCode, COALESCE(f.StockIn, 0) - COALESCE(f.StockOut, 0) AS Bal "
    "FROM Transactions t JOIN StockFlow f ON f.TranNo = t.TranNo WHERE t.Cancel = 0 AND "
    "t.invledger = 0) f "
    "ON f.ItemCode = i.ItemCode WHERE i.CatID <> 'Service' AND i.Status = 0 "
    "GROUP BY i.ItemCode, i.ReorderLevel, i.Unit, i.ItemName "
    "HAVING TBal <= round2(i.ReorderLevel) ORDER BY i.ItemCode");

// The same balances over the covering index of the counted lines, every limit tested per line.
const QString FourSums = QStringLiteral(
    "SELECT i.ItemCode, i.ItemName, round2(s.OpIn - s.OpOut) AS OpBal, round2(s.ClIn - s.OpIn) AS "
    "QtyIn, round2(s.ClOut - s.OpOut) AS QtyOut, round2(s.ClIn - s.ClOut) AS ClBal, i.Unit, "
    "i.ValuationCost2, round2(round2(s.ClIn - s.ClOut) * COALESCE(i.ValuationCost2, 0)) AS "
    "ItemValues FROM (SELECT f.ItemCode AS ItemCode, "
    "TOTAL(CASE WHEN f.LineDate < ? THEN f.StockIn END) AS OpIn, "
    "TOTAL(CASE WHEN f.LineDate < ? THEN f.StockOut END) AS OpOut, "
    "TOTAL(CASE WHEN f.LineDate < ? THEN f.StockIn END) AS ClIn, "
    "TOTAL(CASE WHEN f.LineDate < ? THEN f.StockOut END) AS ClOut "
    "FROM StockFlow f WHERE f.LineCounts = 1 GROUP BY f.ItemCode) s "
    "JOIN StockLevel3 i ON i.ItemCode = s.ItemCode WHERE i.CatID <> 'Service' "
    "AND round2(s.ClIn - s.ClOut) <> 0 ORDER BY i.ItemCode");

// Every item at every location as of a past date, over the headers.
const QString PlainAsOf = QStringLiteral(
    "SELECT i.ItemCode, b.LocationID, b.Balance FROM (SELECT f.ItemCode AS ItemCode, "
    "f.LocationID AS LocationID, round2(TOTAL(f.StockIn) - TOTAL(f.StockOut)) AS Balance "
    "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo WHERE t.Cancel = 0 AND "
    "t.invledger = 0 AND t.TranDate < ? GROUP BY f.ItemCode, f.LocationID) b "
    "JOIN StockLevel3 i ON i.ItemCode = b.ItemCode WHERE i.CatID <> 'Service' "
    "ORDER BY b.ItemCode, b.LocationID");

// The same per item and location along the covering index of the counted lines.
const QString GroupedAsOf = QStringLiteral(
    "SELECT i.ItemCode, b.LocationID, b.Balance FROM (SELECT f.ItemCode AS ItemCode, "
    "f.LocationID AS LocationID, round2(TOTAL(f.StockIn) - TOTAL(f.StockOut)) AS Balance "
    "FROM StockFlow f WHERE f.LineCounts = 1 AND f.LineDate < ? GROUP BY f.ItemCode, "
    "f.LocationID) b JOIN StockLevel3 i ON i.ItemCode = b.ItemCode WHERE i.CatID <> 'Service' "
    "ORDER BY b.ItemCode, b.LocationID");

// Benchmark argument 0: a year back, the day before a month starts; 1: in mid-month.
QDate pastDate(int midMonth)
{
    // Argument 0 gives firmToday() less one year; argument 1 gives the date 16 days before that.
    return firmToday().addYears(-1).addDays(midMonth ? -16 : 0);
}

BalanceChoice allItems(int midMonth)
{
    BalanceChoice choice;
    // For argument 0 the period runs from the day after pastDate(0) up to firmToday(). Argument 1
    // moves both ends 16 days back, so from equals pastDate(1). The other BalanceChoice fields
    // keep their defaults unless a benchmark below sets a location or category.
    choice.from = firmToday().addYears(-1).addDays(midMonth ? -16 : 1);
    choice.to = firmToday().addDays(midMonth ? -16 : 0);
    return choice;
}

QVariantList plainParams(int midMonth)
{
    // The from-date binds the opening subquery's TranDate < ?, and the to-date binds the closing
    // one's TranDate <= ?, so lines dated on the to-date count in the closing figures.
    return {dbDate(allItems(midMonth).from), dbDate(allItems(midMonth).to)};
}

// Ours runs for both arguments; the plain join below runs for argument 0 only.
void BM_AllItemBalances_Period_Ours(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state)
        rows = loadBalanceRows(allItems(state.range(0))).recordCount();
    state.counters["items"] = rows;
}
BENCHMARK(BM_AllItemBalances_Period_Ours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AllItemBalances_Period_PlainJoin(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state)
        rows = db().query(PlainBalances, plainParams(state.range(0))).recordCount();
    state.counters["items"] = rows;
}
BENCHMARK(BM_AllItemBalances_Period_PlainJoin)->Arg(0)->Unit(benchmark::kMillisecond);

// FourSums tests LineDate strictly below each bound, so the closing bound is the to-date plus one
// day; this takes in lines on the to-date, as the plain join's <= does. The opening bound stays
// the from-date. The order from, from, to, to follows OpIn, OpOut, ClIn, ClOut. For argument 0 the
// bounds are the day after pastDate(0) twice, then the day after firmToday() twice.
QVariantList fourSumsParams(int midMonth)
{
    const QVariant from = dbDate(allItems(midMonth).from);
    const QVariant to = dbDate(allItems(midMonth).to.addDays(1));
    return {from, from, to, to};
}

void BM_AllItemBalances_Period_FourSumsOverIndex(benchmark::State& state)
{
    // The parameters are built once outside the loop, so only the query is timed.
    const QVariantList params = fourSumsParams(state.range(0));
    int rows = 0;
    for (auto _ : state)
        rows = db().query(FourSums, params).recordCount();
    state.counters["items"] = rows;
}
BENCHMARK(BM_AllItemBalances_Period_FourSumsOverIndex)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// One row per item and location for lines dated up to the past date. The two SQL forms below reach
// the same rows by binding the day after with a strict <.
void BM_AllItemsAllLocations_AsOfPastDate_Ours(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state)
        rows =
            ItemBalance(StockScope::upTo(pastDate(state.range(0))), PerLocation::Yes).recordCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AllItemsAllLocations_AsOfPastDate_Ours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AllItemsAllLocations_AsOfPastDate_PlainJoin(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state)
        rows = db().query(PlainAsOf, {dbDate(pastDate(state.range(0)).addDays(1))}).recordCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AllItemsAllLocations_AsOfPastDate_PlainJoin)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_AllItemsAllLocations_AsOfPastDate_GroupedLines(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state)
        rows = db().query(GroupedAsOf, {dbDate(pastDate(state.range(0)).addDays(1))}).recordCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AllItemsAllLocations_AsOfPastDate_GroupedLines)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_OneLocationBalances_Period_Ours(benchmark::State& state)
{
    // Location 3 is timed for the mid-month case only.
    BalanceChoice choice = allItems(state.range(0));
    choice.location = 3;
    int rows = 0;
    for (auto _ : state)
        rows = loadBalanceRows(choice).recordCount();
    state.counters["items"] = rows;
}
BENCHMARK(BM_OneLocationBalances_Period_Ours)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CategoryBalances_Period_Ours(benchmark::State& state)
{
    // Category K03: the generator makes one category for every ten sub-categories, so K03 holds
    // sub-categories 20 to 29, which is 1,000 items with the default sizes. No counter is kept;
    // DoNotOptimize keeps the count from being dropped.
    BalanceChoice choice = allItems(1);
    choice.items = BalanceChoice::Category;
    choice.catId = QStringLiteral("K03");
    for (auto _ : state)
        benchmark::DoNotOptimize(loadBalanceRows(choice).recordCount());
}
BENCHMARK(BM_CategoryBalances_Period_Ours)->Unit(benchmark::kMillisecond);

void BM_ReorderList_Ours(benchmark::State& state)
{
    int rows = 0;
    // ReorderList builds the whole list, while the next benchmark times ReorderCount returning the
    // count alone; both report it as items.
    for (auto _ : state)
        rows = ReorderList().recordCount();
    state.counters["items"] = rows;
}
BENCHMARK(BM_ReorderList_Ours)->Unit(benchmark::kMillisecond);

void BM_ReorderCount_Ours(benchmark::State& state)
{
    int count = 0;
    for (auto _ : state)
        count = ReorderCount();
    state.counters["items"] = count;
}
BENCHMARK(BM_ReorderCount_Ours)->Unit(benchmark::kMillisecond);

void BM_ReorderList_PlainJoin(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state)
        rows = db().query(PlainReorder).recordCount();
    state.counters["items"] = rows;
}
BENCHMARK(BM_ReorderList_PlainJoin)->Unit(benchmark::kMillisecond);

// Compares the first `fields` columns by position, row by row in order, with exact QVariant
// equality and no tolerance, so both sides need the same column and row order. 9 covers ItemCode
// through ItemValues, 3 covers the as-of rows and 5 covers the re-order columns.
bool same(const Recordset& a, const Recordset& b, int fields)
{
    if (a.recordCount() != b.recordCount())
        return false;
    for (int row = 0; row < a.recordCount(); ++row)
        for (int field = 0; field < fields; ++field)
            if (a.valueAt(row, field) != b.valueAt(row, field))
                return false;
    return true;
}

void checkAndPrintPlans()
{
    // For each argument, compares our balances with the plain join and with the four sums, then
    // the location-3 forms, then the per-location as-of rows. Each result prints as agree or
    // DISAGREE and never stops the run.
    for (const int midMonth : {0, 1}) {
        const Recordset ours = loadBalanceRows(allItems(midMonth));
        const Recordset plain = db().query(PlainBalances, plainParams(midMonth));
        const Recordset four = db().query(FourSums, fourSumsParams(midMonth));
        std::printf("balances %s to %s: %d items, ours and the plain join %s, the four sums %s\n",
                    qPrintable(dbDate(allItems(midMonth).from)),
                    qPrintable(dbDate(allItems(midMonth).to)), ours.recordCount(),
                    same(ours, plain, 9) ? "agree" : "DISAGREE",
                    same(ours, four, 9) ? "agree" : "DISAGREE");
        BalanceChoice one = allItems(midMonth);
        one.location = 3;
        const Recordset atOne = loadBalanceRows(one);
        // A copy is needed because replace works in place. replace changes every match, and the
        // text occurs once in the opening subquery and once in the closing one, so both get the
        // location filter.
        const QString plainAtOne =
            QString(PlainBalances)
                .replace("t.invledger = 0 AND t.TranDate",
                         "t.invledger = 0 AND f.LocationID = 3 AND t.TranDate");
        std::printf("  at location 3: %d items, ours and the plain join %s\n", atOne.recordCount(),
                    same(atOne, db().query(plainAtOne, plainParams(midMonth)), 9) ? "agree"
                                                                                  : "DISAGREE");
        const QDate date = pastDate(midMonth);
        const Recordset asOf = ItemBalance(StockScope::upTo(date), PerLocation::Yes);
        const Recordset plainAsOf = db().query(PlainAsOf, {dbDate(date.addDays(1))});
        const Recordset grouped = db().query(GroupedAsOf, {dbDate(date.addDays(1))});
        std::printf("all items x all locations as of %s: %d rows, ours and the plain join %s, the "
                    "grouped lines %s\n",
                    qPrintable(dbDate(date)), asOf.recordCount(),
                    same(asOf, plainAsOf, 3) ? "agree" : "DISAGREE",
                    same(asOf, grouped, 3) ? "agree" : "DISAGREE");
    }
    // The count from ReorderCount is printed beside the list's row count, so the two can be
    // compared by eye.
    const Recordset reorder = ReorderList();
    const Recordset plainReorder = db().query(PlainReorder);
    std::printf("re-order list: %d items (count %d), ours and the plain join %s\n",
                reorder.recordCount(), ReorderCount(),
                same(reorder, plainReorder, 5) ? "agree" : "DISAGREE");

    // Plans are printed only for the mid-month forms (argument 1).
    const SqlFragment perLocation =
        itemBalanceQuery(StockScope::upTo(pastDate(1)), PerLocation::Yes);
    printPlan("all items x all locations as of a past date, ours", perLocation.sql,
              perLocation.params);
    printPlan("all items x all locations as of a past date, the grouped lines", GroupedAsOf,
              {dbDate(pastDate(1).addDays(1))});
    const SqlFragment balances = balanceRowsQuery(allItems(1));
    printPlan("all-item balances with a period, ours", balances.sql, balances.params);
    printPlan("all-item balances with a period, the four sums over the covering index", FourSums,
              fourSumsParams(1));
    printPlan("all-item balances with a period, plain join", PlainBalances, plainParams(1));
    const SqlFragment list = reorderListQuery();
    printPlan("re-order list and count, ours", list.sql, list.params);
    printPlan("re-order list, plain join", PlainReorder);
}

} // namespace

// The check runs and stdout is flushed before the benchmarks, so the printed lines come ahead of
// the report. Exit code 2 means the firm's copy did not open.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    FirmCopy firm;
    if (!firm.isOpen())
        return 2;
    checkAndPrintPlans();
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
