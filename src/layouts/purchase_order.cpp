/*
 * Builds the printed purchase order with the design helpers and chooses its page head from
 * AppState. The page header holds the company block, title, number and date, the party frame on
 * the left, a frame on the right with terms and delivery date, the cancelled mark and column
 * headings. The detail band prints serial, item, stockin, unit, rate and grossamt. The report
 * footer holds the total, the amount in words, the terms and a signature line. After layout,
 * copyBoxes ties controls to window boxes, and the total caption and printed-by text are set.
 */
#include "layouts/purchase_order.h"

#include "layouts/voucher_parts.h"
#include "ui/app_state.h"

using namespace design;

PurchaseOrder::PurchaseOrder(const QWidget* window)
    : VoucherLayout(QStringLiteral("Purchase Order"), window)
{
    documentPage(*this, 10086);

    ReportSection& head = pageHeader();
    head.name = QStringLiteral("Section2");
    // The header is 4900 high, just below the heading rule at 4752.
    head.height = 4900;
    companyBlock(head, FineCompany, true);
    title(head, {5904, 1800, 4170, 435}, QStringLiteral("PURCHASE ORDER"));
    label(head, QStringLiteral("INo"), {0, 1872, 1140, 300}, QStringLiteral("P. O. No."));
    value(head, QStringLiteral("DocNo"), {1152, 1872, 1575, 300});
    label(head, QStringLiteral("IDt"), {2880, 1872, 1000, 300}, QStringLiteral("P. O. Date"));
    value(head, QStringLiteral("TranDate"), {3888, 1872, 1710, 300});
    frame(head, QStringLiteral("Shape4"), {0, 2448, 5610, 1584});
    label(head, QStringLiteral("PartyLbl"), {144, 2592, 1000, 285}, QStringLiteral("To: M/s"));
    value(head, QStringLiteral("PartyName"), {1152, 2592, 4320, 285}).grows();
    label(head, QStringLiteral("Label6"), {144, 2880, 1000, 300}, QStringLiteral("Address"));
    value(head, QStringLiteral("PartyAdd"), {1152, 2880, 4320, 720}).grows();
    label(head, QStringLiteral("Label1"), {144, 3600, 1000, 285}, QStringLiteral("Telephone"));
    value(head, QStringLiteral("PartyTel"), {1152, 3600, 4320, 285}).grows();
    frame(head, QStringLiteral("Shape3"), {5904, 2448, 4170, 1581});
    label(head, QStringLiteral("Label10"), {6048, 2736, 1725, 285},
          QStringLiteral("Terms of Payment"));
    value(head, QStringLiteral("Nature"), {7776, 2736, 2160, 285}).grows();
    // The label named D2 captions the delivery date. Its value control, D1DtTxt, is filled from
    // the window's D1Dt in copyBoxes.
    label(head, QStringLiteral("D2"), {6048, 3312, 1725, 285},
          QStringLiteral("To Be Delivered on"));
    value(head, QStringLiteral("D1DtTxt"), {7776, 3312, 2160, 285}).grows();
    cancelledMark(head, {0, 3888, 10080, 720});
    bar(head, QStringLiteral("Shape5"), {0, 4320, 10080, 45});
    headings(head, 4464, 285, amountHeadings(2880));
    rule(head, QStringLiteral("Line1"), {0, 4752, 10080, 0});

    ReportSection& line = detail();
    line.name = QStringLiteral("Section1");
    line.height = 285;
    // Detail columns, left to right: serial 0..720, item 864..5184, stockin 5328..6483, unit
    // 6480..7056, rate 7056..8496 and gross amount 8496..10086.
    line.addField(QStringLiteral("Text1"), {0, 0, 720, 285}, QStringLiteral("serial"))
        .align(TextAlign::Center)
        .grows()
        .fontSize(9);
    line.addField(QStringLiteral("Text18"), {864, 0, 4320, 285}, QStringLiteral("itemname"))
        .grows()
        .fontSize(9);
    number(line, QStringLiteral("Text29"), {5328, 0, 1155, 285}, QStringLiteral("stockin"))
        .fontSize(9);
    line.addField(QStringLiteral("Text37"), {6480, 0, 576, 285}, QStringLiteral("unit"))
        .align(TextAlign::Center)
        .fontSize(9);
    number(line, QStringLiteral("Text30"), {7056, 0, 1440, 285}, QStringLiteral("rate"))
        .fontSize(9);
    number(line, QStringLiteral("Text31"), {8496, 0, 1590, 285}, QStringLiteral("grossamt"))
        .fontSize(9);

    // These sections get names but no controls.
    pageFooter().name = QStringLiteral("Section3");
    reportHeader().name = QStringLiteral("Section6");
    ReportSection& foot = reportFooter();
    foot.name = QStringLiteral("Section7");
    foot.height = 3170;
    rule(foot, QStringLiteral("Line2"), {0, 288, 10080, 0});
    totalCaption(foot, QStringLiteral("TLbl"), {6768, 288, 1440, 285});
    // The gross total ends at 8352 + 1725 = 10077, in line with the gross amount column.
    sum(foot, QStringLiteral("Function1"), {8352, 288, 1725, 285}, QStringLiteral("grossamt"));
    bar(foot, QStringLiteral("Shape1"), {0, 576, 10080, 45});
    label(foot, QStringLiteral("Label15"), {0, 864, 1860, 285}, QStringLiteral("Amount in Words :"))
        .bold();
    // WrdsLbl is 576 high, about two 285 rows, so long wording has room for a second line.
    foot.addLabel(QStringLiteral("WrdsLbl"), {1872, 864, 8208, 576}).fontSize(9);
    label(foot, QStringLiteral("Label16"), {0, 1440, 1860, 285},
          QStringLiteral("Terms & Condtions :"))
        .bold();
    foot.addLabel(QStringLiteral("TermsLbl"), {1872, 1440, 8208, 285}).fontSize(9).grows();
    label(foot, QStringLiteral("Label17"), {0, 2448, 2160, 285},
          QStringLiteral("Authorized Signatures"))
        .bold();
    rule(foot, QStringLiteral("Line17"), {2160, 2736, 2880, 0});
    label(foot, QStringLiteral("PrintByLbl"), {0, 2880, 5040, 285}, {});

    // Each pair is a control and the window box it is filled from.
    copyBoxes({{"PartyName", "PartyNameTxt"},
               {"Nature", "Terms"},
               {"PartyAdd", "PartyAddress"},
               {"PartyTel", "PartyTel"},
               {"D1DtTxt", "D1Dt"},
               {"WrdsLbl", "AmtWords"},
               {"TermsLbl", "Conditions"}});
    // The total caption becomes "Total  " followed by the currency symbol.
    captionWithCurrency(QStringLiteral("TLbl"), QStringLiteral("Total  "));
    printedBy(QStringLiteral("Prepared By: "));
}

// The page-head mode comes from AppState's POType, and POTM is passed along with it.
VoucherLayout::PageHead PurchaseOrder::pageHead() const
{
    const AppState& state = AppState::instance();
    return {headerModeOf(state.POType), state.POTM};
}
