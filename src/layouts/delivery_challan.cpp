/*
 * Lays out the delivery challan on the voucher base. The tall page header holds the company block,
 * the title, the serial number and date, the customer's box on the left and the order and
 * transport box on the right, and then the column headings. Each item gets one detail line. The
 * report footer holds the remarks and two signature lines. copyBoxes pairs each header value with
 * the window box named beside it. pageHead takes the header's form from AppState.
 */
#include "layouts/delivery_challan.h"

#include "layouts/voucher_parts.h"
#include "ui/app_state.h"

using namespace design;

DeliveryChallan::DeliveryChallan(const QWidget* window)
    : VoucherLayout(QStringLiteral("Delivery Challan"), window)
{
    documentPage(*this, 10086);
    reportHeader().name = QStringLiteral("Section6");
    pageFooter().name = QStringLiteral("Section3");

    ReportSection& head = pageHeader();
    head.name = QStringLiteral("Section2");
    // 4896 twips covers everything down to Line1 at 4752.
    head.height = 4896;
    companyBlock(head, FineCompany);
    title(head, {5904, 1800, 4170, 435}, QStringLiteral("DELIVERY CHALLAN"));
    label(head, QStringLiteral("INo"), {0, 1872, 1005, 300}, QStringLiteral("Serial No."));
    value(head, QStringLiteral("DocNo"), {1008, 1872, 1560, 300});
    label(head, QStringLiteral("IDt"), {2880, 1872, 570, 300}, QStringLiteral("Date"));
    value(head, QStringLiteral("TranDate"), {3456, 1872, 2160, 300});
    frame(head, QStringLiteral("Shape4"), {0, 2448, 5610, 1575});
    frame(head, QStringLiteral("Shape3"), {5904, 2448, 4170, 1575});
    // Each entry pairs a caption label with the value control beside it. The value's left edge and
    // width follow from the side the row is on, and its top follows the caption's top.
    const struct {
        const char* caption;
        const char* text;
        const char* value;
        QRect at;   // the caption's place; the value stands at 7920 on the references' side
        bool party; // customer's side: value at 1296, 4170 wide
    } rows[] = {
        {"PartyLbl", "To: M/s", "PartyName", {50, 2592, 1245, 285}, true},
        {"Label6", "Address", "PartyAdd", {50, 2880, 1245, 300}, true},
        {"Label1", "Telephone", "PartyTel", {50, 3600, 1245, 285}, true},
        {"Label4", "Purchase Order No.", "D1Txt", {6048, 2592, 1875, 288}, false},
        {"D2", "Purchase Order Date", "D1DtTxt", {6048, 2880, 1875, 288}, false},
        {"Label5", "Time of Supply", "SupLbl", {6048, 3168, 1875, 288}, false},
        {"Label7", "Vehicle Description", "VehLbl", {6048, 3456, 1869, 288}, false},
        {"Label9", "Driver Name", "DriverLbl", {6048, 3744, 1872, 288}, false},
    };
    for (const auto& r : rows) {
        label(head, QString::fromLatin1(r.caption), r.at, QString::fromLatin1(r.text));
        const QString valueName = QString::fromLatin1(r.value);
        // Only PartyAdd is made taller, at 720 twips. For example, its caption at top 2880 gives
        // {1296, 2880, 4170, 720}, which ends at 3600, exactly where Telephone begins.
        const int height = valueName == QLatin1String("PartyAdd") ? 720 : r.at.height();
        const QRect place =
            r.party ? QRect(1296, r.at.top(), 4170, height) : QRect(7920, r.at.top(), 2160, height);
        // Every value is marked grows.
        value(head, valueName, place).grows();
    }
    // The mark spans the full width from 3888 to 4608. It lies over the boxes' bottom edge at 2448
    // + 1575 = 4023 and over the bar at 4320.
    cancelledMark(head, {0, 3888, 10080, 720});
    bar(head, QStringLiteral("Shape5"), {0, 4320, 10080, 45});
    heading(head, QStringLiteral("Label2"), {0, 4464, 1008, 285}, QStringLiteral("Serial"),
            TextAlign::Center);
    heading(head, QStringLiteral("Label13"), {1152, 4464, 2880, 285},
            QStringLiteral("Particulars"));
    heading(head, QStringLiteral("Label3"), {6480, 4464, 1020, 285}, QStringLiteral("Quantity"),
            TextAlign::Right);
    heading(head, QStringLiteral("Lbl1"), {7776, 4464, 2310, 285}, QStringLiteral("Packing Detail"),
            TextAlign::Center);
    rule(head, QStringLiteral("Line1"), {0, 4752, 10080, 0});

    ReportSection& line = detail();
    line.name = QStringLiteral("Section1");
    // The detail band is 300 twips high, matching the tallest field, the particulars at 300.
    line.height = 300;
    line.addField(QStringLiteral("Text1"), {0, 0, 1008, 288}, QStringLiteral("serial"))
        .align(TextAlign::Center)
        .grows();
    line.addField(QStringLiteral("Text18"), {1152, 0, 4752, 300}, QStringLiteral("itemname"))
        .grows();
    number(line, QStringLiteral("Text29"), {5904, 0, 1299, 288}, QStringLiteral("stockout"));
    line.addField(QStringLiteral("Text37"), {7200, 0, 570, 288}, QStringLiteral("unit"))
        .align(TextAlign::Center);
    line.addField(QStringLiteral("Text31"), {7776, 0, 2310, 288}, QStringLiteral("packing"))
        .align(TextAlign::Center)
        .grows();

    ReportSection& foot = reportFooter();
    foot.name = QStringLiteral("Section7");
    // 2739 twips holds the printed-by label, which ends at 2448 + 285 = 2733.
    foot.height = 2739;
    bar(foot, QStringLiteral("Shape1"), {0, 288, 10080, 45});
    label(foot, QStringLiteral("Label11"), {0, 576, 1005, 285}, QStringLiteral("Remarks :"));
    // Added without text. Its caption comes from the window's Desc box through the copy list
    // below.
    foot.addLabel(QStringLiteral("RemLbl"), {1008, 576, 9075, 285}).fontSize(9).grows();
    label(foot, QStringLiteral("Label17"), {0, 2016, 2010, 285},
          QStringLiteral("Authorized Signatures"))
        .bold();
    label(foot, QStringLiteral("Label14"), {5184, 2016, 2010, 285},
          QStringLiteral("Receiver's Signatures"))
        .bold();
    // Each rule starts just right of its caption. Line17 runs from 2016, after "Authorized
    // Signatures" ends at 2010. Line2 runs from 7200, after "Receiver's Signatures" ends at 5184 +
    // 2010 = 7194. Both sit at 2304, under the captions' bottom at 2301.
    rule(foot, QStringLiteral("Line17"), {2016, 2304, 2880, 0});
    rule(foot, QStringLiteral("Line2"), {7200, 2304, 2880, 0});
    // PrintByLbl is added empty. printedBy below gives the prefix it is shown with.
    label(foot, QStringLiteral("PrintByLbl"), {0, 2448, 5040, 285}, {});

    // Each pair runs from the control name to the window's box name. For example, the party's name
    // comes from PartyNameTxt and the remarks from Desc.
    copyBoxes({{"PartyName", "PartyNameTxt"},
               {"PartyAdd", "PartyAddress"},
               {"PartyTel", "PartyTel"},
               {"D1Txt", "D1"},
               {"D1DtTxt", "D1Dt"},
               {"SupLbl", "SupplyTime"},
               {"VehLbl", "Vehicle"},
               {"DriverLbl", "Driver"},
               {"RemLbl", "Desc"}});
    printedBy(QStringLiteral("Prepared By: "));
}

VoucherLayout::PageHead DeliveryChallan::pageHead() const
{
    // Both settings are read from AppState each time the header is asked for. DCType goes through
    // headerModeOf, and DCTM is passed on as it is.
    const AppState& state = AppState::instance();
    return {headerModeOf(state.DCType), state.DCTM};
}
