#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <vector>

class Recordset;

// One column of a data grid.
struct GridColumn {
    QString field;    // the recordset field shown; empty = an unbound column
    QString caption;  // exactly as the heading shows it (leading blanks included)
    int width = 1500; // twips
    Qt::Alignment alignment = Qt::AlignLeft;
    QString format; // display format (formatValue); cells are edited as plain text
    bool visible = true;
    bool locked = false; // never enters editing
    bool button = false; // the current cell of this column shows a button

    static GridColumn make(const QString& field, const QString& caption, int widthTwips,
                           Qt::Alignment alignment = Qt::AlignLeft, const QString& format = {},
                           bool visible = true)
    {
        GridColumn c;
        c.field = field;
        c.caption = caption;
        c.width = widthTwips;
        c.alignment = alignment;
        c.format = format;
        c.visible = visible;
        return c;
    }
};

// The rows of a data grid: the recordset's visible rows followed by `padding` empty rows that
// exist only here, and, when asked for, the new-row line: one more empty row that stays last.
// Writing a cell of an empty row first appends real rows up to it (addNew), so row i of the
// grid stays row i of the recordset and empty rows cost nothing; writing the new-row line makes
// it a row like the others, and a new-row line follows it.
class DataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataGridModel(QObject* parent = nullptr);

    // Not owned; nullptr unbinds. Resets the padding.
    void setRecordset(Recordset* recordset);
    Recordset* recordset() const { return m_rs; }
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return m_columns; }
    GridColumn& column(int col) { return m_columns.at(size_t(col)); }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool readOnly() const { return m_readOnly; }
    bool writable() const; // the user may edit
    bool recordsetWritable() const;

    int realRows() const { return m_real; }
    int paddingRows() const { return m_padding; }
    // Adds empty rows until the real and empty rows are `rows` (none when they are that many).
    void padTo(int rows);
    void setNewRowLine(bool on);
    bool newRowLine() const { return m_newRow; }
    // Follows rows added or deleted on the recordset directly (keeps the padding).
    void resync();

    QVariant value(int row, int col) const;
    QString editText(int row, int col) const;
    // Writes without hooks; an empty text is written as Null. Throws DbError.
    void writeCell(int row, int col, const QVariant& value);
    // The same for a field of the row, shown in a column or not.
    void writeField(int row, const QString& field, const QVariant& value);
    void deleteRow(int row);
    // Makes rows up to `row` real. False when the row lies beyond the grid.
    bool materialise(int row);

    // The user's edits (setData with EditRole) go through this: true when accepted.
    using Commit = std::function<bool(const QModelIndex&, const QString&)>;
    void setCommit(Commit commit) { m_commit = std::move(commit); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void refreshColumns(); // after a column's caption, format, alignment or lock changed

private:
    int fieldOf(int col) const;
    void writeFieldAt(int row, int field, const QVariant& value);
    void resolveFields();
    int recordsetRows() const;
    void becameReal(int rows);

    Recordset* m_rs = nullptr;
    std::vector<GridColumn> m_columns;
    std::vector<int> m_fields;
    int m_real = 0;
    int m_padding = 0;
    bool m_newRow = false;
    bool m_readOnly = false;
    Commit m_commit;
};
