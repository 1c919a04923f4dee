/*
 * Builds four stock balance reports from one Shape and a withValues flag. The constructor lays out
 * the sections, and for Grouped it also adds the category and sub-category groups. The detail
 * fields, column captions and sums all come from the one Columns table, so a column is changed in
 * one place. DataReport_Initialize fills the captions from the StockBalancesHeader and AppState,
 * then binds the caller's recordset through the stored reference. That recordset must therefore
 * outlive the layout, and DataReport_Terminate closes it.
 */
#include "layouts/stock_balances_rpt.h"

#include "layouts/list_page_footer.h"
#include "ui/app_state.h"
#include "ui/formats.h"

namespace {

// Matches the right edge of the last column: 9300 + 1150 = 10450.
constexpr int Width = 10450;
// Height of one text row; the detail band is 270, which leaves 20 below each row.
constexpr int Row = 250;
// "Opening Balance" and "Closing Balance" wrap in their columns: captions stand on two rows.
constexpr int CaptionHeight = 2 * Row;
// Two sections: positive amounts with thousands separators, and negative amounts in parentheses.
const QString Amount = QStringLiteral("#,##0.00;(#,##0.00)");
const QString PeriodMask = QStringLiteral("mmmm dd, yyyy");

// One row of the table yields a detail field, a caption label and, when summed, one sum in each
// totals band.
struct Column {
    const char* field;
    const char* caption; // empty: set at initialising (cost and value)
    int left;
    int width;
    TextAlign align;
    bool amount;
    bool summed;
    bool value; // printed by the value layouts only
};

// Each left edge is the previous left plus its width, for example 1100 + 2600 = 3700 for opbal.
// Widening a column means shifting every later left edge and Width.
const Column Columns[] = {
    {"itemcode", "Item Code", 0, 1100, TextAlign::Left, false, false, false},
    {"itemname", "Item Name", 1100, 2600, TextAlign::Left, false, false, false},
    {"opbal", "Opening Balance", 3700, 1050, TextAlign::Right, true, true, false},
    {"Qtyin", "Qty In", 4750, 1000, TextAlign::Right, true, true, false},
    {"Qtyout", "Qty Out", 5750, 1000, TextAlign::Right, true, true, false},
    {"clbal", "Closing Balance", 6750, 1050, TextAlign::Right, true, true, false},
    {"unit", "Unit", 7800, 550, TextAlign::Center, false, false, false},
    {"valuationcost2", "", 8350, 950, TextAlign::Right, true, false, true},
    {"itemvalues", "", 9300, 1150, TextAlign::Right, true, true, true},
};

} // namespace

