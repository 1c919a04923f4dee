/*
 * Builds the SQL for stock quantities and weighted costs as SqlFragment values, each holding SQL
 * text and its placeholder values in the order the text uses them. Callers must join fragments in
 * that same order. Balances come two ways: as sums over StockFlow lines filtered by
 * countedLinesCondition, or as running sums read from StockToDate through toDateRead, which
 * itemBalanceQuery combines with placesInUse for per-location lists. Both ways leave out the
 * "Service" category through stockItemCondition. UpdateWeightedCosts keeps its last date limit in
 * CostRun and a queue of items in CostChanges, and rewrites costs inside one transaction with the
 * statement from weightedCostUpdate.
 */
#include "data/stock_rules.h"

#include "data/database.h"
#include "data/text.h"

#include <algorithm>

namespace {

// Both limits compare with "less than" so that a date stored with a time of day still falls
// on its own day.
QString limitDate(const StockScope& scope)
{
    // Before binds the date itself, while UpTo binds the next day. So "up to day D" becomes
    // "LineDate < D+1", and a line stored as D with a time of day still counts.
    return dbDate(scope.limit == DateLimit::UpTo ? scope.date.addDays(1) : scope.date);
}

} // namespace

SqlFragment countedLinesCondition(const StockScope& scope, const QString& alias)
{
    // Placeholders are appended in text order: the location first, then the date limit. Location 0
    // and DateLimit::None add no condition.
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
    // TOTAL gives 0.0 rather than null when every quantity of the group is null, so the difference
    // is always a number.
    return QStringLiteral("round2(TOTAL(%1.StockIn) - TOTAL(%1.StockOut))").arg(alias);
}

SqlFragment balanceSubquery(const StockScope& scope, PerLocation perLocation)
{
    const bool perLoc = perLocation == PerLocation::Yes;
    const SqlFragment where = countedLinesCondition(scope);
    // With PerLocation::Yes the location is both selected and grouped, giving one row per item and
    // location. The only parameters are those of the condition.
    return {QStringLiteral("SELECT f.ItemCode AS ItemCode, %1%2 AS Balance FROM StockFlow f "
                           "WHERE %3 GROUP BY f.ItemCode%4")
                .arg(perLoc ? QStringLiteral("f.LocationID AS LocationID, ") : QString(),
                     balanceExpression(), where.sql,
                     perLoc ? QStringLiteral(", f.LocationID") : QString()),
            where.params};
}

ToDateRead toDateRead(const QString& as, const QDate& limit, Place place, int location)
{
    ToDateRead read;
    const QString sums = as + QLatin1Char('s');
    const QString month = as + QLatin1Char('m');
    // Chooses the StockToDate cell. It is the combined row (AllLocations 1, null location), one
    // bound location, or the outer row's location compared with IS so that a null location finds
    // the row of null-location lines.
    const QString cell =
        place == Place::Every ? QStringLiteral("AllLocations = 1 AND LocationID IS NULL")
        : place == Place::One ? QStringLiteral("AllLocations = 0 AND LocationID = ?")
                              : QStringLiteral("AllLocations = 0 AND LocationID IS l.LocationID");
    // This location value must come before the month values added below, because the cell
    // condition comes first in the join text.
    if (place == Place::One)
        read.params << location;
    read.joins = QStringLiteral("LEFT JOIN StockToDate %1 ON %1.rowid = (SELECT rowid FROM "
                                "StockToDate WHERE %2 AND ItemCode = i.ItemCode")
                     .arg(sums, cell);
    if (!limit.isValid()) {
        // Undated lines stand in the last row ('~'): with no limit the last row holds all.
        read.joins += QStringLiteral(" ORDER BY Month DESC LIMIT 1)");
        read.lines = QStringLiteral("COALESCE(%1.Lines, 0)").arg(sums);
        read.in = QStringLiteral("COALESCE(%1.QtyIn, 0)").arg(sums);
        read.out = QStringLiteral("COALESCE(%1.QtyOut, 0)").arg(sums);
        return read;
    }
    const QString date = dbDate(limit);
    const QString limitMonth = date.left(7);
    // The running totals come from the latest StockToDate row of a month before the limit's month.
    read.joins += QStringLiteral(" AND Month < ? ORDER BY Month DESC LIMIT 1)");
    read.params << limitMonth;

    // The limit's month: its lines dated before the limit, per item (and location). A line of
    // that month is dated from the month's seven characters on.
    const bool each = place == Place::Each;
    // The limit month's own lines are summed straight from StockFlow. They run from the
    // 7-character month prefix, which sorts before every date of that month, up to but excluding
    // the limit date. With Place::Each these sums are also grouped and joined per location.
    read.joins +=
        QStringLiteral(
            " LEFT JOIN (SELECT f.ItemCode AS ItemCode%2, count(*) AS Lines, TOTAL(f.StockIn) "
            "AS QtyIn, TOTAL(f.StockOut) AS QtyOut FROM StockFlow f INDEXED BY StockFlow_Dated "
            "WHERE f.LineCounts > 0 AND f.LineDate >= ? AND f.LineDate < ?%3 "
            "GROUP BY f.ItemCode%4) %1 "
            "ON %1.ItemCode = i.ItemCode%5")
            .arg(month, each ? QStringLiteral(", f.LocationID AS LocationID") : QString(),
                 place == Place::One ? QStringLiteral(" AND f.LocationID = ?") : QString(),
                 each ? QStringLiteral(", f.LocationID") : QString(),
                 each ? QStringLiteral(" AND %1.LocationID IS l.LocationID").arg(month)
                      : QString());
    // The parameters follow the text. The "Month < ?" value was added above, then come the month's
    // two bounds, then the location for Place::One. For Place::One the full order is: location,
    // month, month, date, location.
    read.params << limitMonth << date;
    if (place == Place::One)
        read.params << location;
    // Each total is the running-sum row plus the limit month's lines. Either side counts as 0 when
    // its LEFT JOIN finds no row.
    const auto both = [&](const char* column) {
        return QStringLiteral("(COALESCE(%1.%3, 0) + COALESCE(%2.%3, 0))")
            .arg(sums, month, QString::fromLatin1(column));
    };
    read.lines = both("Lines");
    read.in = both("QtyIn");
    read.out = both("QtyOut");
    return read;
}

