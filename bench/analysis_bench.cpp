// The item purchase and sale analyses on the generated large firm (10,000 items, 1,000,000
// lines over three years, bills, invoices and their returns among them in proportion). Each
// figure stands beside the plain join that gives the same rows.

#include "analysis/document_filter.h"
#include "analysis/item_analysis_query.h"
#include "data/database.h"
#include "data/recordset.h"
#include "firm_generator.h"
#include "ledger_bench_support.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Shorthand for the single Database instance that every benchmark and check in this file queries;
// main checks through FirmCopy that the firm opened before anything runs.
Database& db()
{
    return Database::instance();
}

// The analysis as its plain join over Transactions and StockFlow writes it: the item code as
// a LIKE pattern and the headers joined first.
QString plainAnalysis(const TradeSide& side)
{
    // The %1 is filled at once with the side's return type, so the template keeps %2 and %3, and
    // each later arg(a, b) puts a after ELSE and b after the minus. For the quantity, a return
    // line gives -f.outColumn and any other line gives f.inColumn as it stands.
    const QString sign =
        QStringLiteral("CASE WHEN t.TranType = %1 THEN -f.%3 ELSE f.%2 END").arg(side.returnType);
    // The four CASE expressions fill %1 to %4 of this text, while the ? markers stay for binding
    // in order: the item code for LIKE, then the three document types. Cancelled headers are
    // dropped, and rows come in date order, then D1 order.
    return QStringLiteral(
               "SELECT t.TranNo, t.TranType, tt.short || ' ' || t.DocNo AS TranRefShort, t.D1, "
               "t.TranDate, t.text1, e.EmpName, f.ItemCode, f.ItemName, %1 AS Quantity, f.Unit, "
               "f.Rate, %2 AS GrossAmount, %3 AS DiscAmount, %4 AS AmtExclTax "
               "FROM TranType tt JOIN Transactions t ON tt.TranType = t.TranType "
               "LEFT JOIN Employees e ON t.EmpID = e.EmpID JOIN StockFlow f ON t.TranNo = f.TranNo "
               "WHERE f.ItemCode LIKE ? AND t.TranType IN (?, ?, ?) AND t.Cancel = 0 "
               "ORDER BY t.TranDate, t.D1")
        .arg(sign.arg(QLatin1String(side.inColumn), QLatin1String(side.outColumn)),
             sign.arg(QStringLiteral("GrossAmt"), QStringLiteral("GrossAmt")),
             sign.arg(QStringLiteral("DiscAmt"), QStringLiteral("DiscAmt")),
             sign.arg(QStringLiteral("ItemValue"), QStringLiteral("ItemValue")));
}

// The order must follow the ? markers of plainAnalysis: the code for LIKE first, then the tax,
// invoice and return types of the IN list.
QVariantList plainParams(const TradeSide& side, const QString& code)
{
    return {code, side.taxType, side.invoiceType, side.returnType};
}

// The item with the most sale lines: the analysis a busy firm runs most.
QString popularItem()
{
    // A function-local static, so the grouping over all type 31, 32 and 35 lines runs once, on the
    // first call. checkAndPrintPlans makes that call before any benchmark, so no timed iteration
    // pays for it. The same item also serves the purchase side.
    static const QString code =
        db().scalar("SELECT f.ItemCode FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                    "WHERE t.TranType IN (31, 32, 35) AND t.Cancel = 0 AND f.ItemCode <> 'Service' "
                    "GROUP BY f.ItemCode ORDER BY COUNT(*) DESC LIMIT 1")
            .toString();
    return code;
}

