#include "stock/inventory_transfers.h"

#include "data/database.h"
#include "layouts/inv_transfer.h"
#include "stock/add_inventory.h"
#include "ui/data_combo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

DocumentSettings InventoryTransfers::windowSettings()
{
    DocumentSettings s = AddInventory::windowSettings();
    s.windowName = QStringLiteral("InventoryTransfers");
    s.caption = QStringLiteral("Inventory Transfers");
    s.title = QStringLiteral("INVENTORY TRANSFERS");
    s.tranType = 43;
    s.browseRight = 128;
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
    placeLocationsSideBySide();
    Form_Load();
}

// The destination box stands to the right of the source box, on its row.
void InventoryTransfers::placeLocationsSideBySide()
{
    QGridLayout* grid = headerLayout();
    int row = -1, col = 0, rowSpan = 0, colSpan = 0;
    grid->getItemPosition(grid->indexOf(LocationList1), &row, &col, &rowSpan, &colSpan);
    QLayoutItem* toLabel = grid->itemAtPosition(row + 1, 0);
    QWidget* label = toLabel ? toLabel->widget() : nullptr;
    if (row < 0 || !label)
        return;
    grid->removeWidget(LocationList1);
    grid->removeWidget(label);
    grid->removeWidget(LocationList2);
    auto* both = new QHBoxLayout;
    both->addWidget(LocationList1, 1);
    both->addSpacing(12);
    both->addWidget(label);
    both->addWidget(LocationList2, 1);
    grid->addLayout(both, row, col);
}

void InventoryTransfers::afterLinesWritten(qint64 tranNo)
{
    writeTransferDestinationRows(tranNo, locationTo());
}

void writeTransferDestinationRows(qint64 tranNo, const QVariant& destination)
{
    Database& db = Database::instance();
    db.execute(QStringLiteral("DELETE FROM StockFlow WHERE TranNo = ? AND StockIn IS NOT NULL"), {tranNo});
    db.execute(QStringLiteral(
                   "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, ProductSerials, Packs, "
                   "PackPcs, StockIn, Unit, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue, LocationID) "
                   "SELECT TranNo, Serial, ItemCode, ItemName, ProductSerials, Packs, PackPcs, StockOut, "
                   "Unit, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue, ? FROM StockFlow "
                   "WHERE TranNo = ? AND StockOut IS NOT NULL ORDER BY Serial, FlowId"),
               {destination, tranNo});
}
