#include "sales/sales_windows.h"

#include "sales/delivery_challans.h"
#include "sales/sale_invoices_simple.h"
#include "sales/sale_orders.h"
#include "sales/sale_returns.h"
#include "ui/window_registry.h"

void registerSalesWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("SaleOrders"), [] { return new SaleOrders; });
    registry.registerWindow(QStringLiteral("DeliveryChallans"),
                            [] { return new DeliveryChallans; });
    registry.registerWindow(QStringLiteral("SaleInvoicesSimple"), [] { return new SaleInvoicesSimple; });
    registry.registerWindow(QStringLiteral("SaleReturns"), [] { return new SaleReturns; });
}
