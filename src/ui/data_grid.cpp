/*
 * Shows a recordset in a QTableView through DataGridModel, bound either to a DataSource (following
 * its refresh, row-change and current-record signals) or straight to a Recordset, and keeps the
 * recordset's absolute position on the current row. Edits go through a frameless line-edit
 * delegate; the delegate's event filter hands the editor's keys to editorKeyPress and
 * editorKeyRelease, and every commit reaches acceptEdit through the model's commit callback, where
 * BeforeColUpdate may replace or refuse the value. The flags m_quiet, m_syncing, m_fitting and
 * m_hold stop these paths from feeding back into each other: quiet moves raise no RowColChange,
 * syncing stops the position echo, fitting keeps fill-column stretching from being taken as a
 * user's width, and a held cell is made current again after a refused move.
 */
#include "ui/data_grid.h"

#include "data/database.h"
#include "data/recordset.h"
#include "ui/data_source.h"
#include "ui/key_filter.h"
#include "ui/message_service.h"
#include "ui/twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>

// The cell editor: a frameless line edit. Its keys go to the grid first (the delegate is
// the editor's first event filter), so the hooks see them whichever widget has the focus.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(DataGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        // editorOpened records the editor, its index and its start text before the view calls
        // setEditorData.
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setObjectName(QStringLiteral("CellEditor"));
        // The editor takes the column's alignment, so typed text stands where the shown value
        // stood.
        editor->setAlignment(m_grid->column(index.column()).alignment | Qt::AlignVCenter);
        m_grid->editorOpened(editor, index);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // EditRole gives the editable text, not the formatted display text.
        static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        // The model hands the text to acceptEdit through the commit callback set in the
        // constructor; a refusal there is how a rejected value shows up.
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override
    {
        QRect rect = option.rect;
        // The editor stops one row height short so it does not cover the square cell button.
        if (m_grid->column(index.column()).button)
            rect.setRight(rect.right() - rect.height());
        editor->setGeometry(rect);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Only key events of the grid's current editor are taken; everything else goes through the
        // base filter.
        if (object == m_grid->m_editor &&
            (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool handled = event->type() == QEvent::KeyPress ? m_grid->editorKeyPress(key)
                                                                   : m_grid->editorKeyRelease(key);
            if (handled)
                event->accept(); // else it would travel up to the grid and back here
            // Returning true stops the event before the line edit sees it; editorKeyPress itself
            // delivers the key to the editor when no hook consumed it.
            return handled;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    DataGrid* m_grid;
};

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent), m_model(new DataGridModel(this)), m_delegate(new GridDelegate(this)),
      m_button(new QToolButton(viewport()))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    // Every value the delegate writes into the model passes through acceptEdit and its update
    // hooks.
    m_model->setCommit(
        [this](const QModelIndex& index, const QString& text) { return acceptEdit(index, text); });
    // Contiguous, so that the record selectors select whole rows for the Delete key.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // With AnyKeyPressed a typed character opens the editor, and edit() sees that key for the key
    // filter and BeforeColEdit.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    // Thousands of rows: fixed heights, so nothing is measured row by row.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height: one text line plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setMinimumWidth(14);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    // A heading click is the window's (HeadClick), it selects nothing.
    disconnect(horizontalHeader(), SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(horizontalHeader(), SIGNAL(sectionEntered(int)), this, nullptr);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { emit HeadClick(section); });
    // The cell button follows its column's width.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &DataGrid::placeCellButton);
    // A user who widens or narrows the fill column sets the width it keeps at least.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        // A resize made by fitFillColumn itself is ignored, or the stretched width would become
        // the fill column's new minimum.
        if (m_fitting || m_fillColumn < 0)
            return;
        // Stored in twips so applyColumnLayout restores it after a model reset.
        if (col == m_fillColumn)
            m_model->column(col).width = pixelsToTwips(size);
        else
            fitFillColumn();
    });

    m_button->setObjectName(QStringLiteral("CellButton"));
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    // Hidden until placeCellButton finds a current cell in a button column.
    m_button->hide();
    // The button only ever stands on the current cell, so its click reports the current column.
    connect(m_button, &QToolButton::clicked, this, [this] { emit ButtonClick(col()); });

    // Focus is watched application-wide because it may sit in the cell editor, a child of the
    // grid.
    connect(qApp, &QApplication::focusChanged, this, &DataGrid::onFocusChanged);
    // A reset header forgets widths and hidden columns.
    connect(m_model, &QAbstractItemModel::modelReset, this, &DataGrid::applyColumnLayout);
}

