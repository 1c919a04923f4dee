/*
 * Describes how purchase orders are matched to the deliveries made against them, and builds the
 * tracking window from that description. purchaseOrderTracking builds its kind once, on first
 * call, and returns the same object after that. windowSettings copies the kind into the window's
 * settings, adds captions and the print action, and hands the result to the OrderTracking base.
 */
#include "purchasing/purchase_orders_tracking.h"

#include "layouts/order_track.h"
#include "report/report_runner.h"

const OrderTrackingKind& purchaseOrderTracking()
{
    // A function-local static initialised by a lambda, so the kind is built once, on first use,
    // and C++ makes that first initialisation thread-safe.
    static const OrderTrackingKind kind = [] {
        OrderTrackingKind k;
        k.orderType = 92;
        k.orderRefField = QStringLiteral("Doc2");
        k.orderRefExpr = QStringLiteral("CAST(t.DocNo AS TEXT)");
        k.orderListBound = QStringLiteral("docno");
        k.deliveryRefColumn = QStringLiteral("D2");
        k.quantityColumn = QStringLiteral("StockIn");
        // All three types are tracked as deliveries, but openTypes below lets only 20 and 22 be
        // opened.
        k.deliveryTypes = {20, 21, 22};
        return k;
    }();
    return kind;
}

namespace {

OrderTrackingSettings windowSettings()
{
    OrderTrackingSettings s;
    s.kind = purchaseOrderTracking();
    s.caption = QStringLiteral("Purchase Orders Tracking");
    s.orderOptCaption = QStringLiteral("Purchase Order No. && Date");
    s.orderMessage = QStringLiteral("Select correct Purchase Order No.");
    s.orderTitle = QStringLiteral("Select Purchase Order");
    s.viewTip = QStringLiteral("View Purchase Report");
    s.printTip = QStringLiteral("Print Purchase Report");
    // Gate passes in and purchase bills; a bill with tax has no window.
    s.openTypes = {20, 22};
    // The layout is built over the rows passed in and shown for the calling window.
    s.printList = [](Recordset& rows, QWidget* window) {
        POTrack layout(rows);
        ReportRunner::show(layout, window);
    };
    return s;
}

} // namespace

PurchaseOrdersTracking::PurchaseOrdersTracking(QWidget* parent)
    : OrderTracking(windowSettings(), parent)
{
}
