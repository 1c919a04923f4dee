/*
 * Builds the parts shared by the four sale and purchase register and summary prints, and picks one
 * of them by index. The constructor sets margins, width, a zero-height page header, the list page
 * footer, and one group whose detail rows come from `member`. Subclasses add their bands through
 * the Cell helpers. Labels flagged Symbol are recorded as they are added; initializeCaptions later
 * appends the currency symbol to them, fills the company lines, and sets the titles and the period
 * line. A Symbol label therefore has to be added before initializeCaptions runs.
 */
#include "layouts/sale_purch_layouts.h"

#include "layouts/list_page_footer.h"
#include "layouts/purch_sale_analysis.h"
#include "ui/app_state.h"

namespace {

const QColor Grey(0xE0, 0xE0, 0xE0);

} // namespace

const QString SalePurchLayout::Amount = QStringLiteral("#,##0.00;(#,##0.00)");

SalePurchLayout::SalePurchLayout(ReportPeriod period, int width, const QString& member)
    : SharedRecordsetLayout(QStringLiteral("Sale Report")), m_width(width), m_period(period)
{
    leftMargin = rightMargin = 720;
    reportWidth = width;
    pageHeader().height = 0;
    addListPageFooter(pageFooter(), width, QStringLiteral("Line1"), Qt::black);
    // The group is added first, so subclasses can use group(0)'s header and footer; detailMember
    // is also the member that addTotals sums over.
    addGroup();
    detailMember = member;
}

void SalePurchLayout::initializeCaptions()
{
    const AppState& state = AppState::instance();
    // Captions were stored without the symbol. For example, "Net Total  " becomes "Net Total  "
    // followed by the current CurrencySymbol.
    for (const auto& [name, text] : m_symbolCaptions)
        control(name).caption = text + state.CurrencySymbol;
    const std::pair<const char*, QString> company[] = {
        {"CoAdd", state.BizAdd}, {"CoGST", state.BizGST}, {"CoNTN", state.BizNTN}};
    // findControl lets a layout omit any company line: SalePurch and SalePurchItems have none, and
    // SalePurchDetail has no CoNTN.
    for (const auto& [name, text] : company)
        if (ReportControl* line = findControl(QLatin1String(name)))
            line->caption = text;
    // Any value other than 1 is treated as the sale side.
    const bool purchase = state.SaleOrPurchase == 1;
    caption = purchase ? QStringLiteral("Purchase Report") : QStringLiteral("Sale Report");
    sideCaptions(purchase);
    // Every subclass builds ReportDate through addTitleBlock or addStatementHeading, so control()
    // finds it here.
    control(QStringLiteral("ReportDate")).caption =
        periodLine(m_period.period, m_period.from, m_period.to);
}

void SalePurchLayout::shade(ReportSection& section, const QString& name, int top, int height)
{
    // The bar spans the full report width from left 0.
    section.addBar(name, {0, top, m_width, height}, Grey).lineWidth = 0;
}

void SalePurchLayout::addLabels(ReportSection& section, int top, std::initializer_list<Cell> cells)
{
    for (const Cell& cell : cells) {
        const QString name = QLatin1String(cell.name);
        const QString text = QLatin1String(cell.text);
        // Only the caption without the symbol is stored; the symbol is added in
        // initializeCaptions.
        if (cell.style & Symbol)
            m_symbolCaptions.emplace_back(name, text);
        // Every label is Row (250) high and always bold.
        ReportControl& label = section.addLabel(name, {cell.left, top, cell.width, Row}, text);
        label.bold().align(cell.align);
        if (cell.style & OnGrey)
            label.back(Grey);
    }
}

void SalePurchLayout::addFields(ReportSection& section, int top, std::initializer_list<Cell> cells)
{
    // The Bold and Grows bits map to bold() and grows(); a Symbol or OnGrey bit on a field has no
    // effect.
    for (const Cell& cell : cells)
        section
            .addField(QLatin1String(cell.name), {cell.left, top, cell.width, Row},
                      QLatin1String(cell.text), cell.format)
            .align(cell.align)
            .bold(cell.style & Bold)
            .grows(cell.style & Grows);
}

