/*
 * Builds the two half-page sale invoices from one constructor and one initialise, with a Design
 * record holding everything that differs: orientation, width, margins, band names, band heights
 * and the totals patterns. The constructor applies the record, then landscapeBands or
 * portraitBands places the controls in the page header, detail and page footer, so the totals
 * block, amount in words and signatures repeat on every page. initialise fills the totals by
 * control name, so the names both builders use must match the ones it sets.
 */
#include "layouts/invoice_a5.h"

#include "layouts/voucher_parts.h"
#include "ui/formats.h"

using namespace design;

// What tells the two half-page invoices apart.
struct InvoiceA5::Design {
    // Picks which builder places the controls; nothing else in the constructor reads it.
    bool landscape;
    int width;               // of the bands; rules and bars span it
    int margins[4];          // left, right, top, bottom
    const char* sections[5]; // report header, page header, detail, page footer, report footer
    int heights[3];          // page header, detail, page footer
    // Pattern for the discount row T1, whose value comes from discounts() rather than a window
    // box.
    QString discountFormat;
    QString amountFormat; // carriage and net total
};

namespace {

// InvoiceA5 keeps only a reference to one of these two objects, not a copy, so they must stay
// defined at namespace scope for as long as any layout uses them.
const InvoiceA5::Design Landscape{true,
                                  10095,
                                  {1000, 500, 100, 8800},
                                  {"Section6", "Section2", "Section1", "Section7", "Section8"},
                                  {2580, 315, 2301},
                                  QStringLiteral("(#,##0.00); #,##0.00"),
                                  QStringLiteral("#,##0.00; (#,##0.00)")};

const InvoiceA5::Design Portrait{false,
                                 6918,
                                 {2400, 2400, 200, 5500},
                                 {"Section16", "Section6", "Section1", "Section7", "Section17"},
                                 {2190, 285, 2445},
                                 QStringLiteral("(0.00); 0.00"),
                                 QStringLiteral("0.00; (0.00)")};

// Landscape: Arial 9 captions and values, the company lines large as on the A4 invoice.
void landscapeBands(ReportLayout& layout)
{
    // The company lines span 10077, three units short of the 10080 rules and bars below them.
    ReportSection& head = layout.pageHeader();
    head.addLabel(QStringLiteral("CoName"), {0, 0, 10077, 435})
        .fontFamily(QStringLiteral("Century"))
        .fontSize(18)
        .bold()
        .italic()
        .align(TextAlign::Center);
    head.addLabel(QStringLiteral("CoAdd"), {0, 432, 10077, 285})
        .fontSize(9.75)
        .align(TextAlign::Center);
    head.addLabel(QStringLiteral("CoTel"), {0, 672, 10077, 285})
        .fontSize(9.75)
        .align(TextAlign::Center);
    bar(head, QStringLiteral("HeadLine"), {0, 1008, 10080, 45});
    label(head, QStringLiteral("INo"), {0, 1152, 1155, 300}, QStringLiteral("Invoice No."));
    value(head, QStringLiteral("DocNo"), {1152, 1152, 1575, 300});
    label(head, QStringLiteral("IDt"), {2880, 1152, 1290, 300}, QStringLiteral("Invoice Date"));
    value(head, QStringLiteral("TranDate"), {4176, 1152, 1440, 300});
    head.addLabel(QStringLiteral("VLabel"), {6624, 1152, 3450, 435}, QStringLiteral("SALE INVOICE"))
        .fontSize(18)
        .bold()
        .italic()
        .align(TextAlign::Right);
    cancelledMark(head, {0, 1440, 10080, 720});
    label(head, QStringLiteral("PartyLbl"), {0, 1584, 1155, 285}, QStringLiteral("To: M/s"));
    value(head, QStringLiteral("PartyName"), {1152, 1584, 8925, 285}).grows();
    bar(head, QStringLiteral("Shape5"), {0, 2016, 10080, 45});
    heading(head, QStringLiteral("Label2"), {0, 2160, 720, 285}, QStringLiteral("S. No."));
    heading(head, QStringLiteral("Label13"), {720, 2160, 3030, 285}, QStringLiteral("Particulars"));
    heading(head, QStringLiteral("Label3"), {5904, 2160, 1020, 285}, QStringLiteral("Quantity"),
            TextAlign::Right);
    heading(head, QStringLiteral("Lbl5"), {7200, 2160, 1290, 285}, QStringLiteral("Rate"),
            TextAlign::Right);
    heading(head, QStringLiteral("Lbl1"), {8496, 2160, 1440, 285}, QStringLiteral("Amount"),
            TextAlign::Right);
    rule(head, QStringLiteral("Line1"), {0, 2448, 10080, 0});

    ReportSection& line = layout.detail();
    // Detail fields start 50 below the band top. The serials field starts at 310 with no height
    // and grows only when a line has serials.
    line.addField(QStringLiteral("Text1"), {0, 50, 435, 255}, QStringLiteral("serial"))
        .align(TextAlign::Center)
        .grows();
    line.addField(QStringLiteral("Text18"), {720, 50, 4740, 255}, QStringLiteral("itemname"))
        .grows();
    line.addField(QStringLiteral("Text2"), {864, 310, 4605, 0}, QStringLiteral("productserials"))
        .italic()
        .grows();
    number(line, QStringLiteral("Text29"), {5616, 50, 1005, 240}, QStringLiteral("stockout"));
    line.addField(QStringLiteral("Text37"), {6624, 50, 570, 240}, QStringLiteral("unit"))
        .align(TextAlign::Center);
    number(line, QStringLiteral("Text30"), {7200, 50, 1290, 240}, QStringLiteral("rate"));
    number(line, QStringLiteral("Text31"), {8496, 50, 1440, 240}, QStringLiteral("grossamt"));

    // The totals block sits in the page footer, whose height comes from the Design (2301 here), so
    // it prints at the foot of every page rather than once after the lines.
    ReportSection& foot = layout.pageFooter();
    rule(foot, QStringLiteral("Line2"), {0, 0, 10080, 0});
    // T holds the gross total at the top of the footer. Rows 1, 3 and 4 stand below it at 576, 864
    // and 1152, beside the amount in words.
    totalCaption(foot, QStringLiteral("TLbl"), {6912, 0, 1440, 285});
    totalValue(foot, QStringLiteral("T"), {8352, 0, 1590, 285});
    bar(foot, QStringLiteral("Shape1"), {0, 288, 10080, 45});
    label(foot, QStringLiteral("Label15"), {0, 576, 1875, 285}, QStringLiteral("Amount in Words :"))
        .bold();
    foot.addLabel(QStringLiteral("WrdsLbl"), {0, 864, 5760, 855}).fontSize(9);
    for (int row : {1, 3, 4}) {
        const int top = row == 1 ? 576 : row == 3 ? 864 : 1152;
        totalCaption(foot, QStringLiteral("TLbl%1").arg(row), {6048, top, 2295, 285});
        totalValue(foot, QStringLiteral("T%1").arg(row), {8352, top, 1590, 285});
    }
    // Line17 and PrintByLbl share the top 2016, as do Line3 and Received By, so each signature
    // rule runs along the top of its caption.
    rule(foot, QStringLiteral("Line17"), {0, 2016, 2880, 0});
    label(foot, QStringLiteral("PrintByLbl"), {0, 2016, 5040, 285}, {});
    rule(foot, QStringLiteral("Line3"), {7200, 2016, 2880, 0});
    label(foot, QStringLiteral("Label1"), {7200, 2016, 2880, 285}, QStringLiteral("Received By"))
        .align(TextAlign::Center);
}

// Portrait: the report font (Arial 8.25) for most texts, a narrow column.
void portraitBands(ReportLayout& layout)
{
    // Uses the same names as landscapeBands for T, T1, T3, T4 and their captions, so initialise
    // works on either design. Only positions, widths and fonts differ, and the title, units and
    // serials are absent.
    ReportSection& head = layout.pageHeader();
    head.addLabel(QStringLiteral("CoName"), {0, 0, 6900, 285})
        .fontSize(9)
        .bold()
        .italic()
        .align(TextAlign::Center);
    head.addLabel(QStringLiteral("CoAdd"), {0, 288, 6900, 285}).align(TextAlign::Center);
    head.addLabel(QStringLiteral("CoTel"), {0, 528, 6900, 285}).align(TextAlign::Center);
    rule(head, QStringLiteral("HeadLine"), {0, 864, 6900, 0});
    label(head, QStringLiteral("INo"), {0, 1008, 570, 300}, QStringLiteral("Serial"), 8.25);
    value(head, QStringLiteral("DocNo"), {576, 1008, 1440, 300}, 8.25);
    label(head, QStringLiteral("IDt"), {5040, 1008, 570, 300}, QStringLiteral("Date"), 8.25);
    value(head, QStringLiteral("TranDate"), {5616, 1008, 1290, 300}, 8.25);
    label(head, QStringLiteral("PartyLbl"), {0, 1296, 1005, 285}, QStringLiteral("To: M/s"), 8.25);
    value(head, QStringLiteral("PartyName"), {1008, 1296, 5895, 285}, 8.25);
    cancelledMark(head, {0, 1296, 6915, 720});
    bar(head, QStringLiteral("Shape5"), {0, 1728, 6900, 45});
    heading(head, QStringLiteral("Label2"), {0, 1800, 420, 285}, QStringLiteral("S.No"));
    heading(head, QStringLiteral("Label13"), {432, 1800, 1305, 285}, QStringLiteral("Particulars"));
    heading(head, QStringLiteral("Label3"), {3600, 1800, 870, 285}, QStringLiteral("Qty"),
            TextAlign::Center);
    heading(head, QStringLiteral("Lbl5"), {4464, 1800, 1155, 285}, QStringLiteral("Rate"),
            TextAlign::Right);
    heading(head, QStringLiteral("Lbl1"), {5616, 1800, 1290, 285}, QStringLiteral("Amount"),
            TextAlign::Right);
    rule(head, QStringLiteral("Line1"), {0, 2050, 6900, 0});

    ReportSection& line = layout.detail();
    line.addField(QStringLiteral("Text1"), {0, 0, 420, 285}, QStringLiteral("serial"))
        .align(TextAlign::Center)
        .grows();
    line.addField(QStringLiteral("Text18"), {432, 0, 3030, 285}, QStringLiteral("itemname"))
        .grows();
    line.addField(QStringLiteral("Text29"), {3600, 0, 855, 285}, QStringLiteral("stockout"),
                  QStringLiteral("0;(0)"))
        .align(TextAlign::Center);
    number(line, QStringLiteral("Text30"), {4464, 0, 1155, 285}, QStringLiteral("rate"),
           QStringLiteral("0.00;(0.00)"));
    number(line, QStringLiteral("Text31"), {5616, 0, 1245, 285}, QStringLiteral("grossamt"),
           QStringLiteral("0.00;(0.00)"));

    ReportSection& foot = layout.pageFooter();
    rule(foot, QStringLiteral("Line2"), {0, 144, 6900, 0});
    totalCaption(foot, QStringLiteral("TLbl"), {3744, 160, 1590, 285}, 8.25);
    totalValue(foot, QStringLiteral("T"), {5328, 144, 1590, 285});
    bar(foot, QStringLiteral("Shape1"), {0, 432, 6900, 45});
    label(foot, QStringLiteral("Label15"), {0, 576, 1875, 285}, QStringLiteral("Amount in Words :"))
        .bold();
    foot.addLabel(QStringLiteral("WrdsLbl"), {0, 864, 2880, 855}).fontSize(9);
    for (int row : {1, 3, 4}) {
        const int top = row == 1 ? 576 : row == 3 ? 864 : 1152;
        totalCaption(foot, QStringLiteral("TLbl%1").arg(row), {3024, top, 2295, 285}, 8.25);
        totalValue(foot, QStringLiteral("T%1").arg(row), {5328, top, 1560, 285}, 8.25);
    }
    // The preparer's rule and caption share the top 2160, and Received By sits at 5040, 1875 wide,
    // reaching the band's edge at 6915.
    rule(foot, QStringLiteral("Line5"), {0, 2160, 1875, 0});
    label(foot, QStringLiteral("PrintByLbl"), {0, 2160, 5040, 285}, {});
    rule(foot, QStringLiteral("Line4"), {5040, 2160, 1875, 0});
    label(foot, QStringLiteral("Label1"), {5040, 2160, 1875, 285}, QStringLiteral("Received By"))
        .align(TextAlign::Center);
}

} // namespace

