/*
 * Defines the reduce-inventory document window by copying AddInventory's settings and changing the
 * name, captions, document type 47, the StockOut quantity field, the find list and the voucher
 * layout. The constructor passes these settings to DocumentForm and then runs Form_Load.
 */
#include "stock/reduce_inventory.h"

#include "layouts/red_inv_adjustment.h"
#include "stock/add_inventory.h"

DocumentSettings ReduceInventory::windowSettings()
{
    // The stock-added window with another type, quantity column, find dialog and voucher.
    DocumentSettings s = AddInventory::windowSettings();
    s.windowName = QStringLiteral("ReduceInventory");
    s.caption = QStringLiteral("Reduce Inventory Adjustments");
    s.title = QStringLiteral("REDUCE INVENTORY ADJUSTMENTS");
    s.tranType = 47;
    s.quantityField = QStringLiteral("StockOut");
    s.find = FindReduceAdjustments();
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<RedInvAdjustment>(window);
    };
    return s;
}

ReduceInventory::ReduceInventory(QWidget* parent) : DocumentForm(windowSettings(), parent)
{
    Form_Load();
}
