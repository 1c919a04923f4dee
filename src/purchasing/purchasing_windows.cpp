#include "purchasing/purchasing_windows.h"

#include "purchasing/gate_passes_in.h"
#include "purchasing/purchase_orders.h"
#include "purchasing/purchase_orders_tracking.h"
#include "ui/window_registry.h"

void registerPurchasingWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("PurchaseOrders"), [] { return new PurchaseOrders; });
    registry.registerWindow(QStringLiteral("PurchaseOrdersTracking"),
                            [] { return new PurchaseOrdersTracking; });
    registry.registerWindow(QStringLiteral("GatePassesIn"), [] { return new GatePassesIn; });
}
