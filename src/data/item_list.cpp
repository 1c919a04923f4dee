#include "data/item_list.h"

#include "data/database.h"
#include "data/text.h"

QString allItemsSql(const QString& condition)
{
    return QStringLiteral("SELECT *, ItemCode || '  (' || COALESCE(ItemName, '') || ')' AS InvItem "
                          "FROM StockLevel3%1 ORDER BY ItemCode")
        .arg(condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition);
}

Recordset sharedItems(Database& db, Recordset::Predicate keep)
{
    Recordset items = db.sharedQuery(allItemsSql());
    if (keep)
        items.setFilter(std::move(keep));
    return items;
}

void ItemList::load(Database& db)
{
    close();
    m_items = db.sharedQuery(allItemsSql());
    const int codeField = m_items.fieldIndex(QStringLiteral("ItemCode"));
    const int count = m_items.recordCount();
    m_positions.reserve(count);
    for (int row = 0; row < count; ++row)
        m_positions.insert(foldNoCase(m_items.valueAt(row, codeField).toString()), row);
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
