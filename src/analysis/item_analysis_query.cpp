/*
 * Builds the item analysis's SQL and bound values and runs it on the shared database;
 * itemAnalysisRows is itemAnalysisQuery executed as it stands.
 */
#include "analysis/item_analysis_query.h"

#include "data/database.h"

SqlFragment itemAnalysisQuery(const TradeSide& side, const QString& itemCode,
                              const DocumentFilter& filter)
{
    // QString::arg fills the lowest number first: %1 takes the return kind now, and each later arg
    // fills %2 and %3. For purchases the quantity becomes CASE WHEN t.TranType = 25 THEN
    // -f.StockOut ELSE f.StockIn END.
    const QString signedValue =
        QStringLiteral("CASE WHEN t.TranType = %1 THEN -f.%3 ELSE f.%2 END").arg(side.returnType);
    const QString reference = QStringLiteral("tt.short || ' ' || t.DocNo");
    // Bound in ? order: first the item code, then the tax, invoice and return kinds of the IN
    // list; filter.sql appends its own values after these.
    QVariantList params{itemCode, side.taxType, side.invoiceType, side.returnType};
    QString sql =
        QStringLiteral(
            "SELECT t.TranNo AS TranNo, t.TranType AS TranType, %1 AS TranRefShort, t.D1 AS D1, "
            "t.TranDate AS TranDate, t.text1 AS Text1, e.EmpName AS EmpName, "
            "f.ItemCode AS ItemCode, f.ItemName AS ItemName, %2 AS Quantity, f.Unit AS Unit, "
            "f.Rate AS Rate, %3 AS GrossAmount, %4 AS DiscAmount, %5 AS AmtExclTax "
            "FROM StockFlow f "
            "JOIN Transactions t ON t.TranNo = f.TranNo "
            "JOIN TranType tt ON tt.TranType = t.TranType "
            "LEFT JOIN Employees e ON e.EmpID = t.EmpID "
            "WHERE f.ItemCode = ? AND t.TranType IN (?, ?, ?) AND t.Cancel = 0")
            .arg(reference,
                 signedValue.arg(QLatin1String(side.inColumn), QLatin1String(side.outColumn)),
                 signedValue.arg(QStringLiteral("GrossAmt"), QStringLiteral("GrossAmt")),
                 signedValue.arg(QStringLiteral("DiscAmt"), QStringLiteral("DiscAmt")),
                 signedValue.arg(QStringLiteral("ItemValue"), QStringLiteral("ItemValue")));
    sql += filter.sql(QStringLiteral("t"), params);
    // Both references are compared as text, so that 10 comes before 9.
    sql += side.purchase()
               ? QStringLiteral(" ORDER BY t.TranDate, t.D1 COLLATE NOCASE")
               : QStringLiteral(" ORDER BY t.TranDate, %1 COLLATE NOCASE").arg(reference);
    // When date and reference tie, the lines of one document stay together and in their stored
    // order.
    sql += QStringLiteral(", t.TranNo, f.Serial");
    return {sql, params};
}

Recordset itemAnalysisRows(const TradeSide& side, const QString& itemCode,
                           const DocumentFilter& filter)
{
    const SqlFragment query = itemAnalysisQuery(side, itemCode, filter);
    return Database::instance().query(query.sql, query.params);
}