DataGrid::~DataGrid()
{
    // Disconnected before the base classes tear down the widget, so focus changes during
    // destruction no longer call onFocusChanged.
    disconnect(qApp, nullptr, this, nullptr);
}

// --- binding ---------------------------------------------------------------------------------

void DataGrid::setDataSource(DataSource* source)
{
    // The grid follows one control at a time; the old one's signals are dropped first.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (!source) {
        bindModel(nullptr);
        return;
    }
    // A refresh may reopen the recordset, so the model is rebound, and columns are built from its
    // fields if there are none yet.
    connect(source, &DataSource::refreshed, this, [this] { bindModel(&m_source->recordset()); });
    // A row change only resyncs the model and keeps the current cell.
    connect(source, &DataSource::rowsChanged, this, &DataGrid::refresh);
    // When the control moves to another record, the grid's current row follows it.
    connect(source, &DataSource::currentChanged, this, &DataGrid::followSource);
    bindModel(&source->recordset());
}

void DataGrid::setRecordset(Recordset* recordset)
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = nullptr;
    bindModel(recordset);
}

void DataGrid::unbind()
{
    setRecordset(nullptr);
}

void DataGrid::bindModel(Recordset* recordset)
{
    // An edit open on the old rows is cancelled, not committed.
    if (m_editor)
        cancelEdit();
    // Columns are built from the field names only when none exist, so columns set before binding
    // are kept.
    if (recordset && recordset->isOpen() && m_model->columns().empty()) {
        std::vector<GridColumn> columns;
        for (const QString& name : recordset->fieldNames()) {
            GridColumn column;
            column.field = name;
            column.caption = name;
            columns.push_back(column);
        }
        m_model->setColumns(std::move(columns));
        applyColumnLayout();
    }
    m_model->setRecordset(recordset);
    // Row 0 in the first visible column becomes current quietly: no RowColChange and no cursor
    // move.
    if (rowCount() > 0)
        setCurrentQuietly(m_model->index(0, std::max(0, firstVisibleColumn())));
    placeCellButton();
}

void DataGrid::refresh()
{
    if (m_editor)
        cancelEdit();
    // Row and column are taken before resync and clamped afterwards: current row 7 with 5 rows
    // left moves to row 4.
    const int r = row();
    const int c = col();
    m_model->resync();
    if (rowCount() > 0 && r >= 0)
        setCurrentQuietly(m_model->index(std::min(r, rowCount() - 1), std::max(c, 0)));
    placeCellButton();
}

void DataGrid::padTo(int rows)
{
    const int r = row();
    const int c = col();
    // Row and column were taken first because the padding below may shift the current cell.
    m_model->padTo(rows);
    if (rowCount() == 0)
        return;
    // A grid that had no rows before gets its first cell made current.
    if (!currentIndex().isValid()) {
        setCurrentQuietly(m_model->index(0, std::max(0, firstVisibleColumn())));
    } else if (r >= 0 && row() != r) {
        // Empty rows go in before the new-row line and would carry a current cell standing on
        // it down with them: the cell stays on the row it was on.
        const QModelIndex index = m_model->index(std::min(r, rowCount() - 1), c);
        setCurrentQuietly(index);
        scrollTo(index);
    }
}

// --- columns ---------------------------------------------------------------------------------

void DataGrid::setColumns(std::vector<GridColumn> columns)
{
    if (m_editor)
        cancelEdit();
    m_model->setColumns(std::move(columns));
    applyColumnLayout();
}

void DataGrid::applyColumnLayout()
{
    for (int c = 0; c < columnCount(); ++c) {
        const GridColumn& column = this->column(c);
        // Stored widths are in twips and are converted to pixels for the view.
        QTableView::setColumnWidth(c, twipsToPixels(column.width));
        setColumnHidden(c, !column.visible);
    }
    // The fill column takes what is left only after every other width is set.
    fitFillColumn();
    placeCellButton();
}

