#include "sales/sales_windows.h"

#include "sales/delivery_challans.h"
#include "sales/sale_orders.h"
#include "ui/window_registry.h"

void registerSalesWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("SaleOrders"), [] { return new SaleOrders; });
    registry.registerWindow(QStringLiteral("DeliveryChallans"),
                            [] { return new DeliveryChallans; });
}
