#pragma once

#include "ui/data_grid_model.h"

#include <QAbstractItemDelegate>
#include <QHash>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <optional>

class DataSource;
class GridDelegate;
class KeyFilter;
class QToolButton;
class Recordset;

// The data grid: a table over a recordset (through a data control or directly), one row per
// record followed by virtual empty rows (padTo) and, when asked for, the new-row line that
// adds a row when written (setNewRowLine), with per-column caption, width in twips,
// alignment, display format, visibility, lock and cell button, and the edit hooks of the
// windows as signals (connect them directly; the reference arguments are theirs to set):
//
//  BeforeColEdit(col, keyAscii, cancel)   before a cell enters editing (keyAscii 0 when
//                                          editing starts without a key); cancel drops the key
//  BeforeColUpdate(col, oldValue, cancel) before an edited value is written; text(col) is the
//                                          new text, which setText(col, ...) may change;
//                                          cancel refuses it silently: the cell shows its
//                                          old value and stays current (or, with
//                                          RefusedValue::KeepEditing, keeps the typed text
//                                          in editing, with the focus)
//  AfterColUpdate(col)                    after the value was written to the recordset
//  BeforeDelete(cancel) / AfterDelete()   the user's Delete on the rows selected with the
//                                          record selectors
//  KeyDown(keyCode, shift)                Qt::Key codes; set keyCode 0 to swallow the key
//  KeyPress(keyAscii)                     character codes (keyAscii()); 0 drops the key, and
//                                          a changed code acts as that key (13 -> 9: Enter
//                                          moves like Tab)
//  KeyUp, Click, DblClick, HeadClick(col), RowColChange(lastRow, lastCol), ButtonClick(col),
//  GotFocus, LostFocus (of the grid and its cell editor together)
//
// Every cell is edited as text; an emptied cell is written as Null. Keys reach the hooks
// whether the grid or its cell editor has the focus. Rows and columns are counted from 0;
// row() is the row in the grid, visibleRowIndex() its position among the rows shown.
// The grid's current row is the data control's current row (the end of the set on an empty
// row), so widgets bound to the same control follow it. After adding or deleting rows of
// the recordset directly, call refresh().
class DataGrid : public QTableView {
    Q_OBJECT
public:
    enum class TabAction {
        ControlNavigation, // Tab leaves the grid
        ColumnNavigation,  // Tab moves along the row, then leaves the grid
        GridNavigation     // Tab moves along the row and on to the next row
    };
    // What a value refused by BeforeColUpdate leaves in its cell.
    enum class RefusedValue {
        Revert,     // the old value, the cell current
        KeepEditing // the typed text, still in editing, with the focus
    };

    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    // Binding. A data control's refresh rebinds the grid by itself (and drops its padding).
    void setDataSource(DataSource* source);
    void setRecordset(Recordset* recordset); // not owned
    void unbind();
    DataSource* dataSource() const { return m_source; }
    Recordset* recordset() const { return m_model->recordset(); }
    void refresh(); // follows rows added or deleted on the recordset directly
    // Adds empty rows until the grid holds `rows` rows before its new-row line; an empty grid's
    // first row becomes current, and a current cell keeps its row.
    void padTo(int rows);
    int rowCount() const { return m_model->rowCount(); }
    int realRows() const { return m_model->realRows(); }
    int paddingRows() const { return m_model->paddingRows(); }
    // A last empty row, marked "*", after the empty rows: a value written into it adds a row,
    // and a new-row line follows. It is never deleted.
    void setNewRowLine(bool on) { m_model->setNewRowLine(on); }
    bool newRowLine() const { return m_model->newRowLine(); }

    // Columns. Bound without columns, the grid shows one column per field.
    void setColumns(std::vector<GridColumn> columns);
    int columnCount() const { return m_model->columnCount(); }
    const GridColumn& column(int col) const { return m_model->columns().at(size_t(col)); }
    void setColumnField(int col, const QString& field);
    void setColumnCaption(int col, const QString& caption);
    void setColumnWidthTwips(int col, int twips);
    // Widens every column that is narrower than its caption, so that no caption is cut.
    void widenColumnsToCaptions();
    void setColumnAlignment(int col, Qt::Alignment alignment);
    void setColumnFormat(int col, const QString& format);
    void setColumnVisible(int col, bool visible);
    void setColumnLocked(int col, bool locked);
    void setColumnButton(int col, bool button);
    // Filters the keys typed into the column's cells (not owned).
    void setColumnKeyFilter(int col, KeyFilter* filter);
    // The column that takes the width the other shown columns leave, so that no empty band
    // stands beside them; it keeps at least its own width (the grid then scrolls sideways).
    void setFillColumn(int col);
    // With a fill column: wide enough for every shown column at its own width.
    QSize sizeHint() const override;

