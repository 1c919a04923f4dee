/*
 * Shared helpers of the ledger and balance windows. They register five window factories by name,
 * build a date picker, move a window's MDI frame to the top left once the frame exists, and refill
 * a sub-category list from the chosen category.
 */
#include "stock/ledger_windows.h"

#include "data/database.h"
#include "stock/inv_below_reorder.h"
#include "stock/inventory_balances.h"
#include "stock/inventory_ledgers.h"
#include "stock/print_bins.h"
#include "stock/product_serial.h"
#include "ui/data_combo.h"
#include "ui/window_registry.h"

#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

void registerLedgerWindows(WindowRegistry& registry)
{
    // Each call of a factory creates a new window without a parent.
    registry.registerWindow(QStringLiteral("InventoryLedgers"),
                            [] { return new InventoryLedgers; });
    registry.registerWindow(QStringLiteral("InventoryBalances"),
                            [] { return new InventoryBalances; });
    registry.registerWindow(QStringLiteral("InvBelowReorder"), [] { return new InvBelowReorder; });
    registry.registerWindow(QStringLiteral("ProductSerial"), [] { return new ProductSerial; });
    registry.registerWindow(QStringLiteral("PrintBins"), [] { return new PrintBins; });
}

QDateEdit* datePicker(QWidget* parent, const QString& name)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    return picker;
}

void placeAtTopLeft(QWidget* window)
{
    // The work area wraps the window in a sub-window once it is shown.
    QTimer::singleShot(0, window, [window] {
        // The zero-delay timer runs after the work area has wrapped the window; a window not in a
        // QMdiSubWindow is left where it is, and the call is dropped if the window is deleted
        // first.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
            frame->move(0, 0);
    });
}

void fillSubCategories(DataCombo* subList, const DataCombo* categories)
{
    // The sub-categories are filtered by the chosen category's bound CatID and sorted by name.
    if (categories->matchedEntry())
        subList->setRowSource(
            Database::instance().query(
                QStringLiteral("SELECT SubCatID, SubCatName, CatID FROM StockLevel2 "
                               "WHERE CatID = ? ORDER BY SubCatName"),
                {categories->boundValue()}),
            QStringLiteral("SubCatName"), QStringLiteral("SubCatID"));
    // The text is cleared in both cases, so a sub-category of an earlier category never stays in
    // the box.
    subList->setText(QString());
}
