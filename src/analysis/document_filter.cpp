/*
 * Turns the filter's choices into SQL conditions with bound values, and keeps the two fixed side
 * descriptions that the analyses and reports share.
 */
#include "analysis/document_filter.h"

#include "data/database.h"

QString DocumentFilter::sql(const QString& alias, QVariantList& params) const
{
    QString conditions;
    if (party) {
        // Each condition's values are appended right after its text, so the ? marks and params
        // stay in the same order; %1 takes the alias in every place it appears.
        conditions += (partyWildcards ? QStringLiteral(" AND matchesPattern(%1.text1, ?)")
                                      : QStringLiteral(" AND %1.text1 LIKE ?"))
                          .arg(alias);
        params << partyText;
    }
    if (employee) {
        conditions += QStringLiteral(" AND %1.EmpID = ?").arg(alias);
        params << empId;
    }
    if (period) {
        conditions += QStringLiteral(" AND %1.TranDate >= ? AND %1.TranDate <= ?").arg(alias);
        params << dbDate(from) << dbDate(to);
    }
    return conditions;
}

const TradeSide& purchaseSide()
{
    static const TradeSide side{1, 22, 25, 21, "StockIn", "StockOut"};
    return side;
}

const TradeSide& saleSide()
{
    static const TradeSide side{3, 32, 35, 31, "StockOut", "StockIn"};
    return side;
}