void DataGrid::setFillColumn(int col)
{
    m_fillColumn = col;
    fitFillColumn();
}

QSize DataGrid::sizeHint() const
{
    // Without a fill column the view's own hint is used.
    if (m_fillColumn < 0)
        return QTableView::sizeHint();
    // The record selectors are a line high and about as wide once rows are bound.
    int width = verticalHeader()->isHidden()
                    ? 0
                    : std::max(verticalHeader()->sizeHint().width(), fontMetrics().height() + 2);
    // The stored twips widths are summed rather than the section widths, so a stretched fill
    // column does not grow the hint it was stretched from.
    for (int c = 0; c < columnCount(); ++c) {
        if (!isColumnHidden(c))
            width += twipsToPixels(column(c).width);
    }
    // Room for a vertical scroll bar and both frame edges, so the columns fit even when the scroll
    // bar shows.
    width += verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {width, QTableView::sizeHint().height()};
}

void DataGrid::fitFillColumn()
{
    // Nothing to do while already fitting, without a fill column, or when it is out of range or
    // hidden.
    if (m_fitting || m_fillColumn < 0 || m_fillColumn >= columnCount() || isColumnHidden(m_fillColumn))
        return;
    const QHeaderView* header = horizontalHeader();
    int others = 0;
    for (int c = 0; c < columnCount(); ++c) {
        if (c != m_fillColumn && !isColumnHidden(c))
            others += header->sectionSize(c);
    }
    // The fill column takes the viewport's spare width but never less than its stored width: a
    // 600-pixel viewport with 450 pixels of other columns and a 100-pixel stored width gives 150;
    // with 550 of other columns it stays 100 and the grid scrolls.
    const int width = std::max(twipsToPixels(column(m_fillColumn).width), viewport()->width() - others);
    // No resize when the width is already right, so no needless sectionResized fires.
    if (header->sectionSize(m_fillColumn) == width)
        return;
    // m_fitting marks this resize as the grid's own for the sectionResized handler.
    m_fitting = true;
    QTableView::setColumnWidth(m_fillColumn, width);
    m_fitting = false;
}

void DataGrid::setColumnField(int col, const QString& field)
{
    m_model->column(col).field = field;
    // refreshColumns makes the view read headings and cells again.
    m_model->refreshColumns();
}

void DataGrid::setColumnCaption(int col, const QString& caption)
{
    m_model->column(col).caption = caption;
    m_model->refreshColumns();
}

void DataGrid::setColumnWidthTwips(int col, int twips)
{
    // Kept in the model so a later applyColumnLayout restores the same width.
    m_model->column(col).width = twips;
    QTableView::setColumnWidth(col, twipsToPixels(twips));
}

void DataGrid::widenColumnsToCaptions()
{
    for (int col = 0; col < columnCount(); ++col) {
        // The header's preferred section size, in twips; a column is only ever widened to it,
        // never narrowed.
        const int caption = pixelsToTwips(horizontalHeader()->sectionSizeHint(col));
        if (caption > column(col).width)
            setColumnWidthTwips(col, caption);
    }
}

void DataGrid::setColumnAlignment(int col, Qt::Alignment alignment)
{
    m_model->column(col).alignment = alignment;
    m_model->refreshColumns();
}

void DataGrid::setColumnFormat(int col, const QString& format)
{
    m_model->column(col).format = format;
    m_model->refreshColumns();
}

void DataGrid::setColumnVisible(int col, bool visible)
{
    m_model->column(col).visible = visible;
    // The model flag survives a model reset, since applyColumnLayout hides columns from it.
    setColumnHidden(col, !visible);
    placeCellButton();
}

void DataGrid::setColumnLocked(int col, bool locked)
{
    m_model->column(col).locked = locked;
}

void DataGrid::setColumnButton(int col, bool button)
{
    m_model->column(col).button = button;
    placeCellButton();
}

void DataGrid::setColumnKeyFilter(int col, KeyFilter* filter)
{
    // One filter per column; a later call replaces the earlier one.
    m_keyFilters.insert(col, filter);
}

void DataGrid::setReadOnly(bool readOnly)
{
    // An open edit is dropped unwritten when the grid turns read-only.
    if (readOnly && m_editor)
        cancelEdit();
    m_model->setReadOnly(readOnly);
}