SqlFragment placesInUse(int location)
{
    // A single location needs no scan: Places is that one value, bound as the only parameter.
    if (location != 0)
        return {QStringLiteral("Places(LocationID) AS (SELECT ?)"), {location}};
    // One index step per location instead of a read of every row. MIN leaves the empty
    // location out; it is added when it is in use.
    return {QStringLiteral(
                "Used(LocationID) AS (SELECT (SELECT MIN(LocationID) FROM StockToDate WHERE "
                "AllLocations = 0) UNION ALL SELECT (SELECT MIN(t.LocationID) FROM StockToDate t "
                "WHERE t.AllLocations = 0 AND t.LocationID > u.LocationID) FROM Used u WHERE "
                "u.LocationID IS NOT NULL), "
                "Places(LocationID) AS (SELECT LocationID FROM Used WHERE LocationID IS NOT NULL "
                "UNION ALL SELECT NULL WHERE EXISTS (SELECT 1 FROM StockToDate WHERE "
                "AllLocations = 0 AND LocationID IS NULL))"),
            {}};
}

QString stockItemCondition(const QString& alias)
{
    // A null CatID makes "<>" null, so such items drop out, just as isStockItemCategory rejects
    // them.
    return QStringLiteral("%1.CatID <> 'Service'").arg(alias);
}

bool isStockItemCategory(const QVariant& catId)
{
    // equalNoCase folds only ASCII letters, so "SERVICE" and "service" both mark an item as
    // non-stock.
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
    // The condition's placeholders come first. Then the item code is bound twice: once for
    // StockFlow and once for the Service check.
    return Database::instance().scalar(sql, where.params + QVariantList{itemCode, itemCode});
}

