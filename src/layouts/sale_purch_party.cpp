#include "layouts/sale_purch_layouts.h"

namespace {

constexpr int Width = 10515;
constexpr int Row = 250;
const QString Amount = QStringLiteral("#,##0.00;(#,##0.00)");
const QString Details = QStringLiteral("Details");

} // namespace

SalePurchParty::SalePurchParty(ReportPeriod period) : SalePurchLayout(period, Width)
{
    ReportSection& top = reportHeader();
    top.height = 1860;
    top.addLabel(QStringLiteral("ReportLabel"), {0, 0, Width, 300},
                 QStringLiteral("SUMMARY STATEMENT UNDER SECTION 26(5) OF THE SALES TAX ACT, 1990"))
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
    top.addLabel(QStringLiteral("CoNTN"), {0, 1280, Width, Row}).align(TextAlign::Center);
    top.addLabel(QStringLiteral("ReportDate"), {0, 1540, Width, 280})
        .italic()
        .fontSize(10)
        .align(TextAlign::Center);

    addGroup();
    detailMember = Details;
    ReportSection& head = *group(0).header;
    head.height = 700;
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
    } heads[] = {
        {"Label6", "Party", 0, 2800, TextAlign::Left},
        {"Label7", "Address", 2800, 2600, TextAlign::Left},
        {"Label8", "No of Invoices", 5400, 1100, TextAlign::Center},
        {"Label9", "Gross Total", 6500, 1400, TextAlign::Right},
        {"Label10", "Carriage", 7900, 1100, TextAlign::Right},
        {"Label11", "Net Total", 9000, 1515, TextAlign::Right},
    };
    for (const auto& h : heads)
        head.addLabel(QLatin1String(h.name), {h.left, captions, h.width, Row},
                      QLatin1String(h.caption))
            .bold()
            .align(h.align);
    head.addLine(QStringLiteral("Line2"), {0, captions + Row + 20, Width, 0});

    ReportSection& line = detail();
    line.height = 260;
    line.addField(QStringLiteral("Text1"), {0, 0, 2800, Row}, QStringLiteral("Text1")).grows();
    line.addField(QStringLiteral("Text2"), {2800, 0, 2600, Row}, QStringLiteral("Text2")).grows();
    line.addField(QStringLiteral("TotInvoices"), {5400, 0, 1100, Row},
                  QStringLiteral("TotInvoices"))
        .align(TextAlign::Center);
    line.addField(QStringLiteral("TotExcAmount"), {6500, 0, 1400, Row},
                  QStringLiteral("TotExcAmount"), Amount)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("TtlCarriage"), {7900, 0, 1100, Row},
                  QStringLiteral("TtlCarriage"), Amount)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("TotIncAmount"), {9000, 0, 1515, Row},
                  QStringLiteral("TotIncAmount"), Amount)
        .align(TextAlign::Right);

    ReportSection& foot = *group(0).footer;
    foot.height = 400;
    foot.addLine(QStringLiteral("Line3"), {5400, 20, Width - 5400, 0});
    symbolLabel(foot, QStringLiteral("Label4"), {2800, 60, 2600, Row},
                QStringLiteral("Gross Total  "))
        .bold()
        .align(TextAlign::Right);
    foot.addSum(QStringLiteral("GrInvoices"), {5400, 60, 1100, Row}, QStringLiteral("TotInvoices"),
                {}, Details)
        .bold()
        .align(TextAlign::Center);
    foot.addSum(QStringLiteral("GrExcAmount"), {6500, 60, 1400, Row},
                QStringLiteral("TotExcAmount"), Amount, Details)
        .bold()
        .align(TextAlign::Right);
    foot.addSum(QStringLiteral("GrCarriage"), {7900, 60, 1100, Row}, QStringLiteral("TtlCarriage"),
                Amount, Details)
        .bold()
        .align(TextAlign::Right);
    foot.addSum(QStringLiteral("GrIncAmount"), {9000, 60, 1515, Row},
                QStringLiteral("TotIncAmount"), Amount, Details)
        .bold()
        .align(TextAlign::Right);

    ReportSection& end = reportFooter();
    end.height = 420;
    shade(end, QStringLiteral("Shape2"), 60, 320);
    symbolLabel(end, QStringLiteral("TLbl"), {2800, 95, 2600, Row}, QStringLiteral("Net Total  "))
        .bold()
        .align(TextAlign::Right);
    end.addSum(QStringLiteral("NetExTax"), {6500, 95, 1400, Row}, QStringLiteral("TotExTax"),
               Amount, Details)
        .bold()
        .align(TextAlign::Right);
    end.addSum(QStringLiteral("NetCarriage"), {7900, 95, 1100, Row}, QStringLiteral("TotCarriage"),
               Amount, Details)
        .bold()
        .align(TextAlign::Right);
    end.addSum(QStringLiteral("NetTrAmount"), {9000, 95, 1515, Row}, QStringLiteral("TotTrAmount"),
               Amount, Details)
        .bold()
        .align(TextAlign::Right);
}
