// The purchase bill window on a large firm's database: showing a saved 500-line bill and saving
// it again, as the user does (the document window's target: under 80 ms each).

#include "firm_generator.h"

#include "data/database.h"
#include "data/schema.h"
#include "data/stock_rules.h"
#include "purchasing/purchase_bills_simple.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The transaction number of the bill from writeBill, which main sets before any benchmark runs;
// both benchmarks load and save this same bill.
qint64 g_bill = 0;
// Created after the database is open and the AppState fields are set, and destroyed before the
// item list and the database are closed.
std::unique_ptr<PurchaseBillsSimple> g_window;

// A saved bill of 500 lines of different items.
qint64 writeBill()
{
    Database& db = Database::instance();
    Transaction t(db);
    // The bill's header is a type 22 document with DocNo 999999, dated the generated firm's today.
    db.execute(QStringLiteral("INSERT INTO Transactions (TranType, DocNo, TranDate, D1, text1, LocationFrom, "
                              "LocationTo, UserAdded, UserEdited, Cancel, invledger) "
                              "VALUES (22, 999999, ?, 'INV-1', 'City Traders', 1, 1, 1, 1, 0, 0)"),
               {dbDate(firmToday())});
    // Read straight after the header insert, because the line insert below would change the last
    // insert id.
    const qint64 tranNo = db.lastInsertId();
    // Takes the first 500 non-service items by code, each bought as 3 units at 12.5: 37.5 gross, a
    // 10 percent discount of 3.75, and a value of 33.75. ROW_NUMBER gives serials 1 to 500 in code
    // order; a smaller catalogue gives fewer lines.
    db.execute(QStringLiteral(
                   "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, Packs, PackPcs, StockIn, Unit, Rate, "
                   "GrossAmt, DiscRate, DiscAmt, ItemValue, LocationID) "
                   "SELECT ?, ROW_NUMBER() OVER (ORDER BY ItemCode), ItemCode, ItemName, 1, 1, 3, Unit, 12.5, 37.5, "
                   "10, 3.75, 33.75, 1 FROM (SELECT ItemCode, ItemName, Unit FROM StockLevel3 "
                   "WHERE CatID <> 'Service' ORDER BY ItemCode LIMIT 500)"),
               {tranNo});
    // The header and its lines commit together.
    t.commit();
    return tranNo;
}

void showBill()
{
    // The bill is named through AppState's LedgerRef before each load, so every call shows the
    // same saved bill.
    AppState::instance().LedgerRef = g_bill;
    g_window->LoadDocument();
}

void BM_LoadBill500Lines(benchmark::State& state)
{
    for (auto _ : state)
        showBill();
    // The window grid's row count after the last load, which shows how many of the bill's lines
    // the window took.
    state.counters["lines"] = double(g_window->Grid->realRows());
}
BENCHMARK(BM_LoadBill500Lines)->Unit(benchmark::kMillisecond);

void BM_SaveBill500Lines(benchmark::State& state)
{
    // The counter's value cycles the carriage through 1 to 6 and then 0, so each save differs from
    // the one before.
    int changed = 0;
    for (auto _ : state) {
        // The load and the edit are left out of the timing; only the save is measured.
        state.PauseTiming();
        showBill();
        g_window->totals()->Carriage->setText(QString::number(++changed % 7));
        state.ResumeTiming();
        g_window->SaveBttn_Click();
    }
    // The number of StockFlow lines the bill has after the last save.
    state.counters["lines"] = Database::instance()
                                  .scalar(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ?"), {g_bill})
                                  .toDouble();
}
BENCHMARK(BM_SaveBill500Lines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets the window be created and shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("firm.db"));
    // Exits with 2 before any benchmark if the temporary folder or the copy fails.
    if (!dir.isValid() || !QFile::copy(cachedFirm(), path))
        return 2;
    openTarvixDatabase(path);
    AppState& state = AppState::instance();
    // The user, location and item list are set before the window is created.
    state.NOLMUser = 1;
    state.SLocation = 1;
    state.InvListRst.load();
    // The bill is written before the window exists.
    g_bill = writeBill();
    g_window = std::make_unique<PurchaseBillsSimple>();
    g_window->show();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The window goes first, while the item list and the database it uses are still open.
    g_window.reset();
    state.InvListRst.close();
    Database::instance().close();
    return 0;
}
