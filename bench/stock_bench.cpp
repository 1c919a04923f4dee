// Stock rule benchmarks on a generated large firm (10,000 items, 5 locations, 1,000,000 lines).
// Each query is measured beside the plain join of StockFlow to Transactions that gives the same
// result, and the query plans are printed before the figures.

#include "data/database.h"
#include "data/recordset.h"
#include "data/schema.h"
#include "data/stock_rules.h"
#include "firm_generator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Per item and location balance straight from the lines. Each StockFlow line is joined to its
// header, and lines of cancelled headers or of headers with invledger other than 0 are dropped.
// TOTAL gives 0.0 rather than NULL when there are no rows, so the difference stays defined.
// Service items are removed, and the fixed order lets checkResultsAgree compare this list with
// ItemBalance row by row.
const QString PlainPerItemAndLocation = QStringLiteral(
    "SELECT i.ItemCode AS ItemCode, b.LocationID AS LocationID, b.Balance AS Balance FROM "
    "(SELECT f.ItemCode AS ItemCode, f.LocationID AS LocationID, round2(TOTAL(f.StockIn) - "
    "TOTAL(f.StockOut)) "
    "AS Balance FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
    "WHERE t.Cancel = 0 AND t.invledger = 0 GROUP BY f.ItemCode, f.LocationID) b "
    "JOIN StockLevel3 i ON i.ItemCode = b.ItemCode WHERE i.CatID <> 'Service' ORDER BY b.ItemCode, "
    "b.LocationID");

// One item's balance by the same join, with the item code as the only parameter; GROUP BY
// f.ItemCode yields no row at all for an item with no counted line.
const QString PlainOneItem = QStringLiteral(
    "SELECT round2(TOTAL(f.StockIn) - TOTAL(f.StockOut)) FROM StockFlow f JOIN Transactions t ON "
    "t.TranNo = f.TranNo "
    "WHERE t.Cancel = 0 AND t.invledger = 0 AND f.ItemCode = ? GROUP BY f.ItemCode");

// One item's balance read from StockFlow alone, filtering on the line's LineCounts column in place
// of joining Transactions; it is only used to print its plan.
const QString OneItem = QStringLiteral(
    "SELECT round2(TOTAL(f.StockIn) - TOTAL(f.StockOut)) FROM StockFlow f WHERE f.LineCounts = 1 "
    "AND f.ItemCode = ? "
    "GROUP BY f.ItemCode");

// Weighted cost per item: total ItemValue over total StockIn of the stock-in lines on uncancelled
// documents of types 11, 21, 22, 42 and 45 dated before the bound date. Lines of 3 pieces worth 33
// and 2 pieces worth 22 give 55 / 5 = 11. An item whose stock-in rounds to 0 or below gets 0, so
// nothing is divided by zero. The timed callers bind tomorrow, so today's documents count.
const QString PlainWeightedCosts = QStringLiteral(
    "SELECT f.ItemCode AS ItemCode, CASE WHEN round2(SUM(f.StockIn)) > 0 THEN TOTAL(f.ItemValue) / "
    "SUM(f.StockIn) "
    "ELSE 0 END AS WeightedCosts FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
    "JOIN StockLevel3 i ON i.ItemCode = f.ItemCode WHERE t.TranType IN (11, 21, 22, 42, 45) AND "
    "t.Cancel = 0 "
    "AND t.TranDate < ? AND f.StockIn IS NOT NULL AND i.CatID <> 'Service' GROUP BY f.ItemCode");

// Columns of a written document line, in the order of the fourteen values lineValues returns; both
// writers of the 500-line document use it.
const QStringList LineFields{"TranNo",   "Serial",  "ItemCode",  "ItemName",  "Packs",
                             "PackPcs",  "StockIn", "Unit",      "Rate",      "GrossAmt",
                             "DiscRate", "DiscAmt", "ItemValue", "LocationID"};

Database& db()
{
    return Database::instance();
}

// Item code for n in 0..9999, built from its thousands digit, its hundreds digit and its last two
// digits, each plus one. For n = 1234 that gives 2, 3 and 35, so K02030035. Callers reduce n
// modulo 10000 first.
QString code(int n)
{
    return QStringLiteral("K%1%2%3")
        .arg(n / 1000 + 1, 2, 10, QLatin1Char('0'))
        .arg(n / 100 % 10 + 1, 2, 10, QLatin1Char('0'))
        .arg(n % 100 + 1, 4, 10, QLatin1Char('0'));
}

