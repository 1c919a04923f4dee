/*
 * Describes the add-adjustment document (type 45) entirely as settings: StockIn quantities at the
 * inventory location, ValuationCost2 as the default rate, its find routine, the AddInvAdjustment
 * layout, and timers started on load and on close. The constructor passes these settings to
 * DocumentForm and runs Form_Load.
 */
#include "stock/add_inventory.h"

#include "layouts/add_inv_adjustment.h"

DocumentSettings AddInventory::windowSettings()
{
    DocumentSettings s;
    s.windowName = QStringLiteral("AddInventory");
    s.caption = QStringLiteral("Add Inventory Adjustments");
    s.title = QStringLiteral("ADD INVENTORY ADJUSTMENTS");
    s.tranType = 45;
    s.browseRight = 144;
    s.locations = {inventoryLocationBox()};
    s.quantityField = QStringLiteral("StockIn");
    s.defaultRateField = QStringLiteral("ValuationCost2");
    // A stock document rewrites every header column but the creator's on an edit.
    s.keepConversionMarks = false;
    s.find = FindAddAdjustments();
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<AddInvAdjustment>(window);
    };
    s.timersOnLoad = {QStringLiteral("CostTimer")};
    s.timersOnClose = {QStringLiteral("TodayTimer")};
    return s;
}

AddInventory::AddInventory(QWidget* parent) : DocumentForm(windowSettings(), parent)
{
    Form_Load();
}
