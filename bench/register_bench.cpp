// The sale register and the items summary over a year of a busy firm (100,000 sale invoices
// and their returns, the bills of the same year, the catalogue of the large firm). Each figure
// stands beside the plain query that gives the same rows without the grouping by kind or
// category; before the figures both are checked to agree row for row, and the plans printed.

#include "analysis/document_filter.h"
#include "analysis/register_builders.h"
#include "data/database.h"
#include "data/number.h"
#include "data/recordset.h"
#include "data/schema.h"
#include "firm_generator.h"
#include "ledger_bench_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>

namespace {

// The process-wide database, which YearCopy opens and every query here uses.
Database& db()
{
    return Database::instance();
}

// 100,000 sale invoices, 3,000 sale returns, 20,000 purchase bills and 500 purchase returns
// of one to five lines over 2024, 2,000 parties and 20 employees, the catalogue of the large
// firm; some documents cancelled.
const QDate YearStart(2024, 1, 1);

void generateYear(const QString& path)
{
    FirmSize catalogue;
    // Only the catalogue and its opening balances come from generateFirm; the year's documents are
    // written below.
    catalogue.lines = 10001; // the catalogue and its opening balances only
    generateFirm(path, catalogue);
    // The fixed seed makes every generation give the same year, so the cached file and the figures
    // can be compared between machines.
    std::mt19937 random(20240601);
    auto uniform = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Non-service item codes in code order; each line picks its item from this list.
    Recordset items = db().query(QStringLiteral(
        "SELECT ItemCode, ItemName FROM StockLevel3 WHERE CatID <> 'Service' ORDER BY ItemCode"));
    QStringList codes;
    for (items.moveFirst(); !items.eof(); items.moveNext())
        codes << items.text(QStringLiteral("ItemCode"));
    // SQLite reads a negative cache_size as KiB, so generation runs with about 1 GB of page cache.
    // The cache is set back to about 2 MB after the commit.
    db().execute("PRAGMA cache_size = -1000000");
    // All the documents go in one transaction, committed at the end.
    Transaction transaction(db());
    for (int e = 1; e <= 20; ++e)
        db().execute("INSERT INTO Employees (EmpName, Status) VALUES (?, 0)",
                     {QStringLiteral("Employee %1").arg(e)});
    // The header statement takes 11 bound values in column order. tramount is bound as 0 and
    // filled in once the document's lines are summed.
    Statement header(
        db(),
        "INSERT INTO Transactions (DocNo, TranDate, EmpID, TranType, D1, text1, text2, "
        "text4, Discount, Tax1, Tax2, carriage, tramount, LocationFrom, Cancel, "
        "invledger) VALUES (?, ?, ?, ?, ?, ?, ?, '', ?, 0, 0, ?, ?, 1, ?, 0)",
        QVariantList(11));
    Statement line(db(),
                   "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, Packs, PackPcs, "
                   "StockIn, StockOut, Unit, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue, "
                   "LocationID) VALUES (?, ?, ?, ?, 1, 1, ?, ?, 'Pcs', ?, ?, 0, 0, ?, 1)",
                   QVariantList(9));
    // Types 32 and 25 move stock out and types 35 and 22 move it in; the counts give 123,500
    // documents in all.
    const struct {
        int type;
        int count;
        bool in;
    } kinds[] = {{32, 100000, false}, {35, 3000, true}, {22, 20000, true}, {25, 500, false}};
    for (const auto& kind : kinds) {
        for (int n = 1; n <= kind.count; ++n) {
            // Each document gets 1 to 5 lines.
            const int lines = uniform(1, 5);
            header.reset();
            const double discount = uniform(0, 20);
            const double carriage = uniform(0, 50);
            // The day offset runs 0 to 365, which covers every day of 2024, a leap year, from
            // January 1 to December 31. About 2 documents in 100 are marked cancelled.
            header.bindAll({n, dbDate(YearStart.addDays(uniform(0, 365))), uniform(0, 20),
                            kind.type, QString::number(uniform(1, 99999)),
                            QStringLiteral("Party %1").arg(uniform(1, 2000)),
                            QStringLiteral("Address"), discount, carriage, 0.0,
                            uniform(1, 100) <= 2 ? 1 : 0});
            header.step();
            const qint64 tranNo = db().lastInsertId();
            double total = 0;
            for (int serial = 1; serial <= lines; ++serial) {
                // Three draws in four take any code; the fourth draws from the first 500 codes, so
                // those items carry far more lines than the rest.
                const QString& code =
                    codes.at(uniform(0, 3) ? uniform(0, int(codes.size()) - 1) : uniform(0, 499));
                const double quantity = uniform(1, 40);
                // Rates run from 1.00 to 500.00 in whole cents.
                const double rate = uniform(100, 50000) / 100.0;
                const double value = quantity * rate;
                total += value;
                line.reset();
                // An inbound kind fills StockIn and leaves StockOut null; an outbound kind does
                // the opposite.
                line.bindAll({tranNo, serial, code, "Item " + code,
                              kind.in ? QVariant(quantity) : QVariant(),
                              kind.in ? QVariant() : QVariant(quantity), rate, value, value});
                line.step();
            }
            // The document total is its line values less the discount plus carriage. For example,
            // lines of 100 and 50 with a discount of 10 and carriage of 20 give 160.
            db().execute("UPDATE Transactions SET tramount = ? WHERE TranNo = ?",
                         {total - discount + carriage, tranNo});
        }
    }
    transaction.commit();
    db().execute("PRAGMA cache_size = -2000");
}

// The year's firm, generated once into the cache and opened as a throwaway copy.
class YearCopy {
public:
    // The cache name carries the schema version, so a new schema makes a new year file.
    YearCopy()
    {
        const QString folder = QStringLiteral(TARVIX_BENCH_CACHE);
        QDir().mkpath(folder);
        const QString cached =
            folder + QStringLiteral("/year-schema%1-v1.db").arg(TarvixSchemaVersion);
        if (!QFile::exists(cached)) {
            // The year is generated into a .part file and renamed only when complete, so an
            // interrupted run never leaves a cache file that looks finished.
            const QString part = cached + QStringLiteral(".part");
            QFile::remove(part);
            generateYear(part);
            // The database generateYear wrote to is closed before the rename and before the copy
            // is opened.
            db().close();
            QFile::rename(part, cached);
        }
        const QString path = m_dir.filePath(QStringLiteral("year.db"));
        // On failure isOpen stays false, and main exits with 2.
        if (!m_dir.isValid() || !QFile::copy(cached, path))
            return;
        openTarvixDatabase(path);
        m_open = true;
    }
    // Closes the shared database whether or not the copy was opened.
    ~YearCopy() { db().close(); }
    bool isOpen() const { return m_open; }

private:
    QTemporaryDir m_dir;
    bool m_open = false;
};

// The same range, January 1 to December 31, 2024, that yearParams binds for the plain queries.
DocumentFilter wholeYear()
{
    DocumentFilter filter;
    filter.period = true;
    filter.from = YearStart;
    filter.to = QDate(2024, 12, 31);
    return filter;
}

// The register's lines as one plain join, without the grouping by kind.
const QString PlainRegister = QStringLiteral(
    "SELECT t.DocNo, t.D1, t.TranDate, t.TranType, t.text1, t.text4, f.ItemName, f.Unit, f.Rate, "
    "f.ItemValue, CASE WHEN t.TranType = 35 THEN f.StockIn ELSE f.StockOut END AS TotQty, "
    "CASE WHEN t.TranType = 35 THEN -f.ItemValue ELSE f.ItemValue END AS TotExAmt "
    "FROM Transactions t JOIN StockFlow f ON f.TranNo = t.TranNo "
    "WHERE t.TranType IN (32, 35) AND t.Cancel = 0 AND t.TranDate >= ? AND t.TranDate <= ? "
    "ORDER BY t.TranType, t.TranDate, t.DocNo, t.TranNo, f.Serial");
// The items summary's item rows as one plain grouped join.
const QString PlainItems = QStringLiteral(
    "SELECT i.ItemCode, i.ItemName, i.CatID, i.Unit, "
    "SUM(CASE WHEN t.TranType = 35 THEN -f.StockIn ELSE f.StockOut END) AS Quantity, "
    "MIN(f.Rate), MAX(f.Rate), AVG(f.Rate), "
    "SUM(CASE WHEN t.TranType = 35 THEN -f.ItemValue ELSE f.ItemValue END) AS ItemValues "
    "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
    "JOIN StockLevel3 i ON i.ItemCode = f.ItemCode "
    "WHERE t.TranType IN (32, 35) AND t.Cancel = 0 AND t.TranDate >= ? AND t.TranDate <= ? "
    "GROUP BY i.ItemCode ORDER BY i.ItemCode");
// Bound to the two date placeholders in both PlainRegister and PlainItems.
QVariantList yearParams()
{
    return {dbDate(YearStart), dbDate(QDate(2024, 12, 31))};
}

// Sums the record counts of the named child of every parent row; parents with 3 and 4 details give
// 7.
int childRows(Recordset parents, const QString& member)
{
    int rows = 0;
    for (parents.moveFirst(); !parents.eof(); parents.moveNext())
        rows += parents.child(member).recordCount();
    return rows;
}

void BM_SaleRegister_Year_Ours(benchmark::State& state)
{
    int rows = 0;
    // Each pass builds the whole register; rows keeps the last pass's line count for the counter.
    for (auto _ : state)
        rows = childRows(buildRegister(saleSide(), wholeYear()), QStringLiteral("Details"));
    state.counters["lines"] = rows;
}

void BM_SaleRegister_Year_PlainQuery(benchmark::State& state)
{
    int rows = 0;
    // The plain join's row count is the same line count, found without the grouping by kind.
    for (auto _ : state)
        rows = db().query(PlainRegister, yearParams()).recordCount();
    state.counters["lines"] = rows;
}

void BM_ItemsSummary_Year_Ours(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state)
        rows = childRows(buildItemsSummary(saleSide(), wholeYear()), QStringLiteral("level3"));
    state.counters["items"] = rows;
}

