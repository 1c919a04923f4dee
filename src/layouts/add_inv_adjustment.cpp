#include "layouts/add_inv_adjustment.h"

#include "layouts/voucher_parts.h"
#include "layouts/window_values.h"
#include "ui/app_state.h"
#include "ui/formats.h"

using namespace design;

namespace {

constexpr int PageMargin = 720;
constexpr int VoucherWidth = 10080; // of the rules and of CLbl, which spans the page

} // namespace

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
    const int w = VoucherWidth;
    const bool transfer = m_kind.transfer;

    ReportSection& head = pageHeader();
    companyBlock(head, PlainCompany, false, QColor(0, 0, 0));
    head.addLabel(QStringLiteral("VLabel"),
                  transfer ? QRect(5616, 1800, 4464, 435) : QRect(4320, 1800, 5760, 435),
                  m_kind.title)
        .bold()
        .fontSize(14)
        .align(TextAlign::Center);
    // A transfer's number and date stand on a row of their own above its two locations.
    const int numberRow = transfer ? 1872 : 2448;
    head.addLabel(QStringLiteral("INo"), {0, numberRow, 1005, 285}, QStringLiteral("Serial No."));
    head.addLabel(QStringLiteral("DocNo"), {transfer ? 1296 : 1008, numberRow, 1725, 285}).bold();
    head.addLabel(QStringLiteral("IDt"), {3168, numberRow, 570, 285}, QStringLiteral("Date"));
    head.addLabel(QStringLiteral("TranDate"), {3744, numberRow, 1725, 285}).bold();
    if (transfer) {
        head.addLabel(QStringLiteral("Label6"), {0, 2448, 1296, 285},
                      QStringLiteral("Transfer From"));
        head.addLabel(QStringLiteral("LocTxtFrom"), {1296, 2448, 3315, 285}).bold().grows();
        head.addLabel(QStringLiteral("Label1"), {5616, 2448, 1164, 285},
                      QStringLiteral("Transfer To"));
        head.addLabel(QStringLiteral("LocTxtTo"), {6768, 2448, 3315, 285}).bold().grows();
    } else {
        head.addLabel(QStringLiteral("Label1"), {5904, 2448, 870, 285}, QStringLiteral("Location"));
        head.addLabel(QStringLiteral("LocTxt"), {6768, 2448, 3315, 285}).bold().grows();
    }
    cancelledMark(head, {0, 2592, w, 720}, 24).italic(false).fore(QColor(255, 0, 0));
    head.addLine(QStringLiteral("Shape5"), {0, 3024, w, 0});
    headings(head, 3168, 285, amountHeadings(transfer ? 2895 : 2886), false);
    head.addLine(QStringLiteral("Line1"), {0, 3456, w, 0});
    head.height = 3600;

    ReportSection& line = detail();
    lineFields(
        line, 0, 285,
        {{QStringLiteral("Text1"), QStringLiteral("serial"), 0, 720, TextAlign::Center},
         {QStringLiteral("Text18"), QStringLiteral("itemname"), 864, 4455},
         {QStringLiteral("Text29"), m_kind.quantityField, 5328, 1155, TextAlign::Right, Amounts},
         {QStringLiteral("Text37"), QStringLiteral("unit"), 6480, 570, TextAlign::Center},
         {QStringLiteral("Text30"), QStringLiteral("rate"), 7056, 1440, TextAlign::Right, Amounts},
         {QStringLiteral("Text31"), QStringLiteral("grossamt"), 8496, 1590, TextAlign::Right,
          Amounts}});
    line.control(QStringLiteral("Text18")).grows();
    line.height = 285;

    ReportSection& foot = reportFooter();
    foot.addLine(QStringLiteral("Line2"), {0, 288, w, 0});
    foot.addLabel(QStringLiteral("TLbl"), {6768, 288, 1440, 285}).bold().align(TextAlign::Right);
    foot.addSum(QStringLiteral("Function1"), {8352, 288, 1725, 285}, QStringLiteral("grossamt"),
                Amounts)
        .bold()
        .align(TextAlign::Right);
    foot.addLine(QStringLiteral("Shape1"), {0, 576, w, 0});
    foot.addLabel(QStringLiteral("Label15"), {0, 864, 1728, 285},
                  QStringLiteral("Amount in Words :"))
        .bold();
    foot.addLabel(QStringLiteral("WrdsLbl"), {1728, 864, 8364, 570});
    foot.addLabel(QStringLiteral("Label5"), {0, 1440, 1005, 285}, QStringLiteral("Remarks :"))
        .bold();
    foot.addLabel(QStringLiteral("RemLbl"), {1728, 1440, 8349, 285}).grows();
    signatures(
        foot, 2592, 0, 1725, 285,
        {{QStringLiteral("Prepared By"), QStringLiteral("Label10"), QStringLiteral("Line16"), 0},
         {QStringLiteral("Verified By"), QStringLiteral("Label4"), QStringLiteral("Line3"), 4176},
         {QStringLiteral("Approved By"), QStringLiteral("Label11"), QStringLiteral("Line17"),
          8352}});
    foot.addLabel(QStringLiteral("PrintByLbl"), {0, 2880, 3750, 285});
    foot.height = 3165;
    captionWithCurrency(QStringLiteral("TLbl"), QStringLiteral("Total  "));
    printedBy({});
}

void StockVoucher::initialise()
{
    if (window())
        m_header = VoucherHeader::fromWindow(
            window(),
            m_kind.transfer ? QStringLiteral("LocationList1") : QStringLiteral("LocationList"),
            m_kind.transfer ? QStringLiteral("LocationList2") : QString());
    setText(QStringLiteral("DocNo"), m_header.docNo);
    setText(QStringLiteral("TranDate"), formatDate(m_header.date, QStringLiteral("dd-mm-yyyy")));
    setText(QStringLiteral("LocTxt"), m_header.location);
    setText(QStringLiteral("LocTxtFrom"), m_header.location);
    setText(QStringLiteral("LocTxtTo"), m_header.locationTo);
    setText(QStringLiteral("RemLbl"), m_header.remarks);
    setText(QStringLiteral("WrdsLbl"), m_header.amountWords);
    control(QStringLiteral("CLbl")).visible = m_header.cancelled;
}
