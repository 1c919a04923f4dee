/*
 * Lays out the printed item analysis and fills its captions when the report starts. The
 * constructor builds a report header with the company, title and period, grey page-header
 * captions, a detail line of ten fields, a page footer with date, page and printed-by, and a
 * report footer with four sums. DataReport_Initialize reads AppState: it chooses the purchase or
 * sale wording, shows one of two overlapping number fields and binds the window's recordset only
 * when SaleOrPurchase is 1 or 3. periodLine builds the period caption.
 */
#include "layouts/purch_sale_analysis.h"

#include "ui/app_state.h"
#include "ui/formats.h"

namespace {

constexpr int Width = 10800;
const QColor Grey(0xE0, 0xE0, 0xE0);
// Negative amounts, such as returns, print in parentheses.
const QString Amount = QStringLiteral("#,##0.00;(#,##0.00)");

} // namespace

// When period is false, from and to are ignored and the line shows today's date as the end of the
// period.
QString periodLine(bool period, const QDate& from, const QDate& to)
{
    const QString mask = QStringLiteral("mmmm dd, yyyy");
    if (!period)
        return QStringLiteral("For The Period Ended On  ") + formatDate(QDate::currentDate(), mask);
    return QStringLiteral("For The Period From  ") + formatDate(from, mask) +
           QStringLiteral("  To  ") + formatDate(to, mask);
}

PurchSaleAnalysis::PurchSaleAnalysis(ItemAnalysisHeader header, const Recordset& analysis)
    : ReportLayout(QStringLiteral("Item Analysis")), m_header(std::move(header)),
      m_analysis(analysis)
{
    leftMargin = rightMargin = 540;
    reportWidth = Width;

    ReportSection& top = reportHeader();
    top.height = 1155;
    top.addLabel(QStringLiteral("CoName"), {0, 0, Width, 432})
        .bold()
        .fontSize(14)
        .align(TextAlign::Center);
    top.addLabel(QStringLiteral("ReportLabel"), {0, 432, Width, 288}, QStringLiteral("Report"))
        .bold()
        .italic()
        .fontSize(12)
        .grows()
        .align(TextAlign::Center);
    top.addLabel(QStringLiteral("ReportDate"), {0, 720, Width, 288})
        .bold()
        .italic()
        .fontSize(12)
        .align(TextAlign::Center);

    ReportSection& heads = pageHeader();
    heads.height = 435;
    heads.addBar(QStringLiteral("Shape1"), {0, 0, Width, 285}, Grey).lineWidth = 0;
    const struct {
        const char* name;
        const char* caption;
        int left;
        int width;
        TextAlign align;
    } captions[] = {
        {"Label6", "Invoice No.", 0, 1005, TextAlign::Center},
        {"Label7", "Date", 1008, 870, TextAlign::Center},
        {"PName", "Party Name", 1872, 3312, TextAlign::Left},
        {"Label3", "Quantity", 5184, 1020, TextAlign::Center},
        {"Lbl1", "Rate", 6192, 1155, TextAlign::Right},
        {"Lbl2", "Gross Amt.", 7344, 1305, TextAlign::Right},
        {"Lbl4", "DIscount", 8640, 870, TextAlign::Right},
        {"Lbl3", "Amt. Ex. Tax", 9504, 1290, TextAlign::Right},
    };
    for (const auto& c : captions)
        heads.addLabel(QLatin1String(c.name), {c.left, 20, c.width, 250}, QLatin1String(c.caption))
            .bold()
            .italic()
            .align(c.align)
            .back(Grey);

    ReportSection& line = detail();
    line.height = 285;
    // Text2 and Text11 share the same rectangle at left 0; DataReport_Initialize makes exactly one
    // of them visible. Quantity (4752..5757) and unit (5760..6195) together sit under the
    // "Quantity" heading at 5184.
    const struct {
        const char* name;
        const char* field;
        int left;
        int width;
        TextAlign align;
        const char* format;
    } fields[] = {
        {"Text2", "tranrefshort", 0, 1005, TextAlign::Center, ""},
        {"Text11", "d1", 0, 1005, TextAlign::Center, ""},
        {"Text7", "trandate", 1008, 870, TextAlign::Center, "dd-MM-yy"},
        {"Text1", "text1", 1872, 2880, TextAlign::Left, ""},
        {"Text5", "Quantity", 4752, 1005, TextAlign::Right, "#,##0.00;(#,##0.00)"},
        {"Text9", "unit", 5760, 435, TextAlign::Center, ""},
        {"Text8", "rate", 6192, 1155, TextAlign::Right, "#,##0.00;(#,##0.00)"},
        {"Text6", "grossamount", 7344, 1305, TextAlign::Right, "#,##0.00;(#,##0.00)"},
        {"Text25", "discamount", 8640, 870, TextAlign::Right, "#,##0.00;(#,##0.00)"},
        {"Text28", "amtexcltax", 9504, 1290, TextAlign::Right, "#,##0.00;(#,##0.00)"},
    };
    for (const auto& f : fields)
        line.addField(QLatin1String(f.name), {f.left, 0, f.width, 285}, QLatin1String(f.field),
                      QLatin1String(f.format))
            .fontSize(9)
            .align(f.align);
    // Only the party name may grow, so a long name takes more height instead of being cut off.
    line.control(QStringLiteral("Text1")).grows();

    ReportSection& foot = pageFooter();
    foot.height = 390;
    foot.addLine(QStringLiteral("Line1"), {0, 144, Width, 0});
    foot.addPageLabel(QStringLiteral("Label1"), {0, 160, 1725, 220}, QStringLiteral("Date %d"))
        .italic();
    foot.addPageLabel(QStringLiteral("Label10"), {3888, 160, 2010, 220},
                  QStringLiteral("Page  %p  of  %P"))
        .italic()
        .align(TextAlign::Center);
    foot.addLabel(QStringLiteral("PrintByLbl"), {6480, 160, 4305, 220})
        .italic()
        .align(TextAlign::Right);

    ReportSection& end = reportFooter();
    end.height = 432;
    end.addBar(QStringLiteral("Shape2"), {0, 144, Width, 288}, Grey).lineWidth = 0;
    // The caption "Totals" is replaced in DataReport_Initialize with "Totals  " and the currency
    // symbol.
    end.addLabel(QStringLiteral("TLbl"), {3024, 160, 1290, 250}, QStringLiteral("Totals"))
        .bold()
        .italic()
        .fontSize(9)
        .align(TextAlign::Right);
    // Rate is not summed. The quantity sum ends at 4464 + 1290 = 5754, in line with the quantity
    // field's right edge at 5757.
    const struct {
        const char* name;
        const char* field;
        int left;
        int width;
    } sums[] = {
        {"Function1", "quantity", 4464, 1290},
        {"Function3", "grossamount", 7344, 1290},
        {"Function2", "discamount", 8640, 855},
        {"Function5", "amtexcltax", 9504, 1305},
    };
    for (const auto& s : sums)
        end.addSum(QLatin1String(s.name), {s.left, 160, s.width, 250}, QLatin1String(s.field),
                   Amount)
            .bold()
            .fontSize(9)
            .align(TextAlign::Right);
}