// --- the current cell ------------------------------------------------------------------------

int DataGrid::row() const
{
    // -1 when no cell is current.
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int DataGrid::col() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void DataGrid::setCurrentCell(int row, int col)
{
    const QModelIndex index = m_model->index(row, col);
    // A cell outside the model is ignored. Unlike setCurrentQuietly, this move raises RowColChange
    // and moves the recordset.
    if (!index.isValid())
        return;
    setCurrentIndex(index);
    scrollTo(index);
}

void DataGrid::clearCurrentCell()
{
    selectionModel()->clear();
    // With no current row, the recordset is placed at realRows(), the position an empty row maps
    // to.
    syncCursor(realRows());
}

int DataGrid::firstVisibleRow() const
{
    // rowAt(0) is -1 with no rows, which is reported as row 0.
    const int r = rowAt(0);
    return r < 0 ? 0 : r;
}

int DataGrid::firstVisibleColumn() const
{
    for (int c = 0; c < columnCount(); ++c) {
        if (!isColumnHidden(c))
            return c;
    }
    return -1;
}

int DataGrid::nextVisibleColumn(int from, bool backward) const
{
    // The search starts one step past `from`, so -1 forward or columnCount() backward scans every
    // column.
    for (int c = from + (backward ? -1 : 1); c >= 0 && c < columnCount(); c += backward ? -1 : 1) {
        if (!isColumnHidden(c))
            return c;
    }
    return -1;
}

void DataGrid::setCurrentQuietly(const QModelIndex& index)
{
    // The old value is restored afterwards, so nested quiet moves stay quiet until the outermost
    // one ends.
    const bool quiet = m_quiet;
    m_quiet = true;
    // ClearAndSelect leaves the new cell as the only selection.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_quiet = quiet;
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The base commits an edit still open on the previous cell (the update hooks run).
    QTableView::currentChanged(current, previous);
    placeCellButton();
    // Quiet moves and the move back to a held cell are not the user's: no cursor sync and no
    // RowColChange.
    if (m_quiet || m_hold.isValid())
        return;
    // Only a change of row moves the recordset; a column change does not.
    if (current.row() != previous.row())
        syncCursor(current.row());
    emit RowColChange(previous.row(), previous.column());
}

void DataGrid::syncCursor(int row)
{
    Recordset* rs = recordset();
    if (!rs || !rs->isOpen() || row < 0)
        return;
    // With 10 real rows, padding row 12 maps to position 10.
    const int position = std::min(row, realRows()); // an empty row stands at the end
    if (rs->absolutePosition() == position)
        return;
    // m_syncing makes followSource ignore the currentChanged the control sends back for this move.
    m_syncing = true;
    if (m_source)
        m_source->setAbsolutePosition(position);
    else
        rs->setAbsolutePosition(position);
    m_syncing = false;
}

void DataGrid::followSource()
{
    if (m_syncing || !m_source || !m_source->isOpen())
        return;
    const int position = m_source->absolutePosition();
    // A position past the real rows, a negative one, or the row already current is ignored.
    if (position < 0 || position >= realRows() || position == row())
        return;
    // The current column is kept; with none current, the first visible column is used.
    const QModelIndex index = m_model->index(position, std::max(col(), firstVisibleColumn()));
    m_syncing = true; // the control is there already
    setCurrentIndex(index);
    m_syncing = false;
    // The grid scrolls after the flag is cleared so the row the control moved to is in view.
    scrollTo(index);
}

// --- cells -----------------------------------------------------------------------------------

QVariant DataGrid::value(int row, int col) const
{
    return m_model->value(row, col);
}

QString DataGrid::cellText(int row, int col) const
{
    // While BeforeColUpdate runs, the cell reads as the text being accepted, not the model's old
    // value.
    if (m_pending && m_pending->row == row && m_pending->col == col)
        return m_pending->text;
    // A cell being edited reads as the editor's live text.
    if (m_editor && m_editIndex.row() == row && m_editIndex.column() == col)
        return cellEditor()->text();
    return m_model->editText(row, col);
}

QString DataGrid::displayText(int row, int col) const
{
    // The formatted text, as the view draws it.
    return m_model->data(m_model->index(row, col), Qt::DisplayRole).toString();
}

void DataGrid::setFieldValue(int row, const QString& field, const QVariant& value)
{
    for (int c = 0; c < columnCount(); ++c) {
        // The first column bound to the field, compared case-insensitively, takes the value
        // through setCellValue; a field with no column is written straight to the model.
        if (column(c).field.compare(field, Qt::CaseInsensitive) == 0) {
            setCellValue(row, c, value);
            return;
        }
    }
    // Writing into a padding row makes it a real record; if it is current, the recordset is moved
    // onto it.
    const bool wasPadding = row >= realRows();
    m_model->writeField(row, field, value);
    if (wasPadding && row == this->row())
        syncCursor(row);
}

void DataGrid::setCellValue(int row, int col, const QVariant& value)
{
    // A BeforeColUpdate handler writing the cell being updated replaces the pending text, which
    // acceptEdit then writes instead.
    if (m_pending && m_pending->row == row && m_pending->col == col) {
        m_pending->text = value.toString(); // the value being accepted becomes this one
        return;
    }
    const bool wasPadding = row >= realRows();
    m_model->writeCell(row, col, value);
    // An editor open on the cell shows the new value, and its start text is reset so committing it
    // unchanged writes nothing.
    if (m_editor && m_editIndex.row() == row && m_editIndex.column() == col) {
        m_editStartText = m_model->editText(row, col);
        cellEditor()->setText(m_editStartText);
    }
    if (wasPadding && row == this->row())
        syncCursor(row);
}

void DataGrid::deleteRow(int row)
{
    // An edit on the row being deleted is dropped first.
    if (m_editor && m_editIndex.row() == row)
        cancelEdit();
    {
        // The view moves its current cell off the row; that is no move of the user's.
        const bool quiet = m_quiet;
        m_quiet = true;
        m_model->deleteRow(row);
        m_quiet = quiet;
    }
    Recordset* rs = recordset();
    // The recordset is placed on the row now current, clamped to the real rows.
    if (rs && rs->isOpen() && this->row() >= 0)
        rs->setAbsolutePosition(std::min(this->row(), realRows()));
    // The control is told its position moved underneath it.
    if (m_source)
        m_source->notifyMoved();
}

// --- editing ---------------------------------------------------------------------------------

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Only a new edit of an editable cell by an enabled trigger passes through the hooks;
    // everything else is left to the view.
    const bool starts = index.isValid() && !m_editor && state() != EditingState &&
                        (m_model->flags(index) & Qt::ItemIsEditable) &&
                        (trigger == AllEditTriggers || (trigger & editTriggers()));
    if (!starts)
        return QTableView::edit(index, trigger, event);
    int key = 0;
    // Only a key press that opens the editor has a key code; a mouse or F2 start passes 0.
    if (trigger == AnyKeyPressed && event && event->type() == QEvent::KeyPress)
        key = keyAscii(*static_cast<QKeyEvent*>(event));
    if (key != 0) {
        const KeyFilter* filter = m_keyFilters.value(index.column());
        // A key the column's filter refuses does not open the editor.
        if (filter && !filter->accepts(key, m_model->editText(index.row(), index.column())))
            return false;
    }
    bool cancel = false;
    // BeforeColEdit may cancel with the column and opening key in hand.
    emit BeforeColEdit(index.column(), key, cancel);
    if (cancel)
        return false;
    // The view forwards the opening key to the new editor; remembering it stops editorKeyPress
    // from running the key hooks on it again.
    m_forwardedKey = event;
    const bool opened = QTableView::edit(index, trigger, event);
    m_forwardedKey = nullptr;
    return opened;
}

