#include "layouts/sale_purch_layouts.h"

namespace {

constexpr int Width = 13248;
constexpr int Row = 250;
const QString Amount = QStringLiteral("#,##0.00;(#,##0.00)");
const QString Items = QStringLiteral("level3");

} // namespace

SalePurchItems::SalePurchItems(ReportPeriod period) : SalePurchLayout(period, Width)
{
    orientation = QPageLayout::Landscape;
    addTitleBlock();
    addGroup();
    detailMember = Items;
    ReportSection& head = *group(0).header;
    head.height = 720;
    shade(head, QStringLiteral("Shape1"), 0, 320);
    head.addField(QStringLiteral("CatID"), {0, 35, 1300, Row}, QStringLiteral("CatID"))
        .bold()
        .align(TextAlign::Center);
    head.addField(QStringLiteral("CatName"), {1300, 35, 6000, Row}, QStringLiteral("CatName"))
        .bold();
    const int captions = 400;
    head.addLabel(QStringLiteral("Label6"), {0, captions, 1300, Row}, QStringLiteral("Item Code"))
        .bold()
        .align(TextAlign::Center);
    head.addLabel(QStringLiteral("Label7"), {1300, captions, 4000, Row},
                  QStringLiteral("Item Name"))
        .bold();
    head.addLabel(QStringLiteral("Label1"), {5300, captions, 1300, Row}, QStringLiteral("Quantity"))
        .bold()
        .align(TextAlign::Right);
    const struct {
        const char* name;
        const char* text;
        int left;
        int width;
    } amounts[] = {{"Label2", "Amount ", 7300, 1600},
                   {"Label3", "Min. Rate ", 8900, 1400},
                   {"Label4", "Max. Rate ", 10300, 1400},
                   {"Label5", "Avg. Rate ", 11700, 1548}};
    for (const auto& a : amounts)
        symbolLabel(head, QLatin1String(a.name), {a.left, captions, a.width, Row},
                    QLatin1String(a.text))
            .bold()
            .align(TextAlign::Right);
    head.addLine(QStringLiteral("Line2"), {0, captions + Row + 20, Width, 0});

    ReportSection& line = detail();
    line.height = 260;
    line.addField(QStringLiteral("ItemCode"), {0, 0, 1300, Row}, QStringLiteral("ItemCode"))
        .align(TextAlign::Center);
    line.addField(QStringLiteral("ItemName"), {1300, 0, 4000, Row}, QStringLiteral("ItemName"))
        .grows();
    line.addField(QStringLiteral("Quantity"), {5300, 0, 1300, Row}, QStringLiteral("Quantity"),
                  Amount)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("Unit"), {6600, 0, 700, Row}, QStringLiteral("Unit"))
        .align(TextAlign::Center);
    line.addField(QStringLiteral("ItemValues"), {7300, 0, 1600, Row}, QStringLiteral("ItemValues"),
                  Amount)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("MinRate"), {8900, 0, 1400, Row}, QStringLiteral("MinRate"),
                  Amount)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("MaxRate"), {10300, 0, 1400, Row}, QStringLiteral("MaxRate"),
                  Amount)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("AvgRate"), {11700, 0, 1548, Row}, QStringLiteral("AvgRate"),
                  Amount)
        .align(TextAlign::Right);

    ReportSection& foot = *group(0).footer;
    foot.height = 400;
    foot.addLine(QStringLiteral("Line3"), {5300, 20, 3600, 0});
    symbolLabel(foot, QStringLiteral("Label8"), {1300, 60, 4000, Row},
                QStringLiteral("Gross Total  "))
        .bold()
        .align(TextAlign::Right);
    foot.addSum(QStringLiteral("CatQuantity"), {5300, 60, 1300, Row}, QStringLiteral("Quantity"),
                Amount, Items)
        .bold()
        .align(TextAlign::Right);
    foot.addSum(QStringLiteral("CatValues"), {7300, 60, 1600, Row}, QStringLiteral("ItemValues"),
                Amount, Items)
        .bold()
        .align(TextAlign::Right);

    ReportSection& end = reportFooter();
    end.height = 420;
    shade(end, QStringLiteral("Shape2"), 60, 320);
    symbolLabel(end, QStringLiteral("TLbl"), {1300, 95, 4000, Row}, QStringLiteral("Grand Total  "))
        .bold()
        .align(TextAlign::Right);
    end.addSum(QStringLiteral("GrandValues"), {7300, 95, 1600, Row}, QStringLiteral("ItemValues"),
               Amount, Items)
        .bold()
        .align(TextAlign::Right);
}

void SalePurchItems::sideCaptions(bool purchase)
{
    control(QStringLiteral("ReportLabel")).caption =
        purchase ? QStringLiteral("Purchase Report - Item Details")
                 : QStringLiteral("Sale Report - Item Details");
}
