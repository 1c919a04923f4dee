#include "documents/grid_item_lookup.h"

#include "data/database.h"
#include "data/item_list.h"
#include "data/text.h"
#include "documents/item_lookup.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it
#include "ui/data_grid.h"
#include "ui/lookup_list.h"
#include "ui/twips.h"

#include <QSet>
#include <QStringList>

namespace {
constexpr int BelowCell = 320;  // twips under the top of the cell's row
// The list's property naming the grid that last had the focus, when grids share the list.
const char* const ActiveGrid = "activeGrid";
}  // namespace

GridItemLookup::GridItemLookup(QWidget* window, DataGrid* grid, LookupList* list, QString rateField,
                               int aboveFromRow, std::function<void(const ChosenItem&)> fill,
                               int aboveCellTwips)
    : QObject(window), m_window(window), m_grid(grid), m_list(list), m_rateField(std::move(rateField)),
      m_aboveFromRow(aboveFromRow), m_aboveCell(aboveCellTwips), m_fill(std::move(fill))
{
    setLineFill({});
    connect(grid, &DataGrid::BeforeColEdit, this, &GridItemLookup::Grid_BeforeColEdit);
    connect(grid, &DataGrid::KeyUp, this, &GridItemLookup::Grid_KeyUp);
    connect(grid, &DataGrid::KeyDown, this, &GridItemLookup::Grid_KeyDown);
    connect(grid, &DataGrid::RowColChange, this, &GridItemLookup::Grid_RowColChange);
    connect(grid, &DataGrid::GotFocus, this, [this] {
        // A list that served another box (a window's product box) offers the grid's items again.
        const QVariant active = m_list->property(ActiveGrid);
        if (active.isValid() && !qobject_cast<DataGrid*>(active.value<QObject*>())) {
            setLineFill(m_fills);
            m_list->requery({});
        }
        m_list->setProperty(ActiveGrid, QVariant::fromValue<QObject*>(m_grid));
        m_list->boxGotFocus();
    });
    connect(grid, &DataGrid::LostFocus, this, [this] { m_list->boxLostFocus(); });
    connect(list, &LookupList::taken, this, &GridItemLookup::ItemCodeList_Take);
    connect(list, &LookupList::backToBox, this, [this] {
        if (servesThisGrid())
            m_grid->setFocus(Qt::OtherFocusReason);
    });
}

bool GridItemLookup::servesThisGrid() const
{
    const QVariant active = m_list->property(ActiveGrid);
    return !active.isValid() || active.value<QObject*>() == m_grid;
}

void GridItemLookup::setLineFill(std::vector<LineFill> fills)
{
    m_fills = std::move(fills);
    m_list->setQuery([rate = m_rateField, fills = m_fills, categorised = m_categorised](
                         const QString& text) { return items(rate, text, true, fills, categorised); },
                     QStringLiteral("InvItem"), QStringLiteral("ItemCode"));
}

void GridItemLookup::setCategorisedOnly(bool categorised)
{
    m_categorised = categorised;
    setLineFill(m_fills);
}

