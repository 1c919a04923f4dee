/*
 * Builds a printed party document from a Kind, either with amounts or as a gate pass. The
 * constructor sets up the page and builds the shared header: company block, title, number and
 * date, a framed party block, a framed column of references, the optional description and the
 * cancelled mark. It then places the bar and heading rule. Next it passes the header, detail band
 * and report footer to buildAmounts or buildGatePass according to Kind::body. Vertical positions
 * below the frames depend on whether the description row is present. copyBox pairs each printed
 * value with a box of the source window.
 */
#include "layouts/party_voucher.h"

#include "layouts/voucher_parts.h"

using namespace design;

PartyVoucher::PartyVoucher(Kind kind, const QWidget* window)
    : VoucherLayout(kind.caption, window), m_kind(std::move(kind))
{
    documentPage(*this);
    ReportSection& head = pageHeader();
    buildHeader(head);

    const bool description = m_kind.description;
    // Without the description row the bar stands below the "CANCELLED" mark, not through it.
    const int bar = description ? 4896 : 4536;
    const int headingTop = bar + 144;
    design::bar(head, QStringLiteral("Shape5"), {0, bar, DocumentWidth, 45});
    rule(head, QStringLiteral("Line1"), {0, headingTop + 288, DocumentWidth, 0});
    // The rule sits 288 below headingTop and the header ends 436 below it. For example, headingTop
    // 5040 puts the rule at 5328 and gives a height of 5476.
    head.height = headingTop + 436;

    if (m_kind.body == Body::Amounts)
        buildAmounts(head, detail(), reportFooter(), headingTop);
    else
        buildGatePass(head, detail(), reportFooter(), headingTop);
    // Called last, after both bodies have created their PrintByLbl.
    printedBy(QStringLiteral("Prepared By: "));
}

void PartyVoucher::buildHeader(ReportSection& head)
{
    companyBlock(head, PlainCompany);
    title(head, {5904, 1800, 4170, 435}, m_kind.title, false);
    captionValue(head, QStringLiteral("INo"), m_kind.numberCaption, {0, 1872, 1140, 300},
                 QStringLiteral("DocNo"), {1152, 1872, 1575, 300});
    captionValue(head, QStringLiteral("IDt"), m_kind.dateCaption, {2880, 1872, 1290, 300},
                 QStringLiteral("TranDate"), {4176, 1872, 1440, 300});

    // The party on the left.
    frame(head, QStringLiteral("Shape4"), {0, 2448, 5610, 1575});
    // One row per party value. Each row's caption, control and window box are named separately,
    // and the height lets the address take 720 while the others take 285.
    struct PartyRow {
        const char* captionName;
        QString caption;
        const char* control;
        const char* box;
        int top;
        int height;
    };
    const PartyRow party[] = {
        {"PartyLbl", m_kind.partyCaption, "PartyName", "PartyNameTxt", 2592, 285},
        {"Label6", QStringLiteral("Address"), "PartyAdd", "PartyAddress", 2880, 720},
        {"Label1", QStringLiteral("Telephone"), "PartyTel", "PartyTel", 3600, 285},
    };
    for (const PartyRow& row : party) {
        captionValue(head, QString::fromLatin1(row.captionName), row.caption,
                     {144, row.top, 1152, 285}, QString::fromLatin1(row.control),
                     {1296, row.top, 4176, row.height});
        // Each party value is marked to grow so longer text is not cut off.
        head.control(QString::fromLatin1(row.control)).grows();
        copyBox(QString::fromLatin1(row.control), QString::fromLatin1(row.box));
    }

    // The references on the right.
    frame(head, QStringLiteral("Shape3"), {5904, 2448, 4170, 1575});
    const int rows = int(m_kind.references.size());
    // Centres the reference rows in the 1575-high frame. For example, five rows with a pitch of
    // 288 give first = 2448 + (1575 − 4·288 − 285) / 2 = 2448 + 69 = 2517. Integer division drops
    // any odd unit.
    const int first = 2448 + (1575 - (rows - 1) * m_kind.referencePitch - 285) / 2;
    for (int i = 0; i < rows; ++i) {
        const Reference& ref = m_kind.references[size_t(i)];
        const int top = first + i * m_kind.referencePitch;
        // The caption label is named after the control plus "Lbl", so each reference needs its own
        // control name.
        captionValue(head, ref.control + QStringLiteral("Lbl"), ref.caption, {6048, top, 1860, 285},
                     ref.control, {7920, top, 2150, 285});
        head.control(ref.control).grows();
        copyBox(ref.control, ref.box, ref.format);
    }

    if (m_kind.description) {
        captionValue(head, QStringLiteral("Label5"), QStringLiteral("Description"),
                     {144, 4320, 1152, 300}, QStringLiteral("DescLbl"), {1296, 4320, 8784, 285});
        head.control(QStringLiteral("DescLbl")).grows();
        rule(head, QStringLiteral("Line3"), {1296, 4626, 8784, 0});
        copyBox(QStringLiteral("DescLbl"), QStringLiteral("Desc"));
    }
    // The mark starts at 4032 with the description row and at 3960 without, and is printed in red.
    cancelledMark(head, {0, m_kind.description ? 4032 : 3960, DocumentWidth, 720})
        .fore(QColor(255, 0, 0));
}

