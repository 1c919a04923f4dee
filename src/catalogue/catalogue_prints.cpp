/*
 * Fills the two shared recordsets behind the catalogue and brand prints and shows the matching
 * report layout over them. A catalogue print maps a button index either to a scope (all
 * categories, one category or one sub-category) or to one item's label. It builds the rows for
 * that choice and puts them in CIRst. The brand print does the same for IBRst. Both recordsets are
 * function-local statics shared by every caller, so each print closes the previous rows before
 * opening its own, and the preview reads them until it is closed.
 */
#include "catalogue/catalogue_prints.h"

#include "data/database.h"
#include "data/hierarchical.h"
#include "layouts/barcodes_print.h"
#include "layouts/barcodes_print2.h"
#include "layouts/stock_list1.h"
#include "layouts/stock_list2.h"
#include "layouts/stock_list3.h"
#include "report/report_runner.h"
#include "ui/app_state.h"
#include "ui/formats.h"

#include <QApplication>

namespace {

// The rows a chart or price list covers, chosen from the button index by scopeOf.
enum class Scope { AllCategories, Category, SubCategory };

bool validIndex(int index)
{
    // Buttons 0-7 exist; for any other index every public entry point returns without touching
    // CIRst.
    return index >= 0 && index <= 7;
}

bool isLabel(int index)
{
    // Meaningful only after validIndex: 6 and 7 print one item's label, 0-5 a three-level chart.
    return index >= 6;
}

// Buttons 0-1 sit in the category pane, 2-3 in the sub-category pane, 4-5 in the item pane.
Scope scopeOf(int index)
{
    // Called only for 0-5; for example, 3 gives Category and 5 gives SubCategory.
    return index < 2 ? Scope::AllCategories : index < 4 ? Scope::Category : Scope::SubCategory;
}

// Starts from every category but Service, with all sub-categories and items, then narrows the
// three queries to one category or one sub-category. Each level binds its own parameter list, so
// in the Category scope the same code is passed three times.
Recordset openChart(Scope scope, const CatalogueSelection& selection)
{
    QString categories =
        QStringLiteral("SELECT * FROM StockLevel1 WHERE CatID <> 'Service' ORDER BY CatID");
    QString subCategories = QStringLiteral("SELECT * FROM StockLevel2 ORDER BY SubCatID");
    QString items = QStringLiteral("SELECT * FROM StockLevel3 ORDER BY ItemCode");
    QVariantList categoryParams, subCategoryParams, itemParams;
    // Only the rows the printed categories relate to are read.
    if (scope == Scope::Category) {
        categories = QStringLiteral("SELECT * FROM StockLevel1 WHERE CatID = ? ORDER BY CatID");
        subCategories =
            QStringLiteral("SELECT * FROM StockLevel2 WHERE CatID = ? ORDER BY SubCatID");
        items =
            QStringLiteral("SELECT * FROM StockLevel3 WHERE SubCatID IN "
                           "(SELECT SubCatID FROM StockLevel2 WHERE CatID = ?) ORDER BY ItemCode");
        categoryParams = subCategoryParams = itemParams = {selection.catCode};
    } else if (scope == Scope::SubCategory) {
        categories = QStringLiteral("SELECT * FROM StockLevel1 WHERE CatID = ? ORDER BY CatID");
        subCategories =
            QStringLiteral("SELECT * FROM StockLevel2 WHERE SubCatID = ? ORDER BY SubCatID");
        items = QStringLiteral("SELECT * FROM StockLevel3 WHERE SubCatID = ? ORDER BY ItemCode");
        // The top level still shows the parent category, taken from the selection's catCode, while
        // the two lower levels use the sub-category code.
        categoryParams = {selection.catCode};
        subCategoryParams = itemParams = {selection.subCatCode};
    }
    // level2 rows hang from a category through CatID and level3 rows from a sub-category through
    // SubCatID, the field pairs given to append.
    HierarchicalQuery chart(categories, categoryParams);
    chart
        .append(QStringLiteral("level2"), subCategories, subCategoryParams, QStringLiteral("CatID"),
                QStringLiteral("CatID"))
        .append(QStringLiteral("level3"), items, itemParams, QStringLiteral("SubCatID"),
                QStringLiteral("SubCatID"));
    return chart.open(Database::instance());
}

// The price as the label prints it: the currency symbol, a blank and the number as the
// database writes it (12.50 -> "Rs. 12.5").
Recordset openLabel(const QString& itemCode)
{
    Database& db = Database::instance();
    const QVariant price = db.scalar(
        QStringLiteral("SELECT SellingPrice FROM StockLevel3 WHERE ItemCode = ?"), {itemCode});
    const QString sPrice =
        AppState::instance().CurrencySymbol + QLatin1Char(' ') + valueText(price);
    // The code goes out between asterisks as ItemBarCode. The price text built above is bound as a
    // parameter, so it comes back as the SPrice column of the same row. A code that names no item
    // yields no row.
    return db.query(
        QStringLiteral("SELECT '*' || ItemCode || '*' AS ItemBarCode, ItemCode, ItemName, "
                       "Description, ? AS SPrice FROM StockLevel3 WHERE ItemCode = ?"),
        {sPrice, itemCode});
}

void showLayout(ReportLayout& layout)
{
    // Parents the preview to whichever modal dialog is active when the print is asked for.
    ReportRunner::show(layout, QApplication::activeModalWidget());
}

} // namespace

