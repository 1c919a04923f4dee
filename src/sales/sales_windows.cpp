/*
 * Registers a factory for each sales window under its name. Each lambda makes a new window with no
 * parent only when it is called, so nothing is built at registration. The names match the
 * windowName set in the settings shown, for example "SaleOrders" and "SaleReturns".
 */
#include "sales/sales_windows.h"

#include "sales/delivery_challans.h"
#include "sales/gate_passes_out.h"
#include "sales/sale_invoices_simple.h"
#include "sales/sale_orders.h"
#include "sales/sale_orders_tracking.h"
#include "sales/sale_returns.h"
#include "ui/window_registry.h"

void registerSalesWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("SaleOrders"), [] { return new SaleOrders; });
    registry.registerWindow(QStringLiteral("DeliveryChallans"),
                            [] { return new DeliveryChallans; });
    registry.registerWindow(QStringLiteral("SaleInvoicesSimple"), [] { return new SaleInvoicesSimple; });
    registry.registerWindow(QStringLiteral("SaleReturns"), [] { return new SaleReturns; });
    registry.registerWindow(QStringLiteral("GatePassesOut"), [] { return new GatePassesOut; });
    registry.registerWindow(QStringLiteral("SaleOrdersTracking"),
                            [] { return new SaleOrdersTracking; });
}
