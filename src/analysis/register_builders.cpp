#include "analysis/register_builders.h"

#include "analysis/report_query.h"
#include "data/database.h"
#include "data/hierarchical.h"

namespace {

const QString Details = QStringLiteral("Details");

// The parent rows of the three shapes grouped by kind.
HierarchicalQuery typesQuery(const TradeSide& side)
{
    const QString names = side.purchase() ? QStringLiteral("'PURCHASE RETURNS' ELSE 'PURCHASES'")
                                          : QStringLiteral("'SALE RETURNS' ELSE 'SALES INVOICES'");
    return HierarchicalQuery(
        QStringLiteral("SELECT TranType, CASE WHEN TranType = ? THEN %1 END AS TypeName "
                       "FROM TranType WHERE TranType IN (?, ?) ORDER BY TranType")
            .arg(names),
        {side.returnType, side.invoiceType, side.returnType});
}

// The documents' condition; the three shapes by kind only relate the side's two kinds, so
// their children are limited to those as well. A print covers most documents of its kinds:
// reading the tables in their stored order is several times faster than following the
// kind-and-date index into them row by row, so that index is kept out (the unary +).
QString documents(const TradeSide& side, const DocumentFilter& filter, QVariantList& params)
{
    params << side.invoiceType << side.returnType;
    return QStringLiteral("+t.TranType IN (?, ?) AND t.Cancel = 0") +
           filter.sql(QStringLiteral("t"), params);
}

Recordset openByType(const TradeSide& side, const QString& childSql, const QVariantList& params)
{
    HierarchicalQuery query = typesQuery(side);
    query.append(Details, childSql, params, QStringLiteral("TranType"), QStringLiteral("TranType"));
    return query.open(Database::instance());
}

} // namespace

Recordset buildInvoicesSummary(const TradeSide& side, const DocumentFilter& filter)
{
    QVariantList params;
    const QString where = documents(side, filter, params);
    const QString excl = QStringLiteral("round2(t.tramount - t.carriage)");
    const QString sql =
        QStringLiteral("SELECT t.TranType AS TranType, t.TranDate AS TranDate, "
                       "tt.short || ' ' || t.DocNo AS TranRefShort, t.D1 AS D1, t.text1 AS Text1, "
                       "t.tramount AS TrAmount, t.carriage AS Carriage, %1 AS TrExclAmount, "
                       "%2 AS TotAmount, %3 AS TotCarriage, %4 AS TotExTax "
                       "FROM Transactions t JOIN TranType tt ON tt.TranType = t.TranType WHERE %5 "
                       "ORDER BY %6")
            .arg(excl, signedByType(side, QStringLiteral("t.tramount")),
                 signedByType(side, QStringLiteral("t.carriage")), signedByType(side, excl), where,
                 documentOrder(side));
    return openByType(side, sql, params);
}

Recordset buildPartySummary(const TradeSide& side, const DocumentFilter& filter)
{
    QVariantList params;
    const QString where = documents(side, filter, params);
    const QString amount = QStringLiteral("round2(SUM(t.tramount))");
    const QString carriage = QStringLiteral("round2(SUM(t.carriage))");
    const QString excl = QStringLiteral("round2(SUM(t.tramount - t.carriage))");
    const QString sql =
        QStringLiteral("SELECT t.text1 AS Text1, t.text2 AS Text2, t.text4 AS Text4, "
                       "t.TranType AS TranType, COUNT(t.DocNo) AS TotInvoices, "
                       "%1 AS TotIncAmount, %2 AS TtlCarriage, %3 AS TotExcAmount, "
                       "%4 AS TotTrAmount, %5 AS TotCarriage, %6 AS TotExTax "
                       "FROM Transactions t WHERE %7 "
                       "GROUP BY t.text1, t.text2, t.text4, t.TranType ORDER BY t.text1")
            .arg(amount, carriage, excl, signedByType(side, amount), signedByType(side, carriage),
                 signedByType(side, excl), where);
    return openByType(side, sql, params);
}

Recordset buildRegister(const TradeSide& side, const DocumentFilter& filter)
{
    QVariantList params;
    const QString where = documents(side, filter, params);
    const QString sql =
        QStringLiteral(
            "SELECT t.DocNo AS DocNo, t.D1 AS D1, t.TranDate AS TranDate, t.TranType AS TranType, "
            "t.text1 AS Text1, t.text4 AS Text4, f.ItemName AS ItemName, f.Unit AS Unit, "
            "f.Rate AS Rate, f.ItemValue AS ItemValue, "
            "CASE WHEN t.TranType = %1 THEN f.%2 ELSE f.%3 END AS TotQty, %4 AS TotExAmt "
            "FROM Transactions t JOIN StockFlow f ON f.TranNo = t.TranNo WHERE %5 "
            "ORDER BY %6, f.Serial")
            .arg(QString::number(side.returnType), QLatin1String(side.outColumn),
                 QLatin1String(side.inColumn), signedByType(side, QStringLiteral("f.ItemValue")),
                 where, documentOrder(side));
    return openByType(side, sql, params);
}

Recordset buildItemsSummary(const TradeSide& side, const DocumentFilter& filter)
{
    QVariantList params;
    const QString where = documents(side, filter, params);
    const QString quantity = QStringLiteral("CASE WHEN t.TranType = %1 THEN -f.%2 ELSE f.%3 END")
                                 .arg(QString::number(side.returnType),
                                      QLatin1String(side.outColumn), QLatin1String(side.inColumn));
    // Item by item in code order, each item's lines by the item index: the sums need no
    // sort of every line of the period, which costs more than the lines themselves.
    const QString sql =
        QStringLiteral(
            "SELECT i.ItemCode AS ItemCode, i.ItemName AS ItemName, i.CatID AS Catid, "
            "i.Unit AS Unit, round2(SUM(%1)) AS Quantity, MIN(f.Rate) AS MinRate, "
            "MAX(f.Rate) AS MaxRate, round2(AVG(f.Rate)) AS AvgRate, round2(SUM(%2)) AS ItemValues "
            "FROM StockLevel3 i CROSS JOIN StockFlow f ON f.ItemCode = i.ItemCode "
            "CROSS JOIN Transactions t ON t.TranNo = f.TranNo "
            "WHERE %3 AND i.CatID NOT LIKE 'Service' GROUP BY i.ItemCode ORDER BY i.ItemCode")
            .arg(quantity, signedByType(side, QStringLiteral("f.ItemValue")), where);
    HierarchicalQuery query(QStringLiteral("SELECT * FROM StockLevel1 WHERE CatID NOT LIKE "
                                           "'Service' ORDER BY CatID"));
    query.append(QStringLiteral("level3"), sql, params, QStringLiteral("CatID"),
                 QStringLiteral("Catid"));
    return query.open(Database::instance());
}

RegisterBuilder registerBuilder(int index)
{
    static const RegisterBuilder builders[] = {buildInvoicesSummary, buildPartySummary,
                                               buildRegister, buildItemsSummary};
    return index >= 0 && index < 4 ? builders[index] : nullptr;
}
