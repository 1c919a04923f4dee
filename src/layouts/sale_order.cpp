/*
 * Builds the whole printed sale order in its constructor. The page header holds the company block,
 * the title, the serial number and date, two framed blocks (party and terms), a cancelled mark and
 * the column headings. The detail band prints one line per item. The report footer holds the
 * gross-amount total, the amount in words and the signature line. copyBoxes then binds layout
 * boxes to the order window's boxes, and the total caption and the prepared-by line are set last.
 */
#include "layouts/sale_order.h"

#include "layouts/voucher_parts.h"

using namespace design;

SaleOrder::SaleOrder(const QWidget* window) : VoucherLayout(QStringLiteral("Sale Order"), window)
{
    documentPage(*this, 10095);
    reportHeader().name = QStringLiteral("Section6");
    pageFooter().name = QStringLiteral("Section3");

    ReportSection& head = pageHeader();
    head.name = QStringLiteral("Section2");
    // 4900 leaves room for the heading rule at 4752, the lowest control in the header.
    head.height = 4900;
    companyBlock(head, FineCompany);
    title(head, {5904, 1800, 4170, 435}, QStringLiteral("SALE ORDER"));
    label(head, QStringLiteral("INo"), {0, 1872, 1008, 300}, QStringLiteral("Serial No."));
    value(head, QStringLiteral("DocNo"), {1008, 1872, 1569, 300});
    label(head, QStringLiteral("IDt"), {2880, 1872, 570, 300}, QStringLiteral("Date"));
    value(head, QStringLiteral("TranDate"), {3456, 1872, 2157, 300});
    frame(head, QStringLiteral("Shape4"), {0, 2448, 5610, 1575});
    frame(head, QStringLiteral("Shape3"), {5904, 2448, 4170, 1575});
    label(head, QStringLiteral("PartyLbl"), {50, 2592, 1246, 285}, QStringLiteral("From: M/s"));
    // The party, terms, address, reference and telephone values are marked to grow with their
    // text.
    value(head, QStringLiteral("PartyName"), {1296, 2592, 4176, 285}).grows();
    label(head, QStringLiteral("Label10"), {6048, 2592, 1725, 285},
          QStringLiteral("Terms of Payment"));
    value(head, QStringLiteral("Nature"), {7776, 2592, 2160, 285}).grows();
    label(head, QStringLiteral("Label6"), {50, 2880, 1246, 300}, QStringLiteral("Address"));
    // The address box is 720 high, running from 2880 to 3600, which is where the Telephone row
    // begins.
    value(head, QStringLiteral("PartyAdd"), {1296, 2880, 4176, 720}).grows();
    label(head, QStringLiteral("Label4"), {6048, 3024, 1725, 285},
          QStringLiteral("Customer Ref. No."));
    value(head, QStringLiteral("D1Txt"), {7776, 3024, 2160, 285}).grows();
    label(head, QStringLiteral("D2"), {6048, 3456, 1725, 285},
          QStringLiteral("To Be Delivered on"));
    value(head, QStringLiteral("D1DtTxt"), {7776, 3456, 2160, 285}).grows();
    label(head, QStringLiteral("Label1"), {50, 3600, 1246, 285}, QStringLiteral("Telephone"));
    value(head, QStringLiteral("PartyTel"), {1296, 3600, 4176, 285}).grows();
    cancelledMark(head, {0, 3888, 10080, 720});
    bar(head, QStringLiteral("Shape5"), {0, 4320, 10080, 45});
    // The heading row sits at 4464 and is 285 high, ending at 4749, just above the rule at 4752.
    headings(head, 4464, 285, amountHeadings(2886));
    rule(head, QStringLiteral("Line1"), {0, 4752, 10080, 0});

    ReportSection& line = detail();
    line.name = QStringLiteral("Section1");
    line.height = 290;
    // The detail fields bind to serial, itemname, stockout, unit, rate and grossamt; stockout
    // fills the quantity column.
    line.addField(QStringLiteral("Text1"), {0, 0, 720, 285}, QStringLiteral("serial"))
        .align(TextAlign::Center)
        .grows();
    line.addField(QStringLiteral("Text18"), {864, 0, 4455, 285}, QStringLiteral("itemname"))
        .grows();
    number(line, QStringLiteral("Text29"), {5328, 0, 1155, 285}, QStringLiteral("stockout"));
    line.addField(QStringLiteral("Text37"), {6480, 0, 570, 285}, QStringLiteral("unit"))
        .align(TextAlign::Center);
    number(line, QStringLiteral("Text30"), {7056, 0, 1440, 285}, QStringLiteral("rate"));
    number(line, QStringLiteral("Text31"), {8496, 0, 1590, 285}, QStringLiteral("grossamt"));

    ReportSection& foot = reportFooter();
    foot.name = QStringLiteral("Section7");
    foot.height = 2880;
    rule(foot, QStringLiteral("Line2"), {0, 288, 10080, 0});
    totalCaption(foot, QStringLiteral("TLbl"), {6768, 288, 1440, 285}).caption =
        QStringLiteral("Total");
    // Function1 sums grossamt over every detail line and spans 8352 to 10077, under the amount
    // column.
    sum(foot, QStringLiteral("Function1"), {8352, 288, 1725, 285}, QStringLiteral("grossamt"));
    bar(foot, QStringLiteral("Shape1"), {0, 576, 10080, 45});
    label(foot, QStringLiteral("Label15"), {0, 864, 1860, 285}, QStringLiteral("Amount in Words :"))
        .bold();
    // WrdsLbl is created without a caption; copyBoxes fills it from the window's AmtWords.
    foot.addLabel(QStringLiteral("WrdsLbl"), {1872, 864, 8220, 585}).fontSize(9);
    label(foot, QStringLiteral("Label17"), {0, 2160, 2160, 285},
          QStringLiteral("Authorized Signatures"))
        .bold();
    rule(foot, QStringLiteral("Line17"), {2160, 2448, 2880, 0});
    // PrintByLbl starts empty; printedBy below supplies its "Prepared By: " text.
    label(foot, QStringLiteral("PrintByLbl"), {0, 2592, 5040, 285}, {});

    // The order has no own-letterhead option: its company block always prints.
    copyBoxes({{"PartyName", "PartyNameTxt"},
               {"Nature", "Terms"},
               {"PartyAdd", "PartyAddress"},
               {"PartyTel", "PartyTel"},
               {"D1Txt", "D1"},
               {"D1DtTxt", "D1Dt"},
               {"WrdsLbl", "AmtWords"}});
    // This replaces the plain "Total" caption given above with "Total  " followed by the currency
    // symbol.
    captionWithCurrency(QStringLiteral("TLbl"), QStringLiteral("Total  "));
    printedBy(QStringLiteral("Prepared By: "));
}
