/*
 * Builds the one-row-per-document query behind the purchase and sale reports, and sums its
 * figures. reportRows puts the SQL together from signedByType, which negates a figure on the
 * return kind, and documentOrder. It appends the filter's clause and values after the two kind
 * values, then runs the query. reportTotals walks a clone of the rows it is given.
 */
#include "analysis/report_query.h"

#include "data/database.h"

QString documentOrder(const TradeSide& side)
{
    // Purchases sort by the vendor's number D1, compared without case, and sales by DocNo. TranNo
    // breaks ties, so documents of one date and number keep a fixed order.
    return side.purchase() ? QStringLiteral("t.TranDate, t.D1 COLLATE NOCASE, t.TranNo")
                           : QStringLiteral("t.TranDate, t.DocNo, t.TranNo");
}

QString signedByType(const TradeSide& side, const QString& expression)
{
    // With return kind R, "t.carriage" becomes CASE WHEN t.TranType = R THEN -(t.carriage) ELSE
    // t.carriage END. The parentheses negate a compound figure such as round2(...) as a whole.
    return QStringLiteral("CASE WHEN t.TranType = %1 THEN -(%2) ELSE %2 END")
        .arg(side.returnType)
        .arg(expression);
}

Recordset reportRows(const TradeSide& side, const DocumentFilter& filter)
{
    // Tramount 118, carriage 10, Tax1 4 and Tax2 4 give 100 on a purchase. On a sale, 118 and 10
    // give 108.
    const QString exTax = side.purchase()
                              ? QStringLiteral("round2(t.tramount - t.carriage - t.Tax1 - t.Tax2)")
                              : QStringLiteral("round2(t.tramount - t.carriage)");
    // These fill the two placeholders of the WHERE clause, so they must stay first in params.
    QVariantList params{side.invoiceType, side.returnType};
    QString sql =
        QStringLiteral(
            "SELECT t.TranNo AS TranNo, t.TranType AS TranType, t.TranDate AS TranDate, t.D1 AS "
            "D1, "
            "t.text1 AS Text1, tt.short || ' ' || t.DocNo AS TranRefShort, e.EmpName AS EmpName, "
            "%1 AS TotAmount, %2 AS TotCarriage, %3 AS TotDiscount, %4 AS TotExTax, "
            "%5 AS TotGross "
            "FROM Transactions t "
            "JOIN TranType tt ON tt.TranType = t.TranType "
            "LEFT JOIN Employees e ON e.EmpID = t.EmpID "
            "WHERE t.TranType IN (?, ?) AND t.Cancel = 0")
            .arg(signedByType(side, QStringLiteral("t.tramount")),
                 signedByType(side, QStringLiteral("t.carriage")),
                 signedByType(side, QStringLiteral("t.Discount")), signedByType(side, exTax),
                 signedByType(side, QStringLiteral("round2(%1 + t.Discount)").arg(exTax)));
    // filter.sql adds its conditions on alias t and pushes their values after the two kinds, so
    // its order matches the placeholders.
    sql += filter.sql(QStringLiteral("t"), params);
    sql += QStringLiteral(" ORDER BY ") + documentOrder(side);
    return Database::instance().query(sql, params);
}

ReportTotals reportTotals(const Recordset& rows)
{
    ReportTotals totals;
    Recordset copy = rows.clone();
    // A set that is not open gives all zeros.
    if (!copy.isOpen())
        return totals;
    for (copy.moveFirst(); !copy.eof(); copy.moveNext()) {
        totals.gross += copy.number(QStringLiteral("TotGross"));
        totals.discount += copy.number(QStringLiteral("TotDiscount"));
        totals.exTax += copy.number(QStringLiteral("TotExTax"));
        totals.carriage += copy.number(QStringLiteral("TotCarriage"));
        totals.amount += copy.number(QStringLiteral("TotAmount"));
    }
    return totals;
}