void SalePurchLayout::addTotals(ReportSection& section, int top, std::initializer_list<Cell> cells)
{
    for (const Cell& cell : cells)
        section
            .addSum(QLatin1String(cell.name), {cell.left, top, cell.width, Row},
                    QLatin1String(cell.text), cell.format, detailMember)
            .bold()
            .align(cell.align);
}

void SalePurchLayout::addHeadings(ReportSection& header, std::initializer_list<Cell> cells)
{
    const int top = 400;
    addLabels(header, top, cells);
    // The rule sits at 400 + 250 + 20 = 670, inside the 700 and 720 type headers.
    header.addLine(QStringLiteral("Line2"), {0, top + Row + 20, m_width, 0});
}

void SalePurchLayout::addDetail(std::initializer_list<Cell> cells)
{
    // The detail band is 260 high, 10 more than a row of fields.
    detail().height = 260;
    addFields(detail(), 0, cells);
}

void SalePurchLayout::addReportTotals(const Cell& label, std::initializer_list<Cell> totals)
{
    ReportSection& end = reportFooter();
    end.height = 420;
    // The shade covers 60 to 380 of the 420-high footer, and the row at 95 sits inside it.
    shade(end, QStringLiteral("Shape2"), 60, 320);
    addLabels(end, 95, {label});
    addTotals(end, 95, totals);
}

void SalePurchLayout::addTitleBlock()
{
    ReportSection& top = reportHeader();
    top.addLabel(QStringLiteral("CoName"), {0, 0, m_width, 400})
        .bold()
        .fontSize(14)
        .align(TextAlign::Center);
    top.addLabel(QStringLiteral("ReportLabel"), {0, 420, m_width, 300})
        .bold()
        .fontSize(12)
        .grows()
        .align(TextAlign::Center);
    top.addLabel(QStringLiteral("ReportDate"), {0, 740, m_width, 280})
        .italic()
        .fontSize(10)
        .align(TextAlign::Center);
    // 1100 leaves a margin under the period line, which ends at 740 + 280 = 1020.
    top.height = 1100;
}

void SalePurchLayout::addStatementHeading(std::initializer_list<const char*> lines, int height,
                                          const QString& title)
{
    ReportSection& top = reportHeader();
    top.height = height;
    top.addLabel(QStringLiteral("ReportLabel"), {0, 0, m_width, 300}, title)
        .bold()
        .fontSize(11)
        .grows()
        .align(TextAlign::Center);
    top.addLabel(QStringLiteral("CoName"), {0, 340, m_width, 400})
        .bold()
        .fontSize(14)
        .align(TextAlign::Center);
    // Company lines stack 260 apart from 760, and the period line takes the next slot.
    int y = 760;
    for (const char* line : lines) {
        top.addLabel(QLatin1String(line), {0, y, m_width, Row}).align(TextAlign::Center);
        y += 260;
    }
    top.addLabel(QStringLiteral("ReportDate"), {0, y, m_width, 280})
        .italic()
        .fontSize(10)
        .align(TextAlign::Center);
}

ReportSection& SalePurchLayout::addTypeHeader(int height)
{
    ReportSection& head = *group(0).header;
    head.height = height;
    shade(head, QStringLiteral("Shape1"), 0, 320);
    // TypeName starts at 60 on the shaded band, and its 35 top centres the row in the 320 band.
    addFields(head, 35, {{"TypeName", "TypeName", 60, 5000, TextAlign::Left, {}, Bold}});
    return head;
}

void SalePurchLayout::showDocumentColumn(bool purchase, const QString& sale,
                                         const QString& purchaseColumn)
{
    // Both columns are looked up through control(), so each must have been added by the caller's
    // addDetail.
    control(sale).visible = !purchase;
    control(purchaseColumn).visible = purchase;
}

std::unique_ptr<SalePurchLayout> saleOrPurchaseLayout(int index, const ReportPeriod& period)
{
    // Index 3 and every index not listed give the items summary.
    switch (index) {
    case 0:
        return std::make_unique<SalePurch>(period);
    case 1:
        return std::make_unique<SalePurchParty>(period);
    case 2:
        return std::make_unique<SalePurchDetail>(period);
    default:
        return std::make_unique<SalePurchItems>(period);
    }
}
