#include "data/stock_rules.h"

#include "data/database.h"
#include "data/text.h"

#include <algorithm>

namespace {

// Both limits compare with "less than" so that a date stored with a time of day still falls
// on its own day.
QString limitDate(const StockScope& scope)
{
    return dbDate(scope.limit == DateLimit::UpTo ? scope.date.addDays(1) : scope.date);
}

} // namespace

SqlFragment countedLinesCondition(const StockScope& scope, const QString& alias)
{
    SqlFragment fragment{alias + QStringLiteral(".LineCounts = 1"), {}};
    if (scope.location != 0) {
        fragment.sql += QStringLiteral(" AND %1.LocationID = ?").arg(alias);
        fragment.params << scope.location;
    }
    if (scope.limit != DateLimit::None) {
        fragment.sql += QStringLiteral(" AND %1.LineDate < ?").arg(alias);
        fragment.params << limitDate(scope);
    }
    return fragment;
}

QString balanceExpression(const QString& alias)
{
    return QStringLiteral("round2(TOTAL(%1.StockIn) - TOTAL(%1.StockOut))").arg(alias);
}

SqlFragment balanceSubquery(const StockScope& scope, PerLocation perLocation)
{
    const bool perLoc = perLocation == PerLocation::Yes;
    const SqlFragment where = countedLinesCondition(scope);
    return {QStringLiteral("SELECT f.ItemCode AS ItemCode, %1%2 AS Balance FROM StockFlow f "
                           "WHERE %3 GROUP BY f.ItemCode%4")
                .arg(perLoc ? QStringLiteral("f.LocationID AS LocationID, ") : QString(),
                     balanceExpression(), where.sql,
                     perLoc ? QStringLiteral(", f.LocationID") : QString()),
            where.params};
}

QString stockItemCondition(const QString& alias)
{
    return QStringLiteral("%1.CatID <> 'Service'").arg(alias);
}

bool isStockItemCategory(const QVariant& catId)
{
    return !catId.isNull() && !equalNoCase(catId.toString(), QStringLiteral("Service"));
}

QVariant ItemBalance(const QString& itemCode, const StockScope& scope)
{
    const SqlFragment where = countedLinesCondition(scope);
    // Grouped, so that an item without counted lines gives no row (null), not 0.
    const QString sql =
        QStringLiteral("SELECT %1 FROM StockFlow f WHERE %2 AND f.ItemCode = ? AND NOT EXISTS "
                       "(SELECT 1 FROM StockLevel3 i WHERE i.ItemCode = ? AND i.CatID = 'Service') "
                       "GROUP BY f.ItemCode")
            .arg(balanceExpression(), where.sql);
    return Database::instance().scalar(sql, where.params + QVariantList{itemCode, itemCode});
}

Recordset ItemBalance(const StockScope& scope, PerLocation perLocation)
{
    const SqlFragment balances = balanceSubquery(scope, perLocation);
    QString sql;
    if (perLocation == PerLocation::Yes)
        sql = QStringLiteral(
            "SELECT i.ItemCode AS ItemCode, b.LocationID AS LocationID, b.Balance AS Balance "
            "FROM (%1) b JOIN StockLevel3 i ON i.ItemCode = b.ItemCode WHERE %2 "
            "ORDER BY b.ItemCode, b.LocationID");
    else
        sql = QStringLiteral(
            "SELECT i.ItemCode AS ItemCode, b.Balance AS Balance FROM StockLevel3 i "
            "LEFT JOIN (%1) b ON b.ItemCode = i.ItemCode WHERE %2 ORDER BY i.ItemCode");
    return Database::instance().query(sql.arg(balances.sql, stockItemCondition()), balances.params);
}

