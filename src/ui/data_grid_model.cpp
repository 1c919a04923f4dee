/*
 * Presents a recordset as a table model. Rows are the recordset's records (m_real), then empty
 * padding rows, then the optional new-row line. Columns reach fields through m_fields, which is
 * resolved by name whenever the recordset or the columns change. Reads go through value(), which
 * gives an empty variant for padding rows and unbound columns. Writes go through writeFieldAt,
 * which first turns the empty rows above into records and puts the recordset back at its absolute
 * position. setData only hands the text to the m_commit callback, which decides whether the write
 * happens.
 */
#include "ui/data_grid_model.h"

#include "data/recordset.h"
#include "ui/formats.h"

DataGridModel::DataGridModel(QObject* parent) : QAbstractTableModel(parent)
{
}

void DataGridModel::setRecordset(Recordset* recordset)
{
    // A reset, because both the field mapping and the row count change; any padding is dropped.
    beginResetModel();
    m_rs = recordset;
    m_padding = 0;
    m_real = recordsetRows();
    resolveFields();
    endResetModel();
}

void DataGridModel::setColumns(std::vector<GridColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    resolveFields();
    endResetModel();
}

void DataGridModel::refreshColumns()
{
    // No reset here, so the current cell and the selection survive a change of caption, field or
    // format.
    resolveFields();
    if (!m_columns.empty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
    if (rowCount() > 0 && !m_columns.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, int(m_columns.size()) - 1));
}

bool DataGridModel::recordsetWritable() const
{
    // Ignores m_readOnly, so direct writes through writeFieldAt still work on a read-only grid;
    // m_readOnly only takes ItemIsEditable away in flags().
    return m_rs && m_rs->isOpen() && m_rs->lockMode() != LockMode::ReadOnly;
}

bool DataGridModel::writable() const
{
    return !m_readOnly && recordsetWritable();
}

int DataGridModel::recordsetRows() const
{
    return m_rs && m_rs->isOpen() ? m_rs->recordCount() : 0;
}

void DataGridModel::resolveFields()
{
    // -1 marks a column with no field name, or no resolved field; such a column shows nothing and
    // takes no write.
    m_fields.assign(m_columns.size(), -1);
    if (!m_rs || !m_rs->isOpen())
        return;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (!m_columns[i].field.isEmpty())
            m_fields[i] = m_rs->fieldIndex(m_columns[i].field);
    }
}

int DataGridModel::fieldOf(int col) const
{
    return col >= 0 && col < int(m_fields.size()) ? m_fields[size_t(col)] : -1;
}

void DataGridModel::padTo(int rows)
{
    // Padding only fills up to `rows` and never touches real rows. With m_real 3, padTo(5) gives 2
    // empty rows, and padTo(2) removes all padding.
    const int wanted = std::max(0, rows - m_real);
    if (wanted > m_padding) {
        beginInsertRows({}, m_real + m_padding, m_real + wanted - 1);
        m_padding = wanted;
        endInsertRows();
    } else if (wanted < m_padding) {
        beginRemoveRows({}, m_real + wanted, m_real + m_padding - 1);
        m_padding = wanted;
        endRemoveRows();
    }
}

void DataGridModel::setNewRowLine(bool on)
{
    if (on == m_newRow)
        return;
    // The new-row line always sits right after the padding.
    const int line = m_real + m_padding;
    if (on) {
        beginInsertRows({}, line, line);
        m_newRow = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, line, line);
        m_newRow = false;
        endRemoveRows();
    }
}

// Empty rows made real keep their places; when the new-row line was among them, another one
// follows the last of them.
void DataGridModel::becameReal(int rows)
{
    // With rows no more than the padding, rows only pass from padding to real, so the count stays
    // the same and no signal is needed. Otherwise the new-row line itself was written. Example:
    // real 3, padding 2, line at 5; writing row 5 makes 6 rows real, and a fresh line is inserted
    // at 6.
    if (rows <= m_padding) {
        m_real += rows;
        m_padding -= rows;
        return;
    }
    const int line = m_real + rows;
    beginInsertRows({}, line, line);
    m_real += rows;
    m_padding = 0;
    endInsertRows();
}