void BM_ItemsSummary_Year_PlainQuery(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state)
        rows = db().query(PlainItems, yearParams()).recordCount();
    state.counters["items"] = rows;
}
// All four report in milliseconds, each figure beside its plain counterpart.
BENCHMARK(BM_SaleRegister_Year_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaleRegister_Year_PlainQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemsSummary_Year_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemsSummary_Year_PlainQuery)->Unit(benchmark::kMillisecond);

// Each line of the register, or each item of the summary, as text: ours beside the plain
// query's, which must agree row for row.
QStringList registerLines(Recordset types)
{
    // One text line per detail, as DocNo|TranDate|ItemName|TotQty|TotExAmt, taken kind by kind in
    // the register's own order. The plain list is ordered by TranType first, so equal lists also
    // mean equal order.
    QStringList lines;
    for (types.moveFirst(); !types.eof(); types.moveNext()) {
        // The child recordset is walked from its current row without a moveFirst.
        Recordset details = types.child(QStringLiteral("Details"));
        for (; !details.eof(); details.moveNext())
            lines << QStringList{details.text("DocNo"), details.text("TranDate"),
                                 details.text("ItemName"), details.text("TotQty"),
                                 details.text("TotExAmt")}
                         .join(QLatin1Char('|'));
    }
    return lines;
}