Recordset& CIRst()
{
    // Constructed on first use and shared by every caller; assigning to it replaces the rows the
    // layouts read.
    static Recordset rows;
    return rows;
}

Recordset& IBRst()
{
    static Recordset rows;
    return rows;
}

void openCatalogueSource(int index, const CatalogueSelection& selection)
{
    if (!validIndex(index))
        return;
    // The previous print's rows are closed before the new ones are assigned over them.
    if (CIRst().isOpen())
        CIRst().close();
    CIRst() = isLabel(index) ? openLabel(selection.itemCode) : openChart(scopeOf(index), selection);
}

std::unique_ptr<ReportLayout> catalogueLayout(int index)
{
    if (!validIndex(index))
        return nullptr;
    if (index == 6)
        return std::make_unique<BarCodesPrint>(CIRst());
    if (index == 7)
        return std::make_unique<BarCodesPrint2>(CIRst());
    // Even buttons 0, 2 and 4 are charts, odd buttons 1, 3 and 5 are price lists; for example, 3
    // gives StockList2 over one category's rows.
    if (index % 2 == 0)
        return std::make_unique<StockList1>(CIRst());
    return std::make_unique<StockList2>(CIRst());
}

void PrintCatalogue(int index, const CatalogueSelection& selection)
{
    // The layout is chosen first, so an index outside 0-7 returns before CIRst is closed or
    // reopened.
    std::unique_ptr<ReportLayout> layout = catalogueLayout(index);
    if (!layout)
        return;
    openCatalogueSource(index, selection);
    showLayout(*layout);
}

void openBrandSource(const QVariant& brandId)
{
    if (IBRst().isOpen())
        IBRst().close();
    HierarchicalQuery priceList(QStringLiteral("SELECT * FROM Brands WHERE BrandID = ?"),
                                {brandId});
    // Only items of the brand whose Status is 0, linked to the brand row through BrandID.
    priceList.append(
        QStringLiteral("level3"),
        QStringLiteral("SELECT ItemCode, ItemName, SellingPrice, BrandID FROM StockLevel3 "
                       "WHERE Status = 0 AND BrandID = ? ORDER BY ItemCode"),
        {brandId}, QStringLiteral("BrandID"), QStringLiteral("BrandID"));
    IBRst() = priceList.open(Database::instance());
}

void PrintBrandPriceList(const QVariant& brandId)
{
    openBrandSource(brandId);
    // The layout lives on the stack until showLayout returns.
    StockList3 layout(IBRst());
    showLayout(layout);
}
