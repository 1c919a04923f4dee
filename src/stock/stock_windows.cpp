#include "stock/stock_windows.h"

#include "stock/add_inventory.h"
#include "stock/ledger_windows.h"
#include "ui/window_registry.h"

void registerStockWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("AddInventory"), [] { return new AddInventory; });
    registerLedgerWindows(registry);
}
