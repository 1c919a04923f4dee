/*
 * Builds the single-item bin card and the helpers that the multi-item cards also use. binCell
 * turns a BinColumns entry into a rectangle. addBinCaptions and addBinLine place the captions and
 * the line fields in that grid, so the headings and the values line up. The constructor lays out
 * the card. DataReport_Initialize fills the captions from the StockBinHeader, including the
 * brought-forward and closing balances it carries, and then binds the recordset held in m_bin.
 */
#include "layouts/stock_bin_rpt.h"

#include "layouts/list_page_footer.h"
#include "ui/app_state.h"
#include "ui/formats.h"

namespace {

// Quantities on each line: no thousands separator, and negatives in parentheses.
const QString QuantityFormat = QStringLiteral("0.00;(0.00)");
// Totals have a single section, so negatives get no parentheses.
const QString TotalFormat = QStringLiteral("#,##0.00");
// Used for the balance captions; a negative value gets a space before its parentheses.
const QString CaptionFormat = QStringLiteral("#,##0.00; (#,##0.00)");
const QString PeriodMask = QStringLiteral("mmmm dd, yyyy");
constexpr int Row = 250;

} // namespace

// Without a period only today's date is used. With one, the caption gives both ends, for example
// "From  May 01, 2024  To  May 31, 2024".
QString binPeriodCaption(bool period, const QDate& from, const QDate& to, const QDate& today)
{
    if (!period)
        return QStringLiteral("Ledger For The Period Ended On  ") + formatDate(today, PeriodMask);
    return QStringLiteral("Ledger For The Period From  ") + formatDate(from, PeriodMask) +
           QStringLiteral("  To  ") + formatDate(to, PeriodMask);
}

// Each caption is aligned the same way as its field in addBinLine, so headings sit over their
// values.
void addBinCaptions(ReportSection& section, int top)
{
    using namespace BinColumns;
    const struct {
        const char* name;
        const char* caption;
        BinColumn column;
        TextAlign align;
    } captions[] = {
        {"Label1", "Date", Date, TextAlign::Center},
        {"Label2", "Tran. No.", Document, TextAlign::Center},
        {"Label3", "Party Name", Party, TextAlign::Left},
        {"Label4", "Qty In", In, TextAlign::Right},
        {"Label5", "Qty Out", Out, TextAlign::Right},
        {"Label6", "Balance", Balance, TextAlign::Right},
        {"Label7", "Unit", Unit, TextAlign::Center},
    };
    for (const auto& c : captions)
        section
            .addLabel(QString::fromLatin1(c.name), binCell(c.column, top),
                      QString::fromLatin1(c.caption))
            .bold()
            .align(c.align);
}

// Every field reads from `member`: an empty member reads the bound rows, and the multi-item cards
// pass their child command.
void addBinLine(ReportSection& detail, const QString& quantityFormat, const QString& member)
{
    using namespace BinColumns;
    const struct {
        const char* field;
        BinColumn column;
        bool quantity;
        TextAlign align;
    } fields[] = {
        {"tranrefshort", Document, false, TextAlign::Center},
        {"text1", Party, false, TextAlign::Left},
        {"stockin", In, true, TextAlign::Right},
        {"stockout", Out, true, TextAlign::Right},
        {"balance", Balance, true, TextAlign::Right},
        {"unit", Unit, false, TextAlign::Center},
    };
    // The date goes in separately because it takes a fixed day-month-year format rather than the
    // quantity format.
    detail
        .addField(QStringLiteral("trandate"), binCell(Date, 0), QStringLiteral("trandate"),
                  QStringLiteral("dd-MM-yy"), member)
        .align(TextAlign::Center);
    for (const auto& f : fields)
        detail
            .addField(QString::fromLatin1(f.field), binCell(f.column, 0),
                      QString::fromLatin1(f.field), f.quantity ? quantityFormat : QString(), member)
            .align(f.align);
}