void PurchSaleAnalysis::DataReport_Initialize()
{
    const AppState& state = AppState::instance();
    control(QStringLiteral("CoName")).caption = state.BizName;
    control(QStringLiteral("TLbl")).caption = QStringLiteral("Totals  ") + state.CurrencySymbol;
    // 1 means purchase and 3 means sale. Any other value returns after only the company name and
    // totals caption are set, before setDataSource, so no lines are bound.
    const bool purchase = state.SaleOrPurchase == 1;
    if (!purchase && state.SaleOrPurchase != 3)
        return; // no side asked for: the headings print without lines
    // Sales show tranrefshort in Text2, and purchases show d1 in Text11 in the same place.
    control(QStringLiteral("Text2")).visible = !purchase;
    control(QStringLiteral("Text11")).visible = purchase;
    const QString kind = purchase ? QStringLiteral("Purchase") : QStringLiteral("Sale");
    caption = kind + QStringLiteral(" Analysis -- ") + m_header.itemName;
    control(QStringLiteral("ReportLabel")).caption =
        kind + QStringLiteral(" Analysis of ") + m_header.itemName;
    control(QStringLiteral("PName")).caption =
        purchase ? QStringLiteral("Purchased From") : QStringLiteral("Sold To");
    control(QStringLiteral("ReportDate")).caption =
        periodLine(m_header.period, m_header.from, m_header.to);
    // Binds the recordset that was kept in the constructor, so only the analysis the window
    // already holds is printed.
    setDataSource(m_analysis);
}
