/*
 * A modal, read-only dialog that lists every item whose code, name, category, sub-category or
 * brand contains a search text, with its selling price and stock balance. The text is given to the
 * constructor or, by default, read from the line edit SearchBox inside a widget named Navigation.
 * Form_Load embeds a balance subquery into the search SQL and renumbers the pattern parameter
 * after the subquery's own. It then hands the recordset to a grid. done closes the recordset
 * before the dialog finishes.
 */
#include "catalogue/search_item.h"

#include "catalogue/catalogue_widgets.h"
#include "data/stock_rules.h"
#include "data/text.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Counted lines of every location and date; an item without one keeps an empty balance.
const QString SearchSql =
    QStringLiteral("SELECT i.ItemCode AS ItemCode, i.ItemName AS ItemName, c.CatName AS CatName, "
                   "s.SubCatName AS SubCatName, b.BrandName AS BrandName, i.Rack AS Rack, "
                   "i.SellingPrice AS SellingPrice, bal.Balance AS SumOfBal, i.Unit AS Unit "
                   "FROM StockLevel3 i "
                   "JOIN StockLevel1 c ON c.CatID = i.CatID "
                   "JOIN StockLevel2 s ON s.SubCatID = i.SubCatID AND s.CatID = i.CatID "
                   "JOIN Brands b ON b.BrandID = i.BrandID "
                   "LEFT JOIN (%1) bal ON bal.ItemCode = i.ItemCode "
                   "WHERE i.ItemCode LIKE ?1 ESCAPE '\\' OR i.ItemName LIKE ?1 ESCAPE '\\' "
                   "OR c.CatName LIKE ?1 ESCAPE '\\' OR s.SubCatName LIKE ?1 ESCAPE '\\' "
                   "OR b.BrandName LIKE ?1 ESCAPE '\\' "
                   "ORDER BY i.ItemCode");

} // namespace

// Reads the search text once, at construction; later edits of the box do not reach the dialog.
SearchItem::SearchItem(QWidget* parent) : SearchItem(navigationSearchText(), parent)
{
}

SearchItem::SearchItem(const QString& searchText, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SearchItem"));
    setWindowTitle(QStringLiteral("Search Item"));
    InvRst = new DataSource(this);
    InvRst->setObjectName(QStringLiteral("InvRst"));
    ItemGrid = new DataGrid(this);
    ItemGrid->setObjectName(QStringLiteral("ItemGrid"));
    ItemGrid->setReadOnly(true);
    ItemGrid->setAllowDelete(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ItemGrid);
    resize(1000, 450);
    Form_Load(searchText);
}

QString SearchItem::navigationSearchText()
{
    // Scans all widgets of the application for one named Navigation that holds a SearchBox line
    // edit, and returns that box's text. If no widget qualifies, it returns an empty string.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() != QLatin1String("Navigation"))
            continue;
        if (auto* box = widget->findChild<QLineEdit*>(QStringLiteral("SearchBox")))
            return box->text();
    }
    return QString();
}

void SearchItem::Form_Load(const QString& searchText)
{
    // The default StockScope gives the balance subquery and its own parameters.
    const SqlFragment balances = balanceSubquery(StockScope{});
    // The balance's own parameters come first; the pattern is ?1... so it is numbered after them.
    QString sql = SearchSql.arg(balances.sql);
    // Example: a subquery with two parameters turns every ?1 into ?3. The list then holds those
    // two values plus the pattern, and all five LIKE tests share that one pattern. With no
    // subquery parameters, the mark stays ?1.
    const QString mark = QStringLiteral("?%1").arg(balances.params.size() + 1);
    sql.replace(QStringLiteral("?1"), mark);
    // The pattern from containsPattern is matched with a backslash as the LIKE escape character,
    // as the SQL declares.
    InvRst->setRecordSource(sql, balances.params + QVariantList{containsPattern(searchText)});
    InvRst->refresh();
    ItemGrid->setDataSource(InvRst);
    // Amount format: negative values show in parentheses.
    const QString amount = QStringLiteral("#,##0.00;(#,##0.00)");
    ItemGrid->setColumns({
        gridColumn(QStringLiteral("ItemCode"), QStringLiteral("Item Code"), 1500),
        gridColumn(QStringLiteral("ItemName"), QStringLiteral("Item Name"), 3000),
        gridColumn(QStringLiteral("CatName"), QStringLiteral("Category Name"), 1800),
        gridColumn(QStringLiteral("SubCatName"), QStringLiteral("Sub Category Name"), 1800),
        gridColumn(QStringLiteral("BrandName"), QStringLiteral("Brand Name"), 1500),
        gridColumn(QStringLiteral("Rack"), QStringLiteral("Rack No."), 900),
        gridColumn(QStringLiteral("SellingPrice"), QStringLiteral("Selling Price"), 1300,
                   Qt::AlignRight, amount),
        gridColumn(QStringLiteral("SumOfBal"), QStringLiteral("Balance"), 1300, Qt::AlignRight,
                   amount),
        gridColumn(QStringLiteral("Unit"), QStringLiteral("Unit"), 700),
    });
    ItemGrid->setFillColumn(1); // the item's name
}

// Closes the recordset on every exit, whether the dialog was accepted or rejected.
void SearchItem::done(int result)
{
    InvRst->close();
    QDialog::done(result);
}