StockBinRpt::StockBinRpt(StockBinHeader header, Recordset bin)
    : ReportLayout(QStringLiteral("Inventory Ledgers")), m_header(std::move(header)),
      m_bin(std::move(bin))
{
    using namespace BinColumns;
    leftMargin = rightMargin = 720;
    reportWidth = Width;

    ReportSection& top = reportHeader();
    top.name = QStringLiteral("Section4");
    top.height = 1400;
    top.addLabel(QStringLiteral("CoName"), {0, 0, Width, 400})
        .bold()
        .fontSize(14)
        .align(TextAlign::Center);
    top.addLabel(QStringLiteral("BinItem"), {0, 450, Width, 300})
        .bold()
        .fontSize(10)
        .align(TextAlign::Center);
    top.addLabel(QStringLiteral("BinDate"), {0, 780, Width, 270}).align(TextAlign::Center);
    top.addLabel(QStringLiteral("LocLbl"), {0, 1080, Width, 270}).align(TextAlign::Center);

    ReportSection& head = pageHeader();
    head.name = QStringLiteral("Section2");
    // The box runs from 0 to 300 and the balance row from 340 to 590, so 620 leaves 30 below.
    head.height = 620;
    head.addBox(QStringLiteral("Shape1"), {0, 0, Width, 300});
    addBinCaptions(head, 30);
    // Bal1 starts at the Party column and is 2445 wide. Bal2 sits under Balance, so the
    // brought-forward figure repeats on every page.
    head.addLabel(QStringLiteral("Bal1"), {Party.left, 340, 2445, Row}).bold();
    head.addLabel(QStringLiteral("Bal2"), binCell(Balance, 340)).bold().align(TextAlign::Right);

    ReportSection& line = detail();
    line.name = QStringLiteral("Section1");
    line.height = 270;
    // There is no member, so the fields read the top-level rows of m_bin.
    addBinLine(line, QuantityFormat);

    pageFooter().name = QStringLiteral("Section3");
    addListPageFooter(pageFooter(), Width, QStringLiteral("Line1"), Qt::black);

    ReportSection& end = reportFooter();
    end.name = QStringLiteral("Section5");
    end.height = 400;
    end.addBox(QStringLiteral("Shape2"), {0, 30, Width, 330});
    // 3744 + 1290 = 5034, which ends just left of the In column at 5184.
    end.addLabel(QStringLiteral("Label8"), {3744, 70, 1290, Row}, QStringLiteral("Totals"))
        .bold()
        .align(TextAlign::Right);
    // Sums stockin over every row of the ledger.
    end.addSum(QStringLiteral("Function1"), binCell(In, 70), QStringLiteral("stockin"), TotalFormat)
        .bold()
        .align(TextAlign::Right);
    end.addSum(QStringLiteral("Function2"), binCell(Out, 70), QStringLiteral("stockout"),
               TotalFormat)
        .bold()
        .align(TextAlign::Right);
    // This is a label, not a sum: the closing balance comes from the header's closing value.
    end.addLabel(QStringLiteral("Total1"), binCell(Balance, 70)).bold().align(TextAlign::Right);
}

void StockBinRpt::DataReport_Initialize()
{
    const StockBinHeader& h = m_header;
    control(QStringLiteral("CoName")).caption = AppState::instance().BizName;
    control(QStringLiteral("BinItem")).caption = h.itemCode + QStringLiteral("   ") + h.itemName;
    control(QStringLiteral("BinDate")).caption = binPeriodCaption(h.period, h.from, h.to, h.today);
    control(QStringLiteral("LocLbl")).caption =
        h.location ? QStringLiteral("Inventory Location: ") + h.locationName
                   : QStringLiteral("All Inventory Locations");
    control(QStringLiteral("Bal1")).caption = h.broughtForwardCaption;
    // Left empty when the header carries no brought-forward balance.
    control(QStringLiteral("Bal2")).caption =
        h.broughtForward ? formatNumber(*h.broughtForward, CaptionFormat) : QString();
    control(QStringLiteral("Total1")).caption = formatNumber(h.closing, CaptionFormat);
    control(QStringLiteral("PrintByLbl")).caption = printedByCaption();
    setDataSource(m_bin);
}
