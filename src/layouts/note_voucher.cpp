/*
 * Lays out a store note from a Kind. The page header holds the company block, title, number, date,
 * reference and location rows, the cancelled mark and the column headings. Each line gets one
 * detail band. The report footer holds the optional total with words, then the remarks, signatures
 * and printed-by label. The Kind's amounts flag chooses twice between rate/amount columns and a
 * preferred-supplier column, and adds or drops the total rows in the footer. copyBox calls pair
 * each printed control with a box of the source window.
 */
#include "layouts/note_voucher.h"

namespace {

// Used for quantity, rate, amount and the total: thousands separators, two decimals, and negatives
// in parentheses.
const QString LineFormat = QStringLiteral("#,##0.00;(#,##0.00)");
// Background for the column headings.
const QColor Shade(0xE0, 0xE0, 0xE0);

} // namespace

NoteVoucher::NoteVoucher(Kind kind, const QWidget* window)
    : VoucherLayout(kind.caption, window), m_kind(std::move(kind))
{
    setDocumentPage(*this);
    const bool amounts = m_kind.amounts;

    ReportSection& head = pageHeader();
    addDocumentCompanyBlock(head);
    addDocumentTitle(head, {5616, 1800, 4470, 435}, m_kind.title);
    addCaptionValue(head, QStringLiteral("INo"), QStringLiteral("Serial No."), {0, 1872, 1000, 285},
                    QStringLiteral("DocNo"), {1008, 1872, 1725, 285});
    addCaptionValue(head, QStringLiteral("IDt"), QStringLiteral("Date"), {2736, 1872, 1000, 285},
                    QStringLiteral("TranDate"), {3744, 1872, 1725, 285});
    addCaptionValue(head, QStringLiteral("Label7"), m_kind.referenceCaption, {0, 2376, 1560, 285},
                    m_kind.referenceControl, {1584, 2376, 3900, 285});
    addCaptionValue(head, QStringLiteral("Label6"), m_kind.locationCaption, {5616, 2376, 1155, 285},
                    m_kind.locationControl, {6768, 2376, 3312, 285});
    // The mark fills the gap between the reference row and the bar: 2664 + 360 = 3024, where the
    // bar starts.
    addCancelledMark(head, {0, 2664, DocumentWidth, 360}, 18).italic();
    head.addBar(QStringLiteral("Shape5"), {0, 3024, DocumentWidth, 45}, DocumentGrey);
    std::vector<ColumnHeading> headings = {
        {QStringLiteral("Label2"), QStringLiteral("Serial"), 0, 720, TextAlign::Center},
        {QStringLiteral("Label13"), QStringLiteral("Particulars"), 864, 2895},
        {QStringLiteral("Label3"), QStringLiteral("Quantity"), 5760, 1020, TextAlign::Right}};
    if (amounts) {
        headings.emplace_back(QStringLiteral("Lbl5"), QStringLiteral("Rate"), 7056, 1440,
                              TextAlign::Right);
        headings.emplace_back(QStringLiteral("Lbl1"), QStringLiteral("Amount"), 8496, 1584,
                              TextAlign::Right);
    } else {
        headings.emplace_back(QStringLiteral("Label4"), QStringLiteral("Preferred Supplier"), 7056,
                              3015, TextAlign::Center);
    }
    // The headings start at 3168, below the bar's bottom edge (3024 + 45 = 3069). The rule under
    // them is at 3456.
    addColumnHeadings(head, 3168, 285, headings, Shade, true);
    head.addLine(QStringLiteral("Line1"), {0, 3456, DocumentWidth, 0});
    // The header ends at 3600, 144 below the rule that closes the headings.
    head.height = 3600;
    // The number is copied as typed and the date as a date. The reference and location controls
    // and boxes come from the Kind, so each kind can point at different window boxes.
    copyBox(QStringLiteral("DocNo"), QStringLiteral("DocNo"));
    copyBox(QStringLiteral("TranDate"), QStringLiteral("TrDate"), BoxFormat::Date);
    copyBox(m_kind.referenceControl, m_kind.referenceBox);
    copyBox(m_kind.locationControl, m_kind.locationBox);

    std::vector<LineField> columns = {
        {QStringLiteral("serial"), QStringLiteral("serial"), 0, 720, TextAlign::Center},
        {QStringLiteral("itemname"), QStringLiteral("itemname"), 864, 4455},
        {QStringLiteral("quantity"), m_kind.quantityField, 5328, 1155, TextAlign::Right,
         LineFormat},
        {QStringLiteral("unit"), QStringLiteral("unit"), 6480, 570, TextAlign::Center}};
    // These left edges match the headings chosen above: 7056 and 8496 with amounts, or 7056 for
    // the supplier.
    if (amounts) {
        columns.emplace_back(QStringLiteral("rate"), QStringLiteral("rate"), 7056, 1440,
                             TextAlign::Right, LineFormat);
        columns.emplace_back(QStringLiteral("grossamt"), QStringLiteral("grossamt"), 8496, 1584,
                             TextAlign::Right, LineFormat);
    } else {
        columns.emplace_back(QStringLiteral("supplier"), QStringLiteral("supplier"), 7056, 3015,
                             TextAlign::Center);
    }
    // Fields are 270 high in a 285-high band, leaving 15 between lines.
    addLineFields(detail(), 0, 270, columns);
    detail().height = 285;

    // Without amounts the remarks and signatures move up into the place of the total.
    ReportSection& foot = reportFooter();
    // With amounts, everything from the remarks down moves 864 lower to make room for the total
    // and words. For example, Remarks moves from 576 to 1440, and the footer grows from 2340 to
    // 3204.
    const int shift = amounts ? 864 : 0;
    foot.addLine(QStringLiteral("Line2"), {0, 288, DocumentWidth, 0});
    if (amounts) {
        // Created without text; captionWithCurrency below gives it "Total  ".
        asCaption(foot.addLabel(QStringLiteral("TLbl"), {6768, 288, 1440, 285}))
            .bold()
            .align(TextAlign::Right);
        // Totals the grossamt field over the lines and prints it right-aligned in the amount
        // column.
        asValue(foot.addSum(QStringLiteral("Function1"), {8352, 288, 1728, 285},
                            QStringLiteral("grossamt"), LineFormat))
            .align(TextAlign::Right);
        foot.addBar(QStringLiteral("Shape1"), {0, 576, DocumentWidth, 45}, DocumentGrey);
        asCaption(foot.addLabel(QStringLiteral("Label15"), {0, 864, 1700, 285},
                                QStringLiteral("Amount in Words :")))
            .bold();
        foot.addLabel(QStringLiteral("WrdsLbl"), {1728, 864, 8352, 570}).fontSize(9);
        captionWithCurrency(QStringLiteral("TLbl"), QStringLiteral("Total  "));
        // The amount in words is taken from the window's AmtWords box.
        copyBox(QStringLiteral("WrdsLbl"), QStringLiteral("AmtWords"));
    }
    asCaption(foot.addLabel(QStringLiteral("Label5"), {0, 576 + shift, 1700, 285},
                            QStringLiteral("Remarks :")))
        .bold();
    // The remarks label is marked to grow, since remarks can be longer than one row.
    foot.addLabel(QStringLiteral("RemLbl"), {1728, 576 + shift, 8352, 285}).fontSize(9).grows();
    copyBox(QStringLiteral("RemLbl"), QStringLiteral("Desc"));
    addSignatureRow(foot, 1728 + shift, 30, 1725, {0, 4176, 8352},
                    {QStringLiteral("Prepared By"), QStringLiteral("Verified By"),
                     QStringLiteral("Approved By")});
    // The printed-by label follows the signature row and moves down by the same shift.
    foot.addLabel(QStringLiteral("PrintByLbl"), {0, 2040 + shift, 3750, 285}).fontSize(9);
    printedBy({});
    foot.height = 2340 + shift;
}
