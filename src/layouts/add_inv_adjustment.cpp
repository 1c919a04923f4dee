#include "layouts/add_inv_adjustment.h"

#include "ui/app_state.h"
#include "ui/formats.h"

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
    h.docNo = windowBoxText(window, QStringLiteral("DocNo"));
    h.date = windowBoxDate(window, QStringLiteral("TrDate"));
    h.location = windowBoxText(window, locationBox);
    h.locationTo = windowBoxText(window, locationToBox);
    h.remarks = windowBoxText(window, QStringLiteral("Desc"));
    h.amountWords = windowBoxText(window, QStringLiteral("AmtWords"));
    h.cancelled = windowBoxTicked(window, QStringLiteral("CancelOption"));
    return h;
}

AddInvAdjustment::Kind AddInvAdjustment::kind()
{
    return {QStringLiteral("Add Inventory Adjustment"), QStringLiteral("ADD INVENTORY ADJUSTMENT"),
            QStringLiteral("stockin"), false};
}

StockVoucher::StockVoucher(Kind kind, const QWidget* window)
    : VoucherLayout(kind.caption, window), m_kind(std::move(kind))
{
    build();
}

StockVoucher::StockVoucher(Kind kind, VoucherHeader header)
    : VoucherLayout(kind.caption, nullptr), m_kind(std::move(kind)), m_header(std::move(header))
{
    build();
}

void StockVoucher::build()
{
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
    addCancelledMark(head, {0, 2550, w, 400}, 16);
    const int captions = 3000;
    addColumnHeadings(head, captions, 260,
                      {{QStringLiteral("SerialLbl"), QStringLiteral("Serial"), 0, 700, TextAlign::Center},
                       {QStringLiteral("ParticularsLbl"), QStringLiteral("Particulars"), 800, 4400},
                       {QStringLiteral("QuantityLbl"), QStringLiteral("Quantity"), 5300, 1300, TextAlign::Right},
                       {QStringLiteral("RateLbl"), QStringLiteral("Rate"), 7450, 1400, TextAlign::Right},
                       {QStringLiteral("AmountLbl"), QStringLiteral("Amount"), 8900, w - 8900, TextAlign::Right}});
    head.addLine(QStringLiteral("CaptionRule"), {0, captions + 290, w, 0});
    head.height = captions + 350;

    ReportSection& line = detail();
    addLineFields(line, 0, 260,
                  {{QStringLiteral("serial"), QStringLiteral("serial"), 0, 700, TextAlign::Center},
                   {QStringLiteral("itemname"), QStringLiteral("itemname"), 800, 4400},
                   {QStringLiteral("quantity"), m_kind.quantityField, 5300, 1300, TextAlign::Right, ValueFormat},
                   {QStringLiteral("unit"), QStringLiteral("unit"), 6650, 700, TextAlign::Center},
                   {QStringLiteral("rate"), QStringLiteral("rate"), 7450, 1400, TextAlign::Right, ValueFormat},
                   {QStringLiteral("grossamt"), QStringLiteral("grossamt"), 8900, w - 8900, TextAlign::Right,
                    ValueFormat}});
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
    addSignatureRow(foot, sign, 60, signWidth, {0, signWidth + gap, 2 * (signWidth + gap)},
                    {QStringLiteral("Prepared By"), QStringLiteral("Approved By"), QStringLiteral("Verified By")});
    foot.addLabel(QStringLiteral("PrintByLbl"), {0, sign - 320, signWidth, 260}).align(TextAlign::Center);
    foot.height = sign + 400;
}

void StockVoucher::DataReport_Initialize()
{
    if (window())
        m_header = VoucherHeader::fromWindow(window(), m_kind.transfer ? QStringLiteral("LocationList1")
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
