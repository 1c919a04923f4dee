/*
 * Builds a brand price list from the CatalogueList helpers. Each top-level row gets a boxed brand
 * header with the price heading, followed by its item lines and prices. The captions come from
 * fillCaptions, then the currency label is set.
 */
#include "layouts/stock_list3.h"

#include "layouts/catalogue_chart.h"
#include "ui/app_state.h"

using namespace CatalogueList;

StockList3::StockList3(Recordset& source)
    : FormRecordsetLayout(QStringLiteral("Price List"), source)
{
    leftMargin = rightMargin = Margin;
    reportWidth = Width;

    addTitle(reportHeader(), QStringLiteral("Chart of Inventory Items - Price List"));

    ReportSection& brand = *addGroup().header;
    brand.height = 420;
    brand.addBox(QStringLiteral("BrandBox"), {0, 30, Width, 330});
    brand.addField(QStringLiteral("brandname"), {120, 75, 6000, Row}, QStringLiteral("brandname"))
        .bold();
    addPriceHeading(brand, 75, QStringLiteral("CurrLbl"));

    // Items are read from each brand's level3 child rows. The item line and the price field take
    // the same member.
    detailMember = QStringLiteral("level3");
    addItemLine(detail(), 120, 1680, detailMember);
    addPriceField(detail(), detailMember);

    addPageFooter(pageFooter(), true);
}

void StockList3::initializeCaptions()
{
    fillCaptions(*this);
    control(QStringLiteral("CurrLbl")).caption = AppState::instance().CurrencySymbol;
}
