/*
 * Describes sale order tracking entirely as data. saleOrderTracking builds one kind: order type
 * 93, reference in D1, quantities from StockOut, delivery types 30, 31, 32 and 94. The window
 * settings copy that kind and add captions, the types that can be opened, and a print routine that
 * shows SOTrack over the tracked rows.
 */
#include "sales/sale_orders_tracking.h"

#include "layouts/order_track.h"
#include "report/report_runner.h"

const OrderTrackingKind& saleOrderTracking()
{
    // This function-local static is initialised once, on the first call, and every caller gets a
    // reference to the same object.
    static const OrderTrackingKind kind = [] {
        OrderTrackingKind k;
        k.orderType = 93;
        k.orderRefField = QStringLiteral("D1");
        k.orderRefExpr = QStringLiteral("t.D1");
        k.orderListBound = QStringLiteral("d1");
        k.deliveryRefColumn = QStringLiteral("D1");
        k.quantityColumn = QStringLiteral("StockOut");
        k.deliveryTypes = {30, 31, 32, 94};
        k.linesWithoutItem = false;
        return k;
    }();
    return kind;
}

namespace {

OrderTrackingSettings windowSettings()
{
    OrderTrackingSettings s;
    s.kind = saleOrderTracking();
    s.caption = QStringLiteral("Sale Orders Tracking");
    s.orderOptCaption = QStringLiteral("Sale Order No. && Date");
    s.orderMessage = QStringLiteral("Select correct Sale Order No.");
    s.orderTitle = QStringLiteral("Select Sale Order");
    // Gate passes out, sale invoices and challans; an invoice with tax has no window.
    s.openTypes = {30, 32, 94};
    s.printList = [](Recordset& rows, QWidget* window) {
        SOTrack layout(rows);
        ReportRunner::show(layout, window);
    };
    return s;
}

} // namespace

SaleOrdersTracking::SaleOrdersTracking(QWidget* parent) : OrderTracking(windowSettings(), parent)
{
}
