#pragma once

class WindowRegistry;

// Every window of the analysis folder, by name: the item analyses (InventoryPurchAnalysis,
// InventorySaleAnalysis) and the purchase and sale reports (PurchaseReport, SaleReport).
void registerAnalysisWindows(WindowRegistry& registry);