void PartyVoucher::buildAmounts(ReportSection& head, ReportSection& line, ReportSection& foot,
                                int headingTop)
{
    // Heading edges match the line fields except Quantity, whose heading starts at 4032 while its
    // field starts at 3744 beside the unit.
    headings(
        head, headingTop, 285,
        {{QStringLiteral("Label2"), QStringLiteral("S. No."), 0, 720},
         {QStringLiteral("Label13"), QStringLiteral("Particulars"), 720, 3030},
         {QStringLiteral("Label3"), QStringLiteral("Quantity"), 4032, 1020, TextAlign::Right},
         {QStringLiteral("Lbl5"), QStringLiteral("Rate"), 5328, 1005, TextAlign::Right},
         {QStringLiteral("Lbl1"), QStringLiteral("Gross Amount"), 6336, 1440, TextAlign::Right},
         {QStringLiteral("Lbl3"), QStringLiteral("Discount"), 7776, 1020, TextAlign::Right},
         {QStringLiteral("Lbl2"), QStringLiteral("Net Amount"), 8784, 1290, TextAlign::Right}});

    lineFields(
        line, 50, 250,
        {{QStringLiteral("serial"), QStringLiteral("serial"), 0, 435, TextAlign::Center},
         {QStringLiteral("itemname"), QStringLiteral("itemname"), 720, 3030},
         {QStringLiteral("quantity"), m_kind.quantityField, 3744, 1005, TextAlign::Right, Amounts},
         {QStringLiteral("unit"), QStringLiteral("unit"), 4752, 570, TextAlign::Center},
         {QStringLiteral("rate"), QStringLiteral("rate"), 5328, 1005, TextAlign::Right, Amounts},
         {QStringLiteral("grossamt"), QStringLiteral("grossamt"), 6336, 1440, TextAlign::Right,
          Amounts},
         {QStringLiteral("discamt"), QStringLiteral("discamt"), 7776, 1020, TextAlign::Right,
          Amounts},
         {QStringLiteral("itemvalue"), QStringLiteral("itemvalue"), 8784, 1290, TextAlign::Right,
          Amounts}});
    // Serial and item name may wrap, so they are marked to grow, stretching the 310-high band.
    line.control(QStringLiteral("serial")).grows();
    line.control(QStringLiteral("itemname")).grows();
    // Product serials are placed at the band's bottom edge with zero height and marked to grow, so
    // they take space only when present.
    if (m_kind.productSerials)
        line.addField(QStringLiteral("productserials"), {864, 310, 2865, 0},
                      QStringLiteral("productserials"))
            .italic()
            .grows();
    line.height = 310;

    rule(foot, QStringLiteral("Line2"), {0, 288, DocumentWidth, 0});
    // Created without text; captionWithCurrency after the totals loop gives it "Totals  ".
    label(foot, QStringLiteral("TLbl"), {4608, 288, 1440, 285}, {}).bold().align(TextAlign::Right);
    struct Sum {
        const char* name;
        const char* field;
        int left;
        int width;
    };
    // Each sum totals one line field across the document, under the gross, discount and net
    // columns.
    for (const Sum& s :
         {Sum{"Function1", "grossamt", 6192, 1575}, Sum{"Function2", "discamt", 7776, 1020},
          Sum{"Function3", "itemvalue", 8784, 1275}})
        sum(foot, QString::fromLatin1(s.name), {s.left, 288, s.width, 285},
            QString::fromLatin1(s.field));
    design::bar(foot, QStringLiteral("Shape1"), {0, 576, DocumentWidth, 45});
    label(foot, QStringLiteral("Label15"), {0, 864, 1875, 285}, QStringLiteral("Amount in Words :"))
        .bold();
    // The amount in words is a 1155-high block on the left, beside the framed totals box.
    foot.addLabel(QStringLiteral("WrdsLbl"), {0, 1152, 5040, 1155}).fontSize(9);
    copyBox(QStringLiteral("WrdsLbl"), QStringLiteral("AmtWords"));

    frame(foot, QStringLiteral("TBox"), {5904, 864, 4185, 2160});
    struct Total {
        QString caption;
        const char* box;
        int top;
    };
    // Six rows of totals, with the fifth caption taken from the Kind. The rows step by 288, except
    // for a 432 gap between Net Total and the paid row.
    const Total totals[] = {{QStringLiteral("Additional Discount  "), "Discount", 1008},
                            {QStringLiteral("Gross Total  "), "GTotal", 1296},
                            {QStringLiteral("Carriage & Freight  "), "Carriage", 1584},
                            {QStringLiteral("Net Total  "), "NetTotal", 1872},
                            {m_kind.paidCaption, "Received", 2304},
                            {QStringLiteral("Balance  "), "Balance", 2592}};
    // The bound 6 matches the totals array. Names are numbered from 1 (TLbl1/T1 to TLbl6/T6), and
    // each value is copied from its window box as an amount.
    for (int i = 0; i < 6; ++i) {
        const Total& t = totals[i];
        const QString caption = QStringLiteral("TLbl%1").arg(i + 1);
        const QString value = QStringLiteral("T%1").arg(i + 1);
        totalCaption(foot, caption, {6048, t.top, 2295, 285});
        totalValue(foot, value, {8352, t.top, 1590, 285});
        captionWithCurrency(caption, t.caption);
        copyBox(value, QString::fromLatin1(t.box), BoxFormat::Amount);
    }
    captionWithCurrency(QStringLiteral("TLbl"), QStringLiteral("Totals  "));

    label(foot, QStringLiteral("Label17"), {0, 2736, 2160, 285},
          QStringLiteral("Authorized Signatures"))
        .bold();
    rule(foot, QStringLiteral("Line17"), {2160, 3024, 2880, 0});
    label(foot, QStringLiteral("PrintByLbl"), {0, 3168, 5040, 285}, {});
    // 3453 = 3168 + 285, the bottom of PrintByLbl.
    foot.height = 3453;
}

