#pragma once

class WindowRegistry;

// Every window of the stock folder, by name: the stock documents ("AddInventory") and the
// ledger and balance windows (registerLedgerWindows).
void registerStockWindows(WindowRegistry& registry);