StockBalancesReport::StockBalancesReport(Shape shape, bool withValues, StockBalancesHeader header,
                                         Recordset& data)
    : ReportLayout(QStringLiteral("Inventory Balances")), m_shape(shape), m_values(withValues),
      m_header(std::move(header)), m_data(data)
{
    // Both margins are 720. The columns are laid out from zero across Width.
    leftMargin = rightMargin = 720;
    reportWidth = Width;

    ReportSection& top = reportHeader();
    top.name = QStringLiteral("Section4");
    top.height = 1500;
    top.addLabel(QStringLiteral("CoName"), {0, 0, Width, 400})
        .bold()
        .fontSize(14)
        .align(TextAlign::Center);
    top.addLabel(QStringLiteral("ReportLabel"), {0, 430, Width, 300},
                 QStringLiteral("Inventory Balances"))
        .bold()
        .fontSize(10)
        .align(TextAlign::Center);
    // These three lines and CoName start empty; DataReport_Initialize fills them from the header.
    top.addLabel(QStringLiteral("ReportDate"), {0, 760, Width, Row}).align(TextAlign::Center);
    top.addLabel(QStringLiteral("BrandLbl"), {0, 1020, Width, Row}).align(TextAlign::Center);
    top.addLabel(QStringLiteral("LocLbl"), {0, 1280, Width, Row}).align(TextAlign::Center);

    pageHeader().name = QStringLiteral("Section2");
    // Only the Range shape repeats the captions in the page header. Grouped puts them in each
    // sub-category header instead.
    if (shape == Range) {
        // The captions are CaptionHeight tall (500) at 45, so the box of 590 leaves 45 above and
        // below them. The band is 630.
        pageHeader().height = CaptionHeight + 130;
        pageHeader().addBox(QStringLiteral("Shape1"), {0, 0, Width, CaptionHeight + 90});
        addColumnCaptions(pageHeader(), 45);
    }

    if (shape == Grouped) {
        // Group 0 has no member and reads the top-level category rows. Group 1 reads each
        // category's level2 child rows.
        addGroup();
        addGroup(QStringLiteral("level2"));
        // Taken after both are added: adding a group moves the others.
        ReportGroup& category = group(0);
        ReportGroup& sub = group(1);
        ReportSection& catHead = *category.header;
        catHead.name = QStringLiteral("Section6");
        catHead.height = 400;
        catHead.addBox(QStringLiteral("Shape3"), {0, 30, Width, 330});
        catHead.addField(QStringLiteral("CatID"), {60, 75, 1040, Row}, QStringLiteral("CatID"))
            .bold();
        catHead
            .addField(QStringLiteral("CatName"), {1100, 75, Width - 1100, Row},
                      QStringLiteral("CatName"))
            .bold();

        ReportSection& subHead = *sub.header;
        subHead.name = QStringLiteral("Section8");
        // 390 + 500 = 890. The name row sits at 30, the captions run from 330 to 830, and the rule
        // is drawn at 850.
        subHead.height = 390 + CaptionHeight;
        subHead
            .addField(QStringLiteral("SubCatID"), {0, 30, 1100, Row}, QStringLiteral("SubCatID"),
                      {}, QStringLiteral("level2"))
            .bold();
        subHead
            .addField(QStringLiteral("SubCatName"), {1100, 30, 5000, Row},
                      QStringLiteral("SubCatName"), {}, QStringLiteral("level2"))
            .bold();
        addColumnCaptions(subHead, 330);
        subHead.addLine(QStringLiteral("Line2"), {0, 350 + CaptionHeight, Width, 0});

        ReportSection& subFoot = *sub.footer;
        subFoot.name = QStringLiteral("Section9");
        subFoot.height = 330;
        // The rule starts at 3700, the left edge of opbal, so it spans only the numeric columns.
        subFoot.addLine(QStringLiteral("Line3"), {3700, 20, Width - 3700, 0});
        // Sum controls take the prefix plus the field name, for example "Subopbal".
        addSums(subFoot, QStringLiteral("Sub"), 50);

        ReportSection& catFoot = *category.footer;
        catFoot.name = QStringLiteral("Section7");
        catFoot.height = 420;
        catFoot.addBox(QStringLiteral("Shape4"), {0, 30, Width, 330});
        catFoot.addLabel(QStringLiteral("Label20"), {1100, 75, 2600, Row}, QStringLiteral("Totals"))
            .bold()
            .align(TextAlign::Right);
        addSums(catFoot, QStringLiteral("Cat"), 75);
        // Detail rows come from each sub-category's level3 children. addSums uses the same member,
        // so the grouped totals add up those rows.
        detailMember = QStringLiteral("level3");
    }

    ReportSection& line = detail();
    line.name = QStringLiteral("Section1");
    line.height = 270;
    for (const Column& c : Columns) {
        // When values are off, the cost and value columns get no field, no caption and no sum.
        if (c.value && !withValues)
            continue;
        line.addField(QString::fromLatin1(c.field), {c.left, 0, c.width, Row},
                      QString::fromLatin1(c.field), c.amount ? Amount : QString())
            .align(c.align);
    }

    pageFooter().name = QStringLiteral("Section3");
    addListPageFooter(pageFooter(), Width, QStringLiteral("Line1"), Qt::black);

    ReportSection& end = reportFooter();
    end.name = QStringLiteral("Section5");
    // Range totals every column that is summed. Grouped with values totals only the stock value.
    // Grouped without values adds nothing to the report footer.
    if (shape == Range) {
        end.height = 420;
        end.addBox(QStringLiteral("Shape5"), {0, 30, Width, 330});
        end.addLabel(QStringLiteral("Label21"), {1100, 75, 2600, Row}, QStringLiteral("Totals"))
            .bold()
            .align(TextAlign::Right);
        addSums(end, QStringLiteral("Total"), 75);
    } else if (withValues) {
        end.height = 420;
        end.addBox(QStringLiteral("Shape5"), {0, 30, Width, 330});
        // TLbl has no caption here; DataReport_Initialize fills it with the currency.
        end.addLabel(QStringLiteral("TLbl"), {1100, 75, 6000, Row}).bold().align(TextAlign::Right);
        // Placed from the cost column's left edge (8350) to Width, so the total lines up under the
        // value column's right alignment.
        end.addSum(QStringLiteral("TotalValue"), {8350, 75, Width - 8350, Row},
                   QStringLiteral("itemvalues"), Amount, QStringLiteral("level3"))
            .bold()
            .align(TextAlign::Right);
    }
}

