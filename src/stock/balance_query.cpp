/*
 * Builds the SQL for stock balances. itemCondition (for the grid) and placedItems (for the grouped
 * print) turn a BalanceChoice into a bound condition on StockLevel3 items, and both add the brand
 * filter. itemRowsQuery wraps that condition with opening and closing running sums from toDateRead
 * and keeps only items whose closing balance is not zero. loadBalanceRows runs the flat query, and
 * loadGroupedBalances nests it under categories and sub-categories. inventoryValue sums ItemValues
 * over a result.
 */
#include "stock/balance_query.h"

#include "data/database.h"
#include "data/hierarchical.h"
#include "data/number.h"
#include "data/stock_rules.h"

namespace {

enum class BrandRule { Grid, Print };

// A chosen brand filters both the grid and the print. With no brand chosen, only the print drops
// items whose BrandID is 0 or less.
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
        // Category matches the item's own CatID, while placedItems goes through the sub-category's
        // category.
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
    // All and Range both end up here: every item whose sub-category lies under a category other
    // than 'Service'. The code range adds no condition in the grouped print.
    default:
        items.sql = QStringLiteral(
            "i.SubCatID IN (SELECT s.SubCatID FROM StockLevel2 s WHERE s.CatID <> 'Service')");
        break;
    }
    addBrand(items, choice, BrandRule::Print);
    return items;
}

// The item rows of a choice: the counted sums before the from-date and up to the to-date, each
// read from the running sums of the items (one row per item and date, plus the lines of the
// date's own month), so that neither reads the lines of the months before it.
SqlFragment itemRowsQuery(const BalanceChoice& choice, const SqlFragment& items, bool groupColumns)
{
    // A location of 0 reads lines at every location.
    const Place place = choice.location != 0 ? Place::One : Place::Every;
    const ToDateRead opening = toDateRead(QStringLiteral("o"), choice.from, place, choice.location);
    const ToDateRead closing =
        toDateRead(QStringLiteral("c"), choice.to.addDays(1), place, choice.location);
    const QString sql =
        QStringLiteral(
            "SELECT ItemCode, ItemName, %1round2(OpIn - OpOut) AS OpBal, "
            "round2(ClIn - OpIn) AS QtyIn, round2(ClOut - OpOut) AS QtyOut, "
            "round2(ClIn - ClOut) AS ClBal, Unit, ValuationCost2, "
            "round2(round2(ClIn - ClOut) * COALESCE(ValuationCost2, 0)) AS ItemValues "
            "FROM (SELECT i.ItemCode AS ItemCode, i.ItemName AS ItemName, i.CatID AS CatID, "
            "i.SubCatID AS SubCatID, i.Unit AS Unit, i.ValuationCost2 AS ValuationCost2, "
            "%2 AS OpIn, %3 AS OpOut, %4 AS ClIn, %5 AS ClOut "
            "FROM StockLevel3 i %6 %7 WHERE %8) "
            "WHERE round2(ClIn - ClOut) <> 0 ORDER BY ItemCode")
            .arg(groupColumns ? QStringLiteral("CatID, SubCatID, ") : QString(), opening.in,
                 opening.out, closing.in, closing.out, opening.joins, closing.joins, items.sql);
    // The bound values are passed in this order: the opening read's, then the closing read's, then
    // the item condition's.
    return {sql, opening.params + closing.params + items.params};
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
    // With no category chosen, every category except 'Service' and every sub-category is listed.
    SqlFragment categories{
        QStringLiteral("SELECT * FROM StockLevel1 WHERE CatID <> 'Service' ORDER BY CatID"), {}};
    SqlFragment subCategories{QStringLiteral("SELECT * FROM StockLevel2 ORDER BY SubCatID"), {}};
    if (choice.items == BalanceChoice::Category || choice.items == BalanceChoice::SubCategory) {
        categories = {QStringLiteral("SELECT * FROM StockLevel1 WHERE CatID = ? ORDER BY CatID"),
                      {choice.catId}};
        // A sub-category choice also keeps the category at choice.catId. Because level2 links on
        // CatID, the sub-category appears only under a category that has the same CatID.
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
    // The result is moved to the first category row before it is returned.
    result.moveFirst();
    return result;
}

double inventoryValue(const Recordset& balances)
{
    // A result that is not open gives 0.
    if (!balances.isOpen())
        return 0;
    const int field = balances.fieldIndex(QStringLiteral("ItemValues"));
    double total = 0;
    for (int row = 0; row < balances.recordCount(); ++row)
        total += balances.valueAt(row, field).toDouble();
    // The sum is rounded to two places once, after all rows are added.
    return round2(total);
}