// Prints the planner's steps for sql with the same parameters bound, one detail line per plan row
// under the title.
void printPlan(const char* title, const QString& sql, const QVariantList& params = {})
{
    std::printf("-- %s\n", title);
    Recordset plan = db().query("EXPLAIN QUERY PLAN " + sql, params);
    for (plan.moveFirst(); !plan.eof(); plan.moveNext())
        std::printf("   %s\n", qPrintable(plan.text("detail")));
}

// Adds a type 45 header dated the firm's today, not cancelled and with invledger 0, so lines
// written under it pass the filters of both the balance join and the weighted cost join; returns
// its TranNo.
qint64 newHeader()
{
    db().execute(
        "INSERT INTO Transactions (DocNo, TranDate, \"Desc\", TranType, LocationFrom, LocationTo, "
        "UserAdded, UserEdited, Cancel, invledger) VALUES (999999, ?, '', 45, 1, 1, 1, 1, 0, 0)",
        {dbDate(firmToday())});
    return db().lastInsertId();
}

// Lines go before their header; benchmarks call this untimed, so every iteration starts with the
// same rows.
void dropDocument(qint64 tranNo)
{
    db().execute("DELETE FROM StockFlow WHERE TranNo = ?", {tranNo});
    db().execute("DELETE FROM Transactions WHERE TranNo = ?", {tranNo});
}

// --- all items x all locations -------------------------------------------------------------

void BM_AllItemsAllLocations_Ours(benchmark::State& state)
{
    for (auto _ : state) {
        // Default scope, one row per item and location; passing recordCount to DoNotOptimize keeps
        // the result from being discarded.
        Recordset rs = ItemBalance(StockScope{}, PerLocation::Yes);
        benchmark::DoNotOptimize(rs.recordCount());
    }
}
BENCHMARK(BM_AllItemsAllLocations_Ours)->Unit(benchmark::kMillisecond);

void BM_AllItemsAllLocations_PlainJoin(benchmark::State& state)
{
    for (auto _ : state) {
        Recordset rs = db().query(PlainPerItemAndLocation);
        benchmark::DoNotOptimize(rs.recordCount());
    }
}
BENCHMARK(BM_AllItemsAllLocations_PlainJoin)->Unit(benchmark::kMillisecond);

// The best hand-written reading of the lines themselves: grouped along their covering index.
SqlFragment groupedLines()
{
    // The library's own grouped subquery, wrapped in the same StockLevel3 join, Service filter and
    // order as the plain join, so the three forms return the same list.
    const SqlFragment all = balanceSubquery(StockScope{}, PerLocation::Yes);
    return {"SELECT i.ItemCode, b.LocationID, b.Balance FROM (" + all.sql +
                ") b JOIN StockLevel3 i ON i.ItemCode = b.ItemCode WHERE i.CatID <> 'Service' "
                "ORDER BY b.ItemCode, b.LocationID",
            all.params};
}

void BM_AllItemsAllLocations_GroupedLines(benchmark::State& state)
{
    // Built once, so only running the query is timed.
    const SqlFragment query = groupedLines();
    for (auto _ : state) {
        Recordset rs = db().query(query.sql, query.params);
        benchmark::DoNotOptimize(rs.recordCount());
    }
}
BENCHMARK(BM_AllItemsAllLocations_GroupedLines)->Unit(benchmark::kMillisecond);

void BM_EveryItem_Ours(benchmark::State& state)
{
    for (auto _ : state) {
        // No arguments: the balances list with one row per item, not per location.
        Recordset rs = ItemBalance();
        benchmark::DoNotOptimize(rs.recordCount());
    }
}
BENCHMARK(BM_EveryItem_Ours)->Unit(benchmark::kMillisecond);

// --- one item --------------------------------------------------------------------------------

void BM_OneItem_Ours(benchmark::State& state)
{
    // n walks the item codes one by one, so each call asks for a different item and the cycle
    // repeats every 10,000 iterations; the plain join below walks the same codes.
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ItemBalance(code(n++ % 10000)));
}
BENCHMARK(BM_OneItem_Ours)->Unit(benchmark::kMicrosecond);

void BM_OneItem_PlainJoin(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(db().scalar(PlainOneItem, {code(n++ % 10000)}));
}
BENCHMARK(BM_OneItem_PlainJoin)->Unit(benchmark::kMicrosecond);

