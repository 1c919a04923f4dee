// The item ledger and the stored running balance on the generated large firm (10,000 items,
// 1,000,000 lines over three years). Each figure stands beside the plain join of StockFlow to
// Transactions, or the one window-function UPDATE, that gives the same result.

#include "data/database.h"
#include "data/recordset.h"
#include "firm_generator.h"
#include "ledger_bench_support.h"
#include "stock/inventory_ledgers.h"
#include "stock/ledger_query.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Shorthand for the one Database instance that every query in this file goes through.
Database& db()
{
    return Database::instance();
}

// The ledger's rows as the plain join gives them: the headers decide which lines count.
const QString PlainLedger = QStringLiteral(
    "SELECT t.TranNo, t.TranType, t.D1, t.TranDate, tt.Name || ' No. ' || t.DocNo AS TranRefLong, "
    "tt.short || ' ' || t.DocNo AS TranRefShort, t.text1 AS Text1, f.StockIn, f.StockOut, f.Unit, "
    "f.Rate, "
    "f.GrossAmt, f.DiscRate, f.DiscAmt, f.ItemValue, round2(? + round2(SUM(COALESCE(f.StockIn, 0) "
    "- "
    "COALESCE(f.StockOut, 0)) OVER (ORDER BY t.TranDate, f.FlowId ROWS UNBOUNDED PRECEDING))) AS "
    "Balance, "
    "sl.LocationName FROM Transactions t JOIN StockFlow f ON f.TranNo = t.TranNo "
    "JOIN TranType tt ON tt.TranType = t.TranType JOIN StockLocation sl ON sl.LocationID = "
    "f.LocationID "
    "WHERE t.Cancel = 0 AND t.invledger = 0 AND f.ItemCode = ? AND f.LocationID > 0 "
    "ORDER BY t.TranDate, f.FlowId");

// The opening figure for the period ledger: one item's in minus out at one location before the
// from-date, over uncancelled headers with invledger 0. Parameters bind the from-date, the
// location and the item. With no earlier lines the GROUP BY yields no row at all.
const QString PlainBroughtForward = QStringLiteral(
    "SELECT round2(TOTAL(f.StockIn) - TOTAL(f.StockOut)) FROM Transactions t JOIN StockFlow f "
    "ON f.TranNo = t.TranNo WHERE t.TranDate < ? AND t.Cancel = 0 AND t.invledger = 0 "
    "AND f.LocationID = ? AND f.ItemCode = ? GROUP BY f.ItemCode");
// The period's rows, with the opening added to the running sum. Parameters bind the opening, the
// from-date and to-date (both inclusive), the location and the item. Balance is rounded once here,
// whereas PlainLedger rounds the window sum and then the total.
const QString PlainPeriodLedger = QStringLiteral(
    "SELECT t.TranNo, t.TranType, t.D1, t.TranDate, tt.short || ' ' || t.DocNo AS TranRefShort, "
    "t.text1, "
    "f.StockIn, f.StockOut, f.Unit, f.Rate, f.GrossAmt, f.DiscRate, f.DiscAmt, f.ItemValue, "
    "round2(? + SUM(COALESCE(f.StockIn, 0) - COALESCE(f.StockOut, 0)) OVER (ORDER BY t.TranDate, "
    "f.FlowId "
    "ROWS UNBOUNDED PRECEDING)) AS Balance, sl.LocationName FROM Transactions t JOIN StockFlow f "
    "ON f.TranNo = t.TranNo JOIN TranType tt ON tt.TranType = t.TranType "
    "JOIN StockLocation sl ON sl.LocationID = f.LocationID WHERE t.Cancel = 0 AND t.invledger = 0 "
    "AND t.TranDate >= ? AND t.TranDate <= ? AND f.LocationID = ? AND f.ItemCode = ? "
    "ORDER BY t.TranDate, f.FlowId");

