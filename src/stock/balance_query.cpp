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

// The sum of one quantity over the lines of a scope, as an aggregate over the lines of `f`.
QString scopedSum(const QString& column, const SqlFragment& scope)
{
    return QStringLiteral("TOTAL(CASE WHEN %1 THEN f.%2 END)").arg(scope.sql, column);
}

// The item rows of a choice. One pass over the counted lines of the chosen items gives both
// the opening and the closing sums; the two limits are the stock rule's own scopes.
SqlFragment itemRowsQuery(const BalanceChoice& choice, const SqlFragment& items, bool groupColumns)
{
    const SqlFragment counted = countedLinesCondition(StockScope::at(choice.location));
    const SqlFragment opening =
        countedLinesCondition(StockScope::before(choice.from, choice.location));
    const SqlFragment closing = countedLinesCondition(StockScope::upTo(choice.to, choice.location));

    const QString sql =
        QStringLiteral(
            "SELECT i.ItemCode AS ItemCode, i.ItemName AS ItemName, %1"
            "round2(s.OpIn - s.OpOut) AS OpBal, round2(s.ClIn - s.OpIn) AS QtyIn, "
            "round2(s.ClOut - s.OpOut) AS QtyOut, round2(s.ClIn - s.ClOut) AS ClBal, i.Unit AS "
            "Unit, "
            "i.ValuationCost2 AS ValuationCost2, "
            "round2(round2(s.ClIn - s.ClOut) * COALESCE(i.ValuationCost2, 0)) AS ItemValues "
            "FROM (SELECT f.ItemCode AS ItemCode, %2 AS OpIn, %3 AS OpOut, %4 AS ClIn, %5 AS ClOut "
            "FROM StockFlow f WHERE %6 AND f.ItemCode IN (SELECT i.ItemCode FROM StockLevel3 i "
            "WHERE %7) "
            "GROUP BY f.ItemCode) s JOIN StockLevel3 i ON i.ItemCode = s.ItemCode "
            "WHERE round2(s.ClIn - s.ClOut) <> 0 ORDER BY i.ItemCode")
            .arg(groupColumns ? QStringLiteral("i.CatID AS CatID, i.SubCatID AS SubCatID, ")
                              : QString(),
                 scopedSum(QStringLiteral("StockIn"), opening),
                 scopedSum(QStringLiteral("StockOut"), opening),
                 scopedSum(QStringLiteral("StockIn"), closing),
                 scopedSum(QStringLiteral("StockOut"), closing), counted.sql, items.sql);
    return {sql, opening.params + opening.params + closing.params + closing.params +
                     counted.params + items.params};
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
