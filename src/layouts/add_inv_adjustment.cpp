#include "layouts/add_inv_adjustment.h"

#include "layouts/own_letterhead.h"
#include "layouts/window_values.h"
#include "ui/app_state.h"
#include "ui/formats.h"

#include <QDir>

namespace {

const QString ValueFormat = QStringLiteral("#,##0.00;(#,##0.00)");
constexpr int PageMargin = 720;

}  // namespace

VoucherHeader VoucherHeader::fromWindow(const QWidget* window, const QString& locationBox,
                                        const QString& locationToBox)
{
    VoucherHeader h;
    if (!window)
        return h;
    h.docNo = boxText(window, QStringLiteral("DocNo"));
    h.date = boxDate(window, QStringLiteral("TrDate"));
    h.location = boxText(window, locationBox);
    h.locationTo = boxText(window, locationToBox);
    h.remarks = boxText(window, QStringLiteral("Desc"));
    h.amountWords = boxText(window, QStringLiteral("AmtWords"));
    h.cancelled = boxTicked(window, QStringLiteral("CancelOption"));
    return h;
}

void addCompanyHeader(ReportSection& section, int width)
{
    section.addImage(QStringLiteral("Logo"), {0, 0, 1600, 1100});
    // Beside the logo the company lines stand right-aligned in their block.
    const int left = 1700;
    section.addLabel(QStringLiteral("CoName"), {left, 0, width - left, 450})
        .bold()
        .fontSize(16)
        .align(TextAlign::Right);
    section.addLabel(QStringLiteral("CoAdd"), {left, 450, width - left, 280}).fontSize(9).align(TextAlign::Right);
    section.addLabel(QStringLiteral("CoTel"), {left, 730, width - left, 280}).fontSize(9).align(TextAlign::Right);
    section.addLabel(QStringLiteral("CoEMail"), {left, 1010, width - left, 280}).fontSize(9).align(TextAlign::Right);
}

void fillCompanyHeader(ReportLayout& layout, const QString& logoFile, int fullWidth)
{
    const AppState& state = AppState::instance();
    const QStringList names = {QStringLiteral("CoName"), QStringLiteral("CoAdd"), QStringLiteral("CoTel"),
                               QStringLiteral("CoEMail")};
    placeCompanyBlock(layout, logoFile, names, fullWidth);
    const QString lines[] = {state.BizName, state.BizAdd, state.BizTel, state.BizEMail};
    for (int i = 0; i < 4; ++i)
        layout.control(names[i]).caption = lines[i];
}

AddInvAdjustment::Kind AddInvAdjustment::kind()
{
    return {QStringLiteral("Add Inventory Adjustment"), QStringLiteral("ADD INVENTORY ADJUSTMENT"),
            QStringLiteral("stockin"), false};
}

StockVoucher::StockVoucher(Kind kind, const QWidget* window)
    : ReportLayout(kind.caption), m_kind(std::move(kind)), m_window(window)
{
    build();
}

StockVoucher::StockVoucher(Kind kind, VoucherHeader header)
    : ReportLayout(kind.caption), m_kind(std::move(kind)), m_header(std::move(header))
{
    build();
}