InvoiceA5::InvoiceA5(const QWidget* window, const Design& design)
    : SaleInvoiceLayout(window), m_design(design)
{
    reportWidth = design.width;
    leftMargin = design.margins[0];
    rightMargin = design.margins[1];
    topMargin = design.margins[2];
    bottomMargin = design.margins[3];
    // Listed in the same order as Design::sections, so sections[i] names bands[i]. The report
    // header and footer get no height here.
    ReportSection* bands[] = {&reportHeader(), &pageHeader(), &detail(), &pageFooter(),
                              &reportFooter()};
    for (int i = 0; i < 5; ++i)
        bands[i]->name = QString::fromLatin1(design.sections[i]);
    pageHeader().height = design.heights[0];
    detail().height = design.heights[1];
    pageFooter().height = design.heights[2];
    if (design.landscape)
        landscapeBands(*this);
    else
        portraitBands(*this);
    // Only the amount in words is paired with a window box; every totals value is set in
    // initialise.
    copyBoxes({{"WrdsLbl", "AmtWords"}});
}

void InvoiceA5::initialise()
{
    // T is the gross total from GrTot in TotalsFormat, the same in both designs; the other rows
    // take the Design's patterns.
    setText(QStringLiteral("T"), formatted(QStringLiteral("GrTot"), TotalsFormat));
    setText(QStringLiteral("T1"), formatNumber(discounts(), m_design.discountFormat));
    setText(QStringLiteral("T3"), formatted(QStringLiteral("Carriage"), m_design.amountFormat));
    setText(QStringLiteral("T4"), formatted(QStringLiteral("NetTotal"), m_design.amountFormat));
    setTotalsCaptions(QStringLiteral("Discount  "));
    stackDiscountCarriageNet();
}

// Invoice01 and Invoice02 differ only in the Design they pass.
Invoice01::Invoice01(const QWidget* window) : InvoiceA5(window, Landscape)
{
}

Invoice02::Invoice02(const QWidget* window) : InvoiceA5(window, Portrait)
{
}
