/*
 * Builds the A4 sale invoice in its constructor, in one design with a discount column and one
 * without, chosen by the flag it also keeps for initialise. The constructor places every control
 * by name in the page header, the detail line and the report footer, each rect being left, top,
 * width and height, and pairs controls with window boxes. initialise then fills, re-captions and
 * closes up the totals rows by those same names, so a control renamed here must be renamed there
 * too. closeUpTotalsRows works from the tops set here, so the six totals rows must stay in order
 * down the page.
 */
#include "layouts/invoice.h"

#include "data/number.h"
#include "layouts/invoice_totals.h"
#include "layouts/voucher_parts.h"
#include "ui/formats.h"

using namespace design;

InvoiceA4::InvoiceA4(const QWidget* window, bool discountColumn)
    : SaleInvoiceLayout(window), m_discountColumn(discountColumn)
{
    const bool wide = discountColumn; // the layout with the discount column
    documentPage(*this, wide ? 10086 : 10095);
    reportHeader().name = QStringLiteral("Section6");
    pageFooter().name = QStringLiteral("Section3");

    ReportSection& head = pageHeader();
    head.name = QStringLiteral("Section2");
    head.height = wide ? 4880 : 4896;
    companyBlock(head, FineCompany);
    // Only the wide design gives the logo a rect of its own; the narrow one keeps whatever
    // companyBlock gave it.
    if (wide)
        head.control(QStringLiteral("Logo")).setRect({0, 0, 2592, 1584});
    title(head, {5904, 1800, 4170, 435}, QStringLiteral("SALE INVOICE"));
    label(head, QStringLiteral("INo"), {0, 1872, 1155, 300}, QStringLiteral("Invoice No."));
    value(head, QStringLiteral("DocNo"), {1152, 1872, 1575, 300});
    label(head, QStringLiteral("IDt"), {2880, 1872, 1290, 300}, QStringLiteral("Invoice Date"));
    value(head, QStringLiteral("TranDate"), {4176, 1872, 1440, 300});
    frame(head, QStringLiteral("Shape4"), {0, 2448, 5610, 1575});
    frame(head, QStringLiteral("Shape3"), {5904, 2448, 4170, 1575});
    // The two designs differ here by a few units only: the caption and party columns are 1152 and
    // 4176 wide with the discount column, 1155 and 4170 without.
    const int captionWidth = wide ? 1152 : 1155;
    const int partyWidth = wide ? 4176 : 4170;
    label(head, QStringLiteral("PartyLbl"), {144, 2592, captionWidth, 285},
          QStringLiteral("To: M/s"));
    value(head, QStringLiteral("PartyName"), {1296, 2592, partyWidth, 285}).grows();
    label(head, QStringLiteral("Label6"), {144, 2880, captionWidth, 300},
          QStringLiteral("Address"));
    value(head, QStringLiteral("PartyAdd"), {1296, 2880, partyWidth, 720}).grows();
    label(head, QStringLiteral("Label1"), {144, 3600, captionWidth, 285},
          QStringLiteral("Telephone"));
    value(head, QStringLiteral("PartyTel"), {1296, 3600, partyWidth, 285}).grows();
    // Each entry gives the caption control, its text, the value control, its top and its height.
    // The loop puts every caption at 6048, 2025 wide, and every value at 8064, 2010 wide, so the
    // rows run at 2528, 2816, 3104, 3392 and 3680, 288 apart.
    const struct {
        const char* caption;
        const char* text;
        const char* value;
        int top;
        int height;
    } references[] = {
        {"Label10", "Terms of Payment", "Nature", 2528, 285},
        {"D1", "Purchase Order No.", "D1Txt", 2816, wide ? 288 : 300},
        {"D2", "Purchase Order Date", "D1DtTxt", 3104, 285},
        {"D3", "Delivery Challan No.", "D2Txt", 3392, 285},
        {"D4", "Delivery Challan Date", "D2DtTxt", 3680, 285},
    };
    for (const auto& r : references) {
        label(head, QString::fromLatin1(r.caption), {6048, r.top, 2025, r.height},
              QString::fromLatin1(r.text));
        value(head, QString::fromLatin1(r.value), {8064, r.top, 2010, r.height}).grows();
    }
    cancelledMark(head, {0, 3888, 10080, 720});
    bar(head, QStringLiteral("Shape5"), {0, 4320, 10080, 45});
    heading(head, QStringLiteral("Label2"), {0, 4464, 720, 285}, QStringLiteral("S. No."));
    heading(head, QStringLiteral("Label13"), {720, 4464, 3030, 285}, QStringLiteral("Particulars"));
    // With the discount column Quantity moves left from 5904 to 4032 to make room for Gross
    // Amount, Discount and Net Amount; without it the last heading reads plain Amount.
    if (wide) {
        heading(head, QStringLiteral("Label3"), {4032, 4464, 1020, 285}, QStringLiteral("Quantity"),
                TextAlign::Right);
        heading(head, QStringLiteral("Lbl5"), {5328, 4464, 1005, 285}, QStringLiteral("Rate"),
                TextAlign::Right);
        heading(head, QStringLiteral("Lbl1"), {6336, 4464, 1440, 285},
                QStringLiteral("Gross Amount"), TextAlign::Right);
        heading(head, QStringLiteral("Lbl3"), {7776, 4464, 1020, 285}, QStringLiteral("Discount"),
                TextAlign::Right);
        heading(head, QStringLiteral("Lbl2"), {8784, 4464, 1290, 285}, QStringLiteral("Net Amount"),
                TextAlign::Right);
    } else {
        heading(head, QStringLiteral("Label3"), {5904, 4464, 1020, 285}, QStringLiteral("Quantity"),
                TextAlign::Right);
        heading(head, QStringLiteral("Lbl5"), {7200, 4464, 1293, 285}, QStringLiteral("Rate"),
                TextAlign::Right);
        heading(head, QStringLiteral("Lbl1"), {8496, 4464, 1440, 285}, QStringLiteral("Amount"),
                TextAlign::Right);
    }
    rule(head, QStringLiteral("Line1"), {0, 4752, 10080, 0});

    ReportSection& line = detail();
    line.name = QStringLiteral("Section1");
    line.height = 310;
    line.addField(QStringLiteral("Text1"), {0, 50, 435, 250}, QStringLiteral("serial"))
        .align(TextAlign::Center)
        .grows();
    // The item name narrows from 4752 to 3030 with the discount column, because its quantity
    // starts at 3744 rather than 5616; the serials below narrow the same way.
    line.addField(QStringLiteral("Text18"), {720, 50, wide ? 3030 : 4752, 250},
                  QStringLiteral("itemname"))
        .grows();
    // The serials stand under the item name and take no room while there are none.
    line.addField(QStringLiteral("Text2"), {864, 310, wide ? 2865 : 4608, 0},
                  QStringLiteral("productserials"))
        .italic()
        .grows();
    // Both designs print quantity, unit, rate and gross amount; only the wide one adds the line's
    // discount and net value (discamt and itemvalue).
    if (wide) {
        number(line, QStringLiteral("Text29"), {3744, 50, 1005, 250}, QStringLiteral("stockout"));
        line.addField(QStringLiteral("Text37"), {4752, 50, 570, 250}, QStringLiteral("unit"))
            .align(TextAlign::Center);
        number(line, QStringLiteral("Text30"), {5328, 50, 1005, 250}, QStringLiteral("rate"));
        number(line, QStringLiteral("Text31"), {6336, 50, 1440, 250}, QStringLiteral("grossamt"));
        number(line, QStringLiteral("Text33"), {7776, 50, 1020, 250}, QStringLiteral("discamt"));
        number(line, QStringLiteral("Text36"), {8784, 50, 1290, 250}, QStringLiteral("itemvalue"));
    } else {
        number(line, QStringLiteral("Text29"), {5616, 50, 1005, 240}, QStringLiteral("stockout"));
        line.addField(QStringLiteral("Text37"), {6624, 50, 570, 240}, QStringLiteral("unit"))
            .align(TextAlign::Center);
        number(line, QStringLiteral("Text30"), {7200, 50, 1293, 240}, QStringLiteral("rate"));
        number(line, QStringLiteral("Text31"), {8496, 50, 1440, 240}, QStringLiteral("grossamt"));
    }

    ReportSection& foot = reportFooter();
    foot.name = QStringLiteral("Section7");
    foot.height = wide ? 3459 : 3453;
    rule(foot, QStringLiteral("Line2"), {0, 288, 10080, 0});
    // The sums line up under the detail columns: three sums (gross, discount, net) with the
    // discount column, and only the gross sum without it.
    if (wide) {
        totalCaption(foot, QStringLiteral("TLbl"), {4608, 288, 1440, 288});
        sum(foot, QStringLiteral("Function1"), {6192, 288, 1575, 285}, QStringLiteral("grossamt"));
        sum(foot, QStringLiteral("Function2"), {7776, 288, 1020, 285}, QStringLiteral("discamt"));
        sum(foot, QStringLiteral("Function3"), {8784, 288, 1275, 285}, QStringLiteral("itemvalue"));
    } else {
        totalCaption(foot, QStringLiteral("TLbl"), {6912, 288, 1440, 285});
        sum(foot, QStringLiteral("Function1"), {8352, 288, 1575, 285}, QStringLiteral("grossamt"));
    }
    bar(foot, QStringLiteral("Shape1"), {0, 576, 10080, 45});
    label(foot, QStringLiteral("Label15"), {0, 864, 1875, 285}, QStringLiteral("Amount in Words :"))
        .bold();
    foot.addLabel(QStringLiteral("WrdsLbl"), {0, 1152, 5040, 1155}).fontSize(9);
    frame(foot, QStringLiteral("TBox"), {5904, 864, wide ? 4182 : 4185, 2160});
    // Six rows 288 apart, with one more gap of 144 before Amount Received.
    const int tops[] = {1008, 1296, 1584, 1872, 2304, 2592};
    // Index i names row i + 1, so TLbl1 and T1 sit at 1008 and TLbl6 and T6 at 2592. The second
    // row is 288 high with a value 1584 wide, the others are 285 and 1590, and with the discount
    // column the first four captions are 2304 wide instead of 2295.
    for (int i = 0; i < 6; ++i) {
        const int height = i == 1 ? 288 : 285;
        const int captionWidth = (wide && i < 4) ? 2304 : 2295;
        totalCaption(foot, QStringLiteral("TLbl%1").arg(i + 1),
                     {6048, tops[i], captionWidth, height});
        totalValue(foot, QStringLiteral("T%1").arg(i + 1),
                   {8352, tops[i], i == 1 ? 1584 : 1590, height});
    }
    label(foot, QStringLiteral("Label17"), {0, 2736, 2160, 285},
          QStringLiteral("Authorized Signatures"))
        .bold();
    rule(foot, QStringLiteral("Line17"), {2160, 3024, 2880, 0});
    label(foot, QStringLiteral("PrintByLbl"), {0, 3168, 5040, 285}, {});

    // Each pair names a report control and the window box it is filled from. T1 to T6 are paired
    // below, because they take the amount format.
    copyBoxes({{"Nature", "Terms"},
               {"PartyAdd", "PartyAddress"},
               {"PartyTel", "PartyTel"},
               {"D1Txt", "D1"},
               {"D1DtTxt", "D1Dt"},
               {"D2Txt", "D2"},
               {"D2DtTxt", "D2Dt"},
               {"WrdsLbl", "AmtWords"}});
    // Without the discount column T1 is all the invoice's discounts, summed as it initialises.
    if (wide)
        copyBox(QStringLiteral("T1"), QStringLiteral("Discount"), BoxFormat::Amount);
    // Gross total, carriage, net total, received and balance come from the window in both designs.
    for (const auto& [control, box] : {std::pair{"T2", "GTotal"},
                                       {"T3", "Carriage"},
                                       {"T4", "NetTotal"},
                                       {"T5", "Received"},
                                       {"T6", "Balance"}})
        copyBox(QString::fromLatin1(control), QString::fromLatin1(box), BoxFormat::Amount);
}