void DataGridModel::resync()
{
    const int real = recordsetRows();
    resolveFields();
    // Same record count: the rows are only redrawn and the current cell stays. Another count
    // resets the model but keeps the padding.
    if (real == m_real) {
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    m_real = real;
    endResetModel();
}

QVariant DataGridModel::value(int row, int col) const
{
    if (row < 0 || row >= m_real || !m_rs || !m_rs->isOpen())
        return {};
    const int field = fieldOf(col);
    return field >= 0 ? m_rs->valueAt(row, field) : QVariant();
}

QString DataGridModel::editText(int row, int col) const
{
    return valueText(value(row, col));
}

bool DataGridModel::materialise(int row)
{
    if (row < m_real)
        return true;
    if (row >= rowCount() || !recordsetWritable())
        return false;
    // Each empty row up to `row` becomes an empty record. With m_real 3 and row 4, two records are
    // added, for rows 3 and 4.
    const int added = row - m_real + 1;
    const int position = m_rs->absolutePosition();
    for (int i = 0; i < added; ++i) {
        m_rs->addNew();
        m_rs->update();
    }
    m_rs->setAbsolutePosition(position);
    becameReal(added);
    return true;
}

void DataGridModel::writeCell(int row, int col, const QVariant& value)
{
    writeFieldAt(row, fieldOf(col), value);
}

void DataGridModel::writeField(int row, const QString& field, const QVariant& value)
{
    writeFieldAt(row, m_rs ? m_rs->fieldIndex(field) : -1, value);
}

void DataGridModel::writeFieldAt(int row, int field, const QVariant& value)
{
    if (field < 0 || row < 0 || row >= rowCount() || !recordsetWritable())
        return;
    const bool adding = row >= m_real;
    // The empty rows above become real first, so the row keeps its place.
    if (adding && !materialise(row - 1))
        return;
    // An emptied cell is stored as Null, not as an empty string.
    QVariant stored = value;
    if (stored.typeId() == QMetaType::QString && stored.toString().isEmpty())
        stored = QVariant();
    // The cursor is the data control's current row: it stays where it was.
    const int position = m_rs->absolutePosition();
    try {
        if (adding)
            m_rs->addNew();
        else
            m_rs->setAbsolutePosition(row);
        m_rs->setValue(field, stored);
        m_rs->update();
    } catch (...) {
        m_rs->cancelUpdate(); // an added row that was never written goes away again
        m_rs->setAbsolutePosition(position);
        throw;
    }
    m_rs->setAbsolutePosition(position);
    if (adding)
        becameReal(1);
    // Columns bound to the same field show the change too.
    for (int c = 0; c < columnCount(); ++c) {
        if (fieldOf(c) == field)
            emit dataChanged(index(row, c), index(row, c));
    }
}

void DataGridModel::deleteRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    if (row >= m_real + m_padding)
        return;  // the new-row line stays
    if (row >= m_real) {
        beginRemoveRows({}, row, row);
        --m_padding;
        endRemoveRows();
        return;
    }
    const int position = m_rs->absolutePosition();
    beginRemoveRows({}, row, row);
    try {
        m_rs->setAbsolutePosition(row); // after the views were told: they may move the cursor
        m_rs->deleteCurrent();
    } catch (...) {
        endRemoveRows();
        m_rs->setAbsolutePosition(position);
        resync();
        throw;
    }
    // The count is read back from the recordset rather than decremented.
    m_real = recordsetRows();
    endRemoveRows();
    // A cursor below the deleted row moves up with its record: position 5 after deleting row 2
    // becomes 4.
    m_rs->setAbsolutePosition(position > row ? position - 1 : position);
}

int DataGridModel::rowCount(const QModelIndex& parent) const
{
    // Example: 3 records, 2 padding rows and the new-row line give 6 rows.
    return parent.isValid() ? 0 : m_real + m_padding + (m_newRow ? 1 : 0);
}

int DataGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= int(m_columns.size()))
        return {};
    const GridColumn& c = m_columns[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        // The display text is formatted with the column's format, while the edit text is the plain
        // value text.
        return formatValue(value(index.row(), index.column()), c.format);
    case Qt::EditRole:
        return editText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.alignment | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    // Without a commit callback every edit is refused.
    return m_commit ? m_commit(index, value.toString()) : false;
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role != Qt::DisplayRole)
            return {};
        // Only the new-row line has a row caption; every other row header is blank.
        return m_newRow && section == m_real + m_padding ? QStringLiteral("*") : QString();
    }
    if (section < 0 || section >= int(m_columns.size()))
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[size_t(section)].caption;
    return {};
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const GridColumn& c = m_columns[size_t(index.column())];
    // A cell is editable only when the grid is not read-only, the recordset is open and not
    // read-only, the column is unlocked and its field is resolved.
    if (writable() && !c.locked && fieldOf(index.column()) >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}
