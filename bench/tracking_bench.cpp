// Order tracking on the generated large firm with 10,000 purchase orders and 10,000 sale
// orders added, each received or delivered on a document that does not move stock and on one
// that does (movement code 23). Each figure stands beside the plain join of the order lines
// to the receipt lines that gives the same list; its parts are timed apart: the two statements
// stepped alone, and the window's Display with its grid.

#include "data/database.h"
#include "data/recordset.h"
#include "firm_generator.h"
#include "ledger_bench_support.h"
#include "purchasing/purchase_orders_tracking.h"
#include "sales/sale_orders_tracking.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <utility>

namespace {

// How many orders of each kind addOrders writes; each order also gets two delivering documents.
constexpr int Orders = 10000;

Database& db()
{
    return Database::instance();
}

// Replaces the firm's orders by `Orders` orders of each kind and their documents.
void addOrders()
{
    // A fixed seed gives the same orders, dates and quantities on every run, so the printed counts
    // can be compared between runs.
    std::mt19937 random(20240601);
    // Both ends are included: uniform(1, 10) gives 1 to 10.
    auto uniform = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    Transaction transaction(db());
    // Existing documents of types 92 and 93 are removed first, inside the same transaction as the
    // new ones.
    db().execute("DELETE FROM Transactions WHERE TranType IN (92, 93)");
    Statement header(db(),
                     "INSERT INTO Transactions (DocNo, TranDate, TranType, D1, D2, text1, Cancel, "
                     "invledger) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     QVariantList(8));
    Statement line(db(),
                   "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, StockOut, "
                   "Unit, Rate, GrossAmt, ItemValue, LocationID) "
                   "VALUES (?, ?, ?, ?, ?, ?, 'Pcs', 1, ?, ?, 1)",
                   QVariantList(8));
    // Writes one header and its lines. A sale keeps its reference in D1 and a purchase keeps it in
    // D2, with the party in text1. A purchase line's quantity goes to StockIn and a sale line's to
    // StockOut, the other left NULL. GrossAmt and ItemValue equal the quantity, at rate 1.
    auto write = [&](int docNo, const QDate& date, int type, const QString& ref, bool sale,
                     const QString& party, bool cancel, bool invledger,
                     const QList<QPair<QString, double>>& lines) {
        header.reset();
        header.bindAll({docNo, dbDate(date), type, sale ? ref : QString(), sale ? QString() : ref,
                        party, cancel ? 1 : 0, invledger ? 1 : 0});
        header.step();
        // The new header's TranNo, under which the lines are written.
        const qint64 tranNo = db().lastInsertId();
        int serial = 0;
        for (const auto& [code, qty] : lines) {
            line.reset();
            line.bindAll({tranNo, ++serial, code, "Item " + code, sale ? QVariant() : qty,
                          sale ? QVariant(qty) : QVariant(), qty, qty});
            line.step();
        }
    };
    const QDate first = firmToday().addYears(-2);
    // Delivering documents are numbered from 900001 by one counter shared by both kinds and by
    // both documents of each order.
    int delivery = 900000;
    for (int kind = 0; kind < 2; ++kind) {
        const bool sale = kind == 1;
        for (int n = 1; n <= Orders; ++n) {
            const QDate date = first.addDays(uniform(0, 700));
            const QString party = QStringLiteral("Party %1").arg(uniform(1, 500));
            const QString ref = sale ? QStringLiteral("C-%1").arg(n) : QString::number(n);
            QList<QPair<QString, double>> lines;
            // One to ten lines of random items; an item may appear twice in one order.
            for (int i = uniform(1, 10); i > 0; --i)
                lines.append({firmItemCode(uniform(0, 9999)), double(uniform(1, 40))});
            // Orders are written with invledger set, and about one in fifty is cancelled.
            write(n, date, sale ? 93 : 92, ref, sale, party, uniform(1, 100) <= 2, true, lines);
            // Each line's delivered quantity is redrawn from 0 to its ordered quantity plus 5, so
            // some lines go unsupplied and some oversupplied: 12 ordered gives 0 to 17. Both
            // delivering documents carry these same quantities.
            for (auto& l : lines)
                l.second = uniform(0, int(l.second) + 5);
            // Received (delivered) on a gate pass or challan, then billed (invoiced).
            write(++delivery, date.addDays(5), sale ? 94 : 20, ref, sale, party, false, true,
                  lines);
            // The billing document has invledger 0, which the plain join requires of a delivering
            // document, and about one in fifty is cancelled.
            write(++delivery, date.addDays(6), sale ? 32 : 22, ref, sale, party,
                  uniform(1, 100) <= 2, false, lines);
        }
    }
    transaction.commit();
    // ANALYZE after the commit gives the planner statistics that include the new rows.
    db().execute("ANALYZE");
}

// The same list as the plain join of every order line to every receipt line.
QString plainJoin(const OrderTrackingKind& kind)
{
    // Delivery types become a comma list for IN. The order reference expression is rewritten from
    // alias t to o. The LEFT JOIN keeps order lines with no delivery, and COALESCE gives them
    // QtyOut 0. Receipt lines match on reference, party and item, and each order line, grouped by
    // FlowId, sums them. The first arg fills %1 to %4, every %1 included; the second fills %5.
    QStringList types;
    for (int type : kind.deliveryTypes)
        types << QString::number(type);
    return QStringLiteral(
               "SELECT %1 AS Ref, o.TranDate, fo.Serial, fo.ItemCode, fo.ItemName, o.text1, "
               "round2(COALESCE(fo.%2, 0)) AS QtyOrder, round2(COALESCE(SUM(fr.%2), 0)) AS QtyOut "
               "FROM Transactions o JOIN StockFlow fo ON fo.TranNo = o.TranNo "
               "LEFT JOIN (Transactions r JOIN StockFlow fr ON fr.TranNo = r.TranNo "
               "AND r.Cancel = 0 AND r.invledger = 0 AND r.TranType IN (%3)) "
               "ON r.%4 = %1 AND r.text1 = o.text1 AND fr.ItemCode = fo.ItemCode "
               "WHERE o.TranType = %5 AND o.Cancel = 0 GROUP BY fo.FlowId "
               "ORDER BY o.text1, Ref, fo.Serial")
        .arg(QString(kind.orderRefExpr).replace(QStringLiteral("t."), QStringLiteral("o.")),
             kind.quantityColumn, types.join(','), kind.deliveryRefColumn)
        .arg(kind.orderType);
}

void tracking(benchmark::State& state, const OrderTrackingKind& kind)
{
    int rows = 0;
    for (auto _ : state)
        rows = loadOrderTracking(kind, {}).recordCount();
    state.counters["rows"] = rows;
}

void plain(benchmark::State& state, const OrderTrackingKind& kind)
{
    // Built once, so each iteration times only the query and reading its rows.
    const QString sql = plainJoin(kind);
    int rows = 0;
    for (auto _ : state)
        rows = db().query(sql).recordCount();
    state.counters["rows"] = rows;
}

// Our two statements stepped without reading a value: what SQLite alone costs.
void statementsOnly(benchmark::State& state, const OrderTrackingKind& kind)
{
    const OrderTrackingQueries queries = orderTrackingQueries(kind, {});
    int ordered = 0;
    int supplied = 0;
    for (auto _ : state) {
        ordered = supplied = 0;
        // Each statement is prepared inside the loop and stepped to its end, counting rows without
        // reading a column.
        Statement lines(db(), queries.orderedLines.sql, queries.orderedLines.params);
        while (lines.step())
            ++ordered;
        Statement deliveries(db(), queries.suppliedLines.sql, queries.suppliedLines.params);
        while (deliveries.step())
            ++supplied;
    }
    state.counters["ordered"] = ordered;
    state.counters["supplied"] = supplied;
}

void BM_PurchaseOrdersTracking_Ours(benchmark::State& state)
{
    tracking(state, purchaseOrderTracking());
}
BENCHMARK(BM_PurchaseOrdersTracking_Ours)->Unit(benchmark::kMillisecond);

void BM_PurchaseOrdersTracking_PlainJoin(benchmark::State& state)
{
    plain(state, purchaseOrderTracking());
}
BENCHMARK(BM_PurchaseOrdersTracking_PlainJoin)->Unit(benchmark::kMillisecond);

void BM_PurchaseOrdersTracking_StatementsOnly(benchmark::State& state)
{
    statementsOnly(state, purchaseOrderTracking());
}
BENCHMARK(BM_PurchaseOrdersTracking_StatementsOnly)->Unit(benchmark::kMillisecond);

// Display in the window: the list, its grid and the first row's detail.
void BM_PurchaseOrdersTracking_WindowDisplay(benchmark::State& state)
{
    // The window is shown once; processEvents after each click runs the events then pending, so
    // they are timed too.
    PurchaseOrdersTracking window;
    window.show();
    for (auto _ : state) {
        window.ViewBttn->click();
        QApplication::processEvents();
    }
    // Rows in the grid after the last click.
    state.counters["rows"] = window.OrderGrid->realRows();
}
BENCHMARK(BM_PurchaseOrdersTracking_WindowDisplay)->Unit(benchmark::kMillisecond);

void BM_SaleOrdersTracking_Ours(benchmark::State& state)
{
    tracking(state, saleOrderTracking());
}
BENCHMARK(BM_SaleOrdersTracking_Ours)->Unit(benchmark::kMillisecond);

void BM_SaleOrdersTracking_PlainJoin(benchmark::State& state)
{
    plain(state, saleOrderTracking());
}
BENCHMARK(BM_SaleOrdersTracking_PlainJoin)->Unit(benchmark::kMillisecond);

void BM_SaleOrdersTracking_StatementsOnly(benchmark::State& state)
{
    statementsOnly(state, saleOrderTracking());
}
BENCHMARK(BM_SaleOrdersTracking_StatementsOnly)->Unit(benchmark::kMillisecond);

// One order's receipt lines, as the detail reloads them on every row change.
void BM_TrackingDetail_Ours(benchmark::State& state)
{
    // The list is read once; positions step by 7 modulo the row count so the detail is asked for
    // different orders, taking Doc2 and ItemCode from the current row.
    Recordset list = loadOrderTracking(purchaseOrderTracking(), {});
    int n = 0;
    for (auto _ : state) {
        list.setAbsolutePosition(n++ * 7 % list.recordCount());
        benchmark::DoNotOptimize(
            loadTrackingDetail(purchaseOrderTracking(), list.text("Doc2"), list.text("ItemCode"))
                .recordCount());
    }
}
BENCHMARK(BM_TrackingDetail_Ours)->Unit(benchmark::kMillisecond);

// Ours must give the plain join's list row by row: reference, line, item and both quantities.
void checkAndPrintPlans()
{
    // Both kinds are checked: row counts first, then five fields per row, with ours named by the
    // kind's orderRefField against the plain join's Ref. Comparison stops at the first difference,
    // and the supplied total covers only the rows compared.
    for (const OrderTrackingKind* kind : {&purchaseOrderTracking(), &saleOrderTracking()}) {
        Recordset ours = loadOrderTracking(*kind, {});
        Recordset plain = db().query(plainJoin(*kind));
        const QList<QPair<QString, QString>> fields = {{kind->orderRefField, "Ref"},
                                                       {"Serial", "Serial"},
                                                       {"ItemCode", "ItemCode"},
                                                       {"QtyOrder", "QtyOrder"},
                                                       {"QtyOut", "QtyOut"}};
        bool agree = ours.recordCount() == plain.recordCount();
        double supplied = 0;
        for (int row = 0; agree && row < ours.recordCount(); ++row) {
            for (const auto& [mine, theirs] : fields)
                agree = agree && ours.valueAt(row, ours.fieldIndex(mine)) ==
                                     plain.valueAt(row, plain.fieldIndex(theirs));
            supplied += ours.valueAt(row, ours.fieldIndex("QtyOut")).toDouble();
        }
        std::printf("order type %d: %d order lines, %.0f supplied; ours and the plain join %s\n",
                    kind->orderType, ours.recordCount(), supplied, agree ? "agree" : "DISAGREE");
    }
    // For each kind, the plans of our two statements and of the plain join.
    for (const auto& [name, kind] :
         {std::pair{"purchase", &purchaseOrderTracking()}, {"sale", &saleOrderTracking()}}) {
        const OrderTrackingQueries ours = orderTrackingQueries(*kind, {});
        const QByteArray title = QByteArray(name) + " order tracking";
        printPlan((title + ", ours: the order lines").constData(), ours.orderedLines.sql,
                  ours.orderedLines.params);
        printPlan((title + ", ours: the delivering lines").constData(), ours.suppliedLines.sql,
                  ours.suppliedLines.params);
        printPlan((title + ", plain join").constData(), plainJoin(*kind));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets QApplication and the tracking window be created without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The firm copy must open before orders are added; 2 is returned otherwise.
    FirmCopy firm;
    if (!firm.isOpen())
        return 2;
    addOrders();
    AppState& state = AppState::instance();
    // The app state is set and InvListRst loaded before the check and the window benchmark, and
    // InvListRst is closed after the runs.
    state.NOLMUser = 1;
    state.InvListRst.load();
    checkAndPrintPlans();
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    state.InvListRst.close();
    return 0;
}