void DataGrid::editorOpened(QLineEdit* editor, const QModelIndex& index)
{
    m_editor = editor;
    m_editIndex = index;
    m_editStartText = m_model->editText(index.row(), index.column());
}

bool DataGrid::acceptEdit(const QModelIndex& index, const QString& text)
{
    const int r = index.row();
    const int c = index.column();
    if (index == m_editIndex && text == m_editStartText)
        return true; // nothing was changed: no update
    const QVariant old = m_model->value(r, c);
    // Pending lets handlers of BeforeColUpdate read the new text through cellText and replace it
    // through setCellValue.
    m_pending = Pending{r, c, text};
    bool cancel = false;
    emit BeforeColUpdate(c, old, cancel);
    // The handler's replacement, if any, is what gets written.
    const QString accepted = m_pending ? m_pending->text : text;
    m_pending.reset();
    if (cancel) {
        // m_refused tells commitEdit and closeEditor that the value was turned down.
        m_refused = true;
        return false;
    }
    const bool wasPadding = r >= realRows();
    try {
        // A database error is treated as a refusal after showing its message.
        m_model->writeCell(r, c, accepted);
    } catch (const DbError& e) {
        m_refused = true;
        Messages::information(e.message(), QStringLiteral("Cannot Save"), this);
        return false;
    }
    if (wasPadding && r == row())
        syncCursor(r);
    // A second commit of the same text now writes nothing.
    if (index == m_editIndex)
        m_editStartText = accepted;
    emit AfterColUpdate(c);
    return true;
}

