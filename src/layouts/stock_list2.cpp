/*
 * Extends the catalogue chart with a price column. Each sub-category header gets a currency
 * heading, and each item line gets a currency label next to its price field. Both captions are
 * filled after the chart's own.
 */
#include "layouts/stock_list2.h"

#include "ui/app_state.h"

using namespace CatalogueList;

StockList2::StockList2(Recordset& source)
    : CatalogueChart(QStringLiteral("Inventory Price List"),
                     QStringLiteral("Chart of Inventory Items - Price List"), source)
{
    addPriceHeading(subCategoryHeader(), 40, QStringLiteral("CurrHeadLbl"));
    detail().addLabel(QStringLiteral("Currlbl"), {7800, 0, 700, Row});
    addPriceField(detail(), detailMember);

    // Makes the category footer a 120-high spacer.
    categoryFooter().height = 120;
}

void StockList2::initializeCaptions()
{
    CatalogueChart::initializeCaptions();
    const QString symbol = AppState::instance().CurrencySymbol;
    control(QStringLiteral("Currlbl")).caption = symbol;
    control(QStringLiteral("CurrHeadLbl")).caption = symbol;
}
