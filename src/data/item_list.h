#pragma once

#include "data/recordset.h"

#include <QHash>
#include <QString>

class Database;

// Every item with every column and its list entry, InvItem (the code, two blanks and the name
// in parentheses), in code order; only the items of `condition` when one is given. The shared
// item list and the windows' item lists read it as one shared snapshot (Database::sharedQuery).
QString allItemsSql(const QString& condition = {});

// The shared snapshot of every item (allItemsSql()) with a cursor of its own, narrowed in memory
// to the rows `keep` accepts when one is given, on its first row.
Recordset sharedItems(Database& db, Recordset::Predicate keep = {});

// The shared item list (InvListRst): a snapshot of the catalogue's items in code order,
// searched in memory by every item box and grid.
class ItemList {
public:
    // (Re)reads every item (allItemsSql()), read-only. A read that fails (DbError) leaves the
    // list as it was.
    void load(Database& db);
    void load();
    void close();
    bool isOpen() const { return m_items.isOpen(); }

    // The row position (0-based, in code order) of the item whose code equals `code` without
    // regard to ASCII case, or -1. The code is matched literally, never as a pattern.
    int find(const QString& code) const;
    bool contains(const QString& code) const { return find(code) >= 0; }

    // The snapshot itself; clone it for a cursor of one's own.
    const Recordset& items() const { return m_items; }
    Recordset& items() { return m_items; }

private:
    Recordset m_items;
    QHash<QString, int> m_positions;
};
