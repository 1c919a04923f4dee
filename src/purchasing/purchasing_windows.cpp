/*
 * Ties each purchasing window's name to a factory that creates a new window with no parent on each
 * call. For the windows whose settings appear in these files, the registered name is the same as
 * windowName. A window is reached by that name only once this function has run against the
 * registry.
 */
#include "purchasing/purchasing_windows.h"

#include "purchasing/gate_passes_in.h"
#include "purchasing/purchase_bills_simple.h"
#include "purchasing/purchase_orders.h"
#include "purchasing/purchase_orders_tracking.h"
#include "purchasing/purchase_requisitions.h"
#include "purchasing/purchase_returns.h"
#include "ui/window_registry.h"

void registerPurchasingWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("PurchaseOrders"), [] { return new PurchaseOrders; });
    registry.registerWindow(QStringLiteral("PurchaseBillsSimple"), [] { return new PurchaseBillsSimple; });
    registry.registerWindow(QStringLiteral("PurchaseReturns"), [] { return new PurchaseReturns; });
    registry.registerWindow(QStringLiteral("PurchaseOrdersTracking"),
                            [] { return new PurchaseOrdersTracking; });
    registry.registerWindow(QStringLiteral("GatePassesIn"), [] { return new GatePassesIn; });
    registry.registerWindow(QStringLiteral("PurchaseRequisitions"),
                            [] { return new PurchaseRequisitions; });
}
