/*
 * Builds the landscape order-tracking list that POTrack and SOTrack share, driven by a table of
 * eight columns. The report header prints the company name and title. A grey page-header band
 * carries one heading per column, and the detail band carries one field per column. The page
 * footer holds the date, page number and printed-by label. The subclasses differ only in caption,
 * title and column table. initializeCaptions fills the session-dependent captions and switches the
 * page to landscape.
 */
#include "layouts/order_track.h"

#include "layouts/list_page_footer.h"
#include "ui/app_state.h"

namespace {

// The full report width. The last column ends at 12384 + 1290 = 13674, just inside it.
constexpr int Width = 13680;
// The height of every heading label and detail field.
constexpr int Text = 240;
const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(0xE0, 0xE0, 0xE0);

// Each row gives the heading text, record field, left edge, heading width, field width, alignment
// and format. The field name also names the detail control, and the field name plus "Lbl" names
// its heading.
const OrderTrack::Columns PurchaseColumns = {
    {"Order No.", "doc2", 0, 1440, 1440, TextAlign::Center, ""},
    {"Date", "trandate", 1440, 1008, 1020, TextAlign::Center, "dd-MM-yy"},
    {"Party", "text1", 2448, 1440, 2736, TextAlign::Left, ""},
    {"Item Code", "itemcode", 5184, 1155, 1155, TextAlign::Center, ""},
    {"Item Name", "itemname", 6336, 3465, 3465, TextAlign::Left, ""},
    {"Qty Ordered", "qtyorder", 9792, 1290, 1290, TextAlign::Center, ""},
    {"Qty Supplied", "qtyout", 11088, 1290, 1290, TextAlign::Center, ""},
    {"Balance", "bal", 12384, 1290, 1290, TextAlign::Center, "0;(0)"},
};

// Matches PurchaseColumns except that the order number is read from d1 rather than doc2, and some
// widths differ slightly.
const OrderTrack::Columns SaleColumns = {
    {"Order No.", "d1", 0, 1440, 1440, TextAlign::Center, ""},
    {"Date", "trandate", 1440, 1008, 1020, TextAlign::Center, "dd-MM-yy"},
    {"Party", "text1", 2448, 1440, 2730, TextAlign::Left, ""},
    {"Item Code", "itemcode", 5184, 1152, 1152, TextAlign::Center, ""},
    {"Item Name", "itemname", 6336, 3456, 3456, TextAlign::Left, ""},
    {"Qty Ordered", "qtyorder", 9792, 1296, 1296, TextAlign::Center, ""},
    {"Qty Supplied", "qtyout", 11088, 1296, 1296, TextAlign::Center, ""},
    {"Balance", "bal", 12384, 1296, 1296, TextAlign::Center, "0;(0)"},
};

} // namespace

OrderTrack::OrderTrack(QString caption, const QString& title, const Columns& columns,
                       Recordset& rows)
    : FormRecordsetLayout(std::move(caption), rows)
{
    reportWidth = Width;
    leftMargin = 1000;
    rightMargin = 500;
    topMargin = 300;
    bottomMargin = 300;

    ReportSection& top = reportHeader();
    top.name = QStringLiteral("Section4");
    top.height = 861;
    top.addLabel(QStringLiteral("CoName"), {0, 0, Width, 432})
        .bold()
        .fontSize(14)
        .align(TextAlign::Center);
    top.addLabel(QStringLiteral("ReportLabel"), {0, 480, Width, 285}, title)
        .bold()
        .fontSize(10)
        .align(TextAlign::Center);

    ReportSection& head = pageHeader();
    head.name = QStringLiteral("Section2");
    head.height = 400;
    // The light-grey band with a grey border, 288 high, behind the headings.
    ReportControl& band = head.addBar(QStringLiteral("Shape1"), {0, 0, Width, 288}, LightGrey);
    band.lineColor = Grey;
    band.lineWidth = 15;
    ReportSection& line = detail();
    line.name = QStringLiteral("Section1");
    line.height = 285;
    // A heading at top 24 of the grey band and its detail field share the column's left edge and
    // alignment. An empty format string is passed as an empty QString.
    for (const Column& c : columns) {
        const QString field = QString::fromLatin1(c.field);
        head.addLabel(field + QStringLiteral("Lbl"), {c.left, 24, c.headingWidth, Text},
                      QString::fromLatin1(c.heading))
            .bold()
            .align(c.align)
            .back(LightGrey);
        line.addField(field, {c.left, 0, c.fieldWidth, Text}, field, QString::fromLatin1(c.format))
            .align(c.align);
    }

    ReportSection& foot = pageFooter();
    foot.name = QStringLiteral("Section3");
    foot.height = 390;
    constexpr int Row = 144;
    // The rule is 12960 wide, shorter than the 13680 report width. The three labels sit on the
    // same row as the rule.
    foot.addLine(QStringLiteral("Line1"), {0, Row, 12960, 0}).lineColor = Grey;
    foot.addPageLabel(QStringLiteral("PrintDateLbl"), {0, Row, 2400, Text},
                      QStringLiteral("Date %d"));
    foot.addPageLabel(QStringLiteral("PageNoLbl"), {5472, Row, 2010, Text},
                  QStringLiteral("Page  %p  of  %P"))
        .align(TextAlign::Center);
    foot.addLabel(QStringLiteral("PrintByLbl"), {9360, Row, 3600, Text}).align(TextAlign::Right);
    // The report footer gets only a name and no controls.
    reportFooter().name = QStringLiteral("Section5");
}

void OrderTrack::initializeCaptions()
{
    // CoName and PrintByLbl are created without text in the constructor and filled here from the
    // application state.
    control(QStringLiteral("CoName")).caption = AppState::instance().BizName;
    control(QStringLiteral("PrintByLbl")).caption = printedByCaption();
    orientation = QPageLayout::Landscape;
}

POTrack::POTrack(Recordset& rows)
    : OrderTrack(QStringLiteral("Purchase Order Tracking"),
                 QStringLiteral("Detail of Purchase Order"), PurchaseColumns, rows)
{
}

SOTrack::SOTrack(Recordset& rows)
    : OrderTrack(QStringLiteral("Sale Order Tracking"), QStringLiteral("Detail of Sale Order"),
                 SaleColumns, rows)
{
}