void PartyVoucher::buildGatePass(ReportSection& head, ReportSection& line, ReportSection& foot,
                                 int headingTop)
{
    headings(head, headingTop, 285,
             {{QStringLiteral("Label2"), QStringLiteral("Serial"), 0, 1005, TextAlign::Center},
              {QStringLiteral("Label13"), QStringLiteral("Particulars"), 1152, 4755},
              {QStringLiteral("Label3"), QStringLiteral("Quantity"), 5904, 1305, TextAlign::Right},
              {QStringLiteral("Label4"), QStringLiteral("Packing Detail"), 7776, 2310,
               TextAlign::Center}});

    lineFields(
        line, 20, 265,
        {{QStringLiteral("serial"), QStringLiteral("serial"), 0, 1005, TextAlign::Center},
         {QStringLiteral("itemname"), QStringLiteral("itemname"), 1152, 4755},
         {QStringLiteral("quantity"), m_kind.quantityField, 5904, 1305, TextAlign::Right, Amounts},
         {QStringLiteral("unit"), QStringLiteral("unit"), 7200, 570, TextAlign::Center},
         {QStringLiteral("packing"), QStringLiteral("packing"), 7776, 2310, TextAlign::Center}});
    // The fields start at 20 and are 265 high, leaving 20 below them in the 305-high band.
    line.height = 305;

    // In this footer Line2 is a 45-high bar, whereas the amounts footer uses a rule.
    design::bar(foot, QStringLiteral("Line2"), {0, 288, DocumentWidth, 45});
    captionValue(foot, QStringLiteral("VehCap"), QStringLiteral("Vehicle Description :"),
                 {0, 432, 1850, 285}, QStringLiteral("VehLbl"), {1872, 432, 3030, 285});
    captionValue(foot, QStringLiteral("DriverCap"), QStringLiteral("Driver Name :"),
                 {5184, 432, 1280, 285}, QStringLiteral("DriverLbl"), {6480, 432, 3600, 285});
    captionValue(foot, QStringLiteral("RemCap"), QStringLiteral("Remarks :"), {0, 864, 1000, 285},
                 QStringLiteral("RemLbl"), {1008, 864, 9072, 285});
    foot.control(QStringLiteral("RemLbl")).grows();
    copyBox(QStringLiteral("VehLbl"), QStringLiteral("Vehicle"));
    copyBox(QStringLiteral("DriverLbl"), QStringLiteral("Driver"));
    copyBox(QStringLiteral("RemLbl"), QStringLiteral("Desc"));

    const QString signatures[] = {QStringLiteral("Authorized Signatures"),
                                  QStringLiteral("Receiver's Signatures")};
    for (int i = 0; i < 2; ++i) {
        // The two signature blocks start at 0 and 5184. Each rule starts 2016 to the right of its
        // label and 288 lower.
        const int left = i * 5184;
        label(foot, QStringLiteral("SignLbl%1").arg(i), {left, 2304, 2000, 285}, signatures[i])
            .bold();
        rule(foot, QStringLiteral("SignRule%1").arg(i), {left + 2016, 2592, 2880, 0});
    }
    label(foot, QStringLiteral("PrintByLbl"), {0, 2736, 5040, 285}, {});
    // 3021 = 2736 + 285, the bottom of PrintByLbl.
    foot.height = 3021;
}
