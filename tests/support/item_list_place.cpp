/*
 * Types into a document form's item-code cell through QTest and compares the item list's y with
 * the row's top in the form's coordinates.
 */
#include "support/item_list_place.h"

#include "documents/document_form.h"
#include "ui/data_grid.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it
#include "ui/lookup_list.h"

#include <QTest>

bool itemListOpensUnderRow(DocumentForm& window, int row, const QString& typed)
{
    window.Grid->setFocus();
    window.Grid->setCurrentCell(row, LineColumn::ItemCode);
    QTest::keyClicks(window.Grid, typed);
    // The grid's origin mapped into the window plus the row's offset in the grid gives the row's
    // top; a grid at 100 with the row at 40 gives 140.
    const int rowTop = window.Grid->mapTo(&window, QPoint(0, 0)).y() + window.Grid->rowTop(row);
    return window.ItemCodeList->isVisible() && window.ItemCodeList->y() > rowTop;
}
