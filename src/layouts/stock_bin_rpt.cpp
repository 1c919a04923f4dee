#include "layouts/stock_bin_rpt.h"

#include "layouts/list_page_footer.h"
#include "ui/app_state.h"
#include "ui/formats.h"

namespace {

const QString QuantityFormat = QStringLiteral("0.00;(0.00)");
const QString TotalFormat = QStringLiteral("#,##0.00");
const QString CaptionFormat = QStringLiteral("#,##0.00; (#,##0.00)");
const QString PeriodMask = QStringLiteral("mmmm dd, yyyy");
constexpr int Row = 250;

QRect at(const BinColumn& column, int top, int height = Row)
{
    return {column.left, top, column.width, height};
}

}  // namespace

QString binPeriodCaption(bool period, const QDate& from, const QDate& to, const QDate& today)
{
    if (!period)
        return QStringLiteral("Ledger For The Period Ended On  ") + formatDate(today, PeriodMask);
    return QStringLiteral("Ledger For The Period From  ") + formatDate(from, PeriodMask) + QStringLiteral("  To  ") +
           formatDate(to, PeriodMask);
}

StockBinRpt::StockBinRpt(StockBinHeader header, Recordset bin)
    : ReportLayout(QStringLiteral("Inventory Ledgers")), m_header(std::move(header)), m_bin(std::move(bin))
{
    using namespace BinColumns;
    leftMargin = rightMargin = 720;
    reportWidth = Width;

    ReportSection& top = reportHeader();
    top.name = QStringLiteral("Section4");
    top.height = 1400;
    top.addLabel(QStringLiteral("CoName"), {0, 0, Width, 400}).bold().fontSize(14).align(TextAlign::Center);
    top.addLabel(QStringLiteral("BinItem"), {0, 450, Width, 300}).bold().fontSize(10).align(TextAlign::Center);
    top.addLabel(QStringLiteral("BinDate"), {0, 780, Width, 270}).align(TextAlign::Center);
    top.addLabel(QStringLiteral("LocLbl"), {0, 1080, Width, 270}).align(TextAlign::Center);

    ReportSection& head = pageHeader();
    head.name = QStringLiteral("Section2");
    head.height = 620;
    head.addBox(QStringLiteral("Shape1"), {0, 0, Width, 300});
    head.addLabel(QStringLiteral("Label1"), at(Date, 30), QStringLiteral("Date")).bold().align(TextAlign::Center);
    head.addLabel(QStringLiteral("Label2"), at(Document, 30), QStringLiteral("Tran. No.")).bold().align(TextAlign::Center);
    head.addLabel(QStringLiteral("Label3"), at(Party, 30), QStringLiteral("Party Name")).bold();
    head.addLabel(QStringLiteral("Label4"), at(In, 30), QStringLiteral("Qty In")).bold().align(TextAlign::Right);
    head.addLabel(QStringLiteral("Label5"), at(Out, 30), QStringLiteral("Qty Out")).bold().align(TextAlign::Right);
    head.addLabel(QStringLiteral("Label6"), at(Balance, 30), QStringLiteral("Balance")).bold().align(TextAlign::Right);
    head.addLabel(QStringLiteral("Label7"), at(Unit, 30), QStringLiteral("Unit")).bold().align(TextAlign::Center);
    head.addLabel(QStringLiteral("Bal1"), {Party.left, 340, 2445, Row}).bold();
    head.addLabel(QStringLiteral("Bal2"), at(Balance, 340)).bold().align(TextAlign::Right);

    ReportSection& line = detail();
    line.name = QStringLiteral("Section1");
    line.height = 270;
    line.addField(QStringLiteral("trandate"), at(Date, 0), QStringLiteral("trandate"), QStringLiteral("dd-MM-yy"))
        .align(TextAlign::Center);
    line.addField(QStringLiteral("tranrefshort"), at(Document, 0), QStringLiteral("tranrefshort")).align(TextAlign::Center);
    line.addField(QStringLiteral("text1"), at(Party, 0), QStringLiteral("text1"));
    line.addField(QStringLiteral("stockin"), at(In, 0), QStringLiteral("stockin"), QuantityFormat).align(TextAlign::Right);
    line.addField(QStringLiteral("stockout"), at(Out, 0), QStringLiteral("stockout"), QuantityFormat).align(TextAlign::Right);
    line.addField(QStringLiteral("balance"), at(Balance, 0), QStringLiteral("balance"), QuantityFormat).align(TextAlign::Right);
    line.addField(QStringLiteral("unit"), at(Unit, 0), QStringLiteral("unit")).align(TextAlign::Center);

    pageFooter().name = QStringLiteral("Section3");
    addListPageFooter(pageFooter(), Width, QStringLiteral("Line1"), Qt::black);

    ReportSection& end = reportFooter();
    end.name = QStringLiteral("Section5");
    end.height = 400;
    end.addBox(QStringLiteral("Shape2"), {0, 30, Width, 330});
    end.addLabel(QStringLiteral("Label8"), {3744, 70, 1290, Row}, QStringLiteral("Totals")).bold().align(TextAlign::Right);
    end.addSum(QStringLiteral("Function1"), at(In, 70), QStringLiteral("stockin"), TotalFormat).bold().align(TextAlign::Right);
    end.addSum(QStringLiteral("Function2"), at(Out, 70), QStringLiteral("stockout"), TotalFormat).bold().align(TextAlign::Right);
    end.addLabel(QStringLiteral("Total1"), at(Balance, 70)).bold().align(TextAlign::Right);
}

void StockBinRpt::DataReport_Initialize()
{
    const StockBinHeader& h = m_header;
    control(QStringLiteral("CoName")).caption = AppState::instance().BizName;
    control(QStringLiteral("BinItem")).caption = h.itemCode + QStringLiteral("   ") + h.itemName;
    control(QStringLiteral("BinDate")).caption = binPeriodCaption(h.period, h.from, h.to, h.today);
    control(QStringLiteral("LocLbl")).caption = h.location ? QStringLiteral("Inventory Location: ") + h.locationName
                                                           : QStringLiteral("All Inventory Locations");
    control(QStringLiteral("Bal1")).caption = h.broughtForwardCaption;
    control(QStringLiteral("Bal2")).caption = h.broughtForward ? formatNumber(*h.broughtForward, CaptionFormat) : QString();
    control(QStringLiteral("Total1")).caption = formatNumber(h.closing, CaptionFormat);
    control(QStringLiteral("PrintByLbl")).caption = printedByCaption();
    setDataSource(m_bin);
}
