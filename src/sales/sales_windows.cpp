#include "sales/sales_windows.h"

#include "sales/sale_orders_tracking.h"
#include "ui/window_registry.h"

void registerSalesWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("SaleOrdersTracking"),
                            [] { return new SaleOrdersTracking; });
}