// The best hand-written SQL for the same rows: the derived columns (the line's copies of its
// header's fields included), the ledger's covering index (read in ledger order, no sort) and the
// running balance as a window over it, copied by the generic recordset.
const QString BestSqlLedger = QStringLiteral(
    "SELECT f.TranNo, f.LineTranType AS TranType, f.LineD1 AS D1, f.LineDate AS TranDate, "
    "tt.Name || ' No. ' || f.LineDocNo AS TranRefLong, tt.short || ' ' || f.LineDocNo AS "
    "TranRefShort, f.LineText1 AS Text1, f.StockIn, f.StockOut, f.Unit, f.Rate, f.GrossAmt, "
    "f.DiscRate, f.DiscAmt, f.ItemValue, round2(? + round2(SUM(COALESCE(f.StockIn, 0) - "
    "COALESCE(f.StockOut, 0)) OVER (ORDER BY f.LineDate, f.FlowId ROWS UNBOUNDED PRECEDING))) AS "
    "Balance, sl.LocationName FROM StockFlow f CROSS JOIN TranType tt ON tt.TranType = "
    "f.LineTranType CROSS JOIN StockLocation sl ON sl.LocationID = f.LocationID "
    "WHERE f.ItemCode = ? AND f.LineCounts = 1 AND +f.LocationID > 0 ORDER BY f.LineDate, "
    "f.FlowId");

// The one window-function UPDATE that writes every counted line's running balance, over the
// derived columns, writing every line.
const QString WindowUpdate = QStringLiteral(
    "UPDATE StockFlow SET Balance = r.RunningBalance FROM (SELECT f.FlowId AS FlowId, "
    "round2(SUM(COALESCE(f.StockIn, 0) - COALESCE(f.StockOut, 0)) OVER (PARTITION BY f.ItemCode "
    "ORDER BY f.LineDate, f.FlowId ROWS UNBOUNDED PRECEDING)) AS RunningBalance FROM StockFlow f "
    "WHERE f.LineCounts = 1) r WHERE StockFlow.FlowId = r.FlowId");
// The same over the plain join.
const QString PlainWindowUpdate = QStringLiteral(
    "UPDATE StockFlow SET Balance = r.RunningBalance FROM (SELECT f.FlowId AS FlowId, "
    "round2(SUM(COALESCE(f.StockIn, 0) - COALESCE(f.StockOut, 0)) OVER (PARTITION BY f.ItemCode "
    "ORDER BY t.TranDate, f.FlowId ROWS UNBOUNDED PRECEDING)) AS RunningBalance FROM Transactions "
    "t "
    "JOIN StockFlow f ON f.TranNo = t.TranNo WHERE t.Cancel = 0 AND t.invledger = 0) r "
    "WHERE StockFlow.FlowId = r.FlowId");

// The last year of the books (functions: the generator's dates are set up at start-up too).
QDate periodFrom()
{
    // One year back from firmToday(); periodTo() supplies the other end.
    return firmToday().addYears(-1);
}
QDate periodTo()
{
    return firmToday();
}

LedgerChoice everything(const QString& code)
{
    // Only the item code is set; every other LedgerChoice field keeps its default.
    LedgerChoice choice;
    choice.itemCode = code;
    return choice;
}

LedgerChoice periodAndLocation(const QString& code)
{
    // Adds the last year's period and location 2 to the whole-ledger choice.
    LedgerChoice choice = everything(code);
    choice.period = true;
    choice.from = periodFrom();
    choice.to = periodTo();
    choice.location = 2;
    return choice;
}

// Items 500 and up: the ordinary ones (the first 500 also take a quarter of all sales).
QString nextItem(int& n)
{
    // n advances on every call, so successive iterations read indices 500, 501 and so on up to
    // 9,999, then wrap back to 500.
    return firmItemCode(500 + n++ % 9500);
}