QStringList plainRegisterLines()
{
    QStringList lines;
    Recordset rows = db().query(PlainRegister, yearParams());
    for (; !rows.eof(); rows.moveNext())
        lines << QStringList{rows.text("DocNo"), rows.text("TranDate"), rows.text("ItemName"),
                             rows.text("TotQty"), rows.text("TotExAmt")}
                     .join(QLatin1Char('|'));
    return lines;
}

QString amount(const QVariant& value)
{
    // Nulls become empty; other values are rounded with round2 and printed with two decimals, so
    // small differences between sums made in memory and in SQL do not make the lists differ.
    return value.isNull() ? QString() : QString::number(round2(value.toDouble()), 'f', 2);
}

QStringList summaryItems(Recordset categories)
{
    QStringList items;
    for (categories.moveFirst(); !categories.eof(); categories.moveNext()) {
        Recordset level3 = categories.child(QStringLiteral("level3"));
        for (; !level3.eof(); level3.moveNext())
            items << QStringList{level3.text("ItemCode"),
                                 amount(level3.value("Quantity")),
                                 amount(level3.value("MinRate")),
                                 amount(level3.value("MaxRate")),
                                 amount(level3.value("AvgRate")),
                                 amount(level3.value("ItemValues"))}
                         .join(QLatin1Char('|'));
    }
    return items;
}