// Labels are named after their field plus "Lbl", for example "opbalLbl". The two value columns are
// named CLbl and VLbl instead, because DataReport_Initialize looks them up by those names.
void StockBalancesReport::addColumnCaptions(ReportSection& section, int top)
{
    for (const Column& c : Columns) {
        if (c.value && !m_values)
            continue;
        QString name = QStringLiteral("%1Lbl").arg(QString::fromLatin1(c.field));
        if (c.value)
            name = QString::fromLatin1(c.field) == QLatin1String("valuationcost2")
                       ? QStringLiteral("CLbl")
                       : QStringLiteral("VLbl");
        section
            .addLabel(name, {c.left, top, c.width, CaptionHeight}, QString::fromLatin1(c.caption))
            .bold()
            .align(c.align);
    }
}

// For Grouped the sums read the level3 child rows. For Range the member is empty and the sums read
// the rows of the bound recordset itself.
void StockBalancesReport::addSums(ReportSection& section, const QString& prefix, int top)
{
    const QString member = m_shape == Grouped ? QStringLiteral("level3") : QString();
    for (const Column& c : Columns) {
        // Skips the text columns and valuationcost2, which are not summed, and the value columns
        // when values are off.
        if (!c.summed || (c.value && !m_values))
            continue;
        section
            .addSum(prefix + QString::fromLatin1(c.field), {c.left, top, c.width, Row},
                    QString::fromLatin1(c.field), Amount, member)
            .bold()
            .align(TextAlign::Right);
    }
}

void StockBalancesReport::DataReport_Initialize()
{
    const AppState& state = AppState::instance();
    const StockBalancesHeader& h = m_header;
    control(QStringLiteral("CoName")).caption = state.BizName;
    // Gives, for example, "From  January 01, 2024  To  March 31, 2024", with two spaces around
    // each word.
    control(QStringLiteral("ReportDate")).caption =
        QStringLiteral("From  ") + formatDate(h.from, PeriodMask) + QStringLiteral("  To  ") +
        formatDate(h.to, PeriodMask);
    control(QStringLiteral("BrandLbl")).caption =
        h.brand ? QStringLiteral("Brand: ") + h.brandName : QStringLiteral("All Brands");
    control(QStringLiteral("LocLbl")).caption =
        h.location ? QStringLiteral("Inventory Location: ") + h.locationName
                   : QStringLiteral("All Inventory Locations");
    control(QStringLiteral("PrintByLbl")).caption = printedByCaption();
    // CLbl and VLbl exist only when values are on, because addColumnCaptions skips them otherwise.
    if (m_values) {
        control(QStringLiteral("CLbl")).caption = QStringLiteral("Cost ") + state.CurrencySymbol;
        control(QStringLiteral("VLbl")).caption = QStringLiteral("Value ") + state.CurrencySymbol;
        // TLbl exists only for Grouped with values. A Range layout with values has none, so the
        // lookup may find nothing.
        if (ReportControl* total = findControl(QStringLiteral("TLbl")))
            total->caption =
                QStringLiteral("Total Value of Inventory in Hand ") + state.CurrencySymbol;
    }
    setDataSource(m_data);
}

void StockBalancesReport::DataReport_Terminate()
{
    // Closes the caller's recordset through the reference, then binds an empty one.
    m_data.close();
    setDataSource(Recordset());
}
