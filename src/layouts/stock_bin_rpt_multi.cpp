/*
 * Prints one bin card per top-level row of the bound recordset. The group header shows the item's
 * InvName, the period, the captions and the row's opbalance. The detail reads each card's ChildCmd
 * lines, and the group footer sums their stockin and stockout next to the row's ClBalance. The
 * report header and footer are hidden, so the company name goes in the page header.
 * DataReport_Initialize applies the period and newPage choices before binding the caller's
 * recordset, and DataReport_Terminate closes it.
 */
#include "layouts/stock_bin_rpt_multi.h"

#include "layouts/list_page_footer.h"
#include "layouts/stock_bin_rpt.h"
#include "ui/app_state.h"

namespace {

constexpr int Row = 250;
const QString Amount = QStringLiteral("#,##0.00;(#,##0.00)");
const QString Total = QStringLiteral("#,##0.00");
const QString Member = QStringLiteral("ChildCmd");
const QColor LightGrey(224, 224, 224);

} // namespace

StockBinRptMulti::StockBinRptMulti(StockBinMultiHeader header, Recordset& cards)
    : ReportLayout(QStringLiteral("Inventory Ledgers")), m_header(std::move(header)), m_cards(cards)
{
    using namespace BinColumns;
    leftMargin = rightMargin = 720;
    reportWidth = Width;

    // Both bands are hidden with zero height, so they take no space.
    reportHeader().visible = false;
    reportHeader().height = 0;
    reportFooter().visible = false;
    reportFooter().height = 0;

    ReportSection& head = pageHeader();
    head.name = QStringLiteral("Section2");
    head.height = 500;
    head.addLabel(QStringLiteral("CoName"), {0, 0, Width, 400})
        .bold()
        .fontSize(14)
        .align(TextAlign::Center);

    // The group has no member, so it breaks on the top-level item rows.
    ReportGroup& card = addGroup();
    ReportSection& cardHead = *card.header;
    cardHead.name = QStringLiteral("Section6");
    cardHead.height = 1270;
    // The item and the period each have the band's whole width, on a row of their own: a
    // period between two long month names does not fit beside an item's name.
    cardHead.addBar(QStringLiteral("Shape3"), {0, 30, Width, 600}, LightGrey).lineWidth = 0;
    cardHead
        .addField(QStringLiteral("Text8"), {60, 75, Width - 120, Row}, QStringLiteral("InvName"))
        .bold();
    cardHead.addLabel(QStringLiteral("DateLbl"), {60, 345, Width - 120, Row})
        .align(TextAlign::Right);
    addBinCaptions(cardHead, 690);
    // The captions sit at 690 and are 250 tall, so the rule at 960 is 20 below them.
    cardHead.addLine(QStringLiteral("Line1"), {0, 960, Width, 0});
    cardHead.addLabel(QStringLiteral("BBF1"), {Party.left, 990, 2445, Row},
                      QStringLiteral("Balance Brought Forward ..."));
    // The opening balance is a field of the item's own row, not of its lines.
    cardHead
        .addField(QStringLiteral("BBF2"), binCell(Balance, 990), QStringLiteral("opbalance"),
                  Amount)
        .align(TextAlign::Right);

    // The detail band and every line field read the same ChildCmd member.
    detailMember = Member;
    ReportSection& line = detail();
    line.name = QStringLiteral("Section1");
    line.height = 270;
    addBinLine(line, Amount, Member);

    ReportSection& cardFoot = *card.footer;
    cardFoot.name = QStringLiteral("Section7");
    cardFoot.height = 450;
    // The rule runs from the In column's left edge to Width, over the totals only.
    cardFoot.addLine(QStringLiteral("Line2"), {In.left, 20, Width - In.left, 0});
    cardFoot.addLabel(QStringLiteral("Ttl"), {3744, 60, 1290, Row}, QStringLiteral("Totals"))
        .bold()
        .align(TextAlign::Right);
    cardFoot
        .addSum(QStringLiteral("Function1"), binCell(In, 60), QStringLiteral("stockin"), Total,
                Member)
        .bold()
        .align(TextAlign::Right);
    cardFoot
        .addSum(QStringLiteral("Function2"), binCell(Out, 60), QStringLiteral("stockout"), Total,
                Member)
        .bold()
        .align(TextAlign::Right);
    // The closing balance is read from the item row; it is not summed from the lines.
    cardFoot
        .addField(QStringLiteral("ClBalance"), binCell(Balance, 60), QStringLiteral("ClBalance"),
                  Amount)
        .bold()
        .align(TextAlign::Right);

    pageFooter().name = QStringLiteral("Section3");
    addListPageFooter(pageFooter(), Width, QStringLiteral("Line6"), Qt::gray);
}

void StockBinRptMulti::DataReport_Initialize()
{
    const StockBinMultiHeader& h = m_header;
    control(QStringLiteral("CoName")).caption = AppState::instance().BizName;
    control(QStringLiteral("DateLbl")).caption = binPeriodCaption(h.period, h.from, h.to, h.today);
    // Without a period both brought-forward controls are hidden.
    control(QStringLiteral("BBF1")).visible = h.period;
    control(QStringLiteral("BBF2")).visible = h.period;
    // Section7 is the card footer. With newPage set, each card is followed by a page break.
    section(QStringLiteral("Section7")).forcePageBreak =
        h.newPage ? PageBreak::After : PageBreak::None;
    control(QStringLiteral("PrintByLbl")).caption = printedByCaption();
    setDataSource(m_cards);
}

void StockBinRptMulti::DataReport_Terminate()
{
    // Closes the caller's recordset through the reference, then binds an empty one.
    m_cards.close();
    setDataSource(Recordset());
}