QStringList plainSummaryItems()
{
    QStringList items;
    Recordset rows = db().query(PlainItems, yearParams());
    for (; !rows.eof(); rows.moveNext()) {
        // Items whose category is Service, in any letter case, are dropped here, because
        // PlainItems does not filter them.
        if (rows.text("CatID").compare(QLatin1String("Service"), Qt::CaseInsensitive) == 0)
            continue;
        QStringList fields{rows.text("ItemCode")};
        // Result columns 4 to 8 are Quantity, MIN, MAX and AVG of the rate, and ItemValues. They
        // line up with the summary's Quantity, MinRate, MaxRate, AvgRate and ItemValues.
        for (int field = 4; field <= 8; ++field)
            fields << amount(rows.value(field));
        items << fields.join(QLatin1Char('|'));
    }
    return items;
}

void checkAndPrintPlans()
{
    const QStringList ours = registerLines(buildRegister(saleSide(), wholeYear()));
    const QStringList plain = plainRegisterLines();
    // The summary lists its items category by category.
    QStringList items = summaryItems(buildItemsSummary(saleSide(), wholeYear()));
    QStringList plainItems = plainSummaryItems();
    // Only the item lists are sorted, since the summary groups by category while the plain query
    // goes by item code. The register lists must agree in their own order.
    items.sort();
    plainItems.sort();
    // A disagreement is only printed; the benchmarks still run.
    std::printf("sale register: %lld lines, plain query %lld (%s); items summary: %lld items, "
                "plain query %lld (%s)\n",
                qlonglong(ours.size()), qlonglong(plain.size()),
                ours == plain ? "agree line by line" : "DISAGREE", qlonglong(items.size()),
                qlonglong(plainItems.size()),
                items == plainItems ? "agree item by item" : "DISAGREE");
    // The plan shown as ours is that of the single line query the register builder runs for the
    // same side and filter.
    const SqlFragment registerQuery = registerLinesQuery(saleSide(), wholeYear());
    printPlan("sale register, ours (its one pass over the lines; documents ordered in memory)",
              registerQuery.sql, registerQuery.params);
    printPlan("sale register, plain query", PlainRegister, yearParams());
    const SqlFragment itemsQuery = itemsSummaryLinesQuery(saleSide(), wholeYear());
    printPlan("items summary, ours (its one pass over the lines; summed item by item in memory)",
              itemsQuery.sql, itemsQuery.params);
    printPlan("items summary, plain query", PlainItems, yearParams());
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    YearCopy year;
    // Exits with 2 when the year's copy could not be opened.
    if (!year.isOpen())
        return 2;
    // The check and the plans run before timing, and stdout is flushed so their lines come out
    // ahead of the benchmark report.
    checkAndPrintPlans();
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
