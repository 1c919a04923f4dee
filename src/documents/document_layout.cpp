/*
 * Builds a document window's layout as four stacked bands: a top row with the title on the left
 * and right-aligned button rows, the two-column header, the grids band that takes the leftover
 * height, and a foot row with the remarks grid and the totals block. Buttons are placed again each
 * time one is added. Header rows are only collected by addHeaderRow and setClosingRow until
 * arrange() splits them between a left and a right grid. A row added after that goes straight to
 * the end of the left grid. Row records are owned by m_rows and found again by widget through
 * rowOf, for caption() and hideRow().
 */
#include "documents/document_layout.h"

#include "documents/document_lines.h"
#include "ui/data_grid.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

// One header row as collected before arrange(): a caption (null for an empty caption text) and
// either one box or a layout of boxes. A row with besideAnother set is placed only inside the line
// of the row whose beside list holds it. Hidden rows are skipped both by arrange() and inside that
// line.
struct DocumentLayout::Row {
    QLabel* caption = nullptr;
    QWidget* box = nullptr;
    QLayout* boxes = nullptr;
    HeaderSide side = HeaderSide::Auto;
    bool hidden = false;
    // The rows standing beside this one ("Dated" beside its reference).
    std::vector<Row*> beside;
    bool besideAnother = false;
};

namespace {

// Pixels between the two header columns, and between the foot grid and the totals block.
constexpr int ColumnGap = 24;

QLabel* captionLabel(const QString& text, QWidget* window)
{
    // An empty caption gives no label, so the row's box stands in column 1 with column 0 left
    // empty.
    return text.isEmpty() ? nullptr : new QLabel(text, window);
}

// A reference's date is read with the reference: its box stands beside it.
bool datesPrevious(const QString& caption)
{
    // Spaces around the caption are trimmed first, so a padded " Dated" still qualifies.
    return caption.trimmed().startsWith(QLatin1String("Dated"));
}

} // namespace

DocumentLayout::DocumentLayout(QWidget* window) : m_window(window)
{
    // setTitle relies on the top row being item 0 of m_body. Only the grids band gets stretch, so
    // any extra window height goes to the grids. The stretch before m_buttons pushes the buttons
    // to the right edge.
    m_body = new QVBoxLayout(window);
    auto* top = new QHBoxLayout;
    m_buttons = new QVBoxLayout;
    m_buttons->setSpacing(4);
    top->addStretch(1);
    top->addLayout(m_buttons);
    m_body->addLayout(top);
    m_header = new QHBoxLayout;
    m_body->addLayout(m_header);
    m_grids = new QVBoxLayout;
    m_grids->setSpacing(2);
    m_body->addLayout(m_grids, 1);
    m_footRow = new QHBoxLayout;
    m_foot = new QGridLayout;
    m_footRow->addLayout(m_foot, 1);
    m_body->addLayout(m_footRow);
}

DocumentLayout::~DocumentLayout() = default;

void DocumentLayout::setTitle(QLabel* title)
{
    m_title = title;
    // Index 0 of the top row lies before its stretch, so the title stays left. The buttons are
    // laid out again because the title's width shrinks the room they have.
    auto* top = static_cast<QHBoxLayout*>(m_body->itemAt(0)->layout());
    top->insertWidget(0, title, 0, Qt::AlignLeft | Qt::AlignTop);
    placeButtons();
}

void DocumentLayout::addButton(QPushButton* button)
{
    m_buttonList.push_back(button);
    placeButtons();
}

// As few rows as keep the buttons within the narrowest window area beside the title, in their
// order, each row as full as the first.
void DocumentLayout::placeButtons()
{
    // Every earlier row layout is taken apart. Deleting the taken items removes only the layout
    // items, not the buttons, which stay in m_buttonList and are added again below.
    while (QLayoutItem* item = m_buttons->takeAt(0)) {
        if (QLayout* row = item->layout()) {
            while (QLayoutItem* button = row->takeAt(0))
                delete button;
        }
        delete item;
    }
    const int n = int(m_buttonList.size());
    if (n == 0)
        return;
    // Without a title, the whole WindowAreaWidth is room.
    const int room = WindowAreaWidth - (m_title ? m_title->sizeHint().width() + 12 : 0);
    const int spacing = m_buttons->spacing();
    int perRow = n;
    // Tries 1, 2, … rows, each row taking perRow = ceil(n / rows) buttons, and stops at the first
    // split whose widest row fits. For 5 buttons 100 wide with spacing 4 and room 300: one row is
    // 516, perRow 3 gives 308, and perRow 2 gives 204, which fits, so the rows hold 2, 2 and 1. If
    // nothing fits, the loop ends with one button per row.
    for (int rows = 1; rows <= n; ++rows) {
        perRow = (n + rows - 1) / rows;
        int widest = 0;
        for (int first = 0; first < n; first += perRow) {
            // Starting at −spacing counts the spacing only between buttons: k buttons of width w
            // take k·w + (k−1)·spacing.
            int width = -spacing;
            for (int i = first; i < std::min(n, first + perRow); ++i)
                width += m_buttonList[size_t(i)]->sizeHint().width() + spacing;
            widest = std::max(widest, width);
        }
        if (widest <= room)
            break;
    }
    for (int first = 0; first < n; first += perRow) {
        auto* row = new QHBoxLayout;
        row->setSpacing(spacing);
        // The leading stretch right-aligns each row, so a shorter last row ends at the same right
        // edge.
        row->addStretch(1);
        for (int i = first; i < std::min(n, first + perRow); ++i)
            row->addWidget(m_buttonList[size_t(i)]);
        m_buttons->addLayout(row);
    }
}

