// Stock balances of every item for a period and the re-order list on the generated large firm
// (10,000 items, 1,000,000 lines over three years), each beside the plain join of StockFlow to
// Transactions that gives the same rows.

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

QDate pastDate()
{
    return firmToday().addYears(-1);
}

BalanceChoice allItems()
{
    BalanceChoice choice;
    choice.from = firmToday().addYears(-1);
    choice.to = firmToday();
    return choice;
}

QVariantList plainParams()
{
    return {dbDate(allItems().from), dbDate(allItems().to)};
}

void BM_AllItemBalances_Period_Ours(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state)
        rows = loadBalanceRows(allItems()).recordCount();
    state.counters["items"] = rows;
}
BENCHMARK(BM_AllItemBalances_Period_Ours)->Unit(benchmark::kMillisecond);

void BM_AllItemBalances_Period_PlainJoin(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state)
        rows = db().query(PlainBalances, plainParams()).recordCount();
    state.counters["items"] = rows;
}
BENCHMARK(BM_AllItemBalances_Period_PlainJoin)->Unit(benchmark::kMillisecond);

void BM_AllItemBalances_Period_FourSumsOverIndex(benchmark::State& state)
{
    const QVariant from = dbDate(allItems().from);
    const QVariant to = dbDate(allItems().to.addDays(1));
    int rows = 0;
    for (auto _ : state)
        rows = db().query(FourSums, {from, from, to, to}).recordCount();
    state.counters["items"] = rows;
}
BENCHMARK(BM_AllItemBalances_Period_FourSumsOverIndex)->Unit(benchmark::kMillisecond);

void BM_AllItemsAllLocations_AsOfPastDate_Ours(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state)
        rows = ItemBalance(StockScope::upTo(pastDate()), PerLocation::Yes).recordCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AllItemsAllLocations_AsOfPastDate_Ours)->Unit(benchmark::kMillisecond);

void BM_AllItemsAllLocations_AsOfPastDate_PlainJoin(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state)
        rows = db().query(PlainAsOf, {dbDate(pastDate().addDays(1))}).recordCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AllItemsAllLocations_AsOfPastDate_PlainJoin)->Unit(benchmark::kMillisecond);

void BM_CategoryBalances_Period_Ours(benchmark::State& state)
{
    BalanceChoice choice = allItems();
    choice.items = BalanceChoice::Category;
    choice.catId = QStringLiteral("K03");
    for (auto _ : state)
        benchmark::DoNotOptimize(loadBalanceRows(choice).recordCount());
}
BENCHMARK(BM_CategoryBalances_Period_Ours)->Unit(benchmark::kMillisecond);

void BM_ReorderList_Ours(benchmark::State& state)
{
    int rows = 0;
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
    const Recordset ours = loadBalanceRows(allItems());
    const Recordset plain = db().query(PlainBalances, plainParams());
    const Recordset reorder = ReorderList();
    const Recordset plainReorder = db().query(PlainReorder);
    std::printf("balances: %d items, ours and the plain join %s; re-order list: %d items (count "
                "%d), ours and "
                "the plain join %s\n",
                ours.recordCount(), same(ours, plain, 9) ? "agree" : "DISAGREE",
                reorder.recordCount(), ReorderCount(),
                same(reorder, plainReorder, 5) ? "agree" : "DISAGREE");
    const Recordset asOf = ItemBalance(StockScope::upTo(pastDate()), PerLocation::Yes);
    const Recordset plainAsOf = db().query(PlainAsOf, {dbDate(pastDate().addDays(1))});
    std::printf("all items x all locations as of %s: %d rows, ours and the plain join %s\n",
                qPrintable(dbDate(pastDate())), asOf.recordCount(),
                same(asOf, plainAsOf, 3) ? "agree" : "DISAGREE");
    const SqlFragment perLocation = balanceSubquery(StockScope::upTo(pastDate()), PerLocation::Yes);
    printPlan("all items x all locations as of a past date, ours (its grouped lines)",
              perLocation.sql, perLocation.params);
    const SqlFragment balances = balanceRowsQuery(allItems());
    printPlan("all-item balances with a period, ours", balances.sql, balances.params);
    printPlan("all-item balances with a period, plain join", PlainBalances, plainParams());
    const SqlFragment list = reorderListQuery();
    printPlan("re-order list and count, ours", list.sql, list.params);
    printPlan("re-order list, plain join", PlainReorder);
}

} // namespace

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
