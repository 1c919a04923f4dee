/*
 * Builds the shared pieces of the A4 voucher layouts. Each helper adds one or a few named controls
 * to a ReportSection with the fonts, alignments and greys the vouchers share, and returns the
 * control so the caller can chain more settings. documentPage shapes a whole layout; the rest work
 * on one section at a time. The control names set here, such as CLbl, VLabel, Logo and CoName, are
 * the names the voucher layouts later fill or hide, so renaming one here changes what those
 * layouts find. Only title measures text, and it installs the report fonts before it does.
 */
#include "layouts/voucher_parts.h"

#include "report/report_fonts.h"

#include <QFontMetricsF>

namespace design {

// Only reportWidth varies with the caller; the page size and the four margins are the same for
// every voucher that calls this.
void documentPage(ReportLayout& layout, int width)
{
    layout.pageSize = QPageSize(QPageSize::A4);
    layout.leftMargin = 1000;
    layout.rightMargin = 500;
    layout.topMargin = 300;
    layout.bottomMargin = 200;
    layout.reportWidth = width;
}

ReportControl& label(ReportSection& s, const QString& name, const QRect& r, const QString& text,
                     double size)
{
    // The setters return the same ReportControl, so the chain styles the label just added and
    // hands that control back.
    return s.addLabel(name, r, text).italic().fontSize(size);
}

ReportControl& value(ReportSection& s, const QString& name, const QRect& r, double size)
{
    return s.addLabel(name, r).bold().fontSize(size);
}

void captionValue(ReportSection& s, const QString& captionName, const QString& caption,
                  const QRect& captionRect, const QString& valueName, const QRect& valueRect)
{
    // Both controls take the default size of 9; the two rectangles are independent, so the caller
    // keeps them on one row.
    label(s, captionName, captionRect, caption);
    value(s, valueName, valueRect);
}

ReportControl& heading(ReportSection& s, const QString& name, const QRect& r, const QString& text,
                       TextAlign align, double size)
{
    return s.addLabel(name, r, text)
        .bold()
        .italic()
        .fontSize(size)
        .align(align)
        .back(QColor(HeadingGround));
}

void headings(ReportSection& s, int top, int height, const std::vector<ColumnHeading>& row,
              bool shaded)
{
    // A shaded heading gets heading()'s 8.25 points and grey ground; an unshaded one keeps the
    // section's own font size and is only bolded and aligned.
    for (const ColumnHeading& h : row) {
        const QRect place(h.left, top, h.width, height);
        if (shaded)
            heading(s, h.name, place, h.caption, h.align);
        else
            s.addLabel(h.name, place, h.caption).bold().align(h.align);
    }
}

std::vector<ColumnHeading> amountHeadings(int particularsWidth)
{
    // The lefts are fixed and only Particulars' width varies: it starts at 864, so widths up to
    // 4896 end at or before Quantity at 5760. Rate ends exactly where Amount begins (7056 + 1440 =
    // 8496).
    return {{QStringLiteral("Label2"), QStringLiteral("Serial"), 0, 720, TextAlign::Center},
            {QStringLiteral("Label13"), QStringLiteral("Particulars"), 864, particularsWidth},
            {QStringLiteral("Label3"), QStringLiteral("Quantity"), 5760, 1020, TextAlign::Right},
            {QStringLiteral("Lbl5"), QStringLiteral("Rate"), 7056, 1440, TextAlign::Right},
            {QStringLiteral("Lbl1"), QStringLiteral("Amount"), 8496, 1590, TextAlign::Right}};
}

void lineFields(ReportSection& detail, int top, int height, const std::vector<LineField>& fields)
{
    // Every field shares the band's top and height; the alignment is applied after addField
    // because it is not one of its arguments.
    for (const LineField& f : fields)
        detail.addField(f.name, {f.left, top, f.width, height}, f.field, f.format).align(f.align);
}

ReportControl& totalCaption(ReportSection& s, const QString& name, const QRect& r, double size)
{
    return s.addLabel(name, r)
        .bold()
        .italic()
        .fontSize(size)
        .align(TextAlign::Right)
        .back(QColor(TotalsGround));
}

ReportControl& totalValue(ReportSection& s, const QString& name, const QRect& r, double size)
{
    return s.addLabel(name, r)
        .bold()
        .fontSize(size)
        .align(TextAlign::Right)
        .back(QColor(TotalsGround));
}

ReportControl& number(ReportSection& s, const QString& name, const QRect& r, const QString& field,
                      const QString& format)
{
    // Unless the caller passes a format, the value prints with Amounts, which shows negatives in
    // parentheses.
    return s.addField(name, r, field, format).align(TextAlign::Right);
}

ReportControl& sum(ReportSection& s, const QString& name, const QRect& r, const QString& field,
                   const QString& format)
{
    // The font size is fixed at 9 here, so totals under a column keep one size whatever the
    // caller's section uses.
    return s.addSum(name, r, field, format).bold().fontSize(9).align(TextAlign::Right);
}

ReportControl& bar(ReportSection& s, const QString& name, const QRect& r)
{
    return s.addBar(name, r, QColor(Grey));
}

ReportControl& rule(ReportSection& s, const QString& name, const QRect& r)
{
    // addLine takes no colour, unlike addBar, so the grey is set on the returned control's
    // lineColor; frame does the same for addBox.
    ReportControl& c = s.addLine(name, r);
    c.lineColor = QColor(Grey);
    return c;
}

ReportControl& frame(ReportSection& s, const QString& name, const QRect& r)
{
    ReportControl& c = s.addBox(name, r);
    c.lineColor = QColor(Grey);
    return c;
}

ReportControl& cancelledMark(ReportSection& s, const QRect& r, double size)
{
    // The mark is always named CLbl with the text CANCELLED; VoucherLayout finds it by that name
    // to show it from the window's CancelOption.
    return s.addLabel(QStringLiteral("CLbl"), r, QStringLiteral("CANCELLED"))
        .bold()
        .italic()
        .fontSize(size)
        .align(TextAlign::Center);
}

ReportControl& title(ReportSection& s, const QRect& r, const QString& text, bool framed)
{
    if (framed)
        frame(s, QStringLiteral("VFrame"), r);
    // A title stays on one line in its box: one too long for 18 points is set a little smaller,
    // with some room to spare for a printer that sets it a little wider.
    installReportFonts();
    ReportFont font;
    font.bold = true;
    font.italic = true;
    font.size = 18;
    // The 72 spare units are taken off the box width before measuring, e.g. a box 5000 wide allows
    // 4928.
    const int room = r.width() - 72;
    // The size drops 0.25 points a step and stops at 8 points even if the text is still too wide,
    // so there are at most 40 steps from 18.
    while (font.size > 8 && QFontMetricsF(reportQFont(font)).horizontalAdvance(text) > room)
        font.size -= 0.25;
    ReportControl& label = s.addLabel(QStringLiteral("VLabel"), r, text)
                               .bold()
                               .italic()
                               .fontSize(font.size)
                               .align(TextAlign::Center);
    // Word wrap is turned off so the fitted title stays on one line.
    label.wordWrap = false;
    return label;
}

void companyBlock(ReportSection& s, const CompanyLook& look, bool withGst, const QColor& headLine)
{
    // The logo fills 2580 by 1575 in the top left; the name and lines start at 2592, just right of
    // it, and the HeadLine bar at 1584 lies just under it.
    s.addImage(QStringLiteral("Logo"), {0, 0, 2580, 1575});
    ReportControl& name = s.addLabel(QStringLiteral("CoName"), {2592, 0, 7485, 435})
                              .fontSize(look.nameSize)
                              .bold()
                              .italic(look.nameItalic)
                              .align(TextAlign::Right);
    // An empty family leaves the name in the report font, as PlainCompany asks.
    if (!look.nameFamily.isEmpty())
        name.fontFamily(look.nameFamily);
    const char* lines[] = {"CoAdd", "CoTel", "CoEMail", "CoGST"};
    // Each line sits 240 below the one before, starting under the name, which is 435 high.
    const int tops[] = {432, 672, 912, 1152};
    // CoGST is the fourth entry, so it is added only when withGst is set; otherwise the block has
    // three lines under the name.
    for (int i = 0; i < (withGst ? 4 : 3); ++i)
        s.addLabel(QString::fromLatin1(lines[i]), {2592, tops[i], 7485, 285})
            .fontSize(look.lineSize)
            .align(TextAlign::Right);
    s.addBar(QStringLiteral("HeadLine"), {0, 1584, DocumentWidth, 45}, headLine);
}

void signatures(ReportSection& s, int top, int gap, int width, int height,
                const std::vector<Signature>& places)
{
    for (const Signature& p : places) {
        // The rule has zero height, so it draws as a horizontal line `width` long at `top`.
        s.addLine(p.line, {p.left, top, width, 0});
        s.addLabel(p.label, {p.left, top + gap, width, height}, p.caption).align(TextAlign::Center);
    }
}

std::vector<Signature> numberedSignatures(const QStringList& captions,
                                          const std::vector<int>& lefts)
{
    std::vector<Signature> places;
    // The count is the shorter of the two lists: three captions and two lefts give only
    // SignRule0/SignLbl0 and SignRule1/SignLbl1.
    for (int i = 0; i < captions.size() && i < int(lefts.size()); ++i)
        places.push_back({captions[i], QStringLiteral("SignLbl%1").arg(i),
                          QStringLiteral("SignRule%1").arg(i), lefts[size_t(i)]});
    return places;
}

} // namespace design