QLabel* DocumentLayout::addHeaderRow(const QString& caption, QWidget* box, HeaderSide side)
{
    return addRow(caption, box, nullptr, side);
}

QLabel* DocumentLayout::addHeaderRow(const QString& caption, QLayout* boxes, HeaderSide side)
{
    return addRow(caption, nullptr, boxes, side);
}

QLabel* DocumentLayout::addRow(const QString& caption, QWidget* box, QLayout* boxes,
                               HeaderSide side)
{
    auto row = std::make_unique<Row>();
    row->caption = captionLabel(caption, m_window);
    row->box = box;
    row->boxes = boxes;
    row->side = side;
    QLabel* label = row->caption;
    Row* previous = m_rows.empty() ? nullptr : m_rows.back().get();
    // A "Dated" row is folded into the line of the row just before it only while the header is not
    // yet arranged, only when both rows have a single box, and only when that earlier row is not
    // itself beside another. A second "Dated" row in a row therefore stays a row of its own.
    if (box && previous && !m_left && datesPrevious(caption) && previous->box &&
        !previous->besideAnother) {
        row->besideAnother = true;
        previous->beside.push_back(row.get());
    }
    m_rows.push_back(std::move(row));
    if (m_left) // arranged already: the row closes the left column
        placeRow(m_left, m_left->rowCount(), *m_rows.back());
    return label;
}

QLabel* DocumentLayout::setClosingRow(const QString& caption, QWidget* box)
{
    QLabel* label = addHeaderRow(caption, box);
    // Kept apart from the sequence until arrange() puts it last.
    m_closing = m_rows.back().get();
    return label;
}

void DocumentLayout::setPartyBlock(QWidget* block)
{
    m_party = block;
}

void DocumentLayout::setMarks(QLayout* marks)
{
    m_marks = marks;
}

DocumentLayout::Row* DocumentLayout::rowOf(const QWidget* box) const
{
    for (const auto& row : m_rows) {
        // Matches either the single box or a widget held directly in the row's boxes layout; the
        // first matching row wins.
        if (row->box == box || (row->boxes && row->boxes->indexOf(const_cast<QWidget*>(box)) >= 0))
            return row.get();
    }
    return nullptr;
}

QLabel* DocumentLayout::caption(const QWidget* box) const
{
    const Row* row = rowOf(box);
    return row ? row->caption : nullptr;
}

void DocumentLayout::hideRow(const QWidget* box)
{
    Row* row = rowOf(box);
    if (!row)
        return;
    // The flag keeps the row out of arrange() and out of its owner's line. Hiding the widgets also
    // matters for a row that is already placed.
    row->hidden = true;
    if (row->caption)
        row->caption->hide();
    if (row->box)
        row->box->hide();
}

int DocumentLayout::rowHeight(const Row& row) const
{
    // A row counts as its tallest part plus 6; this figure serves only to balance the two columns
    // in arrange().
    int height = row.caption ? row.caption->sizeHint().height() : 0;
    if (row.box)
        height = std::max(height, row.box->sizeHint().height());
    if (row.boxes)
        height = std::max(height, row.boxes->sizeHint().height());
    return height + 6;
}

void DocumentLayout::placeRow(QGridLayout* grid, int at, Row& row)
{
    if (row.caption)
        grid->addWidget(row.caption, at, 0);
    QLayout* boxes = row.boxes;
    // A row with "Dated" rows beside it becomes one horizontal line: its own box, then each shown
    // beside row's caption and box. The boxes share the spare width equally.
    if (!row.beside.empty()) {
        auto* line = new QHBoxLayout;
        line->addWidget(row.box, 1);
        for (Row* other : row.beside) {
            if (other->hidden)
                continue;
            if (other->caption)
                line->addWidget(other->caption);
            line->addWidget(other->box, 1);
        }
        boxes = line;
    }
    if (boxes)
        grid->addLayout(boxes, at, 1);
    else if (row.box)
        grid->addWidget(row.box, at, 1);
}

