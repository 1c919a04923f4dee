#include "stock/ledger_query.h"

#include "data/database.h"
#include "data/hierarchical.h"
#include "data/number.h"
#include "data/stock_rules.h"

namespace {

// The counted lines of a location (0: all) in a period (from and to inclusive) or of every date.
SqlFragment periodLines(const QString& alias, bool period, const QDate& from, const QDate& to,
                        int location = 0)
{
    if (!period)
        return countedLinesCondition(StockScope::at(location), alias);
    SqlFragment lines = countedLinesCondition(StockScope::upTo(to, location), alias);
    lines.sql += QStringLiteral(" AND %1.LineDate >= ?").arg(alias);
    lines.params << dbDate(from);
    return lines;
}

// The ledger leaves out lines without a proper location unless one location is chosen. The
// unary + keeps the test off the indexes, so that the lines are read in ledger order from the
// ledger's own index rather than by location and sorted again.
SqlFragment ledgerLocation(const LedgerChoice& choice, const QString& alias)
{
    if (choice.location == 0)
        return {QStringLiteral(" AND +%1.LocationID > 0").arg(alias), {}};
    return {QStringLiteral(" AND +%1.LocationID = ?").arg(alias), {choice.location}};
}

// The running quantity of a line: every line before it in ledger order, and itself.
QString runningBalance(const QString& alias, const QString& partition = {})
{
    return QStringLiteral("round2(SUM(COALESCE(%1.StockIn, 0) - COALESCE(%1.StockOut, 0)) OVER ("
                          "%2ORDER BY %1.LineDate, %1.FlowId ROWS UNBOUNDED PRECEDING))")
        .arg(alias,
             partition.isEmpty() ? QString() : QStringLiteral("PARTITION BY %1 ").arg(partition));
}

SqlFragment selectionCondition(const BinSelection& selection, const QString& alias)
{
    switch (selection.kind) {
    case BinSelection::Category:
        return {QStringLiteral(" AND %1.CatID = ?").arg(alias), {selection.value}};
    case BinSelection::SubCategory:
        return {QStringLiteral(" AND %1.SubCatID = ?").arg(alias), {selection.value}};
    case BinSelection::Range:
        return {QStringLiteral(" AND %1.ItemCode >= ? AND %1.ItemCode <= ?").arg(alias),
                {selection.codeFrom, selection.codeTo}};
    case BinSelection::All:
        break;
    }
    return {};
}

} // namespace

SqlFragment broughtForwardQuery(const LedgerChoice& choice)
{
    // Summed from the balances' index: by item, location and date.
    const SqlFragment before =
        countedLinesCondition(StockScope::before(choice.from, choice.location));
    const QString everyLocation =
        choice.location == 0 ? ledgerLocation(choice, QStringLiteral("f")).sql : QString();
    return {QStringLiteral(
                "SELECT %1 FROM StockFlow f WHERE %2%3 AND f.ItemCode = ? GROUP BY f.ItemCode")
                .arg(balanceExpression(), before.sql, everyLocation),
            before.params + QVariantList{choice.itemCode}};
}

SqlFragment ledgerLinesQuery(const LedgerChoice& choice)
{
    const SqlFragment lines = periodLines(QStringLiteral("f"), choice.period, choice.from, choice.to);
    const SqlFragment location = ledgerLocation(choice, QStringLiteral("f"));
    // Lines of a location or type the tables do not name are not listed, so they take no
    // part in the running balance either. The header's fields come from the line's copies of
    // them, so that the ledger's index alone gives every column; the two small tables are
    // looked up per line (CROSS JOIN keeps the lines the outer loop, read in ledger order).
    const QString sql =
        QStringLiteral("SELECT f.TranNo AS TranNo, f.LineTranType AS TranType, f.LineD1 AS D1, "
                       "f.LineDate AS TranDate, tt.Name || ' No. ' || f.LineDocNo AS TranRefLong, "
                       "tt.short || ' ' || f.LineDocNo AS TranRefShort, f.LineText1 AS Text1, "
                       "f.StockIn AS StockIn, f.StockOut AS StockOut, f.Unit AS Unit, "
                       "f.Rate AS Rate, f.GrossAmt AS GrossAmt, f.DiscRate AS DiscRate, "
                       "f.DiscAmt AS DiscAmt, f.ItemValue AS ItemValue, "
                       "sl.LocationName AS LocationName "
                       "FROM StockFlow f CROSS JOIN TranType tt ON tt.TranType = f.LineTranType "
                       "CROSS JOIN StockLocation sl ON sl.LocationID = f.LocationID "
                       "WHERE f.ItemCode = ? AND %1%2 ORDER BY f.LineDate, f.FlowId")
            .arg(lines.sql, location.sql);
    return {sql, QVariantList{choice.itemCode} + lines.params + location.params};
}

namespace {

// Copies the rows of the lines query, with the running balance after each line inserted before
// the last column (LocationName). A text equal to the one above it in its column shares its
// copy: units, locations, dates and parties repeat from line to line.
std::vector<QVector<QVariant>> readLedgerLines(Statement& lines, LedgerResult& result)
{
    const int columns = lines.columnCount();
    const int in = columns - 9;
    const int out = columns - 8;
    std::vector<QVector<QVariant>> rows;
    QVector<QVariant> above(columns);
    double running = 0;
    double totalIn = 0;
    double totalOut = 0;
    while (lines.step()) {
        QVector<QVariant> row;
        row.reserve(columns + 1);
        for (int c = 0; c < columns; ++c) {
            if (c == columns - 1)
                row.append(QVariant()); // the balance, below
            QVariant value = lines.value(c, above[c]);
            row.append(value);
            above[c] = std::move(value);
        }
        const double lineIn = row[in].toDouble();
        const double lineOut = row[out].toDouble();
        // Summed as the database sums a window, line by line: the same figures as a stored
        // running balance.
        running += lineIn - lineOut;
        row[columns - 1] = round2(result.opening + round2(running));
        totalIn += lineIn;
        totalOut += lineOut;
        rows.push_back(std::move(row));
    }
    result.totalIn = round2(totalIn);
    result.totalOut = round2(totalOut);
    result.closing = round2(result.opening + totalIn - totalOut);
    return rows;
}

} // namespace