// --- weighted costs --------------------------------------------------------------------------

void BM_UpdateWeightedCosts_AllChanged(benchmark::State& state)
{
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Zeroing every stored cost untimed means each timed update starts from stale costs for
        // all items.
        db().execute("UPDATE StockLevel3 SET ValuationCost2 = 0");
        state.ResumeTiming();
        written = UpdateWeightedCosts(firmToday(), CostUpdate::All);
    }
    // The counter shows the count returned by the last iteration.
    state.counters["items_written"] = written;
}
BENCHMARK(BM_UpdateWeightedCosts_AllChanged)->Unit(benchmark::kMillisecond);

void BM_UpdateWeightedCosts_NoneChanged(benchmark::State& state)
{
    // An untimed first call brings the stored costs up to date, so the timed calls measure a pass
    // over costs that are already current.
    UpdateWeightedCosts(firmToday());
    int written = 0;
    for (auto _ : state)
        written = UpdateWeightedCosts(firmToday());
    state.counters["items_written"] = written;
}
BENCHMARK(BM_UpdateWeightedCosts_NoneChanged)->Unit(benchmark::kMillisecond);

// A stock-added document of 500 lines of 500 items, saved before each update.
qint64 write500LineDocument(int round)
{
    // One transaction holds the header and all 500 lines. The item index (serial * 19 + round * 7)
    // % 10000 gives 500 different items, because 19 and 10000 share no factor, and each round
    // shifts them by 7. In round 0, serial 1 goes on item 19 and serial 2 on item 38. Quantity is
    // 3 to 7 by round, and value is 11 per serial.
    Transaction transaction(db());
    const qint64 tranNo = newHeader();
    Statement insert(db(),
                     "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, ItemValue, "
                     "LocationID) VALUES (?, ?, ?, ?, ?, 1)",
                     QVariantList(5));
    for (int serial = 1; serial <= 500; ++serial) {
        // reset lets the one prepared INSERT be bound and stepped again for the next line.
        insert.reset();
        insert.bindAll({tranNo, serial, code((serial * 19 + round * 7) % 10000), 3.0 + round % 5,
                        11.0 * serial});
        insert.step();
    }
    transaction.commit();
    return tranNo;
}

void BM_UpdateWeightedCosts_After500LineDocument(benchmark::State& state)
{
    // Costs are brought current before the first round and again, untimed, after each document is
    // dropped, so every timed update starts from the same stored costs plus one new document.
    UpdateWeightedCosts(firmToday());
    int written = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 tranNo = write500LineDocument(round++);
        state.ResumeTiming();
        written = UpdateWeightedCosts(firmToday());
        state.PauseTiming();
        dropDocument(tranNo);
        UpdateWeightedCosts(firmToday());
        state.ResumeTiming();
    }
    state.counters["items_written"] = written;
}
BENCHMARK(BM_UpdateWeightedCosts_After500LineDocument)->Unit(benchmark::kMillisecond);

// Where the time of the update above goes: reading the costs of the document's items alone (no
// write), and the commit of a write transaction of one item row (the disk's floor for any write
// with synchronous=FULL and a rollback journal).
void BM_UpdateWeightedCosts_After500LineDocument_ReadOnly(benchmark::State& state)
{
    UpdateWeightedCosts(firmToday());
    const SqlFragment update = weightedCostUpdate(firmToday(), CostUpdate::Changed);
    // Keeps the Changed update's text before its first " UPDATE", which has to define Costs for
    // the appended count to run, so the same cost reading happens without any write.
    const QString read =
        update.sql.left(update.sql.indexOf(" UPDATE")) + " SELECT count(*) FROM Costs";
    int round = 0;
    int items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 tranNo = write500LineDocument(round++);
        state.ResumeTiming();
        // Counts the items the Changed update would read, bound with the update's own parameters.
        items = db().scalar(read, update.params).toInt();
        state.PauseTiming();
        dropDocument(tranNo);
        UpdateWeightedCosts(firmToday());
        state.ResumeTiming();
    }
    state.counters["items_read"] = items;
}
BENCHMARK(BM_UpdateWeightedCosts_After500LineDocument_ReadOnly)->Unit(benchmark::kMillisecond);