void StockVoucher::build()
{
    logoFile = QDir::current().filePath(QStringLiteral("mylogo.jpg"));
    leftMargin = rightMargin = topMargin = bottomMargin = PageMargin;
    const int w = printableWidth();

    ReportSection& head = pageHeader();
    addCompanyHeader(head, w);
    head.addBar(QStringLiteral("TitleBar"), {0, 1400, w, 420}, QColor(224, 224, 224));
    head.addLabel(QStringLiteral("Title"), {0, 1430, w, 380}, m_kind.title)
        .bold()
        .fontSize(12)
        .align(TextAlign::Center);
    head.addLine(QStringLiteral("TitleRule"), {0, 1880, w, 0});
    head.addLabel(QStringLiteral("DocNoLbl"), {0, 1950, 1500, 260}, QStringLiteral("Serial No."));
    head.addLabel(QStringLiteral("DocNo"), {1500, 1950, 2500, 260}).bold();
    head.addLabel(QStringLiteral("DateLbl"), {6600, 1950, 900, 260}, QStringLiteral("Date"));
    head.addLabel(QStringLiteral("TranDate"), {7500, 1950, 2000, 260}).bold();
    if (m_kind.transfer) {
        head.addLabel(QStringLiteral("FromLbl"), {0, 2250, 1500, 260}, QStringLiteral("Transfer From"));
        head.addLabel(QStringLiteral("LocTxtFrom"), {1500, 2250, 3500, 260});
        head.addLabel(QStringLiteral("ToLbl"), {5200, 2250, 1300, 260}, QStringLiteral("Transfer To"));
        head.addLabel(QStringLiteral("LocTxtTo"), {6600, 2250, 3500, 260});
    } else {
        head.addLabel(QStringLiteral("LocLbl"), {0, 2250, 1500, 260}, QStringLiteral("Location"));
        head.addLabel(QStringLiteral("LocTxt"), {1500, 2250, 6000, 260});
    }
    head.addLabel(QStringLiteral("CLbl"), {0, 2550, w, 400}, QStringLiteral("CANCELLED"))
        .bold()
        .fontSize(16)
        .fore(QColor(255, 0, 0))
        .align(TextAlign::Center);
    const int captions = 3000;
    head.addLabel(QStringLiteral("SerialLbl"), {0, captions, 700, 260}, QStringLiteral("Serial"))
        .bold()
        .align(TextAlign::Center);
    head.addLabel(QStringLiteral("ParticularsLbl"), {800, captions, 4400, 260}, QStringLiteral("Particulars"))
        .bold();
    head.addLabel(QStringLiteral("QuantityLbl"), {5300, captions, 1300, 260}, QStringLiteral("Quantity"))
        .bold()
        .align(TextAlign::Right);
    head.addLabel(QStringLiteral("RateLbl"), {7450, captions, 1400, 260}, QStringLiteral("Rate"))
        .bold()
        .align(TextAlign::Right);
    head.addLabel(QStringLiteral("AmountLbl"), {8900, captions, w - 8900, 260}, QStringLiteral("Amount"))
        .bold()
        .align(TextAlign::Right);
    head.addLine(QStringLiteral("CaptionRule"), {0, captions + 290, w, 0});
    head.height = captions + 350;

    ReportSection& line = detail();
    line.addField(QStringLiteral("serial"), {0, 0, 700, 260}, QStringLiteral("serial")).align(TextAlign::Center);
    line.addField(QStringLiteral("itemname"), {800, 0, 4400, 260}, QStringLiteral("itemname"));
    line.addField(QStringLiteral("quantity"), {5300, 0, 1300, 260}, m_kind.quantityField, ValueFormat)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("unit"), {6650, 0, 700, 260}, QStringLiteral("unit")).align(TextAlign::Center);
    line.addField(QStringLiteral("rate"), {7450, 0, 1400, 260}, QStringLiteral("rate"), ValueFormat)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("grossamt"), {8900, 0, w - 8900, 260}, QStringLiteral("grossamt"), ValueFormat)
        .align(TextAlign::Right);
    line.height = 290;

    ReportSection& foot = reportFooter();
    foot.addLine(QStringLiteral("TotalRule"), {0, 60, w, 0});
    foot.addLabel(QStringLiteral("TLbl"), {5300, 150, 3500, 280}).bold().align(TextAlign::Right);
    foot.addSum(QStringLiteral("TotalAmt"), {8900, 150, w - 8900, 280}, QStringLiteral("grossamt"), ValueFormat)
        .bold()
        .align(TextAlign::Right);
    foot.addLabel(QStringLiteral("WordsCap"), {0, 550, 1900, 260}, QStringLiteral("Amount in Words :")).bold();
    foot.addLabel(QStringLiteral("WrdsLbl"), {1900, 550, w - 1900, 260}).grows();
    foot.addLabel(QStringLiteral("RemCap"), {0, 900, 1900, 260}, QStringLiteral("Remarks :")).bold();
    foot.addLabel(QStringLiteral("RemLbl"), {1900, 900, w - 1900, 260}).grows();
    const int sign = 2300;
    const int signWidth = 2600;
    const int gap = (w - 3 * signWidth) / 2;
    const QString signatures[] = {QStringLiteral("Prepared By"), QStringLiteral("Approved By"),
                                  QStringLiteral("Verified By")};
    for (int i = 0; i < 3; ++i) {
        const int left = i * (signWidth + gap);
        foot.addLine(QStringLiteral("SignRule%1").arg(i), {left, sign, signWidth, 0});
        foot.addLabel(QStringLiteral("SignLbl%1").arg(i), {left, sign + 60, signWidth, 260}, signatures[i])
            .align(TextAlign::Center);
    }
    foot.addLabel(QStringLiteral("PrintByLbl"), {0, sign - 320, signWidth, 260}).align(TextAlign::Center);
    foot.height = sign + 400;
}

void StockVoucher::DataReport_Initialize()
{
    if (m_window)
        m_header = VoucherHeader::fromWindow(m_window, m_kind.transfer ? QStringLiteral("LocationList1")
                                                                        : QStringLiteral("LocationList"),
                                             m_kind.transfer ? QStringLiteral("LocationList2") : QString());
    const AppState& state = AppState::instance();
    fillCompanyHeader(*this, logoFile, control(QStringLiteral("CLbl")).width);
    control(QStringLiteral("DocNo")).caption = m_header.docNo;
    control(QStringLiteral("TranDate")).caption = formatDate(m_header.date, QStringLiteral("dd-mm-yyyy"));
    if (m_kind.transfer) {
        control(QStringLiteral("LocTxtFrom")).caption = m_header.location;
        control(QStringLiteral("LocTxtTo")).caption = m_header.locationTo;
    } else {
        control(QStringLiteral("LocTxt")).caption = m_header.location;
    }
    control(QStringLiteral("RemLbl")).caption = m_header.remarks;
    control(QStringLiteral("WrdsLbl")).caption = m_header.amountWords;
    control(QStringLiteral("CLbl")).visible = m_header.cancelled;
    control(QStringLiteral("TLbl")).caption = QStringLiteral("Total  ") + state.CurrencySymbol;
    control(QStringLiteral("PrintByLbl")).caption = state.UName;
    setDataSource(state.VoucherRst);
}

void StockVoucher::DataReport_Terminate()
{
    AppState::instance().VoucherRst.close();
}