    // Behaviour.
    void setReadOnly(bool readOnly); // no cell enters editing
    bool isReadOnly() const { return m_model->readOnly(); }
    void setAllowDelete(bool allow) { m_allowDelete = allow; }
    bool allowDelete() const { return m_allowDelete; }
    void setTabAction(TabAction action) { m_tabAction = action; }
    TabAction tabAction() const { return m_tabAction; }
    void setRefusedValue(RefusedValue action) { m_refusedValue = action; }
    RefusedValue refusedValue() const { return m_refusedValue; }

    // The current cell.
    int row() const;
    int col() const;
    void setCurrentCell(int row, int col);
    // No cell current and none selected; the recordset stands past its last row.
    void clearCurrentCell();
    void setRow(int row) { setCurrentCell(row, col()); }
    void setCol(int col) { setCurrentCell(row(), col); }
    int firstVisibleRow() const;
    int visibleRowIndex(int row) const { return row - firstVisibleRow(); }
    int firstVisibleColumn() const;

    // Cells. cellText is the text as edited: for the cell being edited, the editor's text
    // (the new text while BeforeColUpdate runs). Writes run no hook and make an empty row
    // real; they throw DbError when an optimistic write fails.
    QVariant value(int row, int col) const;
    QString cellText(int row, int col) const;
    QString displayText(int row, int col) const;
    QString text(int col) const { return cellText(row(), col); }
    void setCellValue(int row, int col, const QVariant& value);
    void setCellText(int row, int col, const QString& text) { setCellValue(row, col, text); }
    void setText(int col, const QString& text) { setCellText(row(), col, text); }
    // Writes a field of the row, through its column when one shows it.
    void setFieldValue(int row, const QString& field, const QVariant& value);
    void deleteRow(int row);

    // The open edit of a cell.
    bool isEditing() const { return m_editor != nullptr; }
    bool commitEdit(); // runs the update hooks; false when the value was refused
    void cancelEdit(); // drops the edit

    // Positions in pixels, in the grid's own coordinates (for pop-ups at a cell).
    QRect cellRect(int row, int col) const;
    int rowTop(int row) const;
    int columnLeft(int col) const;
    QToolButton* cellButton() const { return m_button; }

signals:
    void BeforeColEdit(int colIndex, int keyAscii, bool& cancel);
    void BeforeColUpdate(int colIndex, const QVariant& oldValue, bool& cancel);
    void AfterColUpdate(int colIndex);
    void BeforeDelete(bool& cancel);
    void AfterDelete();
    void KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int keyCode, Qt::KeyboardModifiers shift);
    void Click();
    void DblClick();
    void HeadClick(int colIndex);
    void RowColChange(int lastRow, int lastCol);
    void ButtonClick(int colIndex);
    void GotFocus();
    void LostFocus();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString&) override {}
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class GridDelegate;

    void bindModel(Recordset* recordset);
    void applyColumnLayout();
    void fitFillColumn();
    void editorOpened(QLineEdit* editor, const QModelIndex& index);
    bool editorKeyPress(QKeyEvent* event);
    bool editorKeyRelease(QKeyEvent* event);
    bool handleKeyPress(QKeyEvent* event, bool inEditor);
    bool acceptEdit(const QModelIndex& index, const QString& text);
    void tabMove(bool backward);
    int nextVisibleColumn(int from, bool backward) const;
    void deleteSelectedRows();
    void syncCursor(int row);
    void followSource();
    void setCurrentQuietly(const QModelIndex& index);
    void holdCell();
    void keepEditing();
    void placeCellButton();
    void onFocusChanged(QWidget* old, QWidget* now);
    bool owns(QWidget* widget) const;

    DataGridModel* m_model;
    GridDelegate* m_delegate;
    QPointer<DataSource> m_source;
    QToolButton* m_button;
    QHash<int, QPointer<KeyFilter>> m_keyFilters;
    TabAction m_tabAction = TabAction::ControlNavigation;
    RefusedValue m_refusedValue = RefusedValue::Revert;
    bool m_allowDelete = true;
    int m_fillColumn = -1;
    bool m_fitting = false;

    // The open cell editor (a QLineEdit); kept as a widget so that it can be compared while
    // it is being destroyed.
    QPointer<QWidget> m_editor;
    QLineEdit* cellEditor() const { return static_cast<QLineEdit*>(m_editor.data()); }
    QPersistentModelIndex m_editIndex;
    QString m_editStartText;
    QEvent* m_forwardedKey = nullptr; // the key that opened the editor
    struct Pending {
        int row;
        int col;
        QString text;
    };
    std::optional<Pending> m_pending; // the value under BeforeColUpdate
    bool m_refused = false;
    QPersistentModelIndex m_hold; // the cell a refusal keeps current
    bool m_quiet = false;         // moves that are no user moves
    bool m_syncing = false;
};