void DocumentLayout::arrange()
{
    // Runs only once; m_left also tells addRow that the header is arranged.
    if (m_left)
        return;
    std::vector<Row*> sequence;
    std::vector<Row*> right;
    for (const auto& row : m_rows) {
        // Beside rows travel with their owner. The closing row is held back so that it ends the
        // sequence wherever it was added.
        if (row->hidden || row->besideAnother || row.get() == m_closing)
            continue;
        (row->side == HeaderSide::Right ? right : sequence).push_back(row.get());
    }
    if (m_closing && !m_closing->hidden)
        sequence.push_back(m_closing);

    // The right column's fixed part: the party block plus 6, the Right-side rows, and the marks.
    int rightHeight = m_party ? m_party->sizeHint().height() + 6 : 0;
    for (const Row* row : right)
        rightHeight += rowHeight(*row);
    if (m_marks)
        rightHeight += m_marks->sizeHint().height();
    // The left column keeps the first `kept` rows of the sequence, the right one takes the rest
    // under the party block: as many kept as leave neither column much taller.
    std::vector<int> heights;
    int total = 0;
    for (const Row* row : sequence) {
        heights.push_back(rowHeight(*row));
        total += heights.back();
    }
    size_t kept = sequence.size();
    int best = std::max(total, rightHeight);
    int left = total;
    // Tries keeping k = size−1 down to 1 rows on the left, with the rest spilling under the party
    // block ahead of the Right rows. Only a strictly lower maximum is taken, so ties keep more
    // rows on the left, and at least one row always stays left. For heights 30, 30, 30, 30 with
    // rightHeight 60: k=4 gives 120, k=3 gives max(90, 90) = 90, and k=2 gives 120, so 3 rows stay
    // left.
    for (size_t k = sequence.size(); k-- > 1;) {
        left -= heights[k];
        const int tallest = std::max(left, rightHeight + (total - left));
        if (tallest < best) {
            best = tallest;
            kept = k;
        }
    }

    m_left = new QGridLayout;
    // Column 1 holds the boxes and takes the spare width, while the captions keep their hinted
    // width.
    m_left->setColumnStretch(1, 1);
    for (size_t i = 0; i < kept; ++i)
        placeRow(m_left, int(i), *sequence[i]);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addLayout(m_left);
    leftColumn->addStretch(1);

    auto* rightColumn = new QVBoxLayout;
    if (m_party)
        rightColumn->addWidget(m_party);
    m_right = new QGridLayout;
    m_right->setColumnStretch(1, 1);
    int at = 0;
    for (size_t i = kept; i < sequence.size(); ++i)
        placeRow(m_right, at++, *sequence[i]);
    for (Row* row : right)
        placeRow(m_right, at++, *row);
    rightColumn->addLayout(m_right);
    if (m_marks)
        rightColumn->addLayout(m_marks);
    rightColumn->addStretch(1);

    // Equal stretch on both sides gives the two header columns equal widths.
    m_header->addLayout(leftColumn, 1);
    m_header->addSpacing(ColumnGap);
    m_header->addLayout(rightColumn, 1);
}

void DocumentLayout::addGrid(DataGrid* grid, const GridFrame& frame, int lineRows)
{
    grid->setFillColumn(LineColumn::Description);
    const bool oneLine = lineRows == 1;
    // A one-line grid is fixed at its heading plus one line and never scrolls. A larger grid only
    // gets a minimum height, leaving the rest to the band's stretch.
    if (oneLine) {
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() +
                             grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth());
    } else {
        // Its heading and a few lines at the least, the window's other bands whole.
        grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() +
                               4 * grid->verticalHeader()->defaultSectionSize() +
                               2 * grid->frameWidth() +
                               grid->horizontalScrollBar()->sizeHint().height());
    }
    QWidget* shown = grid;
    // A frame is made only when it has a name, and that name becomes the group box's objectName.
    if (!frame.name.isEmpty()) {
        auto* box = new QGroupBox(frame.caption, m_window);
        box->setObjectName(frame.name);
        auto* inside = new QVBoxLayout(box);
        inside->setContentsMargins(4, 4, 4, 4);
        inside->addWidget(grid);
        shown = box;
    }
    // Stretch 1 lets multi-line grids share the leftover height, while one-line grids and addBody
    // widgets (stretch 0) keep their own height.
    m_grids->addWidget(shown, oneLine ? 0 : 1);
}

void DocumentLayout::addBody(QWidget* widget)
{
    m_grids->addWidget(widget);
}

void DocumentLayout::setFoot(QLabel* remarksCaption, QWidget* remarks, QLabel* wordsCaption,
                             QWidget* words)
{
    // A caption reads level with a one-line box, at the top of a taller one.
    const bool tall = remarks->sizeHint().height() > 2 * remarksCaption->sizeHint().height();
    // For example, a remarks box 60 high beside a caption 20 high counts as tall (60 > 40), so its
    // caption sits at the top.
    m_foot->addWidget(remarksCaption, 0, 0,
                      Qt::AlignLeft | (tall ? Qt::AlignTop : Qt::AlignVCenter));
    m_foot->addWidget(remarks, 0, 1);
    m_foot->addWidget(wordsCaption, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    m_foot->addWidget(words, 1, 1);
    m_foot->setColumnStretch(1, 1);
}

void DocumentLayout::setTotalsBlock(QWidget* block)
{
    // m_foot already has stretch 1 in m_footRow, so the block keeps its hinted size on the right
    // after a ColumnGap.
    m_footRow->addSpacing(ColumnGap);
    m_footRow->addWidget(block, 0, Qt::AlignRight | Qt::AlignTop);
}