Recordset GridItemLookup::items(const QString& rateField, const QString& text, bool activeOnly,
                                const std::vector<LineFill>& fills, bool categorised)
{
    const QString inCategories = QStringLiteral("SubCatID IN (SELECT s.SubCatID FROM StockLevel2 s "
                                                "JOIN StockLevel1 c ON c.CatID = s.CatID)");
    // Every item carries every column: the lists of all windows and the shared item list are
    // one snapshot, narrowed in memory to the categorised items (as NOCASE compares them).
    if (!activeOnly) {
        Database& db = Database::instance();
        if (!categorised)
            return sharedItems(db);
        QSet<QString> subCategories;
        Recordset sub = db.query(QStringLiteral(
            "SELECT s.SubCatID FROM StockLevel2 s JOIN StockLevel1 c ON c.CatID = s.CatID"));
        for (sub.moveFirst(); !sub.eof(); sub.moveNext())
            subCategories.insert(foldNoCase(sub.value(0).toString()));
        return sharedItems(db, [subCategories](const Recordset& item) {
            const QVariant subCategory = item.value(QStringLiteral("SubCatID"));
            return !subCategory.isNull() &&
                   subCategories.contains(foldNoCase(subCategory.toString()));
        });
    }
    const QString entry = QStringLiteral("(ItemCode || '  (' || COALESCE(ItemName, '') || ')')");
    QString more;
    for (const LineFill& fill : fills)
        more += QStringLiteral(", \"%1\"").arg(fill.itemColumn);
    QString sql = QStringLiteral("SELECT ItemCode, ItemName, \"%1\", %2 AS InvItem, Unit, Status%3 "
                                 "FROM StockLevel3")
                      .arg(rateField, entry, more);
    QVariantList params;
    QStringList where;
    if (categorised)
        where << inCategories;
    where << QStringLiteral("Status = 0");
    if (!text.isEmpty()) {
        where << QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(entry);
        params << containsPattern(text);
    }
    sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ItemCode");
    return Database::instance().query(sql, params);
}

void GridItemLookup::loadAll()
{
    try {
        m_list->setSource(items(m_rateField, {}, m_initialActiveOnly, m_fills, m_categorised));
    } catch (const DbError&) {
        // The list stays empty; typed codes are still accepted from the shared item list.
    }
}

void GridItemLookup::Grid_BeforeColEdit(int col, int, bool& cancel)
{
    if (col != LineColumn::ItemCode || cancel)
        return;
    const int row = m_grid->row();
    if (row < 0)
        return;
    // An empty source has no first row to move to: the step ends there, the cell still edits.
    const Recordset& source = m_list->source();
    if (!m_emptyListShown && (!source.isOpen() || source.recordCount() == 0))
        return;
    const QPoint grid = m_grid->mapTo(m_window, QPoint(0, 0));
    const int rowTop = m_grid->rowTop(row);
    const int top = m_grid->visibleRowIndex(row) < m_aboveFromRow
                        ? grid.y() + rowTop + twipsToPixels(BelowCell)
                        : grid.y() + rowTop - twipsToPixels(m_aboveCell);
    const int left = grid.x() + m_grid->columnLeft(LineColumn::ItemCode);
    m_list->moveToFirst();
    m_list->showAt(QPoint(left, top));
}

void GridItemLookup::Grid_KeyUp(int, Qt::KeyboardModifiers)
{
    // A key that moved the focus into the list is released there, not in the cell.
    if (m_grid->col() != LineColumn::ItemCode || m_list->hasFocus())
        return;
    m_list->requery(m_grid->text(LineColumn::ItemCode));
}

void GridItemLookup::Grid_KeyDown(int& keyCode, Qt::KeyboardModifiers)
{
    if ((keyCode != Qt::Key_Down && keyCode != Qt::Key_Up) || !m_list->shown())
        return;
    // The half-typed code is not a code: leaving the cell for the list drops it quietly.
    if (m_grid->isEditing())
        m_grid->cancelEdit();
    m_list->enterList();
    keyCode = 0;
}

void GridItemLookup::Grid_RowColChange(int, int lastCol)
{
    if (lastCol != LineColumn::ItemCode)
        return;
    m_list->hideList();
    if (m_resetOnLeave && m_list->focusFlag() && servesThisGrid())
        m_list->requery({});
}

void GridItemLookup::ItemCodeList_Take()
{
    if (!servesThisGrid())
        return;
    ChosenItem item;
    item.code = m_list->sourceValue(QStringLiteral("ItemCode"));
    item.name = m_list->sourceValue(QStringLiteral("ItemName"));
    item.unit = m_list->sourceValue(QStringLiteral("Unit"));
    item.rate = m_list->sourceValue(m_rateField);
    for (const LineFill& fill : m_fills)
        item.more.emplace_back(fill.lineField, m_list->sourceValue(fill.itemColumn));
    if (m_fill)
        m_fill(item);
}