bool StockMovementFlags(int code, StockFlags& flags)
{
    const int inward = code / 10;
    const int outward = code % 10;
    if (code < 11 || code > 23 || inward < 1 || inward > 2 || outward < 1 || outward > 3)
        return false;
    // The chosen document of each chain moves stock; the others of the chain do not.
    flags.InvIGP = inward == 1 ? 0 : 1;
    flags.InvPB = inward == 2 ? 0 : 1;
    flags.InvOGP = outward == 1 ? 0 : 1;
    flags.InvDC = outward == 2 ? 0 : 1;
    flags.InvSI = outward == 3 ? 0 : 1;
    return true;
}

QString weightedCostTypes()
{
    return QStringLiteral("11, 21, 22, 42, 45");
}

SqlFragment weightedCostUpdate(const QDate& today, CostUpdate update)
{
    // Grouped per item first, then joined to the catalogue: lines of items missing from it drop
    // out there. invledger and the location are not looked at. A quantity within floating-point
    // residue of 0 (10 - 10) is 0; any other positive quantity divides, however small. Only a
    // cost that differs from the stored one is written.
    const QString sql =
        QStringLiteral(
            "WITH Costs AS ("
            " SELECT f.ItemCode AS ItemCode,"
            "  CASE WHEN SUM(f.StockIn) > 1e-9 THEN TOTAL(f.ItemValue) / SUM(f.StockIn)"
            "  ELSE 0 END AS WeightedCosts"
            " FROM StockFlow f"
            " WHERE f.LineCosts = 1 AND f.StockIn IS NOT NULL AND f.LineDate < ?%1"
            " GROUP BY f.ItemCode)"
            " UPDATE StockLevel3 SET ValuationCost2 = Costs.WeightedCosts FROM Costs"
            " WHERE StockLevel3.ItemCode = Costs.ItemCode AND StockLevel3.ValuationType = 1"
            "  AND %2 AND StockLevel3.ValuationCost2 IS NOT Costs.WeightedCosts")
            .arg(update == CostUpdate::Changed
                     ? QStringLiteral(" AND f.ItemCode IN (SELECT c.ItemCode FROM CostChanges c)")
                     : QString(),
                 stockItemCondition(QStringLiteral("StockLevel3")));
    return {sql, {dbDate(today.addDays(1))}};
}

int UpdateWeightedCosts(const QDate& today, CostUpdate update)
{
    Database& db = Database::instance();
    const QString limit = dbDate(today.addDays(1));
    Transaction transaction(db);
    const QVariant lastLimit = db.scalar(QStringLiteral("SELECT DateLimit FROM CostRun"));
    if (lastLimit.isNull())
        update = CostUpdate::All;
    if (update == CostUpdate::Changed && lastLimit.toString() != limit) {
        // The lines between the two limits have come within the date limit, or left it when
        // the clock went back.
        const auto [low, high] = std::minmax(lastLimit.toString(), limit);
        db.execute(QStringLiteral("INSERT OR IGNORE INTO CostChanges (ItemCode) "
                                  "SELECT f.ItemCode FROM Transactions t "
                                  "JOIN StockFlow f ON f.TranNo = t.TranNo "
                                  "WHERE t.TranType IN (%1) AND t.TranDate >= ? AND t.TranDate < ? "
                                  "AND f.LineCosts = 1 AND f.StockIn IS NOT NULL")
                       .arg(weightedCostTypes()),
                   {low, high});
    }
    int written = 0;
    if (update == CostUpdate::All ||
        db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM CostChanges)")).toBool()) {
        const SqlFragment statement = weightedCostUpdate(today, update);
        written = db.execute(statement.sql, statement.params);
        // Also forgets the items this update has just written.
        db.execute(QStringLiteral("DELETE FROM CostChanges"));
    }
    if (lastLimit.toString() != limit) {
        db.execute(QStringLiteral("DELETE FROM CostRun"));
        db.execute(QStringLiteral("INSERT INTO CostRun (DateLimit) VALUES (?)"), {limit});
    }
    transaction.commit();
    return written;
}