void BM_ItemLedger_Ours(benchmark::State& state)
{
    int n = 0;
    qint64 rows = 0;
    // Each iteration reads a different item, so rows are summed, and kAvgIterations reports the
    // lines per ledger averaged over the iterations.
    for (auto _ : state)
        rows += loadLedgerRows(everything(nextItem(n))).bin.recordCount();
    state.counters["lines"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ItemLedger_Ours)->Unit(benchmark::kMillisecond);

void BM_ItemLedger_PlainJoin(benchmark::State& state)
{
    int n = 0;
    qint64 rows = 0;
    // The opening 0.0 binds the first ?, inside the balance, and the item code binds the second.
    for (auto _ : state)
        rows += db().query(PlainLedger, {0.0, nextItem(n)}).recordCount();
    state.counters["lines"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ItemLedger_PlainJoin)->Unit(benchmark::kMillisecond);

void BM_ItemLedger_BestSql(benchmark::State& state)
{
    int n = 0;
    qint64 rows = 0;
    for (auto _ : state)
        rows += db().query(BestSqlLedger, {0.0, nextItem(n)}).recordCount();
    state.counters["lines"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ItemLedger_BestSql)->Unit(benchmark::kMillisecond);

void BM_ItemLedger_PopularItem_Ours(benchmark::State& state)
{
    int n = 0;
    qint64 rows = 0;
    // Cycles through indices 0 to 499 instead, the items that also receive the extra quarter of
    // all picks in the generator.
    for (auto _ : state)
        rows += loadLedgerRows(everything(firmItemCode(n++ % 500))).bin.recordCount();
    state.counters["lines"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ItemLedger_PopularItem_Ours)->Unit(benchmark::kMillisecond);

// The busiest item: every tenth sale invoice ends on the "Service" line.
void BM_ItemLedger_BusiestItem_Ours(benchmark::State& state)
{
    qint64 rows = 0;
    for (auto _ : state)
        rows += loadLedgerRows(everything(QStringLiteral("Service"))).bin.recordCount();
    state.counters["lines"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ItemLedger_BusiestItem_Ours)->Unit(benchmark::kMillisecond);

void BM_ItemLedger_BusiestItem_PlainJoin(benchmark::State& state)
{
    qint64 rows = 0;
    for (auto _ : state)
        rows += db().query(PlainLedger, {0.0, QStringLiteral("Service")}).recordCount();
    state.counters["lines"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ItemLedger_BusiestItem_PlainJoin)->Unit(benchmark::kMillisecond);

void BM_ItemLedger_BusiestItem_BestSql(benchmark::State& state)
{
    qint64 rows = 0;
    for (auto _ : state)
        rows += db().query(BestSqlLedger, {0.0, QStringLiteral("Service")}).recordCount();
    state.counters["lines"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ItemLedger_BusiestItem_BestSql)->Unit(benchmark::kMillisecond);

// The window, from pressing Display to a grid filled with the busiest item's lines and painted.
void BM_LedgerWindow_BusiestItem_Display(benchmark::State& state)
{
    // The platform is offscreen, as set in main, so show() needs no display. The item code is set
    // once; each iteration clicks the button, repaints the grid immediately instead of queueing an
    // update, and adds the grid's row count.
    InventoryLedgers window;
    window.resize(1200, 700);
    window.show();
    window.ICode->setText(QStringLiteral("Service"));
    qint64 rows = 0;
    for (auto _ : state) {
        window.ViewBttn->click();
        window.DetailGrid->viewport()->repaint();
        rows += window.DetailGrid->realRows();
    }
    state.counters["lines"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LedgerWindow_BusiestItem_Display)->Unit(benchmark::kMillisecond);

// The most popular stock item (about 450 lines at 1M lines, 2,200 at 5M).
QString mostPopularItem()
{
    // Static, so the grouping over StockFlow runs only on the first call; both benchmarks below
    // call it before their loop, keeping it out of the timing. It counts lines by their own
    // LineCounts flag, not by joining the headers.
    static const QString item =
        db().scalar(QStringLiteral("SELECT ItemCode FROM StockFlow WHERE LineCounts = 1 AND "
                                   "ItemCode <> 'Service' GROUP BY ItemCode ORDER BY count(*) "
                                   "DESC LIMIT 1"))
            .toString();
    return item;
}

void BM_ItemLedger_PopularItem2000_Ours(benchmark::State& state)
{
    qint64 rows = 0;
    const QString item = mostPopularItem();
    for (auto _ : state)
        rows += loadLedgerRows(everything(item)).bin.recordCount();
    state.counters["lines"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ItemLedger_PopularItem2000_Ours)->Unit(benchmark::kMillisecond);

void BM_ItemLedger_PopularItem2000_BestSql(benchmark::State& state)
{
    qint64 rows = 0;
    const QString item = mostPopularItem();
    for (auto _ : state)
        rows += db().query(BestSqlLedger, {0.0, item}).recordCount();
    state.counters["lines"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ItemLedger_PopularItem2000_BestSql)->Unit(benchmark::kMillisecond);

void BM_ItemLedger_PeriodAndLocation_Ours(benchmark::State& state)
{
    int n = 0;
    qint64 rows = 0;
    for (auto _ : state)
        rows += loadLedgerRows(periodAndLocation(nextItem(n))).bin.recordCount();
    state.counters["lines"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ItemLedger_PeriodAndLocation_Ours)->Unit(benchmark::kMillisecond);

void BM_ItemLedger_PeriodAndLocation_PlainJoin(benchmark::State& state)
{
    // Two queries per iteration, both timed: the opening, then the period's lines with that
    // opening bound in. No lines counter is kept.
    int n = 0;
    for (auto _ : state) {
        const QString code = nextItem(n);
        const QVariant opening = db().scalar(PlainBroughtForward, {dbDate(periodFrom()), 2, code});
        benchmark::DoNotOptimize(
            db().query(PlainPeriodLedger,
                       {opening.toDouble(), dbDate(periodFrom()), dbDate(periodTo()), 2, code})
                .recordCount());
    }
}
BENCHMARK(BM_ItemLedger_PeriodAndLocation_PlainJoin)->Unit(benchmark::kMillisecond);

// Every iteration starts from lines without a stored balance, so every line is written.
void clearBalances(benchmark::State& state)
{
    // The NULL-ing update runs with timing paused, so only the recompute that follows is measured.
    state.PauseTiming();
    db().execute("UPDATE StockFlow SET Balance = NULL");
    state.ResumeTiming();
}

void BM_RecomputeRunningBalances_Ours(benchmark::State& state)
{
    // Three fixed iterations, each starting from every stored balance cleared. lines_written holds
    // the last iteration's count.
    int written = 0;
    for (auto _ : state) {
        clearBalances(state);
        written = recomputeRunningBalances();
    }
    state.counters["lines_written"] = written;
}
BENCHMARK(BM_RecomputeRunningBalances_Ours)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RecomputeRunningBalances_WindowUpdate(benchmark::State& state)
{
    int written = 0;
    for (auto _ : state) {
        clearBalances(state);
        // The transaction is opened and committed inside the timed part, so the commit counts too.
        // The value execute returns is reported as lines written.
        Transaction transaction(db());
        written = db().execute(WindowUpdate);
        transaction.commit();
    }
    state.counters["lines_written"] = written;
}
BENCHMARK(BM_RecomputeRunningBalances_WindowUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RecomputeRunningBalances_PlainJoinWindowUpdate(benchmark::State& state)
{
    for (auto _ : state) {
        clearBalances(state);
        Transaction transaction(db());
        db().execute(PlainWindowUpdate);
        transaction.commit();
    }
}
BENCHMARK(BM_RecomputeRunningBalances_PlainJoinWindowUpdate)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Opening the window again with nothing changed since: nothing is written.
void BM_RecomputeRunningBalances_NoneChanged(benchmark::State& state)
{
    // Runs once before timing, so every timed call follows a completed recompute with nothing
    // changed since.
    recomputeRunningBalances();
    int written = 0;
    for (auto _ : state)
        written = recomputeRunningBalances();
    state.counters["lines_written"] = written;
}
BENCHMARK(BM_RecomputeRunningBalances_NoneChanged)->Unit(benchmark::kMillisecond)->Iterations(3);

// Rows must match in count, in column 0 and in the Balance column, with exact QVariant equality.
// The Balance index is looked up in a and reused for b, so b must place Balance at the same
// position.
bool sameRows(const Recordset& a, const Recordset& b)
{
    if (a.recordCount() != b.recordCount())
        return false;
    const int balance = a.fieldIndex(QStringLiteral("Balance"));
    for (int row = 0; row < a.recordCount(); ++row)
        if (a.valueAt(row, 0) != b.valueAt(row, 0) ||
            a.valueAt(row, balance) != b.valueAt(row, balance))
            return false;
    return true;
}

void checkAndPrintPlans()
{
    bool agree = true;
    qint64 lines = 0;
    // n runs 0, 97, ..., 9,991, which is 104 items, the divisor in the printout below.
    for (int n = 0; n < 10000; n += 97) {
        const QString code = firmItemCode(n);
        const LedgerResult ours = loadLedgerRows(everything(code));
        lines += ours.bin.recordCount();
        // Once one item disagrees, the && skips the plain join for the remaining items, while ours
        // still adds to the line count.
        agree = agree && sameRows(ours.bin, db().query(PlainLedger, {0.0, code}));
    }
    // After recomputing, counts the lines of uncancelled, invledger 0 headers whose stored Balance
    // differs from a window over the plain join. IS NOT treats two NULLs as equal and a NULL
    // against a number as different, so a line left without a balance counts as a mismatch.
    recomputeRunningBalances();
    const bool stored =
        db()
            .scalar(QStringLiteral(
                "SELECT COUNT(*) FROM (SELECT f.Balance AS B, round2(SUM(COALESCE(f.StockIn, 0) - "
                "COALESCE(f.StockOut, 0)) OVER (PARTITION BY f.ItemCode ORDER BY t.TranDate, "
                "f.FlowId "
                "ROWS UNBOUNDED PRECEDING)) AS R FROM Transactions t JOIN StockFlow f ON f.TranNo "
                "= "
                "t.TranNo WHERE t.Cancel = 0 AND t.invledger = 0) WHERE B IS NOT R"))
            .toInt() == 0;
    std::printf("ledgers of 104 items: %lld lines (%.0f a ledger); ours and the plain join %s; "
                "stored running "
                "balances %s the plain join's\n",
                lines, lines / 104.0, agree ? "agree" : "DISAGREE",
                stored ? "equal" : "DIFFER FROM");

    // The plans use index 600, one of the ordinary items.
    const SqlFragment brought = broughtForwardQuery(periodAndLocation(firmItemCode(600)));
    const SqlFragment ledger = ledgerLinesQuery(everything(firmItemCode(600)));
    const SqlFragment period = ledgerLinesQuery(periodAndLocation(firmItemCode(600)));
    printPlan("item ledger, ours", ledger.sql, ledger.params);
    printPlan("item ledger, plain join", PlainLedger, {0.0, firmItemCode(600)});
    printPlan("item ledger, best hand-written SQL", BestSqlLedger, {0.0, firmItemCode(600)});
    printPlan("brought forward (period and location), ours", brought.sql, brought.params);
    printPlan("item ledger (period and location), ours", period.sql, period.params);
    const SqlFragment update = runningBalanceUpdate();
    printPlan("running balances, ours", update.sql, update.params);
    printPlan("running balances, one window-function UPDATE", WindowUpdate);
    printPlan("running balances, the same over the plain join", PlainWindowUpdate);
}

} // namespace

int main(int argc, char** argv)
{
    // The platform must be chosen before QApplication is built, and QApplication must exist before
    // any widget the window benchmark creates.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    FirmCopy firm;
    if (!firm.isOpen())
        return 2;
    // AppState's user and InvListRst are set up before the checks and the window benchmark, and
    // InvListRst is closed only after every benchmark has run.
    AppState::instance().NOLMUser = 1;
    AppState::instance().InvListRst.load();
    checkAndPrintPlans();
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AppState::instance().InvListRst.close();
    return 0;
}