SqlFragment itemBalanceQuery(const StockScope& scope, PerLocation perLocation)
{
    // Holds the same exclusive bound as limitDate, but as a date. It is the next day for UpTo, the
    // date itself for Before, and invalid for None, which reads every line.
    QDate limit;
    if (scope.limit != DateLimit::None)
        limit = scope.limit == DateLimit::UpTo ? scope.date.addDays(1) : scope.date;
    if (perLocation == PerLocation::No) {
        const ToDateRead read =
            toDateRead(QStringLiteral("b"), limit, scope.location != 0 ? Place::One : Place::Every,
                       scope.location);
        // Every StockLevel3 stock item gets a row. The CASE leaves Balance null, not 0, when the
        // item has no counted line in the scope.
        return {QStringLiteral("SELECT i.ItemCode AS ItemCode, CASE WHEN %1 > 0 THEN "
                               "round2(%2 - %3) END AS Balance FROM StockLevel3 i %4 WHERE %5 "
                               "ORDER BY i.ItemCode")
                    .arg(read.lines, read.in, read.out, read.joins, stockItemCondition()),
                read.params};
    }
    const SqlFragment places = placesInUse(scope.location);
    const ToDateRead read = toDateRead(QStringLiteral("b"), limit, Place::Each);
    // Each item is paired with every place in use and kept only where it has counted lines there.
    // The WITH clause's parameters precede those of the joins.
    return {QStringLiteral("WITH RECURSIVE %1 SELECT i.ItemCode AS ItemCode, l.LocationID AS "
                           "LocationID, round2(%2 - %3) AS Balance FROM StockLevel3 i "
                           "JOIN Places l %4 WHERE %5 AND %6 > 0 ORDER BY i.ItemCode, l.LocationID")
                .arg(places.sql, read.in, read.out, read.joins, stockItemCondition(), read.lines),
            places.params + read.params};
}

Recordset ItemBalance(const StockScope& scope, PerLocation perLocation)
{
    const SqlFragment query = itemBalanceQuery(scope, perLocation);
    return Database::instance().query(query.sql, query.params);
}

bool StockMovementFlags(int code, StockFlags& flags)
{
    // The tens digit picks the inward document and the units digit the outward one. For example,
    // 12 gives InvIGP 0, InvPB 1, InvOGP 1, InvDC 0 and InvSI 1. Codes such as 14 or 20 fail the
    // digit checks and leave the flags untouched.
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
    // This text is placed inside SQL IN lists, so it must stay a comma-separated list of numbers.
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
    // The single placeholder is the day after today, so lines dated today are included. Worked
    // example: stock-in lines of 10 units worth 50 and 30 units worth 150 give a cost of 200 / 40
    // = 5.
    return {sql, {dbDate(today.addDays(1))}};
}

int UpdateWeightedCosts(const QDate& today, CostUpdate update)
{
    Database& db = Database::instance();
    const QString limit = dbDate(today.addDays(1));
    Transaction transaction(db);
    // CostRun holds the exclusive limit of the previous run. With no row there is no earlier limit
    // to compare against, so every item is recomputed.
    const QVariant lastLimit = db.scalar(QStringLiteral("SELECT DateLimit FROM CostRun"));
    if (lastLimit.isNull())
        update = CostUpdate::All;
    if (update == CostUpdate::Changed && lastLimit.toString() != limit) {
        // The lines between the two limits have come within the date limit, or left it when
        // the clock went back.
        const QString last = lastLimit.toString();
        // The limits are compared as date strings, and the range runs from the earlier to the
        // later. Example: a run on day D stored D+1; a run on D+2 binds D+3 and queues items with
        // stock-in lines whose document is dated D+1 or D+2.
        const QString low = std::min(last, limit);
        const QString high = std::max(last, limit);
        db.execute(QStringLiteral("INSERT OR IGNORE INTO CostChanges (ItemCode) "
                                  "SELECT f.ItemCode FROM Transactions t "
                                  "JOIN StockFlow f ON f.TranNo = t.TranNo "
                                  "WHERE t.TranType IN (%1) AND t.TranDate >= ? AND t.TranDate < ? "
                                  "AND f.LineCosts = 1 AND f.StockIn IS NOT NULL")
                       .arg(weightedCostTypes()),
                   {low, high});
    }
    int written = 0;
    // The queue must be filled before this check. With Changed and an empty queue the update is
    // skipped and 0 is returned.
    if (update == CostUpdate::All ||
        db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM CostChanges)")).toBool()) {
        const SqlFragment statement = weightedCostUpdate(today, update);
        written = db.execute(statement.sql, statement.params);
        // Also forgets the items this update has just written.
        db.execute(QStringLiteral("DELETE FROM CostChanges"));
    }
    // The limit row is replaced only when it moved. A null previous limit reads as an empty
    // string, so it is always written.
    if (lastLimit.toString() != limit) {
        db.execute(QStringLiteral("DELETE FROM CostRun"));
        db.execute(QStringLiteral("INSERT INTO CostRun (DateLimit) VALUES (?)"), {limit});
    }
    // The queue, the costs and the limit all become visible together at this commit.
    transaction.commit();
    return written;
}
