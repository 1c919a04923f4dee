#include "layouts/sale_purch_layouts.h"

namespace {

constexpr int Width = 10515;
constexpr int Row = 250;
const QString Amount = QStringLiteral("#,##0.00;(#,##0.00)");
const QString Details = QStringLiteral("Details");

} // namespace

SalePurch::SalePurch(ReportPeriod period) : SalePurchLayout(period, Width)
{
    addTitleBlock();
    addGroup();
    detailMember = Details;
    ReportSection& head = *group(0).header;
    head.height = 700;
    shade(head, QStringLiteral("Shape1"), 0, 320);
    head.addField(QStringLiteral("TypeName"), {60, 35, 5000, Row}, QStringLiteral("TypeName"))
        .bold();
    const int captions = 400;
    head.addLabel(QStringLiteral("Label6"), {0, captions, 1100, Row}, QStringLiteral("Invoice No."))
        .bold()
        .align(TextAlign::Center);
    head.addLabel(QStringLiteral("Label7"), {1100, captions, 900, Row}, QStringLiteral("Date"))
        .bold()
        .align(TextAlign::Center);
    head.addLabel(QStringLiteral("Label8"), {2000, captions, 3300, Row},
                  QStringLiteral("Party Name"))
        .bold();
    head.addLabel(QStringLiteral("Label9"), {5300, captions, 1700, Row},
                  QStringLiteral("Gross Amount"))
        .bold()
        .align(TextAlign::Right);
    head.addLabel(QStringLiteral("Label10"), {7000, captions, 1600, Row},
                  QStringLiteral("Carriage / Freight"))
        .bold()
        .align(TextAlign::Right);
    symbolLabel(head, QStringLiteral("Lbl6"), {8600, captions, 1915, Row},
                QStringLiteral("Amount "))
        .bold()
        .align(TextAlign::Right);
    head.addLine(QStringLiteral("Line2"), {0, captions + Row + 20, Width, 0});

    ReportSection& line = detail();
    line.height = 260;
    line.addField(QStringLiteral("Text2"), {0, 0, 1100, Row}, QStringLiteral("TranRefShort"))
        .align(TextAlign::Center);
    line.addField(QStringLiteral("Text11"), {0, 0, 1100, Row}, QStringLiteral("D1"))
        .align(TextAlign::Center);
    line.addField(QStringLiteral("TranDate"), {1100, 0, 900, Row}, QStringLiteral("TranDate"),
                  QStringLiteral("dd-MM-yy"))
        .align(TextAlign::Center);
    line.addField(QStringLiteral("Text1"), {2000, 0, 3300, Row}, QStringLiteral("Text1")).grows();
    line.addField(QStringLiteral("TrExclAmount"), {5300, 0, 1700, Row},
                  QStringLiteral("TrExclAmount"), Amount)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("Carriage"), {7000, 0, 1600, Row}, QStringLiteral("Carriage"),
                  Amount)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("TrAmount"), {8600, 0, 1915, Row}, QStringLiteral("TrAmount"),
                  Amount)
        .align(TextAlign::Right);

    ReportSection& foot = *group(0).footer;
    foot.height = 400;
    foot.addLine(QStringLiteral("Line3"), {5300, 20, Width - 5300, 0});
    foot.addField(QStringLiteral("TypeFooter"), {0, 60, 3000, Row}, QStringLiteral("TypeName"))
        .bold()
        .align(TextAlign::Right);
    symbolLabel(foot, QStringLiteral("Label4"), {3000, 60, 2300, Row},
                QStringLiteral("-- Gross Total  "))
        .bold();
    foot.addSum(QStringLiteral("GrExclAmount"), {5300, 60, 1700, Row},
                QStringLiteral("TrExclAmount"), Amount, Details)
        .bold()
        .align(TextAlign::Right);
    foot.addSum(QStringLiteral("GrCarriage"), {7000, 60, 1600, Row}, QStringLiteral("Carriage"),
                Amount, Details)
        .bold()
        .align(TextAlign::Right);
    foot.addSum(QStringLiteral("GrAmount"), {8600, 60, 1915, Row}, QStringLiteral("TrAmount"),
                Amount, Details)
        .bold()
        .align(TextAlign::Right);

    ReportSection& end = reportFooter();
    end.height = 420;
    shade(end, QStringLiteral("Shape2"), 60, 320);
    symbolLabel(end, QStringLiteral("TLbl"), {2000, 95, 3300, Row}, QStringLiteral("Net Total  "))
        .bold()
        .align(TextAlign::Right);
    end.addSum(QStringLiteral("NetExTax"), {5300, 95, 1700, Row}, QStringLiteral("TotExTax"),
               Amount, Details)
        .bold()
        .align(TextAlign::Right);
    end.addSum(QStringLiteral("NetCarriage"), {7000, 95, 1600, Row}, QStringLiteral("TotCarriage"),
               Amount, Details)
        .bold()
        .align(TextAlign::Right);
    end.addSum(QStringLiteral("NetAmount"), {8600, 95, 1915, Row}, QStringLiteral("TotAmount"),
               Amount, Details)
        .bold()
        .align(TextAlign::Right);
}

void SalePurch::sideCaptions(bool purchase)
{
    control(QStringLiteral("ReportLabel")).caption =
        purchase ? QStringLiteral("Purchase Report") : QStringLiteral("Sale Report");
    showDocumentColumn(purchase, QStringLiteral("Text2"), QStringLiteral("Text11"));
}
