/*
 * Reads one scalar from type 93 rows with a bound LIKE pattern. There is LIMIT 1 but no ORDER BY,
 * so when several orders match, the database decides which one gives the date.
 */
#include "sales/sale_order_date.h"

#include "data/database.h"

std::optional<QDate> saleOrderDate(const QString& reference)
{
    if (reference.isEmpty())
        return std::nullopt;
    QVariant date;
    try {
        date = Database::instance().scalar(
            QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = 93 AND Cancel = 0 "
                           "AND D1 LIKE ? LIMIT 1"),
            {reference});
    } catch (const DbError&) {
        return std::nullopt;
    }
    if (date.isNull())
        return std::nullopt;
    return fromDbDate(date);
}