bool DataGrid::commitEdit()
{
    if (!m_editor)
        return true;
    QWidget* editor = m_editor;
    m_refused = false;
    // commitData runs the delegate's setModelData and so acceptEdit, which sets m_refused on
    // refusal.
    commitData(editor);
    const bool refused = m_refused;
    // With KeepEditing the editor stays open on the refused text, and false tells callers such as
    // tabMove not to move.
    if (refused && m_refusedValue == RefusedValue::KeepEditing) {
        m_refused = false;
        keepEditing();
        return false;
    }
    // Otherwise the editor closes; the result is false only when the value was refused.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return !refused;
}

void DataGrid::cancelEdit()
{
    if (!m_editor)
        return;
    QWidget* editor = m_editor;
    m_refused = false;
    // The base closeEditor is called directly, so the refusal handling of the override is skipped,
    // and RevertModelCache discards the typed text; the editor fields are cleared here because the
    // override does not run.
    QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    m_editor = nullptr;
    m_editIndex = QPersistentModelIndex();
}

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab is the grid's own move; a refused value keeps its cell current.
    if (hint == QAbstractItemDelegate::EditNextItem ||
        hint == QAbstractItemDelegate::EditPreviousItem)
        hint = QAbstractItemDelegate::NoHint;
    // A refusal raised by the commit that came just before this close.
    if (m_refused) {
        m_refused = false;
        // The editor stays open and its cell is made current again after the move.
        if (m_refusedValue == RefusedValue::KeepEditing && editor == m_editor) {
            holdCell();
            keepEditing();
            return;
        }
        // The editor closes, but NoHint and the held cell keep the current cell where the refused
        // value was.
        hint = QAbstractItemDelegate::NoHint;
        holdCell();
    }
    if (editor == m_editor) {
        m_editor = nullptr;
        m_editIndex = QPersistentModelIndex();
    }
    QTableView::closeEditor(editor, hint);
}

// A refused value came from a move (a click on another cell, a programmatic move) or from a
// key: either way the cell whose value was refused is current again once the move is over.
void DataGrid::holdCell()
{
    m_hold = m_editIndex;
    // Deferred to the next event-loop turn, after the click or move that caused the commit has
    // finished moving the current cell; while m_hold is set, currentChanged raises nothing.
    QTimer::singleShot(0, this, [this] {
        const QModelIndex held = m_hold;
        m_hold = QPersistentModelIndex();
        if (held.isValid() && currentIndex() != held)
            setCurrentQuietly(held);
    });
}

// The refused text stays open in its editor, which takes the focus back from wherever the
// move that was refused sent it.
void DataGrid::keepEditing()
{
    QPointer<QWidget> editor = m_editor;
    if (!editor)
        return;
    editor->setFocus(Qt::OtherFocusReason);
    // Focus is set now and again after the move finishes, since the move may take the focus after
    // this call; the QPointer covers an editor deleted meanwhile.
    QTimer::singleShot(0, this, [editor] {
        if (editor)
            editor->setFocus(Qt::OtherFocusReason);
    });
}

// --- keys ------------------------------------------------------------------------------------

