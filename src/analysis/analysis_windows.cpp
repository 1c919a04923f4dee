/*
 * Registers the four analysis and report windows under their names, each with a factory that
 * builds a new ItemAnalysis or TradeReport from that side's shared settings whenever the registry
 * calls it; nothing is built at registration.
 */
#include "analysis/analysis_windows.h"

#include "analysis/item_analysis.h"
#include "analysis/trade_report.h"
#include "ui/window_registry.h"

void registerAnalysisWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("InventoryPurchAnalysis"),
                            [] { return new ItemAnalysis(purchaseAnalysisSettings()); });
    registry.registerWindow(QStringLiteral("InventorySaleAnalysis"),
                            [] { return new ItemAnalysis(saleAnalysisSettings()); });
    registry.registerWindow(QStringLiteral("PurchaseReport"),
                            [] { return new TradeReport(purchaseReportSettings()); });
    registry.registerWindow(QStringLiteral("SaleReport"),
                            [] { return new TradeReport(saleReportSettings()); });
}
