#pragma once

#include "data/recordset.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

// Builds a hierarchical set: a parent query whose rows carry the rows of child queries
// related by column (parent column value == child column value). Children nest; the
// reference append() returns stays valid until the next append() on the same level.
//
//   HierarchicalQuery q("SELECT * FROM StockLevel1 ORDER BY CatID");
//   auto& l2 = q.append("level2", "SELECT * FROM StockLevel2 ORDER BY SubCatID", {}, "CatID", "CatID");
//   l2.append("level3", "SELECT * FROM StockLevel3 ORDER BY ItemCode", {}, "SubCatID", "SubCatID");
//   Recordset rs = q.open(Database::instance());
//   Recordset items = rs.child("level2").child("level3");
class HierarchicalQuery {
public:
    explicit HierarchicalQuery(QString sql, QVariantList params = {});

    HierarchicalQuery& append(const QString& name, const QString& sql, const QVariantList& params,
                              const QString& parentColumn, const QString& childColumn);
    // A child level whose rows are made in code (ordered or summed in C++); `rows` runs each
    // time the set is opened or requeried.
    using RowsFunction = std::function<Recordset(Database&)>;
    void appendRows(const QString& name, RowsFunction rows, const QString& parentColumn,
                    const QString& childColumn);

    // Each query runs once; children are grouped by their relate column in memory.
    Recordset open(Database& db, LockMode mode = LockMode::ReadOnly,
                   const QString& table = {}) const;

private:
    struct Child;
    Recordset openLevel(Database& db, LockMode mode, const QString& table) const;

    QString m_sql;
    QVariantList m_params;
    std::vector<Child> m_children;
};

struct HierarchicalQuery::Child {
    QString name;
    QString parentColumn;
    QString childColumn;
    HierarchicalQuery query;
    RowsFunction rows;  // instead of the query, when set
};