// The editor's keys never travel up to the grid: what the editor leaves (Up, Down, the page
// keys) moves the grid here, committing the edit on the way.
bool DataGrid::editorKeyPress(QKeyEvent* event)
{
    if (event == m_forwardedKey)
        return false; // the key that opened the editor: its hooks ran already
    QPointer<QWidget> editor = m_editor;
    // The hooks run with inEditor true; true means consumed, and an editor closed or replaced by a
    // hook stops the key too.
    if (handleKeyPress(event, true) || !editor || editor != m_editor)
        return true; // consumed, or a hook closed the edit
    event->accept();
    // Calling event() delivers the key to the line edit without passing its event filters, so the
    // delegate does not catch it again.
    static_cast<QObject*>(editor.data())->event(event);
    // A key the line edit ignores (Up, Down, the page keys) goes to the view, which moves the
    // current cell and commits the edit on the way.
    if (!event->isAccepted()) {
        event->accept();
        QTableView::keyPressEvent(event);
    }
    // A key neither wants (Ctrl+S) goes on to the window, as from the grid itself.
    if (!event->isAccepted() && parentWidget())
        QCoreApplication::sendEvent(parentWidget(), event);
    return true;
}

bool DataGrid::editorKeyRelease(QKeyEvent* event)
{
    QPointer<QWidget> editor = m_editor;
    // KeyUp is raised once, before the editor sees the release.
    emit KeyUp(event->key(), event->modifiers());
    if (editor)
        static_cast<QObject*>(editor.data())->event(event);
    return true;
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    if (m_editor) {
        // A key sent to the grid while a cell is edited is the editor's.
        QCoreApplication::sendEvent(m_editor, event);
        return;
    }
    if (handleKeyPress(event, false))
        return;
    QTableView::keyPressEvent(event);
}

void DataGrid::keyReleaseEvent(QKeyEvent* event)
{
    if (m_editor) {
        QCoreApplication::sendEvent(m_editor, event);
        return;
    }
    emit KeyUp(event->key(), event->modifiers());
    QTableView::keyReleaseEvent(event);
}

bool DataGrid::handleKeyPress(QKeyEvent* event, bool inEditor)
{
    int code = event->key();
    // A key whose code is 0 is consumed with no further handling.
    emit KeyDown(code, event->modifiers());
    if (code == 0)
        return true;
    const int typed = keyAscii(*event);
    int key = typed;
    if (key != 0) {
        // A KeyPress handler may clear the character, which ends handling, or replace it; the
        // checks below treat key differing from typed as a replaced character.
        emit KeyPress(key);
        if (key == 0)
            return true;
    }
    // Code 9 is Tab; Shift or Backtab reverses only when the key really typed was Tab.
    if (key == 9) {
        const bool backward = key == typed && (event->key() == Qt::Key_Backtab ||
                                               (event->modifiers() & Qt::ShiftModifier));
        tabMove(backward);
        return true;
    }
    // Enter (13) commits and Escape (27) cancels only while a cell is edited; otherwise they go on
    // to the view.
    if (key == 13 && m_editor) {
        commitEdit();
        return true;
    }
    if (key == 27 && m_editor) {
        cancelEdit();
        return true;
    }
    if (inEditor) {
        // Printable characters and Backspace (8) are checked against the column's filter with the
        // editor's current text; a refused key is swallowed.
        if (key >= 32 || key == 8) {
            const KeyFilter* filter = m_keyFilters.value(m_editIndex.column());
            if (filter && !filter->accepts(key, cellEditor()->text()))
                return true;
        }
        // A replaced character is inserted in place of the typed one.
        if (key != typed && key >= 32) {
            cellEditor()->insert(QString(QChar(key)));
            return true;
        }
        // False lets editorKeyPress deliver the original key to the editor.
        return false;
    }
    // Delete outside an editor removes the selected whole rows when deleting is allowed.
    if (event->key() == Qt::Key_Delete && m_allowDelete) {
        deleteSelectedRows();
        return true;
    }
    if (key != typed && key >= 32) {
        // A replaced character is sent to the view as a new key event, so AnyKeyPressed opens the
        // editor with that character.
        QKeyEvent changed(QEvent::KeyPress, event->key(), event->modifiers(), QString(QChar(key)));
        QTableView::keyPressEvent(&changed);
        return true;
    }
    return false;
}

