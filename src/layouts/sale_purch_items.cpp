/*
 * Lays out the items summary in landscape, with detail rows taken from the level3 child member.
 * Each category gets a shaded header with its code and name, then column headings. Each item shows
 * its quantity, unit, value, and minimum, maximum and average rate. Categories total quantity and
 * value, and the report totals value alone.
 */
#include "layouts/sale_purch_layouts.h"

namespace {

constexpr int Width = 13248;

} // namespace

SalePurchItems::SalePurchItems(ReportPeriod period)
    : SalePurchLayout(period, Width, QStringLiteral("level3"))
{
    // Landscape gives room for the 13248 width.
    orientation = QPageLayout::Landscape;
    addTitleBlock();
    // This group header is built by hand rather than with addTypeHeader, so it shows CatID and
    // CatName instead of TypeName.
    ReportSection& head = *group(0).header;
    head.height = 720;
    shade(head, QStringLiteral("Shape1"), 0, 320);
    addFields(head, 35,
              {
                  {"CatID", "CatID", 0, 1300, Center, {}, Bold},
                  {"CatName", "CatName", 1300, 6000, Left, {}, Bold},
              });
    addHeadings(head, {
                          {"Label6", "Item Code", 0, 1300, Center},
                          {"Label7", "Item Name", 1300, 4000},
                          {"Label1", "Quantity", 5300, 1300, Right},
                          {"Label2", "Amount ", 7300, 1600, Right, {}, Symbol},
                          {"Label3", "Min. Rate ", 8900, 1400, Right, {}, Symbol},
                          {"Label4", "Max. Rate ", 10300, 1400, Right, {}, Symbol},
                          {"Label5", "Avg. Rate ", 11700, 1548, Right, {}, Symbol},
                      });
    // Quantity (1300) and Unit (700) together fill 5300 to 7300, where the Amount column begins.
    addDetail({
        {"ItemCode", "ItemCode", 0, 1300, Center},
        {"ItemName", "ItemName", 1300, 4000, Left, {}, Grows},
        {"Quantity", "Quantity", 5300, 1300, Right, Amount},
        {"Unit", "Unit", 6600, 700, Center},
        {"ItemValues", "ItemValues", 7300, 1600, Right, Amount},
        {"MinRate", "MinRate", 8900, 1400, Right, Amount},
        {"MaxRate", "MaxRate", 10300, 1400, Right, Amount},
        {"AvgRate", "AvgRate", 11700, 1548, Right, Amount},
    });

    ReportSection& foot = *group(0).footer;
    foot.height = 400;
    // The rule spans 5300 to 8900, over the Quantity, Unit and Amount columns.
    foot.addLine(QStringLiteral("Line3"), {5300, 20, 3600, 0});
    addLabels(foot, 60, {{"Label8", "Gross Total  ", 1300, 4000, Right, {}, Symbol}});
    addTotals(foot, 60,
              {
                  {"CatQuantity", "Quantity", 5300, 1300, Right, Amount},
                  {"CatValues", "ItemValues", 7300, 1600, Right, Amount},
              });

    // The grand total sums only ItemValues; quantities are totalled per category alone.
    addReportTotals({"TLbl", "Grand Total  ", 1300, 4000, Right, {}, Symbol},
                    {{"GrandValues", "ItemValues", 7300, 1600, Right, Amount}});
}

void SalePurchItems::sideCaptions(bool purchase)
{
    // There is no document column here, so only the title changes with the side.
    control(QStringLiteral("ReportLabel")).caption =
        purchase ? QStringLiteral("Purchase Report - Item Details")
                 : QStringLiteral("Sale Report - Item Details");
}
