/*
 * Adds to each category footer of the catalogue chart a "Total Number of Items" label and a count
 * of detail rows read from the chart's detailMember.
 */
#include "layouts/stock_list1.h"

StockList1::StockList1(Recordset& source)
    : CatalogueChart(QStringLiteral("Chart of Inventory Items"),
                     QStringLiteral("Chart of Inventory Items"), source)
{
    ReportSection& footer = categoryFooter();
    footer.height = 400;
    footer
        .addLabel(QStringLiteral("CountLbl"), {5400, 60, 2880, 250},
                  QStringLiteral("Total Number of Items :-"))
        .bold()
        .align(TextAlign::Right);
    footer.addCount(QStringLiteral("ItemCount"), {8400, 60, 1200, 250}, {}, detailMember)
        .bold()
        .align(TextAlign::Right);
}
