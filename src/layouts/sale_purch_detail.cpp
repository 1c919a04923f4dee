#include "layouts/sale_purch_layouts.h"

namespace {

constexpr int Width = 10803;
constexpr int Row = 250;
const QString Amount = QStringLiteral("#,##0.00;(#,##0.00)");
const QString Details = QStringLiteral("Details");
const QColor Grey(0xE0, 0xE0, 0xE0);

} // namespace

SalePurchDetail::SalePurchDetail(ReportPeriod period) : SalePurchLayout(period, Width)
{
    ReportSection& top = reportHeader();
    top.height = 1560;
    top.addLabel(QStringLiteral("ReportLabel"), {0, 0, Width, 300})
        .bold()
        .fontSize(11)
        .grows()
        .align(TextAlign::Center);
    top.addLabel(QStringLiteral("CoName"), {0, 340, Width, 400})
        .bold()
        .fontSize(14)
        .align(TextAlign::Center);
    top.addLabel(QStringLiteral("CoAdd"), {0, 760, Width, Row}).align(TextAlign::Center);
    top.addLabel(QStringLiteral("CoGST"), {0, 1020, Width, Row}).align(TextAlign::Center);
    top.addLabel(QStringLiteral("ReportDate"), {0, 1280, Width, 280})
        .italic()
        .fontSize(10)
        .align(TextAlign::Center);

    addGroup();
    detailMember = Details;
    ReportSection& head = *group(0).header;
    head.height = 720;
    shade(head, QStringLiteral("Shape1"), 0, 320);
    head.addField(QStringLiteral("TypeName"), {60, 35, 5000, Row}, QStringLiteral("TypeName"))
        .bold();
    const int captions = 400;
    const struct {
        const char* name;
        const char* caption;
        int left;
        int width;
        TextAlign align;
        bool grey;
    } heads[] = {
        {"Label6", "Invoice No.", 0, 900, TextAlign::Center, false},
        {"Label7", "Date", 900, 800, TextAlign::Center, false},
        {"Label8", "Party Name", 1700, 2000, TextAlign::Left, false},
        {"Label9", "GST Regn No.", 3700, 1200, TextAlign::Left, false},
        {"Label10", "Item Description", 4900, 2300, TextAlign::Left, false},
        {"Label12", "Quantity", 7200, 1300, TextAlign::Center, true},
        {"Label13", "Rate", 8500, 1000, TextAlign::Right, true},
        {"Label14", "Value", 9500, 1303, TextAlign::Right, true},
    };
    for (const auto& h : heads) {
        ReportControl& label = head.addLabel(
            QLatin1String(h.name), {h.left, captions, h.width, Row}, QLatin1String(h.caption));
        label.bold().align(h.align);
        if (h.grey)
            label.back(Grey);
    }
    head.addLine(QStringLiteral("Line2"), {0, captions + Row + 20, Width, 0});

    ReportSection& line = detail();
    line.height = 260;
    line.addField(QStringLiteral("Text2"), {0, 0, 900, Row}, QStringLiteral("DocNo"))
        .align(TextAlign::Center);
    line.addField(QStringLiteral("Text11"), {0, 0, 900, Row}, QStringLiteral("D1"))
        .align(TextAlign::Center);
    line.addField(QStringLiteral("TranDate"), {900, 0, 800, Row}, QStringLiteral("TranDate"),
                  QStringLiteral("dd-MM-yy"))
        .align(TextAlign::Center);
    line.addField(QStringLiteral("Text1"), {1700, 0, 2000, Row}, QStringLiteral("Text1")).grows();
    line.addField(QStringLiteral("Text4"), {3700, 0, 1200, Row}, QStringLiteral("Text4")).grows();
    line.addField(QStringLiteral("ItemName"), {4900, 0, 2300, Row}, QStringLiteral("ItemName"))
        .grows();
    line.addField(QStringLiteral("TotQty"), {7200, 0, 800, Row}, QStringLiteral("TotQty"),
                  QStringLiteral("0.00"))
        .align(TextAlign::Right);
    line.addField(QStringLiteral("Unit"), {8000, 0, 500, Row}, QStringLiteral("Unit"))
        .align(TextAlign::Center);
    line.addField(QStringLiteral("Rate"), {8500, 0, 1000, Row}, QStringLiteral("Rate"), Amount)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("ItemValue"), {9500, 0, 1303, Row}, QStringLiteral("ItemValue"),
                  QStringLiteral("#,##0;(#,##0)"))
        .align(TextAlign::Right);

    ReportSection& foot = *group(0).footer;
    foot.height = 420;
    shade(foot, QStringLiteral("Shape3"), 40, 320);
    foot.addField(QStringLiteral("TypeFooter"), {0, 75, 4900, Row}, QStringLiteral("TypeName"))
        .bold()
        .align(TextAlign::Right);
    symbolLabel(foot, QStringLiteral("Label11"), {4900, 75, 2300, Row},
                QStringLiteral("-- Gross Total  "))
        .bold();
    foot.addSum(QStringLiteral("GrValue"), {8500, 75, 2303, Row}, QStringLiteral("ItemValue"),
                Amount, Details)
        .bold()
        .align(TextAlign::Right);

    ReportSection& end = reportFooter();
    end.height = 420;
    shade(end, QStringLiteral("Shape2"), 60, 320);
    symbolLabel(end, QStringLiteral("TLbl"), {4900, 95, 2300, Row}, QStringLiteral("Net Total  "))
        .bold();
    end.addSum(QStringLiteral("NetValue"), {8500, 95, 2303, Row}, QStringLiteral("TotExAmt"),
               Amount, Details)
        .bold()
        .align(TextAlign::Right);
}

void SalePurchDetail::sideCaptions(bool purchase)
{
    control(QStringLiteral("ReportLabel")).caption =
        purchase ? QStringLiteral("REGISTER OF PURCHASES    (Under Section 22(1)(a) of the Sales "
                                  "Tax Act, 1990)")
                 : QStringLiteral("REGISTER OF SUPPLIES AND SALES    (Under Section 22(1)(a) of "
                                  "the Sales Tax Act, 1990)");
    showDocumentColumn(purchase, QStringLiteral("Text2"), QStringLiteral("Text11"));
}
