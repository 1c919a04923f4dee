#include "documents/order_tracking_query.h"

#include "data/database.h"

#include <QStringList>

namespace {

QString typeList(const QList<int>& types)
{
    QStringList codes;
    for (int type : types)
        codes << QString::number(type);
    return codes.join(QLatin1Char(','));
}

} // namespace

SqlFragment orderTrackingQuery(const OrderTrackingKind& kind, const OrderTrackingFilter& filter)
{
    const QString& ref = kind.orderRefField;
    const QString& qty = kind.quantityColumn;
    QString ordered = QStringLiteral("t.Cancel = 0 AND t.TranType = %1").arg(kind.orderType);
    QString supplied = QStringLiteral("t.Cancel = 0 AND t.invledger = 0 AND t.TranType IN (%1)")
                           .arg(typeList(kind.deliveryTypes));
    // Only deliveries that name an order are grouped: most of a firm's documents name none.
    supplied += QStringLiteral(" AND t.%1 IN (SELECT %2 FROM Transactions t WHERE t.Cancel = 0 "
                               "AND t.TranType = %3)")
                    .arg(kind.deliveryRefColumn, kind.orderRefExpr)
                    .arg(kind.orderType);
    QVariantList orderedParams;
    QVariantList suppliedParams;
    if (!kind.linesWithoutItem) {
        ordered += QStringLiteral(" AND f.ItemCode <> ''");
        supplied += QStringLiteral(" AND f.ItemCode <> ''");
    }
    // The item code is matched as a value (the column folds case), never as a pattern.
    if (filter.byItem) {
        ordered += QStringLiteral(" AND f.ItemCode = ?");
        supplied += QStringLiteral(" AND f.ItemCode = ?");
        orderedParams << filter.itemCode;
        suppliedParams << filter.itemCode;
    }
    if (filter.byOrder) {
        ordered += QStringLiteral(" AND %1 = ?").arg(kind.orderRefExpr);
        supplied += QStringLiteral(" AND t.%1 = ?").arg(kind.deliveryRefColumn);
        orderedParams << filter.orderRef;
        suppliedParams << filter.orderRef;
    }
    const QString sql =
        QStringLiteral(
            "SELECT o.Ref AS %1, o.TranDate AS TranDate, o.Serial AS Serial, "
            "o.ItemCode AS ItemCode, o.ItemName AS ItemName, o.Text1 AS Text1, "
            "round2(COALESCE(o.Qty, 0)) AS QtyOrder, round2(COALESCE(s.Qty, 0)) AS QtyOut, "
            "round2(COALESCE(o.Qty, 0) - COALESCE(s.Qty, 0)) AS Bal "
            "FROM (SELECT %2 AS Ref, f.Serial AS Serial, f.ItemCode AS ItemCode, "
            "f.ItemName AS ItemName, t.TranDate AS TranDate, t.text1 AS Text1, SUM(f.%3) AS Qty "
            "FROM Transactions t JOIN StockFlow f ON f.TranNo = t.TranNo WHERE %4 "
            "GROUP BY 1, 2, 3, 4, 5, 6) o "
            "LEFT JOIN (SELECT t.%5 AS Ref, t.text1 AS Text1, f.ItemCode AS ItemCode, "
            "SUM(f.%3) AS Qty "
            "FROM Transactions t JOIN StockFlow f ON f.TranNo = t.TranNo WHERE %6 "
            "GROUP BY 1, 2, 3) s "
            "ON s.ItemCode = o.ItemCode AND s.Ref = o.Ref AND s.Text1 = o.Text1 "
            "ORDER BY o.Text1, o.Ref, o.Serial")
            .arg(ref, kind.orderRefExpr, qty, ordered, kind.deliveryRefColumn, supplied);
    return {sql, orderedParams + suppliedParams};
}

Recordset loadOrderTracking(const OrderTrackingKind& kind, const OrderTrackingFilter& filter)
{
    const SqlFragment query = orderTrackingQuery(kind, filter);
    return Database::instance().query(query.sql, query.params);
}

Recordset loadTrackingDetail(const OrderTrackingKind& kind, const QString& orderRef,
                             const QString& itemCode)
{
    const QString sql =
        QStringLiteral(
            "SELECT t.TranNo AS TranNo, t.DocNo AS DocNo, t.TranDate AS TranDate, "
            "tt.short || ' ' || t.DocNo AS TranRefShort, t.TranType AS TranType, "
            "t.%1 AS %1, t.text1 AS Text1, t.Cancel AS Cancel, t.invledger AS invledger, "
            "f.ItemCode AS ItemCode, f.StockIn AS StockIn, f.StockOut AS StockOut, "
            "f.Unit AS Unit, f.Rate AS Rate, f.GrossAmt AS GrossAmt, f.DiscRate AS DiscRate, "
            "f.DiscAmt AS DiscAmt, f.ItemValue AS ItemValue "
            "FROM TranType tt JOIN Transactions t ON t.TranType = tt.TranType "
            "JOIN StockFlow f ON f.TranNo = t.TranNo "
            "WHERE t.%1 = ? AND t.Cancel = 0 AND t.invledger = 0 AND t.TranType IN (%2) "
            "AND f.ItemCode = ? ORDER BY t.TranDate, t.TranNo, f.Serial")
            .arg(kind.deliveryRefColumn, typeList(kind.deliveryTypes));
    return Database::instance().query(sql, {orderRef, itemCode});
}

Recordset loadOrderList(const OrderTrackingKind& kind)
{
    const QString sql = QStringLiteral("SELECT t.TranNo AS tranno, %1 AS %2, "
                                       "COALESCE(%1, '') || '  (Dated ' || "
                                       "COALESCE(strftime('%d/%m/%Y', t.TranDate), '') || ') ' || "
                                       "COALESCE(t.text1, '') AS PODesc, t.text1 AS text1 "
                                       "FROM Transactions t WHERE t.TranType = ? ORDER BY t.TranNo")
                            .arg(kind.orderRefExpr, kind.orderListBound);
    return Database::instance().query(sql, {kind.orderType});
}
