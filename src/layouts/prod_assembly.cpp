/*
 * Lays out the landscape production and assembly note and supplies its rows. The constructor
 * builds a page header with the company name, title, number, date, location and two rows of
 * headings. It builds a detail band with code, name and two blocks of four figures, one for inputs
 * and one for outputs, and a report footer with cost lines, two sums, remarks and three
 * signatures. printRows gives one row per StockFlow line of a run and fills each block only for
 * the lines of its own side, so each footer sum totals one side.
 */
#include "layouts/prod_assembly.h"

#include "data/database.h"

namespace {

// LineFormat shows negatives in parentheses and is used for the two footer sums; FigureFormat is
// used for the figures on each line.
const QString LineFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QString FigureFormat = QStringLiteral("#,##0.00");
const QColor Shade(0xE0, 0xE0, 0xE0);
// The report width, also set as reportWidth; controls that span the page run from 0 to Width.
constexpr int Width = 15120;

// The two blocks of figures: left edges of quantity, unit, rate and value.
struct Block {
    int quantity;
    int unit;
    int rate;
    int value;
    int end;
};
// Inputs ends at 10800, 100 before Outputs starts at 10900, which leaves a gap between the blocks;
// Outputs ends at Width, so its value column reaches the right edge.
constexpr Block Inputs{6480, 7650, 8250, 9450, 10800};
constexpr Block Outputs{10900, 12070, 12650, 13850, Width};

} // namespace

