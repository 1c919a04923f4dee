#pragma once

#include "data/recordset.h"
#include "documents/document_lines.h"

#include <QObject>
#include <QString>

#include <functional>

class DataGrid;
class LookupList;

// The item list of a line grid's code column: opens at the code cell when it starts editing
// (below the cell on the first rows, above it further down), filters the active items as the
// user types, takes the focus on Down or Up, fills the line when an entry is taken, and hides
// when the user leaves the code column or neither grid nor list has the focus. Its filter
// stays until the next key in the code column, unless the window has leaving the column give
// back every active item.
//
// Several grids of one window may share one list: a taken entry fills the grid that last had
// the focus, which gets the focus back. A box of the window may share it too, by naming
// itself the list's "activeGrid" when it gets the focus (the grids then leave the list alone).
class GridItemLookup : public QObject {
    Q_OBJECT
public:
    GridItemLookup(QWidget* window, DataGrid* grid, LookupList* list, QString rateField,
                   int aboveFromRow, std::function<void(const ChosenItem&)> fill,
                   int aboveCellTwips = 3200);

    // The source rows: every item (active or not, every column, the shared snapshot) when
    // `activeOnly` is off; otherwise the active items whose entry text contains `text` (letter case
    // aside). The rows carry the item columns of `fills` too. `categorised` leaves out the items
    // whose sub-category or category is missing.
    static Recordset items(const QString& rateField, const QString& text, bool activeOnly,
                           const std::vector<LineFill>& fills = {}, bool categorised = false);

    // The further item columns a taken entry gives its line.
    void setLineFill(std::vector<LineFill> fills);
    // The list offers only the items whose sub-category and category exist.
    void setCategorisedOnly(bool categorised);

    // Until the first key in the code column the list offers the active items only (else every
    // item, active or not).
    void setInitialActiveOnly(bool activeOnly) { m_initialActiveOnly = activeOnly; }

    // Whether starting to edit a code cell opens the list while its source holds no rows (the
    // last filter matched nothing); else the list, and what follows it, stays as it was.
    void setEmptyListShown(bool shown) { m_emptyListShown = shown; }
    // Leaving the code column while the grid or the list has the focus gives the list every
    // active item again, so the next code cell opens on all of them however it starts editing.
    void setResetOnLeave(bool reset) { m_resetOnLeave = reset; }

    // Fills the list as when the window opens.
    void loadAll();

private:
    void Grid_BeforeColEdit(int col, int key, bool& cancel);
    void Grid_KeyUp(int keyCode, Qt::KeyboardModifiers shift);
    void Grid_KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
    void Grid_RowColChange(int lastRow, int lastCol);
    void ItemCodeList_Take();
    bool servesThisGrid() const;

    QWidget* m_window;
    DataGrid* m_grid;
    LookupList* m_list;
    QString m_rateField;
    int m_aboveFromRow;
    int m_aboveCell;  // twips above the row's top where the list opens above it
    std::function<void(const ChosenItem&)> m_fill;
    std::vector<LineFill> m_fills;
    bool m_categorised = false;
    bool m_initialActiveOnly = false;
    bool m_emptyListShown = true;
    bool m_resetOnLeave = false;
};