void InvoiceA4::initialise()
{
    // Without the discount column no copyBox fills T1, so here it gets the sum of all discounts in
    // TotalsFormat.
    if (!m_discountColumn)
        setText(QStringLiteral("T1"), formatNumber(discounts(), TotalsFormat));
    // The first totals caption reads Additional Discount when the lines already show their own
    // discounts in a column, and plain Discount otherwise.
    setTotalsCaptions(m_discountColumn ? QStringLiteral("Additional Discount  ")
                                       : QStringLiteral("Discount  "));
    if (!m_discountColumn) {
        // isZeroAmount decides it, so a zero total discount hides the Discount row and the Gross
        // Total row under it together.
        const bool discount = !isZeroAmount(discounts());
        // If the discounts are zero, row 1 takes 1296 - 1008 = 288 and row 2 takes 1584 - 1296 =
        // 288. T3 to T6 then rise by 576 to 1008, 1296, 1728 and 2016, and TBox shrinks by 576.
        // With a discount nothing moves. The discount-column design skips this and prints all six
        // rows.
        closeUpTotalsRows(*this,
                          {{QStringLiteral("TLbl1"), QStringLiteral("T1"), discount},
                           {QStringLiteral("TLbl2"), QStringLiteral("T2"), discount},
                           {QStringLiteral("TLbl3"), QStringLiteral("T3")},
                           {QStringLiteral("TLbl4"), QStringLiteral("T4")},
                           {QStringLiteral("TLbl5"), QStringLiteral("T5")},
                           {QStringLiteral("TLbl6"), QStringLiteral("T6")}},
                          QStringLiteral("TBox"));
    }
}