ProdAssembly::ProdAssembly(const QWidget* window)
    : VoucherLayout(QStringLiteral("Production and Assembly Note"), window)
{
    orientation = QPageLayout::Landscape;
    leftMargin = rightMargin = topMargin = bottomMargin = 720;
    reportWidth = Width;

    ReportSection& head = pageHeader();
    head.addLabel(QStringLiteral("CoName"), {0, 0, Width, 450})
        .bold()
        .fontSize(16)
        .align(TextAlign::Center);
    addDocumentTitle(head, {0, 480, Width, 435}, QStringLiteral("PRODUCTION & ASSEMBLY NOTE"));
    addCaptionValue(head, QStringLiteral("INo"), QStringLiteral("Serial No."), {0, 1008, 1000, 285},
                    QStringLiteral("DocNo"), {1008, 1008, 1800, 285});
    addCaptionValue(head, QStringLiteral("IDt"), QStringLiteral("Date"), {3240, 1008, 700, 285},
                    QStringLiteral("TranDate"), {3960, 1008, 1500, 285});
    addCaptionValue(head, QStringLiteral("LocLbl"), QStringLiteral("Location"),
                    {5760, 1008, 1000, 285}, QStringLiteral("LocTxt"), {6768, 1008, 4000, 285});
    addCancelledMark(head, {0, 1332, Width, 400}, 20).italic();
    head.addBar(QStringLiteral("HeadBand"), {0, 1780, Width, 600}, Shade);
    // The first heading row spans each block from its quantity edge to its end, so INPUTS is 10800
    // - 6480 = 4320 wide; the finer captions appended below go in a second row at 2090.
    addColumnHeadings(
        head, 1810, 270,
        {{QStringLiteral("PartLbl"), QStringLiteral("PARTICULARS"), 0, 6360, TextAlign::Center},
         {QStringLiteral("InLbl"), QStringLiteral("INPUTS"), Inputs.quantity,
          Inputs.end - Inputs.quantity, TextAlign::Center},
         {QStringLiteral("OutLbl"), QStringLiteral("PRODUCTION OUTPUT"), Outputs.quantity,
          Outputs.end - Outputs.quantity, TextAlign::Center}});
    // Both lists start with code and name, and the loop then appends each side's columns, so
    // captions and columns keep the same left-to-right order.
    std::vector<ColumnHeading> captions = {
        {QStringLiteral("CodeLbl"), QStringLiteral("Item Code"), 0, 1500},
        {QStringLiteral("NameLbl"), QStringLiteral("Item Name"), 1560, 4800}};
    std::vector<LineField> columns = {
        {QStringLiteral("ItemCode"), QStringLiteral("ItemCode"), 0, 1500},
        {QStringLiteral("ItemName"), QStringLiteral("ItemName"), 1560, 4800}};
    // Pairs a block with the prefix that keeps its caption names distinct and with the recordset
    // field names that printRows gives that side.
    struct Side {
        const Block& block;
        const char* prefix;
        const char* qty;
        const char* unit;
        const char* rate;
        const char* value;
    };
    // Inputs take the fields without a suffix and Outputs the ones ending in "out", matching the
    // aliases in printRows.
    for (const Side& s : {Side{Inputs, "In", "Qty", "unit", "Rate", "grossamt"},
                          Side{Outputs, "Out", "Qtyout", "unitout", "Rateout", "grossamtout"}}) {
        const Block& b = s.block;
        const QString prefix = QString::fromLatin1(s.prefix);
        // The unit column has no caption of its own; the quantity caption covers only the quantity
        // column, 1170 wide.
        captions.emplace_back(prefix + QStringLiteral("QtyLbl"), QStringLiteral("Quantity"),
                              b.quantity, b.unit - b.quantity, TextAlign::Right);
        captions.emplace_back(prefix + QStringLiteral("RateLbl"), QStringLiteral("Rate"), b.rate,
                              b.value - b.rate - 50, TextAlign::Right);
        captions.emplace_back(prefix + QStringLiteral("ValueLbl"), QStringLiteral("Value"), b.value,
                              b.end - b.value, TextAlign::Right);
        const auto field = [](const char* name) { return QString::fromLatin1(name); };
        // The column widths shrink by 20 or 50 to leave gaps. With Inputs, quantity runs
        // 6480..7630, unit 7650..8200, rate 8250..9400 and value 9450..10800.
        columns.emplace_back(field(s.qty), field(s.qty), b.quantity, b.unit - b.quantity - 20,
                             TextAlign::Right, FigureFormat);
        columns.emplace_back(field(s.unit), field(s.unit), b.unit, b.rate - b.unit - 50,
                             TextAlign::Center);
        columns.emplace_back(field(s.rate), field(s.rate), b.rate, b.value - b.rate - 50,
                             TextAlign::Right, FigureFormat);
        columns.emplace_back(field(s.value), field(s.value), b.value, b.end - b.value,
                             TextAlign::Right, FigureFormat);
    }
    // The second heading row sits at 2090 under the first at 1810, and both fall inside HeadBand,
    // which spans 1780..2380.
    addColumnHeadings(head, 2090, 270, captions);
    head.addLine(QStringLiteral("CaptionRule"), {0, 2400, Width, 0});
    // The header ends at 2460, just below the caption rule at 2400.
    head.height = 2460;
    // Each call ties a control to the window's box of the second name; TrDate is taken as a date
    // and the location as the list's text.
    copyBox(QStringLiteral("DocNo"), QStringLiteral("DocNo"));
    copyBox(QStringLiteral("TranDate"), QStringLiteral("TrDate"), BoxFormat::Date);
    copyBox(QStringLiteral("LocTxt"), QStringLiteral("LocationList"));

    // The line fields are 270 high inside a 285-high band, which leaves a small gap between lines.
    addLineFields(detail(), 0, 270, columns);
    detail().height = 285;

    ReportSection& foot = reportFooter();
    foot.addLine(QStringLiteral("TotalRule"), {0, 120, Width, 0});
    // Captions line up with the Inputs rate column (8250) and values with the Outputs rate column
    // (12650), so each value is 15120 - 12650 = 2470 wide.
    const int caption = Inputs.rate;
    const int value = Outputs.rate;
    const int valueWidth = Width - value;
    // Material Cost sums valueout, which printRows sets to GrossAmt only on lines with no StockIn
    // and to 0 elsewhere.
    asCaption(foot.addLabel(QStringLiteral("MatCostLbl"), {caption, 240, 4000, 285},
                            QStringLiteral("Material Cost")));
    asValue(foot.addSum(QStringLiteral("MatCost"), {value, 240, valueWidth, 285},
                        QStringLiteral("valueout"), LineFormat))
        .align(TextAlign::Right);
    struct Cost {
        const char* captionName;
        QString caption;
        const char* control;
        const char* box;
        int top;
    };
    // The three cost rows sit 288 apart, at 528, 816 and 1104. Each caption is 1700 wide and is
    // followed by its value, which is right-aligned and taken from the window's total box as a
    // figure.
    for (const Cost& c :
         {Cost{"LabCap", QStringLiteral("Factory Labour"), "LabLbl", "TotL", 528},
          Cost{"FOHCap", QStringLiteral("Factory Overheads"), "FOHLbl", "TotFOH", 816},
          Cost{"OSCap", QStringLiteral("Outsourcing Party: "), "OSLbl", "TotOS", 1104}}) {
        addCaptionValue(foot, QString::fromLatin1(c.captionName), c.caption,
                        {caption, c.top, 1700, 285}, QString::fromLatin1(c.control),
                        {value, c.top, valueWidth, 285});
        foot.control(QString::fromLatin1(c.control)).align(TextAlign::Right);
        copyBox(QString::fromLatin1(c.control), QString::fromLatin1(c.box), BoxFormat::Figure);
    }
    // The party name fills the space between the 1700-wide caption and the value column: 8250 +
    // 1700 = 9950, with width 12650 - 8250 - 1800 = 2600, ending 100 before the value.
    asValue(foot.addLabel(QStringLiteral("OSParty"),
                          {caption + 1700, 1104, value - caption - 1800, 285}));
    copyBox(QStringLiteral("OSParty"), QStringLiteral("PartyList"));
    // The band starts 90 left of the caption column and runs to the right edge, 15120 - 8250 + 90
    // = 6960 wide.
    foot.addBar(QStringLiteral("TotalBand"), {caption - 90, 1410, Width - caption + 90, 345},
                Shade);
    // PLbl is created without text; captionWithCurrency below gives it its caption.
    asCaption(foot.addLabel(QStringLiteral("PLbl"), {caption, 1440, value - caption - 100, 285}))
        .bold();
    // The total value of goods sums valuein, which printRows sets to GrossAmt only on lines with
    // no StockOut.
    asValue(foot.addSum(QStringLiteral("TotalValue"), {value, 1440, valueWidth, 285},
                        QStringLiteral("valuein"), LineFormat))
        .align(TextAlign::Right);
    captionWithCurrency(QStringLiteral("PLbl"),
                        QStringLiteral("Total Value of Goods Manufactured  "));

    // The remarks share the Material Cost row on the left. RemLbl runs from 1200 to 8050, ending
    // 200 before the caption column, and may grow downward.
    asCaption(
        foot.addLabel(QStringLiteral("RemCap"), {0, 240, 1200, 285}, QStringLiteral("Remarks :")))
        .bold();
    foot.addLabel(QStringLiteral("RemLbl"), {1200, 240, caption - 1400, 285}).fontSize(9).grows();
    copyBox(QStringLiteral("RemLbl"), QStringLiteral("Desc"));

    const int signWidth = 2600;
    // Three signatures with lefts 0, (15120 - 2600) / 2 = 6260 and 15120 - 2600 = 12520, so they
    // sit at the left, centre and right.
    addSignatureRow(foot, 2300, 30, signWidth, {0, (Width - signWidth) / 2, Width - signWidth},
                    {QStringLiteral("Prepared By"), QStringLiteral("Verified By"),
                     QStringLiteral("Approved By")});
    foot.addLabel(QStringLiteral("PrintByLbl"), {0, 2600, 3750, 285}).fontSize(9);
    printedBy({});
    foot.height = 2950;
}