void DataGrid::tabMove(bool backward)
{
    // An edit is committed first; a refused value keeps the cell.
    if (m_editor && !commitEdit())
        return;
    const QModelIndex current = currentIndex();
    // With ControlNavigation, or no current cell, Tab moves the focus to the next widget.
    if (m_tabAction == TabAction::ControlNavigation || !current.isValid()) {
        QWidget::focusNextPrevChild(!backward);
        return;
    }
    int c = nextVisibleColumn(current.column(), backward);
    int r = current.row();
    if (c < 0) {
        if (m_tabAction == TabAction::ColumnNavigation) {
            QWidget::focusNextPrevChild(!backward);
            return;
        }
        // Past the last visible column, forward Tab goes to the first visible column of the next
        // row: from the end of row 3 to the start of row 4; it stops at the first and last rows.
        r += backward ? -1 : 1;
        if (r < 0 || r >= rowCount())
            return;
        c = nextVisibleColumn(backward ? columnCount() : -1, backward);
    }
    setCurrentCell(r, c);
}

void DataGrid::deleteSelectedRows()
{
    std::vector<int> rows;
    // selectedRows lists only rows selected across every column, as the record selectors select
    // them.
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        if (index.row() < realRows() + paddingRows())  // not the new-row line
            rows.push_back(index.row());
    }
    // Nothing happens without such rows, with a recordset that cannot be written, or in a
    // read-only grid.
    if (rows.empty() || !m_model->recordsetWritable() || isReadOnly())
        return;
    bool cancel = false;
    emit BeforeDelete(cancel);
    if (cancel)
        return;
    // Deleting from the highest row down keeps the lower indexes valid: with rows 2 and 5
    // selected, 5 goes first.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    try {
        for (int r : rows)
            deleteRow(r);
    } catch (const DbError& e) {
        // An error stops the loop; rows already deleted stay deleted and AfterDelete is not
        // raised.
        Messages::information(e.message(), QStringLiteral("Cannot Delete"), this);
        return;
    }
    emit AfterDelete();
}

// --- mouse, focus, the cell button -----------------------------------------------------------

void DataGrid::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    // Click is raised after the base handling, so the current cell has already moved.
    emit Click();
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    emit DblClick();
}

bool DataGrid::owns(QWidget* widget) const
{
    // The editor and the cell button are descendants, so focus passing between them and the grid
    // raises neither GotFocus nor LostFocus.
    return widget && (widget == this || isAncestorOf(widget));
}

void DataGrid::onFocusChanged(QWidget* old, QWidget* now)
{
    const bool had = owns(old);
    const bool has = owns(now);
    if (!had && has)
        emit GotFocus();
    else if (had && !has)
        emit LostFocus();
}

void DataGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // A change of header or scroll-bar geometry changes the viewport width the fill column
    // stretches to.
    fitFillColumn();
    placeCellButton();
}

void DataGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitFillColumn();
}

void DataGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    placeCellButton();
}

void DataGrid::placeCellButton()
{
    const QModelIndex current = currentIndex();
    // The button shows only on a current cell of a visible column that has a button.
    if (!current.isValid() || current.column() >= columnCount() ||
        !column(current.column()).button || isColumnHidden(current.column())) {
        m_button->hide();
        return;
    }
    const QRect cell = visualRect(current);
    // A current cell scrolled out of view hides the button.
    if (!cell.isValid() || !viewport()->rect().intersects(cell)) {
        m_button->hide();
        return;
    }
    const int width = cell.height();
    // A square as wide as the cell is high, at the cell's right edge, where the editor was
    // narrowed to leave room.
    m_button->setGeometry(cell.right() - width + 1, cell.top(), width, cell.height());
    m_button->show();
    // Raised so an open cell editor does not cover it.
    m_button->raise();
}

QRect DataGrid::cellRect(int row, int col) const
{
    const QRect cell = visualRect(m_model->index(row, col));
    // visualRect is in viewport coordinates; the viewport's offset within the grid (headers,
    // frame) turns it into grid coordinates.
    return cell.translated(viewport()->geometry().topLeft());
}

int DataGrid::rowTop(int row) const
{
    return viewport()->geometry().top() + rowViewportPosition(row);
}

int DataGrid::columnLeft(int col) const
{
    return viewport()->geometry().left() + columnViewportPosition(col);
}
