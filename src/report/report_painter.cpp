/*
 * Turns a laid-out page model into drawing calls on a printer, a print preview or a PDF file.
 * print and writePdf each choose a page range and hand it to paintPages. paintPages opens one
 * painter on the paged device, scales it from twips to the device's dots, and calls paintPage once
 * for each page. paintPage walks a page's items in order and draws each one by its kind, taking
 * text through paintText and textFlags and the pens of lines and framed boxes from linePen.
 */
#include "report/report_painter.h"

#include "report/report_fonts.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

int textFlags(const PageItem& item)
{
    // Text always hangs from the top of its box; only the horizontal placement follows the item's
    // alignment.
    int flags = Qt::AlignTop;
    switch (item.alignment) {
    case TextAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    case TextAlign::Right:
        flags |= Qt::AlignRight;
        break;
    case TextAlign::Center:
        flags |= Qt::AlignHCenter;
        break;
    }
    if (item.wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

void paintText(QPainter& painter, const PageItem& item)
{
    const QRectF rect(item.rect);
    // The background is filled even when there is no text, so an empty field with a back colour
    // still shows as a coloured box.
    if (item.backColor.isValid())
        painter.fillRect(rect, item.backColor);
    if (item.text.isEmpty())
        return;
    const QFont font = reportQFont(item.font);
    // save and restore keep this item's clip, font and pen from carrying over to the items painted
    // after it.
    painter.save();
    // A text longer than its box is cut at the box (a text that grows has a box to fit).
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(item.foreColor);
    painter.drawText(rect, textFlags(item), item.text);
    painter.restore();
}

QPen linePen(const PageItem& item)
{
    // A width below 1, zero included, is drawn as 1. Flat caps keep the ends of the line at the
    // given points.
    return QPen(item.lineColor, qMax(1, item.lineWidth), Qt::SolidLine, Qt::FlatCap);
}

// Paints pages [first, last] (0-based) onto a device whose painter counts `dpi` a unit.
bool paintPages(const PageModel& model, QPagedPaintDevice& device, int dpi, int first, int last)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Items are placed in twips, 1440 to the inch. A 600 dpi printer gives a scale of 600 / 1440 =
    // 0.4167, and the PDF writer set to 1440 gives 1.0.
    const double scale = dpi / 1440.0;
    for (int i = first; i <= last; ++i) {
        // The painter starts on the device's first page, so a new page is asked for only before
        // the second and later ones.
        if (i > first)
            device.newPage();
        painter.save();
        painter.scale(scale, scale);
        ReportPainter::paintPage(painter, model.pages[size_t(i)]);
        painter.restore();
    }
    return painter.end();
}

} // namespace

void ReportPainter::paintPage(QPainter& painter, const Page& page)
{
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItem::Text:
            paintText(painter, item);
            break;
        case PageItem::Line:
            painter.setPen(linePen(item));
            // The line runs from the rect's top left corner to its opposite corner, so a rect of
            // zero height gives a horizontal rule and one of zero width a vertical one.
            painter.drawLine(QPointF(item.rect.left(), item.rect.top()),
                             QPointF(item.rect.left() + item.rect.width(),
                                     item.rect.top() + item.rect.height()));
            break;
        case PageItem::Box:
            painter.setPen(item.lineWidth > 0 ? linePen(item) : QPen(Qt::NoPen));
            painter.setBrush(item.fillColor.isValid() ? QBrush(item.fillColor) : QBrush());
            painter.drawRect(QRectF(item.rect));
            // The brush is cleared so that the box's fill does not stay set on the painter after
            // this item.
            painter.setBrush(QBrush());
            break;
        case PageItem::Image:
            painter.drawImage(QRectF(item.rect), item.image);
            break;
        case PageItem::Bars:
            for (const QRectF& bar : item.bars)
                painter.fillRect(bar, Qt::black);
            break;
        }
    }
}

void ReportPainter::print(const PageModel& model, QPrinter& printer)
{
    if (model.pages.empty())
        return;
    printer.setFullPage(true); // the items are placed from the paper's edge
    int first = 0;
    int last = model.pageCount() - 1;
    // The dialog counts pages from 1, and a fromPage of 0 means no range was chosen. With 5 pages
    // and a range of 2 to 9, first is 1 and last is qBound(1, 8, 4) = 4. A toPage of 0 keeps the
    // last page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = qBound(0, printer.fromPage() - 1, last);
        last = qBound(first, printer.toPage() > 0 ? printer.toPage() - 1 : last, last);
    }
    paintPages(model, printer, printer.resolution(), first, last);
}

bool ReportPainter::writePdf(const PageModel& model, const QString& path)
{
    if (model.pages.empty())
        return false;
    QPdfWriter writer(path);
    writer.setTitle(model.caption);
    writer.setCreator(QStringLiteral("Tarvix"));
    writer.setPageLayout(model.pageLayout());
    // At 1440 the PDF's units are twips, so paintPages paints it at a scale of 1.
    writer.setResolution(1440);
    return paintPages(model, writer, writer.resolution(), 0, model.pageCount() - 1);
}