// Each block's display columns use '' for the other side's lines so those lines print blank there,
// while valueout and valuein use 0 so the sums add nothing for them. For example, a line with
// StockIn 5, StockOut null and GrossAmt 100 gives Qtyout 5, grossamtout 100, valuein 100, valueout
// 0 and an empty Qty. Rows are ordered by StockOut, then Serial.
Recordset ProdAssembly::printRows(qint64 tranNo)
{
    // Each figure comes from the line's own column; a line without either quantity fills
    // both blocks and counts in both sums.
    return Database::instance().query(
        QStringLiteral("SELECT f.TranNo, f.FlowId, f.Serial, f.ItemCode, f.ItemName, "
                       "CASE WHEN f.StockIn IS NULL THEN f.StockOut ELSE '' END AS Qty, "
                       "CASE WHEN f.StockIn IS NULL THEN f.Unit ELSE '' END AS unit, "
                       "CASE WHEN f.StockIn IS NULL THEN f.Rate ELSE '' END AS Rate, "
                       "CASE WHEN f.StockIn IS NULL THEN f.GrossAmt ELSE '' END AS grossamt, "
                       "CASE WHEN f.StockIn IS NULL THEN f.GrossAmt ELSE 0 END AS valueout, "
                       "CASE WHEN f.StockOut IS NULL THEN f.StockIn ELSE '' END AS Qtyout, "
                       "CASE WHEN f.StockOut IS NULL THEN f.Unit ELSE '' END AS unitout, "
                       "CASE WHEN f.StockOut IS NULL THEN f.Rate ELSE '' END AS Rateout, "
                       "CASE WHEN f.StockOut IS NULL THEN f.GrossAmt ELSE '' END AS grossamtout, "
                       "CASE WHEN f.StockOut IS NULL THEN f.GrossAmt ELSE 0 END AS valuein "
                       "FROM StockFlow AS f WHERE f.TranNo = ? ORDER BY f.StockOut, f.Serial"),
        {tranNo});
}
