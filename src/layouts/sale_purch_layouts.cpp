#include "layouts/sale_purch_layouts.h"

#include "layouts/list_page_footer.h"
#include "layouts/purch_sale_analysis.h"
#include "ui/app_state.h"

namespace {

const QColor Grey(0xE0, 0xE0, 0xE0);

} // namespace

SalePurchLayout::SalePurchLayout(ReportPeriod period, int width)
    : SharedRecordsetLayout(QStringLiteral("Sale Report")), m_width(width), m_period(period)
{
    leftMargin = rightMargin = 720;
    reportWidth = width;
    pageHeader().height = 0;
    addListPageFooter(pageFooter(), width, QStringLiteral("Line1"), Qt::black);
}

void SalePurchLayout::initializeCaptions()
{
    const AppState& state = AppState::instance();
    for (const auto& [name, text] : m_symbolCaptions)
        control(name).caption = text + state.CurrencySymbol;
    const std::pair<const char*, QString> company[] = {
        {"CoAdd", state.BizAdd}, {"CoGST", state.BizGST}, {"CoNTN", state.BizNTN}};
    for (const auto& [name, text] : company)
        if (ReportControl* line = findControl(QLatin1String(name)))
            line->caption = text;
    const bool purchase = state.SaleOrPurchase == 1;
    caption = purchase ? QStringLiteral("Purchase Report") : QStringLiteral("Sale Report");
    sideCaptions(purchase);
    control(QStringLiteral("ReportDate")).caption =
        periodLine(m_period.period, m_period.from, m_period.to);
}

void SalePurchLayout::shade(ReportSection& section, const QString& name, int top, int height)
{
    section.addBar(name, {0, top, m_width, height}, Grey).lineWidth = 0;
}

ReportControl& SalePurchLayout::symbolLabel(ReportSection& section, const QString& name,
                                            const QRect& rect, const QString& text)
{
    m_symbolCaptions.emplace_back(name, text);
    return section.addLabel(name, rect, text);
}

void SalePurchLayout::addTitleBlock(int titleHeight)
{
    ReportSection& top = reportHeader();
    top.addLabel(QStringLiteral("CoName"), {0, 0, m_width, 400})
        .bold()
        .fontSize(14)
        .align(TextAlign::Center);
    top.addLabel(QStringLiteral("ReportLabel"), {0, 420, m_width, titleHeight})
        .bold()
        .fontSize(12)
        .grows()
        .align(TextAlign::Center);
    top.addLabel(QStringLiteral("ReportDate"), {0, 440 + titleHeight, m_width, 280})
        .italic()
        .fontSize(10)
        .align(TextAlign::Center);
    top.height = 800 + titleHeight;
}

void SalePurchLayout::showDocumentColumn(bool purchase, const QString& sale,
                                         const QString& purchaseColumn)
{
    control(sale).visible = !purchase;
    control(purchaseColumn).visible = purchase;
}

std::unique_ptr<SalePurchLayout> saleOrPurchaseLayout(int index, const ReportPeriod& period)
{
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
