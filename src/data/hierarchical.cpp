/*
 * Opens a parent query and each of its child levels once, then groups every child level's rows by
 * its relate column so that a parent row finds its children by key in memory. append() and
 * appendRows() record the children, each either a nested query or a function that makes rows.
 * openLevel() recurses through nested levels and attaches each one to the parent's shared data as
 * a ChildLevel. open() adds a reload that reruns the whole tree when the set is requeried.
 */
#include "data/hierarchical.h"

#include "data/database.h"
#include "data/recordset_data.h"

HierarchicalQuery::HierarchicalQuery(QString sql, QVariantList params)
    : m_sql(std::move(sql)), m_params(std::move(params))
{
}

// Returns the child's own query so that deeper levels can be appended to it. The reference points
// into m_children, so the next push_back on this level may move it.
HierarchicalQuery& HierarchicalQuery::append(const QString& name, const QString& sql,
                                             const QVariantList& params,
                                             const QString& parentColumn,
                                             const QString& childColumn)
{
    m_children.push_back(
        Child{name, parentColumn, childColumn, HierarchicalQuery(sql, params), {}});
    return m_children.back().query;
}

void HierarchicalQuery::appendRows(const QString& name, RowsFunction rows,
                                   const QString& parentColumn, const QString& childColumn)
{
    // The empty query is never opened, because openLevel() uses the rows function whenever one is
    // set.
    m_children.push_back(
        Child{name, parentColumn, childColumn, HierarchicalQuery(QString()), std::move(rows)});
}

Recordset HierarchicalQuery::openLevel(Database& db, LockMode mode, const QString& table) const
{
    Recordset rs = Recordset::open(db, m_sql, m_params, mode, table);
    for (const Child& child : m_children) {
        // Child levels always open read-only, whatever the parent's mode, and a rows function is
        // called again on every open.
        Recordset level =
            child.rows ? child.rows(db) : child.query.openLevel(db, LockMode::ReadOnly, {});
        Recordset::Data::ChildLevel entry;
        entry.name = child.name;
        // Column lookup ignores case and gives -1 for a missing column, which is reported here
        // before any grouping starts.
        entry.parentField = rs.m_data->field(child.parentColumn);
        if (entry.parentField < 0)
            throw DbError(QStringLiteral("The parent level has no column %1 to relate %2 by.")
                              .arg(child.parentColumn, child.name));
        const int childField = level.m_data->field(child.childColumn);
        if (childField < 0)
            throw DbError(QStringLiteral("The level %1 has no column %2 to relate by.")
                              .arg(child.name, child.childColumn));
        entry.data = level.m_data;
        // Children mostly come in runs of one key: the key text is made once per run.
        const Recordset::Data& rows = *level.m_data;
        // run points at the row list of the current key, so equal keys in a row skip the relateKey
        // lookup. For example, child keys 1,1,1,2 make two lookups instead of four.
        std::vector<int>* run = nullptr;
        QVariant runKey;
        for (int i = 0; i < rows.rowCount(); ++i) {
            const QVariant& key = rows.cell(i, childField);
            // A null key never relates to a parent, and child() likewise gives no children to a
            // parent whose key is null.
            if (key.isNull())
                continue;
            // The run continues only while both type and value match. relateKey then folds every
            // number type together and ignores text case, so a new run may still land on the same
            // list.
            if (!run || key.typeId() != runKey.typeId() || key != runKey) {
                run = &entry.rowsByKey[relateKey(key)];
                runKey = key;
            }
            run->push_back(i);
        }
        rs.m_data->children.push_back(std::move(entry));
    }
    return rs;
}

Recordset HierarchicalQuery::open(Database& db, LockMode mode, const QString& table) const
{
    Recordset rs = openLevel(db, mode, table);
    // Requery rebuilds the whole tree, children included.
    const HierarchicalQuery self = *this;
    Database* dbp = &db;
    rs.m_data->reload = [self, dbp, mode, table] {
        return self.openLevel(*dbp, mode, table).m_data;
    };
    return rs;
}
