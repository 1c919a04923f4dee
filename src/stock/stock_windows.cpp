/*
 * Registers a factory for each stock document window under its name, so the registry builds a new
 * window whenever one is asked for by that name; the ledger and balance windows are added through
 * registerLedgerWindows.
 */
#include "stock/stock_windows.h"

#include "stock/add_inventory.h"
#include "stock/inventory_transfers.h"
#include "stock/ledger_windows.h"
#include "stock/opening_balances_inv.h"
#include "stock/reduce_inventory.h"
#include "ui/window_registry.h"

void registerStockWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("AddInventory"), [] { return new AddInventory; });
    registry.registerWindow(QStringLiteral("ReduceInventory"), [] { return new ReduceInventory; });
    registry.registerWindow(QStringLiteral("InventoryTransfers"), [] { return new InventoryTransfers; });
    registry.registerWindow(QStringLiteral("OpeningBalancesInv"), [] { return new OpeningBalancesInv; });
    registerLedgerWindows(registry);
}
