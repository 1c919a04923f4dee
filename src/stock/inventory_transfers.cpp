/*
 * Builds the transfer window's settings on top of the add-inventory window's, and after the grid's
 * source lines are written, rebuilds the matching destination rows. windowSettings() keeps every
 * AddInventory setting it does not override, and names two location boxes in a fixed order. The
 * constructor takes those boxes in that order, so settings and constructor must agree on it.
 * afterLinesWritten() then calls writeTransferDestinationRows() with locationTo(), which removes
 * and re-inserts the destination rows of the same TranNo.
 */
#include "stock/inventory_transfers.h"

#include "data/database.h"
#include "layouts/inv_transfer.h"
#include "stock/add_inventory.h"
#include "ui/data_combo.h"


DocumentSettings InventoryTransfers::windowSettings()
{
    DocumentSettings s = AddInventory::windowSettings();
    s.windowName = QStringLiteral("InventoryTransfers");
    s.caption = QStringLiteral("Inventory Transfers");
    s.title = QStringLiteral("INVENTORY TRANSFERS");
    s.tranType = 43;
    s.browseRight = 128;
    // The order here is the order of locationLists: the constructor takes index 0 as the source
    // box and index 1 as the destination box.
    s.locations = {{QStringLiteral("LocationList1"), QStringLiteral("Transfer From Location"),
                    QStringLiteral("Select a correct location of inventory to transfer from.")},
                   {QStringLiteral("LocationList2"), QStringLiteral("Transfer To Location"),
                    QStringLiteral("Select a correct location of inventory to transfer to.")}};
    s.quantityField = QStringLiteral("StockOut");
    s.defaultRateField = QStringLiteral("PurchasePrice");
    // The grid, the voucher and the save see the source rows only.
    s.lineCondition = QStringLiteral("StockOut IS NOT NULL");
    s.find = FindTransfers();
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<InvTransfer>(window);
    };
    // Transfers do not enter the weighted cost: no CostTimer.
    s.timersOnLoad = {};
    return s;
}

InventoryTransfers::InventoryTransfers(QWidget* parent) : DocumentForm(windowSettings(), parent)
{
    LocationList1 = locationLists.at(0);
    LocationList2 = locationLists.at(1);
    Form_Load();
}

void InventoryTransfers::afterLinesWritten(qint64 tranNo)
{
    writeTransferDestinationRows(tranNo, locationTo());
}

void writeTransferDestinationRows(qint64 tranNo, const QVariant& destination)
{
    Database& db = Database::instance();
    // The old destination rows go first, so a line removed or changed since the last save leaves
    // no stale StockIn row; source rows have StockOut set and are kept.
    db.execute(QStringLiteral("DELETE FROM StockFlow WHERE TranNo = ? AND StockIn IS NOT NULL"), {tranNo});
    // Each source row gets a twin, e.g. Serial 3 with StockOut 5 becomes Serial 3 with StockIn 5
    // at `destination`; source rows without StockOut get none, and ORDER BY makes the twins follow
    // the source rows' order.
    db.execute(QStringLiteral(
                   "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, ProductSerials, Packs, "
                   "PackPcs, StockIn, Unit, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue, LocationID) "
                   "SELECT TranNo, Serial, ItemCode, ItemName, ProductSerials, Packs, PackPcs, StockOut, "
                   "Unit, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue, ? FROM StockFlow "
                   "WHERE TranNo = ? AND StockOut IS NOT NULL ORDER BY Serial, FlowId"),
               {destination, tranNo});
}
