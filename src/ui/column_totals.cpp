/*
 * Lays total boxes out in a fixed-height strip under a DataGrid by reading the grid's horizontal
 * header: place() recomputes every box and the caption, and it runs whenever header sections are
 * resized or moved, the grid scrolls sideways, the grid or its viewport is resized, moved or
 * shown, or this frame is resized or shown. Boxes tied to a visible column take that column's
 * position and width; the others are stacked leftward from the right edge.
 */
#include "ui/column_totals.h"

#include "ui/data_grid.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>

ColumnTotals::ColumnTotals(QWidget* parent) : QFrame(parent)
{
    // A fixed vertical policy lets the height come from sizeHint, the tallest box or caption.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ColumnTotals::follow(DataGrid* grid)
{
    m_grid = grid;
    QHeaderView* header = grid->horizontalHeader();
    // Each of these header and scroll-bar signals changes where a column stands on screen, so each
    // re-places the boxes.
    connect(header, &QHeaderView::sectionResized, this, &ColumnTotals::place);
    connect(header, &QHeaderView::sectionMoved, this, &ColumnTotals::place);
    connect(header, &QHeaderView::geometriesChanged, this, &ColumnTotals::place);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ColumnTotals::place);
    // The grid may move within the window without a column changing (a frame around it).
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    place();
}

void ColumnTotals::setCaption(QLabel* caption, QWidget* box)
{
    m_caption = caption;
    m_captionBox = box;
    // Reparenting puts the caption in this frame's coordinates, where place() positions it.
    caption->setParent(this);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place();
}

void ColumnTotals::addBox(QWidget* box, int column)
{
    box->setParent(this);
    m_boxes.push_back({box, column});
    // A new box may be taller than the others, so the height hint is asked for again.
    updateGeometry();
    place();
}

QSize ColumnTotals::sizeHint() const
{
    int height = 0;
    for (const Box& box : m_boxes) {
        if (box.widget)
            height = std::max(height, box.widget->sizeHint().height());
    }
    if (m_caption)
        height = std::max(height, m_caption->sizeHint().height());
    // Width 0: the surrounding layout decides the width, only the height is given.
    return {0, height};
}

QSize ColumnTotals::minimumSizeHint() const
{
    return sizeHint();
}

bool ColumnTotals::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
        event->type() == QEvent::Show)
        place();
    return QFrame::eventFilter(watched, event);
}

void ColumnTotals::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    place();
}

void ColumnTotals::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    place();
}

void ColumnTotals::place()
{
    // Before follow is called, or once the grid is gone (QPointer), nothing is placed.
    if (!m_grid || !window())
        return;
    const QHeaderView* header = m_grid->horizontalHeader();
    QWidget* top = window();
    // Where the grid's viewport starts, in this frame's coordinates.
    const int origin =
        m_grid->viewport()->mapTo(top, QPoint(0, 0)).x() - mapTo(top, QPoint(0, 0)).x();
    const int h = height();
    int leftmost = width();
    int rightEnd = width();
    // Walked in reverse so the last box added takes the rightmost free slot: two unattached boxes
    // of width 60 in a 500-wide frame end at 440 (last added) and 380.
    for (auto it = m_boxes.rbegin(); it != m_boxes.rend(); ++it) {
        QWidget* box = it->widget;
        if (!box)
            continue;
        int x = 0;
        int w = 0;
        if (it->column >= 0 && it->column < header->count() &&
            !header->isSectionHidden(it->column)) {
            // The viewport origin plus the section's viewport position, which already includes
            // horizontal scrolling: origin 20 and section at 150 gives x 170; a column scrolled
            // off to the left gives a negative x.
            x = origin + header->sectionViewportPosition(it->column);
            w = header->sectionSize(it->column);
        } else {
            // A box with no visible column keeps its own preferred width and moves the right edge
            // left for the next one.
            w = box->sizeHint().width();
            x = rightEnd - w;
            rightEnd = x;
        }
        box->setGeometry(x, 0, w, h);
        leftmost = std::min(leftmost, x);
    }
    if (m_caption) {
        const int w = m_caption->sizeHint().width();
        // The caption ends 6 pixels left of the box it names, or of the leftmost box, and is
        // clamped at 0 so it never starts left of the frame.
        const int right = m_captionBox ? m_captionBox->x() : leftmost;
        m_caption->setGeometry(std::max(0, right - w - 6), 0, w, h);
    }
}
