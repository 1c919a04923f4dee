/*
 * Lays out the list of items below their re-order level, grouped by category. The report header
 * shows the company and title. One group's header shows the category ID and name on a grey bar,
 * with column captions. Detail rows come from the recordset member level3 and show code, name,
 * unit, re-order level and balance in hand. The page footer comes from addListPageFooter; several
 * other sections are only named.
 */
#include "layouts/reorder_rpt.h"

#include "layouts/list_page_footer.h"

namespace {

constexpr int Width = 10080;
// Each control is 250 high inside a 270-high detail band.
constexpr int Row = 250;
const QString Amount = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor LightGrey(224, 224, 224);

} // namespace

InvBelowReorderRep::InvBelowReorderRep()
    : SharedRecordsetLayout(QStringLiteral("Inventory Below Re-Order Level Quantity"))
{
    leftMargin = rightMargin = 900;
    reportWidth = Width;

    ReportSection& top = reportHeader();
    top.name = QStringLiteral("Section4");
    top.height = 800;
    top.addLabel(QStringLiteral("CoName"), {0, 0, Width, 400})
        .bold()
        .fontSize(14)
        .align(TextAlign::Center);
    top.addLabel(QStringLiteral("ReportLabel"), {0, 430, Width, 300},
                 QStringLiteral("Inventory Below Re-Order Level Quantity"))
        .bold()
        .fontSize(10)
        .align(TextAlign::Center);
    pageHeader().name = QStringLiteral("Section2");

    // The group header repeats the category and the column captions, so each category starts with
    // its own headings. Its height of 680 holds the bar at 30..330 and the captions at 400..650.
    ReportGroup& category = addGroup();
    ReportSection& head = *category.header;
    head.name = QStringLiteral("Section6");
    head.height = 680;
    head.addBar(QStringLiteral("Shape2"), {0, 30, Width, 300}, LightGrey).lineWidth = 0;
    head.addField(QStringLiteral("Text9"), {0, 60, 1440, Row}, QStringLiteral("CatID"))
        .bold()
        .align(TextAlign::Center);
    head.addField(QStringLiteral("Text8"), {1440, 60, Width - 1440, Row}, QStringLiteral("catname"))
        .bold();
    const struct {
        const char* name;
        const char* caption;
        QRect rect;
        TextAlign align;
    } captions[] = {
        {"Label3", "Item Code", {0, 400, 1440, Row}, TextAlign::Center},
        {"Label4", "Item Name", {1440, 400, 5184, Row}, TextAlign::Left},
        {"Label5", "Unit", {6624, 400, 585, Row}, TextAlign::Center},
        {"Label6", "Re-Order Level", {7200, 400, 1440, Row}, TextAlign::Right},
        {"Label7", "Balance in Hand", {8640, 400, 1440, Row}, TextAlign::Right},
    };
    for (const auto& c : captions)
        head.addLabel(QString::fromLatin1(c.name), c.rect, QString::fromLatin1(c.caption))
            .bold()
            .align(c.align);
    category.footer->name = QStringLiteral("Section7");

    // Detail rows are read from the member level3, while the group header reads CatID and catname.
    detailMember = QStringLiteral("level3");
    ReportSection& line = detail();
    line.name = QStringLiteral("Section1");
    line.height = 270;
    line.addField(QStringLiteral("itemcode"), {0, 0, 1440, Row}, QStringLiteral("itemcode"))
        .align(TextAlign::Center);
    line.addField(QStringLiteral("itemname"), {1440, 0, 5184, Row}, QStringLiteral("itemname"));
    line.addField(QStringLiteral("unit"), {6624, 0, 585, Row}, QStringLiteral("unit"))
        .align(TextAlign::Center);
    // Both figures use Amount, so a negative value prints in parentheses.
    line.addField(QStringLiteral("reorderlevel"), {7200, 0, 1440, Row},
                  QStringLiteral("reorderlevel"), Amount)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("tbal"), {8640, 0, 1440, Row}, QStringLiteral("tbal"), Amount)
        .align(TextAlign::Right);

    pageFooter().name = QStringLiteral("Section3");
    addListPageFooter(pageFooter(), Width, QStringLiteral("Line5"), Qt::gray);
    reportFooter().name = QStringLiteral("Section5");
}
