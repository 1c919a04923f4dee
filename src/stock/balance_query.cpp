#include "stock/balance_query.h"

#include "data/database.h"
#include "data/hierarchical.h"
#include "data/number.h"
#include "data/stock_rules.h"

namespace {

enum class BrandRule { Grid, Print };

void addBrand(SqlFragment& items, const BalanceChoice& choice, BrandRule brandRule)
{
    if (choice.brand) {
        items.sql += QStringLiteral(" AND i.BrandID = ?");
        items.params << choice.brandId;
    } else if (brandRule == BrandRule::Print) {
        items.sql += QStringLiteral(" AND i.BrandID > 0");
    }
}

// The items the grid lists.
SqlFragment itemCondition(const BalanceChoice& choice)
{
    SqlFragment items;
    switch (choice.items) {
    case BalanceChoice::All:
        items.sql = stockItemCondition(QStringLiteral("i"));
        break;
    case BalanceChoice::Category:
        items = {QStringLiteral("i.CatID = ?"), {choice.catId}};
        break;
    case BalanceChoice::SubCategory:
        items = {QStringLiteral("i.SubCatID = ?"), {choice.subCatId}};
        break;
    case BalanceChoice::Range:
        // Codes are NOCASE: the range runs in the database's text order, case aside.
        items = {QStringLiteral("i.ItemCode >= ? AND i.ItemCode <= ?"),
                 {choice.codeFrom, choice.codeTo}};
        break;
    }
    addBrand(items, choice, BrandRule::Grid);
    return items;
}

// The items a grouped print places under the chosen categories: by the sub-category each
// bears, whatever its own category.
SqlFragment placedItems(const BalanceChoice& choice)
{
    SqlFragment items;
    switch (choice.items) {
    case BalanceChoice::Category:
        items = {QStringLiteral(
                     "i.SubCatID IN (SELECT s.SubCatID FROM StockLevel2 s WHERE s.CatID = ?)"),
                 {choice.catId}};
        break;
    case BalanceChoice::SubCategory:
        items = {QStringLiteral("i.SubCatID = ?"), {choice.subCatId}};
        break;
    default:
        items.sql = QStringLiteral(
            "i.SubCatID IN (SELECT s.SubCatID FROM StockLevel2 s WHERE s.CatID <> 'Service')");
        break;
    }
    addBrand(items, choice, BrandRule::Print);
    return items;
}

// The item rows of a choice. One pass over the counted lines up to the closing date gives both
// the opening and the closing sums: the date limit of the closing balance stands in the
// WHERE clause, so that only the opening sums test each line again (and the closing sums too
// when the period ends before it starts).
SqlFragment itemRowsQuery(const BalanceChoice& choice, const SqlFragment& items, bool groupColumns)
{
    const bool endsBeforeStart = choice.to < choice.from.addDays(-1);
    const SqlFragment lines = countedLinesCondition(
        StockScope::upTo(endsBeforeStart ? choice.from.addDays(-1) : choice.to, choice.location));
    const QVariant openingDate = dbDate(choice.from);
    const QVariant closingDate = dbDate(choice.to.addDays(1));
    const QString closingSum = endsBeforeStart
                                   ? QStringLiteral("TOTAL(CASE WHEN f.LineDate < ? THEN f.%1 END)")
                                   : QStringLiteral("TOTAL(f.%1)");
    QVariantList params{openingDate, openingDate};
    if (endsBeforeStart)
        params << closingDate << closingDate;

    const QString sql =
        QStringLiteral(
            "SELECT i.ItemCode AS ItemCode, i.ItemName AS ItemName, %1"
            "round2(s.OpIn - s.OpOut) AS OpBal, round2(s.ClIn - s.OpIn) AS QtyIn, "
            "round2(s.ClOut - s.OpOut) AS QtyOut, round2(s.ClIn - s.ClOut) AS ClBal, i.Unit AS "
            "Unit, "
            "i.ValuationCost2 AS ValuationCost2, "
            "round2(round2(s.ClIn - s.ClOut) * COALESCE(i.ValuationCost2, 0)) AS ItemValues "
            "FROM (SELECT f.ItemCode AS ItemCode, "
            "TOTAL(CASE WHEN f.LineDate < ? THEN f.StockIn END) AS OpIn, "
            "TOTAL(CASE WHEN f.LineDate < ? THEN f.StockOut END) AS OpOut, "
            "%2 AS ClIn, %3 AS ClOut "
            "FROM StockFlow f WHERE %4 AND f.ItemCode IN (SELECT i.ItemCode FROM StockLevel3 i "
            "WHERE %5) "
            "GROUP BY f.ItemCode) s JOIN StockLevel3 i ON i.ItemCode = s.ItemCode "
            "WHERE round2(s.ClIn - s.ClOut) <> 0 ORDER BY i.ItemCode")
            .arg(groupColumns ? QStringLiteral("i.CatID AS CatID, i.SubCatID AS SubCatID, ")
                              : QString(),
                 closingSum.arg(QStringLiteral("StockIn")),
                 closingSum.arg(QStringLiteral("StockOut")), lines.sql, items.sql);
    return {sql, params + lines.params + items.params};
}

} // namespace

SqlFragment balanceRowsQuery(const BalanceChoice& choice)
{
    return itemRowsQuery(choice, itemCondition(choice), false);
}

Recordset loadBalanceRows(const BalanceChoice& choice)
{
    const SqlFragment query = balanceRowsQuery(choice);
    return Database::instance().query(query.sql, query.params);
}

Recordset loadGroupedBalances(const BalanceChoice& choice)
{
    SqlFragment categories{
        QStringLiteral("SELECT * FROM StockLevel1 WHERE CatID <> 'Service' ORDER BY CatID"), {}};
    SqlFragment subCategories{QStringLiteral("SELECT * FROM StockLevel2 ORDER BY SubCatID"), {}};
    if (choice.items == BalanceChoice::Category || choice.items == BalanceChoice::SubCategory) {
        categories = {QStringLiteral("SELECT * FROM StockLevel1 WHERE CatID = ? ORDER BY CatID"),
                      {choice.catId}};
        if (choice.items == BalanceChoice::SubCategory)
            subCategories = {
                QStringLiteral("SELECT * FROM StockLevel2 WHERE SubCatID = ? ORDER BY SubCatID"),
                {choice.subCatId}};
    }
    const SqlFragment items = itemRowsQuery(choice, placedItems(choice), true);

    HierarchicalQuery query(categories.sql, categories.params);
    HierarchicalQuery& level2 =
        query.append(QStringLiteral("level2"), subCategories.sql, subCategories.params,
                     QStringLiteral("CatID"), QStringLiteral("CatID"));
    level2.append(QStringLiteral("level3"), items.sql, items.params, QStringLiteral("SubCatID"),
                  QStringLiteral("SubCatID"));
    Recordset result = query.open(Database::instance());
    result.moveFirst();
    return result;
}

double inventoryValue(const Recordset& balances)
{
    if (!balances.isOpen())
        return 0;
    const int field = balances.fieldIndex(QStringLiteral("ItemValues"));
    double total = 0;
    for (int row = 0; row < balances.recordCount(); ++row)
        total += balances.valueAt(row, field).toDouble();
    return round2(total);
}
