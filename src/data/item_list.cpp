/*
 * Builds the item query text and keeps the shared item list. The list holds a snapshot from
 * Database::sharedQuery plus a hash from each case-folded code to its row position, so find()
 * costs one hash lookup.
 */
#include "data/item_list.h"

#include "data/database.h"
#include "data/text.h"

QString allItemsSql(const QString& condition)
{
    // condition is spliced into the SQL as it stands, so it must be a complete SQL expression. An
    // empty condition leaves out the WHERE clause.
    return QStringLiteral("SELECT *, ItemCode || '  (' || COALESCE(ItemName, '') || ')' AS InvItem "
                          "FROM StockLevel3%1 ORDER BY ItemCode")
        .arg(condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition);
}

Recordset sharedItems(Database& db, Recordset::Predicate keep)
{
    Recordset items = db.sharedQuery(allItemsSql());
    // The filter lives on this cursor only, so other holders of the shared snapshot still see
    // every item.
    if (keep)
        items.setFilter(std::move(keep));
    return items;
}

void ItemList::load(Database& db)
{
    // Read whole before the list is replaced: a read that fails keeps the list as it was.
    Recordset items = db.sharedQuery(allItemsSql());
    QHash<QString, int> positions;
    const int codeField = items.fieldIndex(QStringLiteral("ItemCode"));
    const int count = items.recordCount();
    positions.reserve(count);
    // When two codes fold alike, the later row's position replaces the earlier one in the hash.
    for (int row = 0; row < count; ++row)
        positions.insert(foldNoCase(items.valueAt(row, codeField).toString()), row);
    // The snapshot and the positions are swapped in only after both are built, so find() never
    // indexes into a list it was not built for.
    m_items = std::move(items);
    m_positions = std::move(positions);
}

void ItemList::load()
{
    load(Database::instance());
}

void ItemList::close()
{
    m_items = Recordset();
    m_positions.clear();
}

int ItemList::find(const QString& code) const
{
    return m_positions.value(foldNoCase(code), -1);
}
