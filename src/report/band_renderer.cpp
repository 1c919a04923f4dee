/*
 * Turns one report section into page items for one band context. contentOf fills each control with
 * a label, field value, group or report sum or count, barcode, picture, line or box, and grows a
 * text to fit when the control can grow. render then pushes down every control that sits below a
 * grown control and shares horizontal space with it, and makes the band taller to hold them.
 * fieldValue and functionValue find a control's level in the ReportData tree from the rows in the
 * context. Function results are cached per scope row and control for as long as the renderer
 * lives.
 */
#include "report/band_renderer.h"

#include "data/number.h"
#include "report/code39.h"
#include "report/report_fonts.h"
#include "report/value_format.h"

#include <QFontMetricsF>
#include <QtDebug>
#include <algorithm>
#include <cmath>

// Empty text measures 0 without building a font. Width is at least 1 and the height limit is
// effectively unbounded, so nothing is clipped. The result is rounded up, so 240.2 becomes 241.
int reportTextHeight(const QString& text, const ReportFont& font, int width, bool wordWrap)
{
    if (text.isEmpty())
        return 0;
    const QFontMetricsF metrics(reportQFont(font));
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (wordWrap)
        flags |= Qt::TextWordWrap;
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, qMax(1, width), 1e7), flags, text);
    return int(std::ceil(bounds.height()));
}

namespace {

// The tokens are case-sensitive, so %p and %P do not clash; "Page %p of %P" on page 2 of 5 becomes
// "Page 2 of 5".
QString expandPageTokens(QString caption, const PageNumbers& numbers)
{
    if (!caption.contains(QLatin1Char('%')))
        return caption;
    caption.replace(QStringLiteral("%p"), QString::number(numbers.page));
    caption.replace(QStringLiteral("%P"), QString::number(numbers.pageCount));
    caption.replace(QStringLiteral("%d"), numbers.today);
    return caption;
}

// An empty picture size leaves the box as it is. Otherwise the picture is scaled to fit and
// centred: 200×100 in a 1000×1000 box gives 1000×500, placed 250 down from the box's top.
QRect fitted(const QSize& picture, const QRect& box)
{
    if (picture.isEmpty())
        return box;
    const QSize size = picture.scaled(box.size(), Qt::KeepAspectRatio);
    return QRect(box.left() + (box.width() - size.width()) / 2,
                 box.top() + (box.height() - size.height()) / 2, size.width(), size.height());
}

// Each width counts as at least 1, so a zero-width line still overlaps; the comparisons are
// strict, so controls that only touch at an edge do not.
bool overlapsHorizontally(const ReportControl& a, const ReportControl& b)
{
    return a.left < b.left + qMax(1, b.width) && b.left < a.left + qMax(1, a.width);
}

} // namespace

// A control not shown adds no item and pushes nothing down.
struct BandRenderer::Content {
    bool shown = false;
    PageItem item;
    int height = 0; // the control's height once grown
};

BandRenderer::BandRenderer(const ReportLayout& layout, const ReportData& data)
    : m_layout(layout), m_data(data)
{
}

