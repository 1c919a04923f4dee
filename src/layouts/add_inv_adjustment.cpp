/*
 * Lays out the printed stock voucher and fills in its header when printing starts. build() places
 * every control once, in the page header, one detail band per line and the report footer, choosing
 * positions by whether the kind is a transfer; DataReport_Initialize then writes header values
 * into those controls by name and binds the lines. The header is either the VoucherHeader handed
 * in or, when a window was given, that window's boxes read at initialisation. AddInvAdjustment
 * only supplies the stock-in kind.
 */
#include "layouts/add_inv_adjustment.h"

#include "ui/app_state.h"
#include "ui/formats.h"

namespace {

const QString ValueFormat = QStringLiteral("#,##0.00;(#,##0.00)");
constexpr int PageMargin = 720;
constexpr int VoucherWidth = 10080; // of the rules and of CLbl, which spans the page

}  // namespace

VoucherHeader VoucherHeader::fromWindow(const QWidget* window, const QString& locationBox,
                                        const QString& locationToBox)
{
    // A null window yields an empty, uncancelled header.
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
    // A stock-added voucher: its lines' quantity comes from stockin, and it has one location.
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
    const int w = VoucherWidth;

    ReportSection& head = pageHeader();
    addCompanyHeader(head, w);
    head.addBar(QStringLiteral("HeadLine"), {0, 1584, w, 45}, QColor(0, 0, 0));
    // Both title widths end at the right edge: 5616 + 4464 and 4320 + 5760 are each 10080.
    if (m_kind.transfer)
        head.addLabel(QStringLiteral("VLabel"), {5616, 1800, 4464, 435}, m_kind.title)
            .bold()
            .fontSize(14)
            .align(TextAlign::Center);
    else
        head.addLabel(QStringLiteral("VLabel"), {4320, 1800, 5760, 435}, m_kind.title)
            .bold()
            .fontSize(14)
            .align(TextAlign::Center);
    // A transfer's number and date stand on a row of their own above its two locations.
    const int numberRow = m_kind.transfer ? 1872 : 2448;
    // For a transfer the number row ends at 3744 + 1725 = 5469, left of the narrower title
    // starting at 5616, so the two share a height; otherwise the row sits at 2448 with the single
    // location.
    head.addLabel(QStringLiteral("INo"), {0, numberRow, 1005, 285}, QStringLiteral("Serial No."));
    head.addLabel(QStringLiteral("DocNo"), {m_kind.transfer ? 1296 : 1008, numberRow, 1725, 285}).bold();
    head.addLabel(QStringLiteral("IDt"), {3168, numberRow, 570, 285}, QStringLiteral("Date"));
    head.addLabel(QStringLiteral("TranDate"), {3744, numberRow, 1725, 285}).bold();
    if (m_kind.transfer) {
        head.addLabel(QStringLiteral("Label6"), {0, 2448, 1296, 285}, QStringLiteral("Transfer From"));
        head.addLabel(QStringLiteral("LocTxtFrom"), {1296, 2448, 3315, 285}).bold().grows();
        head.addLabel(QStringLiteral("Label1"), {5616, 2448, 1164, 285}, QStringLiteral("Transfer To"));
        head.addLabel(QStringLiteral("LocTxtTo"), {6768, 2448, 3315, 285}).bold().grows();
    } else {
        head.addLabel(QStringLiteral("Label1"), {5904, 2448, 870, 285}, QStringLiteral("Location"));
        head.addLabel(QStringLiteral("LocTxt"), {6768, 2448, 3315, 285}).bold().grows();
    }
    // CLbl spans the full width and overlaps the rules and captions below it;
    // DataReport_Initialize shows it only for a cancelled document.
    head.addLabel(QStringLiteral("CLbl"), {0, 2592, w, 720}, QStringLiteral("CANCELLED"))
        .bold()
        .fontSize(24)
        .fore(QColor(255, 0, 0))
        .align(TextAlign::Center);
    head.addLine(QStringLiteral("Shape5"), {0, 3024, w, 0});
    const int captions = 3168;
    head.addLabel(QStringLiteral("Label2"), {0, captions, 720, 285}, QStringLiteral("Serial"))
        .bold()
        .align(TextAlign::Center);
    head.addLabel(QStringLiteral("Label13"), {864, captions, m_kind.transfer ? 2895 : 2886, 285},
                  QStringLiteral("Particulars"))
        .bold();
    head.addLabel(QStringLiteral("Label3"), {5760, captions, 1020, 285}, QStringLiteral("Quantity"))
        .bold()
        .align(TextAlign::Right);
    head.addLabel(QStringLiteral("Lbl5"), {7056, captions, 1440, 285}, QStringLiteral("Rate"))
        .bold()
        .align(TextAlign::Right);
    head.addLabel(QStringLiteral("Lbl1"), {8496, captions, 1590, 285}, QStringLiteral("Amount"))
        .bold()
        .align(TextAlign::Right);
    head.addLine(QStringLiteral("Line1"), {0, 3456, w, 0});
    // The header ends at 3600, below the rule under the captions at 3456.
    head.height = 3600;

    ReportSection& line = detail();
    line.addField(QStringLiteral("Text1"), {0, 0, 720, 285}, QStringLiteral("serial")).align(TextAlign::Center);
    line.addField(QStringLiteral("Text18"), {864, 0, 4455, 285}, QStringLiteral("itemname")).grows();
    // The quantity column reads the kind's field, so the same band serves every kind.
    line.addField(QStringLiteral("Text29"), {5328, 0, 1155, 285}, m_kind.quantityField, ValueFormat)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("Text37"), {6480, 0, 570, 285}, QStringLiteral("unit")).align(TextAlign::Center);
    line.addField(QStringLiteral("Text30"), {7056, 0, 1440, 285}, QStringLiteral("rate"), ValueFormat)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("Text31"), {8496, 0, 1590, 285}, QStringLiteral("grossamt"), ValueFormat)
        .align(TextAlign::Right);
    line.height = 285;

    ReportSection& foot = reportFooter();
    foot.addLine(QStringLiteral("Line2"), {0, 288, w, 0});
    // TLbl is left empty here and takes its currency caption at initialisation; Function1 totals
    // the lines' gross amounts.
    foot.addLabel(QStringLiteral("TLbl"), {6768, 288, 1440, 285}).bold().align(TextAlign::Right);
    foot.addSum(QStringLiteral("Function1"), {8352, 288, 1725, 285}, QStringLiteral("grossamt"), ValueFormat)
        .bold()
        .align(TextAlign::Right);
    foot.addLine(QStringLiteral("Shape1"), {0, 576, w, 0});
    foot.addLabel(QStringLiteral("Label15"), {0, 864, 1728, 285}, QStringLiteral("Amount in Words :")).bold();
    foot.addLabel(QStringLiteral("WrdsLbl"), {1728, 864, 8364, 570});
    foot.addLabel(QStringLiteral("Label5"), {0, 1440, 1005, 285}, QStringLiteral("Remarks :")).bold();
    foot.addLabel(QStringLiteral("RemLbl"), {1728, 1440, 8349, 285}).grows();
    const struct {
        const char* caption;
        const char* label;
        const char* line;
        int left;
    } signatures[] = {{"Prepared By", "Label10", "Line16", 0},
                      {"Verified By", "Label4", "Line3", 4176},
                      {"Approved By", "Label11", "Line17", 8352}};
    const int sign = 2592;
    // The three signatures stand at 0, 4176 and 8352, each 1725 wide, so the last ends at 10077,
    // inside the 10080 width; each rule is drawn along the top of its caption.
    for (const auto& s : signatures) {
        foot.addLine(QString::fromLatin1(s.line), {s.left, sign, 1725, 0});
        foot.addLabel(QString::fromLatin1(s.label), {s.left, sign, 1725, 285}, QString::fromLatin1(s.caption))
            .align(TextAlign::Center);
    }
    foot.addLabel(QStringLiteral("PrintByLbl"), {0, 2880, 3750, 285});
    // 3165 takes in the printed-by line at 2880 plus its 285.
    foot.height = 3165;
}

void StockVoucher::DataReport_Initialize()
{
    // A voucher built from a window reads its header now, so the boxes' values at print time are
    // used; one built from a VoucherHeader keeps it. A transfer reads its two location lists, any
    // other kind the single one.
    if (window())
        m_header = VoucherHeader::fromWindow(window(), m_kind.transfer ? QStringLiteral("LocationList1")
                                                                        : QStringLiteral("LocationList"),
                                             m_kind.transfer ? QStringLiteral("LocationList2") : QString());
    const AppState& state = AppState::instance();
    // The company block is handed CLbl's width, which spans the page.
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
    // The lines come from the application state's VoucherRst.
    setDataSource(state.VoucherRst);
}