void BM_CommitOfOneItemRow(benchmark::State& state)
{
    int round = 0;
    // A new Rack value each round makes the single row really change, and each round's own
    // transaction pays one commit.
    for (auto _ : state) {
        ++round;
        Transaction transaction(db());
        db().execute("UPDATE StockLevel3 SET Rack = ? WHERE ItemCode = ?", {round, code(round % 10000)});
        transaction.commit();
    }
}
BENCHMARK(BM_CommitOfOneItemRow)->Unit(benchmark::kMillisecond);

// The best hand-written form for the same answer: the plain join limited to the document's
// items, read into a snapshot and written back per item.
void BM_UpdateWeightedCosts_After500LineDocument_PlainJoinOfItsItems(benchmark::State& state)
{
    // PlainWeightedCosts has a single GROUP BY, so the replace inserts exactly one filter,
    // limiting the query to the items on the document's lines. Its ? comes after the date's,
    // matching the order of the values bound below.
    const QString sql = QString(PlainWeightedCosts)
                            .replace("GROUP BY", "AND f.ItemCode IN (SELECT d.ItemCode FROM "
                                                 "StockFlow d WHERE d.TranNo = ?) GROUP BY");
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 tranNo = write500LineDocument(round++);
        state.ResumeTiming();
        // Reading and writing back share one transaction, and both are timed.
        Transaction transaction(db());
        // Tomorrow is the bound, so the document dated today counts.
        Recordset costs = db().query(sql, {dbDate(firmToday().addDays(1)), tranNo});
        // IS NOT ? compares the new cost with the stored one even when either is NULL, so items
        // whose cost is unchanged are left unwritten, as are items whose ValuationType is not 1.
        // The cost is bound twice for that test.
        Statement update(db(),
                         "UPDATE StockLevel3 SET ValuationCost2 = ? WHERE ItemCode = ? AND "
                         "ValuationType = 1 AND ValuationCost2 IS NOT ?",
                         QVariantList(3));
        for (costs.moveFirst(); !costs.eof(); costs.moveNext()) {
            update.reset();
            update.bindAll({costs.value("WeightedCosts"), costs.value("ItemCode"),
                            costs.value("WeightedCosts")});
            update.step();
        }
        transaction.commit();
        state.PauseTiming();
        dropDocument(tranNo);
        UpdateWeightedCosts(firmToday());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UpdateWeightedCosts_After500LineDocument_PlainJoinOfItsItems)
    ->Unit(benchmark::kMillisecond);

// The plain form: the grouped join read into a snapshot, then one UPDATE per item.
void BM_UpdateWeightedCosts_PlainJoinPerItem(benchmark::State& state)
{
    for (auto _ : state) {
        Transaction transaction(db());
        // Every item's cost is read and written back, with no test for an unchanged value.
        Recordset costs = db().query(PlainWeightedCosts, {dbDate(firmToday().addDays(1))});
        Statement update(
            db(),
            "UPDATE StockLevel3 SET ValuationCost2 = ? WHERE ItemCode = ? AND ValuationType = 1",
            QVariantList(2));
        for (costs.moveFirst(); !costs.eof(); costs.moveNext()) {
            update.reset();
            update.bindAll({costs.value("WeightedCosts"), costs.value("ItemCode")});
            update.step();
        }
        transaction.commit();
    }
}
BENCHMARK(BM_UpdateWeightedCosts_PlainJoinPerItem)->Unit(benchmark::kMillisecond);

// --- writing a 500-line document ------------------------------------------------------------

QVariantList lineValues(qint64 tranNo, int serial)
{
    // Line values in LineFields order: quantity 1 to 7 at rate 2.5 with no discount, so serial 3
    // gives 4 pieces of item 51 worth 10.0. 17 and 10000 share no factor, so the 500 serials fall
    // on 500 different items.
    const double quantity = serial % 7 + 1;
    return {tranNo,         serial, code(serial * 17 % 10000),
            "Item",         1,      1,
            quantity,       "Pcs",  2.5,
            quantity * 2.5, 0.0,    0.0,
            quantity * 2.5, 1};
}

