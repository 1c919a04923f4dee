/*
 * Builds the narrow receipt with everything except the item lines in the report header and report
 * footer, so the number, date, customer and totals print once rather than on each page; the page
 * header and footer are only named. initialise fills the discount, carriage and net total rows and
 * has stackDiscountCarriageNet arrange them. Only then does it move the preparer and the closing
 * line under the net total, so that step must follow the stacking.
 */
#include "layouts/invoice6.h"

#include "layouts/voucher_parts.h"
#include "ui/formats.h"

using namespace design;

Invoice6::Invoice6(const QWidget* window) : SaleInvoiceLayout(window)
{
    // Every rule, bar and full-width label uses this width, and the columns add up to it: 432 +
    // 1296 + 576 + 720 + 864 = 3888.
    const int width = 3888;
    reportWidth = width;
    leftMargin = rightMargin = 10;
    topMargin = bottomMargin = 200;
    pageHeader().name = QStringLiteral("Section2");
    pageFooter().name = QStringLiteral("Section3");

    ReportSection& head = reportHeader();
    head.name = QStringLiteral("Section6");
    head.height = 2160;
    head.addLabel(QStringLiteral("CoName"), {0, 0, width, 288})
        .fontSize(9)
        .bold()
        .italic()
        .align(TextAlign::Center);
    head.addLabel(QStringLiteral("CoAdd"), {0, 288, width, 285}).align(TextAlign::Center);
    head.addLabel(QStringLiteral("CoTel"), {0, 528, width, 285}).align(TextAlign::Center);
    rule(head, QStringLiteral("Line3"), {0, 864, width, 0});
    label(head, QStringLiteral("INo"), {0, 1008, 576, 300}, QStringLiteral("Serial"), 8.25);
    value(head, QStringLiteral("DocNo"), {576, 1008, 1440, 300}, 8.25);
    label(head, QStringLiteral("IDt"), {2016, 1008, 570, 300}, QStringLiteral("Date"), 8.25);
    value(head, QStringLiteral("TranDate"), {2592, 1008, 1296, 300}, 8.25);
    label(head, QStringLiteral("PartyLbl"), {0, 1296, 1005, 285}, QStringLiteral("To: M/s"), 8.25);
    value(head, QStringLiteral("PartyName"), {1008, 1296, 2880, 285}, 8.25);
    bar(head, QStringLiteral("Shape5"), {0, 1728, width, 45});
    heading(head, QStringLiteral("Label2"), {0, 1800, 432, 285}, QStringLiteral("S.No"));
    heading(head, QStringLiteral("Label13"), {432, 1800, 1296, 285}, QStringLiteral("Particulars"));
    heading(head, QStringLiteral("Label3"), {1728, 1800, 576, 285}, QStringLiteral("Qty"),
            TextAlign::Center);
    heading(head, QStringLiteral("Lbl5"), {2304, 1800, 720, 285}, QStringLiteral("Rate"),
            TextAlign::Right);
    heading(head, QStringLiteral("Lbl1"), {3024, 1800, 864, 285}, QStringLiteral("Amount"),
            TextAlign::Right);
    rule(head, QStringLiteral("Line1"), {0, 2050, width, 0});
    cancelledMark(head, {0, 1152, width, 720});

    ReportSection& line = detail();
    line.name = QStringLiteral("Section1");
    line.height = 291;
    line.addField(QStringLiteral("Text1"), {0, 0, 288, 285}, QStringLiteral("serial"))
        .align(TextAlign::Center)
        .grows();
    line.addField(QStringLiteral("Text18"), {288, 0, 1440, 285}, QStringLiteral("itemname"))
        .grows();
    // Quantity takes its own pattern with no decimals and is centred under Qty, while rate and
    // amount take two decimals.
    line.addField(QStringLiteral("Text29"), {1728, 0, 570, 285}, QStringLiteral("stockout"),
                  QStringLiteral("0;(0)"))
        .align(TextAlign::Center);
    number(line, QStringLiteral("Text30"), {2304, 0, 720, 285}, QStringLiteral("rate"),
           QStringLiteral("0.00;(0.00)"));
    number(line, QStringLiteral("Text31"), {3024, 0, 830, 285}, QStringLiteral("grossamt"),
           QStringLiteral("0.00;(0.00)"));

    ReportSection& foot = reportFooter();
    foot.name = QStringLiteral("Section7");
    foot.height = 2157;
    rule(foot, QStringLiteral("Line2"), {0, 144, width, 0});
    // The sum of the gross amounts stands beside the caption, bold on the totals background, as
    // the receipt's first figure after the lines.
    totalCaption(foot, QStringLiteral("TLbl"), {720, 160, 1590, 285}, 8.25);
    foot.addSum(QStringLiteral("Function1"), {2304, 160, 1540, 285}, QStringLiteral("grossamt"),
                QStringLiteral("0.00;(0.00)"))
        .bold()
        .align(TextAlign::Right)
        .back(QColor(TotalsGround));
    bar(foot, QStringLiteral("Shape1"), {0, 432, width, 45});
    // Only rows 1, 3 and 4, 288 apart at 576, 864 and 1152; the receipt has no T2 row.
    for (int row : {1, 3, 4}) {
        const int top = row == 1 ? 576 : row == 3 ? 864 : 1152;
        totalCaption(foot, QStringLiteral("TLbl%1").arg(row), {0, top, 2295, 285}, 8.25);
        totalValue(foot, QStringLiteral("T%1").arg(row), {2304, top, 1560, 285}, 8.25);
    }
    label(foot, QStringLiteral("PrintByLbl"), {0, 1584, width, 285}, {}, 8.25);
    foot.addLabel(QStringLiteral("ClosingLbl"), {0, 1872, 3855, 285}, ClosingLine)
        .italic()
        .align(TextAlign::Center);
}

void Invoice6::initialise()
{
    // T1 takes the discounts() sum rather than a window box, while T3 and T4 are read from the
    // Carriage and NetTotal boxes with their own patterns.
    setText(QStringLiteral("T1"), formatNumber(discounts(), QStringLiteral("(0.00); 0.00")));
    setText(QStringLiteral("T3"),
            formatted(QStringLiteral("Carriage"), QStringLiteral("0.00; (0.00)")));
    setText(QStringLiteral("T4"),
            formatted(QStringLiteral("NetTotal"), QStringLiteral("0.00; (0.00)")));
    setTotalsCaptions(QStringLiteral("Discount  "));
    stackDiscountCarriageNet();
    // The preparer and the closing line follow the last row printed.
    ReportControl& net = control(QStringLiteral("T4"));
    ReportControl& by = control(QStringLiteral("PrintByLbl"));
    by.top = net.top + net.height + 144;
    control(QStringLiteral("ClosingLbl")).top = by.top + by.height + 72;
}