LedgerResult loadLedgerRows(const LedgerChoice& choice)
{
    Database& db = Database::instance();
    LedgerResult result;
    if (choice.period) {
        const SqlFragment brought = broughtForwardQuery(choice);
        ReusedStatement row(db, brought.sql, brought.params);
        if (row->step()) {
            result.broughtForward = true;
            result.opening = row->value(0).toDouble();
        }
    }
    const SqlFragment query = ledgerLinesQuery(choice);
    ReusedStatement lines(db, query.sql, query.params);
    QStringList fields;
    for (int c = 0; c < lines->columnCount(); ++c)
        fields << lines->columnName(c);
    fields.insert(fields.size() - 1, QStringLiteral("Balance"));
    result.bin = Recordset::fromRows(fields, readLedgerLines(*lines, result));
    return result;
}

SqlFragment runningBalanceUpdate()
{
    const SqlFragment counted = countedLinesCondition(StockScope{}, QStringLiteral("f"));
    // One balance per item over every location; a stored value that is already right is not
    // written again. The ledger's index gives the lines of each item in ledger order with their
    // quantities (the planner would rather sort the balances' index); taken in line order, the
    // rows are written in the table's own order.
    return {
        QStringLiteral(
            "UPDATE StockFlow SET Balance = r.RunningBalance FROM ("
            " SELECT f.FlowId AS FlowId, %1 AS RunningBalance"
            " FROM StockFlow f INDEXED BY StockFlow_LedgerLines WHERE %2"
            " ORDER BY f.FlowId) r "
            "WHERE StockFlow.FlowId = r.FlowId AND StockFlow.Balance IS NOT r.RunningBalance")
            .arg(runningBalance(QStringLiteral("f"), QStringLiteral("f.ItemCode")), counted.sql),
        counted.params};
}

int recomputeRunningBalances()
{
    Database& db = Database::instance();
    const SqlFragment update = runningBalanceUpdate();
    Transaction transaction(db);
    const int written = db.execute(update.sql, update.params);
    transaction.commit();
    return written;
}

Recordset loadBinCards(const BinSelection& selection, bool period, const QDate& from,
                       const QDate& to)
{
    const SqlFragment before = countedLinesCondition(StockScope::before(from), QStringLiteral("b"));
    const SqlFragment last = periodLines(QStringLiteral("l"), period, from, to);
    const SqlFragment chosen = selectionCondition(selection, QStringLiteral("i"));
    const QString items =
        QStringLiteral("%1%2").arg(stockItemCondition(QStringLiteral("i")), chosen.sql);

    // The closing balance is the stored running balance of the item's last line of the period.
    const QString parentSql =
        QStringLiteral(
            "SELECT o.ItemCode AS ItemCode, o.ItemName AS ItemName, o.InvName AS InvName, "
            "o.OpBalance AS OpBalance, "
            "COALESCE((SELECT l.Balance FROM StockFlow l WHERE %3 AND l.ItemCode = o.ItemCode "
            "ORDER BY l.LineDate DESC, l.FlowId DESC LIMIT 1), o.OpBalance) AS ClBalance "
            "FROM (SELECT i.ItemCode AS ItemCode, i.ItemName AS ItemName, "
            "i.ItemCode || '   ' || COALESCE(i.ItemName, '') AS InvName, "
            "(SELECT %1 FROM StockFlow b WHERE %2 AND b.ItemCode = i.ItemCode) AS OpBalance "
            "FROM StockLevel3 i WHERE %4) o ORDER BY o.ItemCode")
            .arg(balanceExpression(QStringLiteral("b")), before.sql, last.sql, items);
    const QVariantList parentParams = last.params + before.params + chosen.params;

    const SqlFragment lines = periodLines(QStringLiteral("f"), period, from, to);
    const QString childSql =
        QStringLiteral(
            "SELECT f.TranNo AS TranNo, f.LineDate AS TranDate, f.LineText1 AS Text1, "
            "tt.short || ' ' || f.LineDocNo AS TranRefShort, f.ItemCode AS ItemCode, f.StockIn AS "
            "StockIn, "
            "f.StockOut AS StockOut, f.Unit AS Unit, f.Rate AS Rate, f.GrossAmt AS GrossAmt, "
            "f.DiscRate AS DiscRate, f.DiscAmt AS DiscAmt, f.ItemValue AS ItemValue, f.Balance AS "
            "Balance, "
            "sl.LocationName AS LocationName "
            "FROM StockFlow f JOIN TranType tt ON tt.TranType = f.LineTranType "
            "JOIN StockLocation sl ON sl.LocationID = f.LocationID "
            "WHERE %1 AND f.ItemCode IN (SELECT i.ItemCode FROM StockLevel3 i WHERE %2) "
            "ORDER BY f.LineDate, f.FlowId")
            .arg(lines.sql, items);

    HierarchicalQuery query(parentSql, parentParams);
    query.append(QStringLiteral("ChildCmd"), childSql, lines.params + chosen.params,
                 QStringLiteral("ItemCode"), QStringLiteral("ItemCode"));
    return query.open(Database::instance());
}
