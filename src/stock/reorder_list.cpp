/*
 * Lists and counts active stock items whose balance is at or below their reorder level.
 * reorderQuery joins StockLevel3 to the per-item balance query and takes its select list from the
 * caller. reorderListQuery and ReorderList return the listed columns, while ReorderCount selects a
 * constant and counts the rows across all levels.
 */
#include "stock/reorder_list.h"

#include "data/database.h"
#include "data/stock_rules.h"

namespace {

SqlFragment reorderQuery(ReorderLevels levels, const QString& columns)
{
    // Each item's balance from its running sums (null without counted lines): the welcome
    // panel counts this list at every login.
    const SqlFragment balances = itemBalanceQuery(StockScope{}, PerLocation::No);
    const QString sql =
        QStringLiteral("SELECT %1 FROM StockLevel3 i JOIN (%2) b ON b.ItemCode = i.ItemCode "
                       "WHERE %3 AND i.Status = 0 AND b.Balance <= round2(i.ReorderLevel)%4 ORDER "
                       "BY i.ItemCode")
            .arg(columns, balances.sql, stockItemCondition(QStringLiteral("i")),
                 levels == ReorderLevels::AboveZero
                     ? QStringLiteral(" AND round2(i.ReorderLevel) > 0")
                     : QString());
    // The balance query's parameters are returned unchanged, because the wrapping SQL adds none of
    // its own.
    return {sql, balances.params};
}

} // namespace

SqlFragment reorderListQuery(ReorderLevels levels, bool withCategory)
{
    return reorderQuery(levels,
                        QStringLiteral("i.ItemCode AS ItemCode, b.Balance AS TBal, "
                                       "i.ReorderLevel AS ReorderLevel, i.Unit AS Unit, "
                                       "i.ItemName AS ItemName%1")
                            .arg(withCategory ? QStringLiteral(", i.CatID AS CatID") : QString()));
}

Recordset ReorderList(ReorderLevels levels, bool withCategory)
{
    const SqlFragment query = reorderListQuery(levels, withCategory);
    return Database::instance().query(query.sql, query.params);
}

int ReorderCount()
{
    const SqlFragment query = reorderQuery(ReorderLevels::All, QStringLiteral("1"));
    return Database::instance()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(query.sql), query.params)
        .toInt();
}