RenderedBand BandRenderer::render(const ReportSection& section, const BandContext& context,
                                  const PageNumbers& numbers)
{
    const auto& controls = section.controls();
    std::vector<Content> contents;
    contents.reserve(controls.size());
    // When no control grew, every shift stays 0 and the pass below is skipped.
    bool anyGrowth = false;
    for (const auto& control : controls) {
        contents.push_back(contentOf(*control, section, context, numbers));
        anyGrowth = anyGrowth || contents.back().height > control->height;
    }

    // A text that grows pushes down what stands below it in its columns.
    std::vector<int> shift(controls.size(), 0);
    if (anyGrowth) {
        std::vector<size_t> order(controls.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // A stable sort, so controls with the same top keep their layout order.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return controls[a]->top < controls[b]->top; });
        for (size_t i = 0; i < order.size(); ++i) {
            const ReportControl& c = *controls[order[i]];
            for (size_t j = 0; j < i; ++j) {
                const size_t a = order[j];
                const ReportControl& above = *controls[a];
                // A control pushes c only if it is shown, starts strictly higher, ends at or above
                // c's top, and shares horizontal space with it.
                if (!contents[a].shown || above.top >= c.top || above.top + above.height > c.top ||
                    !overlapsHorizontally(above, c))
                    continue;
                // The push carries the control's own shift as well as its growth, so pushes chain.
                // If A grows by 100 and B below it grows by 50, then C below B moves 150.
                const int push = shift[a] + contents[a].height - above.height;
                shift[order[i]] = qMax(shift[order[i]], push);
            }
        }
    }

    RenderedBand band;
    band.height = section.height;
    for (size_t i = 0; i < controls.size(); ++i) {
        Content& content = contents[i];
        if (!content.shown)
            continue;
        const ReportControl& c = *controls[i];
        // A control that moved down with no growth of its own also counts here.
        const int moved = shift[i] + content.height - c.height;
        if (moved > 0)
            band.height = qMax(band.height, c.top + shift[i] + content.height);
        PageItem& item = content.item;
        if (item.kind == PageItem::Bars) {
            // Bars carry their own rectangles, so each one is moved along with the item.
            for (QRectF& bar : item.bars)
                bar.translate(0, shift[i]);
        }
        item.rect.translate(0, shift[i]);
        // The item is moved out; contents is not read again after this.
        band.items.push_back(std::move(item));
    }
    return band;
}

BandRenderer::Content BandRenderer::contentOf(const ReportControl& c, const ReportSection& section,
                                              const BandContext& context,
                                              const PageNumbers& numbers)
{
    Content content;
    content.height = c.height;
    // A hidden control keeps its layout height and is not shown, so it pushes nothing.
    if (!c.visible)
        return content;
    PageItem& item = content.item;
    item.section = section.name;
    item.control = c.name();
    item.rect = c.rect();
    item.font = c.font;
    item.alignment = c.alignment;
    item.wordWrap = c.wordWrap;
    item.foreColor = c.foreColor;
    item.backColor = c.backColor;
    item.lineColor = c.lineColor;
    item.lineWidth = c.lineWidth;
    item.fillColor = c.fillColor;

    switch (c.kind()) {
    case ControlKind::Label:
        item.text = c.pageTokens ? expandPageTokens(c.caption, numbers) : c.caption;
        break;
    case ControlKind::Field:
        item.text = reportValueText(fieldValue(c, context), c.format);
        break;
    case ControlKind::Function:
        item.text = reportValueText(functionValue(c, section, context), c.format);
        break;
    case ControlKind::Barcode: {
        // With no data field, the caption is encoded.
        const QString code = c.dataField.isEmpty() ? c.caption : fieldValue(c, context).toString();
        // When nothing encodable is left, the barcode is not shown.
        if (code39Data(code).isEmpty())
            return content;
        const Code39Symbol symbol = encodeCode39(code);
        if (symbol.isValid()) {
            item.kind = PageItem::Bars;
            item.bars = symbol.barsIn(QRectF(item.rect));
            content.shown = true;
            return content;
        }
        // Bars that cannot be drawn would scan wrong: the code is printed as text instead.
        item.text = code39Data(code);
        break;
    }
    case ControlKind::Image:
        // A null picture is not shown.
        if (c.picture.isNull())
            return content;
        item.kind = PageItem::Image;
        item.image = c.picture;
        item.rect = fitted(c.picture.size(), item.rect);
        content.shown = true;
        return content;
    case ControlKind::Line:
        item.kind = PageItem::Line;
        content.shown = true;
        return content;
    case ControlKind::Box:
        item.kind = PageItem::Box;
        content.shown = true;
        return content;
    }

    // Labels, fields, functions and barcodes that fall back to text all end here.
    item.kind = PageItem::Text;
    content.shown = true;
    if (c.canGrow) {
        // qMax means a text can make the control taller but never shorter.
        content.height = qMax(c.height, reportTextHeight(item.text, c.font, c.width, c.wordWrap));
        item.rect.setHeight(content.height);
    }
    return content;
}

QVariant BandRenderer::fieldValue(const ReportControl& c, const BandContext& context) const
{
    const int depth = int(context.rows.size());
    if (!c.dataMember.isEmpty()) {
        const int level = m_data.level(c.dataMember);
        // The named level is used only if the band is that deep and has a row there; otherwise the
        // search below takes over.
        if (level >= 0 && level < depth && context.rows[size_t(level)]) {
            const int field = m_data.field(level, c.dataField);
            if (field >= 0)
                return context.rows[size_t(level)]->values[size_t(field)];
        }
    }
    // The nearest level that has the field: a group band reads its own row, a detail band
    // its row and then the rows it stands under.
    for (int level = depth - 1; level >= 0; --level) {
        const ReportRow* row = context.rows[size_t(level)];
        const int field = m_data.field(level, c.dataField);
        if (row && field >= 0)
            return row->values[size_t(field)];
    }
    // A warning only when the data has columns; the result is an empty QVariant.
    if (m_data.hasColumns())
        qWarning() << "Report field" << c.dataField << "of" << c.name() << "not in the source";
    return {};
}

// An explicit data member wins. A Count with no member counts detail rows. Otherwise the deepest
// level that has the field is used, and -1 means no level does.
int BandRenderer::sourceLevel(const ReportControl& c) const
{
    if (!c.dataMember.isEmpty()) {
        const int level = m_data.level(c.dataMember);
        if (level >= 0)
            return level;
    }
    const int detail = m_data.depth() - 1;
    if (c.function == ReportFunction::Count)
        return detail;
    for (int level = detail; level >= 0; --level)
        if (m_data.field(level, c.dataField) >= 0)
            return level;
    return -1;
}

QVariant BandRenderer::functionValue(const ReportControl& c, const ReportSection& section,
                                     const BandContext& context)
{
    // The scope: the group of a group band (or of the innermost group for the detail band),
    // otherwise the whole report.
    int scopeLevel = -1;
    if (c.scope == FunctionScope::Group) {
        if (section.kind() == SectionKind::GroupHeader ||
            section.kind() == SectionKind::GroupFooter)
            scopeLevel = context.groupLevel;
        else if (section.kind() == SectionKind::Detail)
            scopeLevel = m_layout.groupCount() - 1;
    }
    // With no usable group row, the scope falls back to the root and scopeLevel to -1, and the
    // whole report is summed.
    const ReportRow* scope = &m_data.root;
    if (scopeLevel >= 0 && scopeLevel < int(context.rows.size()) &&
        context.rows[size_t(scopeLevel)])
        scope = context.rows[size_t(scopeLevel)];
    else
        scopeLevel = -1;

    // Keyed by scope row and control, so a group's total is worked out once however many bands
    // show it; the data must not change while the renderer lives.
    const auto key = qMakePair(scope, &c);
    if (auto hit = m_functionCache.constFind(key); hit != m_functionCache.constEnd())
        return *hit;

    const int source = sourceLevel(c);
    QVariant value;
    // For a group-level field in a detail band of that group, the sum is that one group row's
    // value and the count is 1.
    if (source >= 0 && source <= scopeLevel) {
        // A level at or above the scope has one row here: the row the band stands on.
        const int field = m_data.field(source, c.dataField);
        if (c.function == ReportFunction::Count)
            value = qint64(1);
        else
            value =
                field < 0 ? 0.0 : context.rows[size_t(source)]->values[size_t(field)].toDouble();
    } else if (c.function == ReportFunction::Count) {
        // A count with no source level is 0.
        value = source < 0 ? qint64(0) : countBelow(*scope, scopeLevel, source);
    } else {
        const int field = m_data.field(source, c.dataField);
        if (field < 0) {
            if (m_data.hasColumns())
                qWarning() << "Report sum" << c.name() << "over" << c.dataField
                           << "not in the source";
            value = 0.0;
        } else {
            // Nine places drop the binary noise of long sums (0.1 + 0.2 - 0.3 is 0) and keep
            // every digit a format can show.
            value = roundTo(sumBelow(*scope, scopeLevel, source, field), 9);
        }
    }
    m_functionCache.insert(key, value);
    return value;
}

// Walks down from the scope row one level per step until it reaches the source level. The root is
// level -1, so a count from the root over groups of 3 and 2 detail rows gives 5.
double BandRenderer::sumBelow(const ReportRow& row, int rowLevel, int source, int field) const
{
    if (rowLevel == source)
        return row.values[size_t(field)].toDouble();
    double total = 0.0;
    for (const ReportRow& child : row.children)
        total += sumBelow(child, rowLevel + 1, source, field);
    return total;
}

qint64 BandRenderer::countBelow(const ReportRow& row, int rowLevel, int source) const
{
    if (rowLevel == source)
        return 1;
    qint64 total = 0;
    for (const ReportRow& child : row.children)
        total += countBelow(child, rowLevel + 1, source);
    return total;
}