void BM_Write500LineDocument_Batch(benchmark::State& state)
{
    for (auto _ : state) {
        Transaction transaction(db());
        const qint64 tranNo = newHeader();
        // Opened on the new header's lines, so the recordset starts empty; addNew takes the rows
        // and updateBatch writes them inside the transaction before the commit.
        Recordset lines = Recordset::open(db(), "SELECT * FROM StockFlow WHERE TranNo = ?",
                                          {tranNo}, LockMode::Batch, "StockFlow");
        for (int serial = 1; serial <= 500; ++serial)
            lines.addNew(LineFields, lineValues(tranNo, serial));
        lines.updateBatch();
        transaction.commit();
        state.PauseTiming();
        dropDocument(tranNo);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Write500LineDocument_Batch)->Unit(benchmark::kMillisecond);

// The same rows written by one prepared INSERT, without the recordset.
void BM_Write500LineDocument_PreparedInsert(benchmark::State& state)
{
    for (auto _ : state) {
        Transaction transaction(db());
        const qint64 tranNo = newHeader();
        Statement insert(db(),
                         "INSERT INTO StockFlow (" + LineFields.join(", ") + ") VALUES (" +
                             QStringList(LineFields.size(), "?").join(", ") + ")",
                         QVariantList(LineFields.size()));
        for (int serial = 1; serial <= 500; ++serial) {
            insert.reset();
            insert.bindAll(lineValues(tranNo, serial));
            insert.step();
        }
        transaction.commit();
        state.PauseTiming();
        dropDocument(tranNo);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Write500LineDocument_PreparedInsert)->Unit(benchmark::kMillisecond);

// --- set-up ----------------------------------------------------------------------------------

void checkResultsAgree()
{
    Recordset ours = ItemBalance(StockScope{}, PerLocation::Yes);
    Recordset plain = db().query(PlainPerItemAndLocation);
    // Counts must match before rows are compared; the loops stop at the first difference in
    // ItemCode, LocationID or Balance.
    bool same = ours.recordCount() == plain.recordCount();
    for (int row = 0; same && row < ours.recordCount(); ++row)
        for (int field = 0; field < 3; ++field)
            same = same && ours.valueAt(row, field) == plain.valueAt(row, field);
    // Then single-item balances for every 37th code, 271 items from code(0) to code(9990), are
    // checked against the plain one-item join.
    for (int n = 0; same && n < 10000; n += 37)
        same = ItemBalance(code(n)) == db().scalar(PlainOneItem, {code(n)});
    // The counted figure includes only lines with LineCounts = 1, printed beside all lines and all
    // documents.
    std::printf(
        "lines: %lld (counted %lld), documents: %lld, item-location balances: %d; ours and the "
        "plain join %s\n",
        db().scalar("SELECT count(*) FROM StockFlow").toLongLong(),
        db().scalar("SELECT count(*) FROM StockFlow WHERE LineCounts = 1").toLongLong(),
        db().scalar("SELECT count(*) FROM Transactions").toLongLong(), ours.recordCount(),
        same ? "agree" : "DISAGREE");
}

void printPlans()
{
    const SqlFragment all = itemBalanceQuery(StockScope{}, PerLocation::Yes);
    printPlan("all items x all locations, ours (the running sums' last rows)", all.sql, all.params);
    const SqlFragment grouped = groupedLines();
    printPlan("all items x all locations, the lines grouped along their covering index",
              grouped.sql, grouped.params);
    printPlan("all items x all locations, plain join", PlainPerItemAndLocation);
    const SqlFragment perItem = itemBalanceQuery(StockScope{}, PerLocation::No);
    printPlan("every item (balances list), ours", perItem.sql, perItem.params);
    printPlan("one item, ours", OneItem, {code(1)});
    printPlan("one item, plain join", PlainOneItem, {code(1)});
    // The weighted cost plans cover both the every-item update and the one limited to the items in
    // CostChanges.
    const SqlFragment costs = weightedCostUpdate(firmToday());
    printPlan("weighted costs, ours, every item (one UPDATE ... FROM the grouped lines)", costs.sql,
              costs.params);
    const SqlFragment changed = weightedCostUpdate(firmToday(), CostUpdate::Changed);
    printPlan("weighted costs, ours, the items in CostChanges", changed.sql, changed.params);
    printPlan("weighted costs, plain join read per item", PlainWeightedCosts,
              {dbDate(firmToday())});
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("firm.db");
    // The cached firm is copied into a temporary directory so the benchmarks' writes never reach
    // the cache; 2 is returned if either step fails.
    if (!dir.isValid() || !QFile::copy(cachedFirm(), path))
        return 2;
    openTarvixDatabase(path);
    // Agreement and plans are printed before timing, and stdout is flushed so they appear ahead of
    // the benchmark library's own output.
    checkResultsAgree();
    printPlans();
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The database is closed before dir is destroyed and removes the copy.
    db().close();
    return 0;
}
