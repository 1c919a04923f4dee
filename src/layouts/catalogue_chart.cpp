/*
 * Builds the catalogue's three-level list, along with the CatalogueList helpers it shares with its
 * price-list variant. Each helper adds its controls to whatever section it is given, so one caller
 * can place the same piece in a different band. The constructor stacks a category group, then a
 * sub-category group named level2, then level3 item lines as the detail band. initializeCaptions
 * runs when the layout initialises, before the recordset is bound, and fills the company name and
 * printed-by label from AppState.
 */
#include "layouts/catalogue_chart.h"

#include "layouts/list_page_footer.h"
#include "ui/app_state.h"

namespace CatalogueList {

void addTitle(ReportSection& header, const QString& title)
{
    header.height = 800;
    header.addLabel(QStringLiteral("CoName"), {0, 0, Width, 400})
        .bold()
        .fontSize(14)
        .align(TextAlign::Center);
    header.addLabel(QStringLiteral("TitleLbl"), {0, 430, Width, 300}, title)
        .bold()
        .fontSize(10)
        .align(TextAlign::Center);
}

void addPageFooter(ReportSection& footer, bool rule)
{
    addListPageFooter(footer, Width, QStringLiteral("FooterLine"), Qt::black);
    // The footer helper always adds the rule. Here it is only hidden when `rule` is false, so the
    // FooterLine control exists in either case.
    footer.control(QStringLiteral("FooterLine")).visible = rule;
}

void addItemLine(ReportSection& line, int codeLeft, int nameLeft, const QString& member)
{
    line.height = 270;
    // Both fields read from `member`, a child set of the recordset such as level3, rather than
    // from its top-level rows.
    line.addField(QStringLiteral("ItemCode"), {codeLeft, 0, 1440, Row}, QStringLiteral("ItemCode"),
                  {}, member);
    line.addField(QStringLiteral("ItemName"), {nameLeft, 0, 5400, Row}, QStringLiteral("ItemName"),
                  {}, member);
}

void addPriceHeading(ReportSection& section, int top, const QString& currencyLabel)
{
    section.addLabel(QStringLiteral("PriceLbl"), {7800, top, 1560, Row}, QStringLiteral("Price"))
        .bold()
        .align(TextAlign::Right);
    // This control is added without text. It ends at 9420 + 660 = 10080, the band's width, which
    // is the same right edge as the price field below it.
    section.addLabel(currencyLabel, {9420, top, 660, Row}).bold();
}

void addPriceField(ReportSection& line, const QString& member)
{
    line.addField(QStringLiteral("SellingPrice"), {8520, 0, 1560, Row},
                  QStringLiteral("SellingPrice"), AmountFormat, member)
        .align(TextAlign::Right);
}

void fillCaptions(ReportLayout& layout)
{
    layout.control(QStringLiteral("CoName")).caption = AppState::instance().BizName;
    layout.control(QStringLiteral("PrintByLbl")).caption = printedByCaption();
}

} // namespace CatalogueList

using namespace CatalogueList;

CatalogueChart::CatalogueChart(const QString& caption, const QString& title, Recordset& source)
    : FormRecordsetLayout(caption, source)
{
    leftMargin = rightMargin = Margin;
    reportWidth = Width;

    addTitle(reportHeader(), title);

    ReportGroup& category = addGroup();
    ReportSection& cat = *category.header;
    cat.height = 420;
    // The bar spans 30 to 360 with its line width set to 0. CatID and CatName sit on it at top 75.
    cat.addBar(QStringLiteral("CatBar"), {0, 30, Width, 330}, QColor(224, 224, 224)).lineWidth = 0;
    cat.addField(QStringLiteral("CatID"), {120, 75, 1440, Row}, QStringLiteral("CatID")).bold();
    cat.addField(QStringLiteral("CatName"), {1680, 75, 6000, Row}, QStringLiteral("CatName"))
        .bold();

    // The group's name, level2, is also the member its fields read. It is the second group, so
    // group(1) in subCategoryHeader refers to it.
    ReportGroup& subCategory = addGroup(QStringLiteral("level2"));
    ReportSection& sub = *subCategory.header;
    sub.height = 330;
    const QString level2 = QStringLiteral("level2");
    sub.addField(QStringLiteral("SubCatName"), {360, 40, 5400, Row}, QStringLiteral("SubCatName"),
                 {}, level2)
        .bold()
        .italic();
    sub.addField(QStringLiteral("SubCatID"), {5880, 40, 1440, Row}, QStringLiteral("SubCatID"), {},
                 level2)
        .bold()
        .italic();

    // Set before the item line is added because the same member name is passed to each of its
    // fields.
    detailMember = QStringLiteral("level3");
    addItemLine(detail(), 720, 2280, detailMember);

    // The chart leaves the rule over its footer hidden.
    addPageFooter(pageFooter(), false);
}

void CatalogueChart::initializeCaptions()
{
    fillCaptions(*this);
}