// Runs our analysis once per iteration. The lines counter keeps the last iteration's row count,
// which is the same every time on unchanged data, and DoNotOptimize keeps the result from being
// discarded.
void analysis(benchmark::State& state, const TradeSide& side, const DocumentFilter& filter)
{
    int rows = 0;
    for (auto _ : state) {
        Recordset rs = itemAnalysisRows(side, popularItem(), filter);
        rows = rs.recordCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["lines"] = rows;
}

// The plain join's SQL text is rebuilt inside each timed iteration, so its figure includes that
// string work.
void plain(benchmark::State& state, const TradeSide& side)
{
    int rows = 0;
    for (auto _ : state) {
        Recordset rs = db().query(plainAnalysis(side), plainParams(side, popularItem()));
        rows = rs.recordCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["lines"] = rows;
}

// Each side has an Ours and a PlainJoin benchmark with an empty filter, so each pair times the
// same rows.
void BM_SaleAnalysis_PopularItem_Ours(benchmark::State& state)
{
    analysis(state, saleSide(), {});
}
BENCHMARK(BM_SaleAnalysis_PopularItem_Ours)->Unit(benchmark::kMillisecond);

void BM_SaleAnalysis_PopularItem_PlainJoin(benchmark::State& state)
{
    plain(state, saleSide());
}
BENCHMARK(BM_SaleAnalysis_PopularItem_PlainJoin)->Unit(benchmark::kMillisecond);

void BM_PurchaseAnalysis_PopularItem_Ours(benchmark::State& state)
{
    analysis(state, purchaseSide(), {});
}
BENCHMARK(BM_PurchaseAnalysis_PopularItem_Ours)->Unit(benchmark::kMillisecond);

void BM_PurchaseAnalysis_PopularItem_PlainJoin(benchmark::State& state)
{
    plain(state, purchaseSide());
}
BENCHMARK(BM_PurchaseAnalysis_PopularItem_PlainJoin)->Unit(benchmark::kMillisecond);

void BM_SaleAnalysis_PopularItem_PartyAndPeriod_Ours(benchmark::State& state)
{
    // Only our query is timed with a party and period filter: a party text, and a period from a
    // year before firmToday() up to it. No plain join stands beside it.
    DocumentFilter filter;
    filter.party = true;
    filter.partyText = QStringLiteral("party 7");
    filter.period = true;
    filter.from = firmToday().addYears(-1);
    filter.to = firmToday();
    analysis(state, saleSide(), filter);
}
BENCHMARK(BM_SaleAnalysis_PopularItem_PartyAndPeriod_Ours)->Unit(benchmark::kMillisecond);

// Before timing, checks that both forms give the same rows for each side, by row count and by the
// AmtExclTax sum within 0.005, half of the second decimal. A mismatch prints DISAGREE but does not
// stop the run. Plans are printed for the sale side only.
void checkAndPrintPlans()
{
    // Pointers are used because an initializer list can't hold references.
    for (const TradeSide* side : {&saleSide(), &purchaseSide()}) {
        Recordset ours = itemAnalysisRows(*side, popularItem(), {});
        Recordset join = db().query(plainAnalysis(*side), plainParams(*side, popularItem()));
        double oursSum = 0;
        double joinSum = 0;
        for (ours.moveFirst(); !ours.eof(); ours.moveNext())
            oursSum += ours.number(QStringLiteral("AmtExclTax"));
        for (join.moveFirst(); !join.eof(); join.moveNext())
            joinSum += join.number(QStringLiteral("AmtExclTax"));
        std::printf("%s analysis of %s: %d lines, ours and the plain join %s (net %.2f)\n",
                    side->purchase() ? "purchase" : "sale", qPrintable(popularItem()),
                    ours.recordCount(),
                    ours.recordCount() == join.recordCount() && qAbs(oursSum - joinSum) < 0.005
                        ? "agree"
                        : "DISAGREE",
                    oursSum);
    }
    const SqlFragment ours = itemAnalysisQuery(saleSide(), popularItem(), {});
    printPlan("sale analysis, ours", ours.sql, ours.params);
    printPlan("sale analysis, plain join", plainAnalysis(saleSide()),
              plainParams(saleSide(), popularItem()));
}

} // namespace

// benchmark::Initialize takes its own flags from argv first. The check runs and stdout is flushed
// before the benchmarks, so the printed lines come ahead of the report. Exit code 2 means the
// firm's copy did not open.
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
