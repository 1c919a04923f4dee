/*
 * Implements an in-memory recordset. Recordset::Data holds the rows (values, originals, dirty
 * flags, state) and is shared by every cursor cloned from it. Each Recordset keeps its own view,
 * which is a list of Data row indices after scope, filter and sort, plus a position in that view.
 * Structural changes bump a generation counter in Data, and each cursor compares it in sync() and
 * rebuilds its view lazily, staying on its current row where it can. Optimistic mode writes each
 * edited row at once, while Batch mode marks rows and updateBatch() writes them in one
 * transaction.
 */
#include "data/recordset.h"

#include "data/database.h"
#include "data/number.h"
#include "data/recordset_data.h"
#include "data/text.h"

#include <QRegularExpression>

#include <algorithm>

// --- the row store ---------------------------------------------------------------------------

int Recordset::Data::field(const QString& name) const
{
    // The lookup ignores case; -1 means no such field.
    return index.value(foldNoCase(name), -1);
}

void Recordset::Data::setFields(const QStringList& fieldNames)
{
    names = fieldNames;
    index.clear();
    for (int i = 0; i < names.size(); ++i) {
        const QString folded = foldNoCase(names.at(i));
        if (!index.contains(folded))  // the first of two same-named columns wins
            index.insert(folded, i);
    }
}

// Builds the grouping key shared by HierarchicalQuery and child(). A type letter keeps the number
// 1 apart from the text "1", every number type meets in one form, and text is folded so that case
// is ignored. For example, int 5 gives "n5" and double 5.0 gives "n" + numberText = "n5", so the
// two relate. Null gives an empty string.
QString relateKey(const QVariant& value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QStringLiteral("n") + numberText(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return QStringLiteral("n") + QString::number(value.toLongLong());
    default:
        return QStringLiteral("t") + foldNoCase(value.toString());
    }
}

namespace {

// Runs the statement once and copies every row into fresh Data. For a writable mode it also
// resolves the table's key column, which must be among the selected columns because updates and
// deletes find rows by it.
std::shared_ptr<Recordset::Data> load(Database& db, const QString& sql, const QVariantList& params,
                                      LockMode mode, const QString& table)
{
    auto data = std::make_shared<Recordset::Data>();
    data->db = &db;
    data->mode = mode;
    data->table = table;
    Statement st(db, sql, params);
    QStringList names;
    for (int i = 0; i < st.columnCount(); ++i)
        names << st.columnName(i);
    data->setFields(names);
    const int columns = int(names.size());
    while (st.step()) {
        Recordset::Data::Row row;
        row.values.resize(columns);
        for (int i = 0; i < columns; ++i)
            row.values[i] = st.value(i);
        // original is the baseline that UPDATE and DELETE use for the key and that cancelBatch()
        // restores.
        row.original = row.values;
        if (mode != LockMode::ReadOnly)  // a snapshot never marks a field changed
            row.dirty.assign(columns, false);
        // written means the row exists in the table, so writeRow() updates it rather than
        // inserting it.
        row.written = true;
        data->rows.push_back(std::move(row));
    }
    if (mode != LockMode::ReadOnly) {
        // These checks run after every row has been read, and throwing here discards that data.
        if (table.isEmpty())
            throw DbError(QStringLiteral("A writable recordset needs the table it writes to."), 0,
                          sql);
        data->key = db.keyColumn(table);
        data->keyField = data->field(data->key);
        if (data->keyField < 0)
            throw DbError(QStringLiteral("A writable recordset over %1 must select its key %2.")
                              .arg(table, data->key),
                          0, sql);
    }
    return data;
}

// Double quotes inside a name are doubled, so my"t becomes "my""t".
QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\""))
           + QLatin1Char('"');
}

// Sort order: nulls first, then numbers compared as doubles, then text and blobs compared without
// case. Any type other than string or byte array counts as a number, booleans included.
int compareValues(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    const bool an = a.typeId() != QMetaType::QString && a.typeId() != QMetaType::QByteArray;
    const bool bn = b.typeId() != QMetaType::QString && b.typeId() != QMetaType::QByteArray;
    if (an && bn) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (an != bn)  // numbers before text, as SQLite orders them
        return an ? -1 : 1;
    return compareNoCase(a.toString(), b.toString());
}

}  // namespace

// --- opening and closing ---------------------------------------------------------------------

Recordset::Recordset() = default;

Recordset::Recordset(std::shared_ptr<Data> data) : m_data(std::move(data))
{
    // A new cursor stands on the first row of its view; with no rows, that position already reads
    // as eof.
    rebuildView();
    m_pos = 0;
}

Recordset Recordset::open(Database& db, const QString& sql, const QVariantList& params,
                          LockMode mode, const QString& table)
{
    auto data = load(db, sql, params, mode, table);
    Database* dbp = &db;
    // The lambda captures copies of the text and parameters, so requery() reruns exactly the same
    // statement.
    data->reload = [dbp, sql, params, mode, table] { return load(*dbp, sql, params, mode, table); };
    return Recordset(data);
}

// Each row is padded with nulls or cut to the number of fields. There is no database and no
// reload, so requery() throws for these sets.
Recordset Recordset::fromRows(const QStringList& fields, std::vector<QVariantList> rows)
{
    auto data = std::make_shared<Data>();
    data->setFields(fields);
    const int columns = int(fields.size());
    data->rows.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        Data::Row& row = data->rows[i];
        row.values = std::move(rows[i]);
        row.values.resize(columns);
        row.original = row.values;
        row.written = true;  // read-only rows never mark a field changed
    }
    return Recordset(data);
}

// Appends every time without looking for an equal value, and returns the new value's index.
int SharedRows::value(QVariant value)
{
    m_values.push_back(std::move(value));
    return int(m_values.size()) - 1;
}

// Interns UTF-8 text. An open-addressing table with linear probing and a power-of-two size of at
// least 1024 maps each byte string to the index of its single QString in m_values, so equal texts
// read many times share one value.
int SharedRows::text(std::string_view utf8)
{
    // The table grows before the lookup so that at most half its slots are ever filled, and a
    // probe always reaches an empty slot. For example, 512 keys in 1024 slots grow the table to
    // 2048. A negative key marks an empty slot.
    if (m_keys.size() * 2 >= m_slots.size()) {
        std::vector<Slot> grown(std::max<size_t>(m_slots.size() * 2, 1024));
        for (const Slot& slot : m_slots) {
            if (slot.key < 0)
                continue;
            size_t i = slot.hash & (grown.size() - 1);
            while (grown[i].key >= 0)
                i = (i + 1) & (grown.size() - 1);
            grown[i] = slot;
        }
        m_slots = std::move(grown);
    }
    const size_t hash = std::hash<std::string_view>()(utf8);
    size_t i = hash & (m_slots.size() - 1);
    for (; m_slots[i].key >= 0; i = (i + 1) & (m_slots.size() - 1)) {
        // Comparing hashes first skips the byte comparison for most slots that do not match.
        if (m_slots[i].hash != hash)
            continue;
        const auto& [bytes, known] = m_keys[size_t(m_slots[i].key)];
        if (bytes == utf8)
            return known;
    }
    const int index = value(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    // i is the empty slot where probing stopped, so the new key goes where the next lookup of it
    // will look.
    m_slots[i] = {hash, int(m_keys.size())};
    m_keys.emplace_back(utf8, index);
    return index;
}

Recordset SharedRows::take()
{
    auto data = std::make_shared<Recordset::Data>();
    data->setFields(m_fields);
    data->indexed = true;
    const size_t columns = size_t(m_fields.size());
    // Drops a trailing partial row. With 3 fields and 10 cells, the last cell goes and 3 rows
    // remain; with no fields, no cells are kept.
    m_cells.resize(columns ? m_cells.size() - m_cells.size() % columns : 0);
    data->shared = std::move(m_values);
    data->cells = std::move(m_cells);
    // The moved-from containers are emptied so the builder can start a new set; m_fields is kept.
    m_values.clear();
    m_cells.clear();
    m_slots.clear();
    m_keys.clear();
    return Recordset(data);
}

void Recordset::requery()
{
    checkOpen();
    if (!m_data->reload)
        throw DbError(QStringLiteral("This recordset cannot be read again."));
    // The Data is replaced in place, so every cursor sharing it sees the new rows.
    auto fresh = m_data->reload();
    // The current reload replaces the fresh data's own reload, so a hierarchical set keeps
    // rebuilding its whole tree instead of only its top query.
    fresh->reload = m_data->reload;
    // The generation keeps rising across the swap, so other cursors notice the change at their
    // next sync().
    const quint64 generation = m_data->generation + 1;
    *m_data = std::move(*fresh);
    m_data->generation = generation;
    // Dropping the scope makes a child-level cursor see every row of its level after a requery.
    m_scoped = false;
    m_scope.clear();
    rebuildView();
    m_pos = 0;
}

bool Recordset::isOpen() const
{
    return m_data && m_data->open;
}

// Closing lets go of this cursor only: clones and copies keep the rows.
void Recordset::close()
{
    // Only this cursor lets go of the Data; any other cursor sharing it keeps the rows.
    m_data.reset();
    m_view.clear();
    m_scope.clear();
    m_pos = -1;
}

void Recordset::checkOpen() const
{
    if (!isOpen())
        throw DbError(QStringLiteral("The recordset is closed."));
}

LockMode Recordset::lockMode() const
{
    checkOpen();
    return m_data->mode;
}

QString Recordset::table() const
{
    checkOpen();
    return m_data->table;
}

// --- the view and the cursor -----------------------------------------------------------------

bool Recordset::visible(int row) const
{
    if (m_data->deleted(row))
        return false;
    if (!m_filter)
        return true;
    // The predicate reads fields through a cursor standing on the row.
    Recordset probe;
    probe.m_data = m_data;
    probe.m_view = {row};
    probe.m_pos = 0;
    probe.m_generation = m_data->generation;
    return m_filter(probe);
}

// Builds the view in three steps: take the scope (or every row), drop deleted and filtered rows,
// then sort. An unknown sort field throws and leaves the view filtered but unsorted.
void Recordset::rebuildView() const
{
    m_view.clear();
    if (!m_data)
        return;
    m_generation = m_data->generation;
    const int count = m_scoped ? int(m_scope.size()) : m_data->rowCount();
    m_view.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const int row = m_scoped ? m_scope[size_t(i)] : i;
        if (visible(row))
            m_view.push_back(row);
    }
    if (m_sort.isEmpty())
        return;
    struct Key {
        int field;
        bool desc;
    };
    std::vector<Key> keys;
    // The sort text is comma-separated fields, each optionally followed by DESC, as in "ItemCode,
    // Qty DESC". Any other second word sorts ascending.
    const auto parts = m_sort.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QStringList words = part.simplified().split(QLatin1Char(' '));
        const int field = m_data->field(words.value(0));
        if (field < 0)
            throw DbError(QStringLiteral("Cannot sort by %1: no such field.").arg(words.value(0)));
        keys.push_back({field, words.value(1).compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0});
    }
    const Data& d = *m_data;
    // A stable sort keeps the snapshot's order among rows whose sort keys are equal.
    std::stable_sort(m_view.begin(), m_view.end(), [&](int a, int b) {
        for (const Key& k : keys) {
            const int c = compareValues(d.cell(a, k.field), d.cell(b, k.field));
            if (c != 0)
                return k.desc ? c > 0 : c < 0;
        }
        return false;
    });
}

void Recordset::sync() const
{
    if (!m_data || m_generation == m_data->generation)
        return;
    // current is a Data row index, so it can be found again after the view is rebuilt.
    const int current = (m_pos >= 0 && m_pos < int(m_view.size())) ? m_view[size_t(m_pos)] : -1;
    const int oldPos = m_pos;
    rebuildView();
    if (current >= 0) {
        const auto it = std::find(m_view.begin(), m_view.end(), current);
        if (it != m_view.end()) {
            m_pos = int(it - m_view.begin());
            return;
        }
    }
    // The current row went away: the cursor stands on the row that took its place.
    m_pos = std::min(oldPos, int(m_view.size()));
}

int Recordset::recordCount() const
{
    checkOpen();
    sync();
    return int(m_view.size());
}

bool Recordset::bof() const
{
    checkOpen();
    sync();
    return m_view.empty() || m_pos < 0;
}

bool Recordset::eof() const
{
    checkOpen();
    sync();
    return m_view.empty() || m_pos >= int(m_view.size());
}

void Recordset::moveFirst()
{
    // A pending edit is written before any move, as in every move below.
    commitPendingEdit();
    sync();
    m_pos = 0;
}

void Recordset::moveNext()
{
    commitPendingEdit();
    sync();
    // Moving stops at the view's size, which is eof; movePrevious stops at -1, which is bof.
    if (m_pos < int(m_view.size()))
        ++m_pos;
}

void Recordset::movePrevious()
{
    commitPendingEdit();
    sync();
    if (m_pos >= 0)
        --m_pos;
}

void Recordset::moveLast()
{
    commitPendingEdit();
    sync();
    // With an empty view, position 0 is reported as both bof and eof.
    m_pos = m_view.empty() ? 0 : int(m_view.size()) - 1;
}

int Recordset::absolutePosition() const
{
    checkOpen();
    sync();
    return m_pos;
}

void Recordset::setAbsolutePosition(int position)
{
    commitPendingEdit();
    sync();
    // The range allows -1 (bof) and the view's size (eof), but nothing beyond.
    m_pos = std::clamp(position, -1, int(m_view.size()));
}

Recordset::Bookmark Recordset::bookmark() const
{
    // A bookmark is the Data row index, so it survives a change of sort or filter and is valid for
    // clones sharing the Data. It throws when there is no current row.
    return currentRow();
}

void Recordset::setBookmark(Bookmark bookmark)
{
    commitPendingEdit();
    sync();
    const auto it = std::find(m_view.begin(), m_view.end(), bookmark);
    // The bookmarked row is absent from this view when it was deleted or is filtered out.
    if (it == m_view.end())
        throw DbError(QStringLiteral("The bookmark does not stand for a row of this recordset."));
    m_pos = int(it - m_view.begin());
}

int Recordset::currentRow() const
{
    checkOpen();
    sync();
    if (m_pos < 0 || m_pos >= int(m_view.size()))
        throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                     "deleted."));
    return m_view[size_t(m_pos)];
}

// --- fields ----------------------------------------------------------------------------------

int Recordset::fieldCount() const
{
    checkOpen();
    return int(m_data->names.size());
}

QStringList Recordset::fieldNames() const
{
    checkOpen();
    return m_data->names;
}

int Recordset::fieldIndex(const QString& name) const
{
    checkOpen();
    return m_data->field(name);
}

QVariant Recordset::value(const QString& name) const
{
    const int field = fieldIndex(name);
    if (field < 0)
        throw DbError(QStringLiteral("Item cannot be found: no field %1.").arg(name));
    return value(field);
}

QVariant Recordset::value(int field) const
{
    const int row = currentRow();
    if (field < 0 || field >= fieldCount())
        throw DbError(QStringLiteral("No field number %1.").arg(field));
    return m_data->cell(row, field);
}

QVariant Recordset::valueAt(int position, int field) const
{
    checkOpen();
    sync();
    if (position < 0 || position >= int(m_view.size()) || field < 0 || field >= fieldCount())
        return QVariant();
    return m_data->cell(m_view[size_t(position)], field);
}

// --- edits -----------------------------------------------------------------------------------

void Recordset::requireWritable() const
{
    checkOpen();
    if (m_data->mode == LockMode::ReadOnly)
        throw DbError(QStringLiteral("The recordset is read-only."));
}

void Recordset::setValue(const QString& name, const QVariant& value)
{
    const int field = fieldIndex(name);
    if (field < 0)
        throw DbError(QStringLiteral("Item cannot be found: no field %1.").arg(name));
    setValue(field, value);
}

void Recordset::setValue(int field, const QVariant& value)
{
    requireWritable();
    const int row = currentRow();
    if (field < 0 || field >= fieldCount())
        throw DbError(QStringLiteral("No field number %1.").arg(field));
    // The Data has only one editingRow, shared by every cursor on it.
    if (m_data->editingRow >= 0 && m_data->editingRow != row) {
        // Another cursor left an edit on another row: it is written first, as a move would.
        Recordset other(*this);
        other.m_view = {m_data->editingRow};
        other.m_pos = 0;
        other.update();
    }
    Data::Row& r = m_data->rows[size_t(row)];
    // The copy is taken on the first change of an edit only, so cancelUpdate() restores the row as
    // it was before all of that edit's changes.
    if (!r.beforeEdit)
        r.beforeEdit = r.values;
    r.values[field] = value;
    // Dirty flags build up until the row is written, so a Batch row collects its changes across
    // edits for updateBatch().
    r.dirty[size_t(field)] = true;
    m_data->editingRow = row;
}

void Recordset::updateField(const QString& name, const QVariant& value)
{
    setValue(name, value);
    update();
}

void Recordset::addNew()
{
    requireWritable();
    commitPendingEdit();
    sync();
    Data::Row row;
    row.values.resize(fieldCount());
    row.original = row.values;
    row.dirty.assign(size_t(fieldCount()), false);
    row.state = Data::State::New;
    row.beforeEdit = row.values;
    m_data->rows.push_back(std::move(row));
    const int index = int(m_data->rows.size()) - 1;
    m_data->editingRow = index;
    // Other cursors see the row at their next move; this one appends it without rebuilding its
    // view, so adding many rows stays linear. A new row stands at the end whatever the sort or
    // filter, until the view is built again.
    m_generation = ++m_data->generation;
    if (m_scoped)
        m_scope.push_back(index);
    m_view.push_back(index);
    m_pos = int(m_view.size()) - 1;
}

void Recordset::addNew(const QStringList& fields, const QVariantList& values)
{
    if (fields.size() != values.size())
        throw DbError(QStringLiteral("AddNew needs as many values as fields."));
    // All or nothing: if a value or the write fails, cancelUpdate() marks the new, unwritten row
    // deleted before the error goes on.
    addNew();
    try {
        for (int i = 0; i < fields.size(); ++i)
            setValue(fields.at(i), values.at(i));
        update();
    } catch (...) {
        cancelUpdate();
        throw;
    }
}

bool Recordset::editPending() const
{
    return isOpen() && m_data->editingRow >= 0;
}

void Recordset::commitPendingEdit()
{
    if (editPending())
        update();
}

void Recordset::update()
{
    requireWritable();
    const int row = m_data->editingRow;
    if (row < 0)
        return;
    Data::Row& r = m_data->rows[size_t(row)];
    // Optimistic mode writes the row now. In any other mode the row is only marked for
    // updateBatch(), and a New row stays New.
    if (m_data->mode == LockMode::Optimistic) {
        writeRow(row);
    } else if (r.state == Data::State::Unchanged) {
        r.state = Data::State::Modified;
    }
    r.beforeEdit.reset();
    m_data->editingRow = -1;
}

void Recordset::cancelUpdate()
{
    checkOpen();
    const int row = m_data->editingRow;
    if (row < 0)
        return;
    Data::Row& r = m_data->rows[size_t(row)];
    m_data->editingRow = -1;
    // An added row that was never written is dropped entirely, and the generation bump removes it
    // from every view.
    if (r.state == Data::State::New && !r.written) {
        r.state = Data::State::Deleted;  // an added row never written simply goes away
        ++m_data->generation;
        return;
    }
    if (r.beforeEdit)
        r.values = *r.beforeEdit;
    r.beforeEdit.reset();
    if (r.state == Data::State::Unchanged)
        std::fill(r.dirty.begin(), r.dirty.end(), false);
}

// Writes one row as it stands now: INSERT for a new row, UPDATE of its changed fields by key.
void Recordset::writeRow(int row, StatementCache* cache)
{
    Data& d = *m_data;
    Data::Row& r = d.rows[size_t(row)];
    Database& db = *d.db;
    const auto run = [&](const QString& sql, const QVariantList& params) {
        if (cache)
            cache->execute(sql, params);
        else
            db.execute(sql, params);
    };
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < int(d.names.size()); ++i) {
        if (r.dirty[size_t(i)]) {
            columns << quoted(d.names.at(i));
            values << r.values[i];
        }
    }
    if (!r.written) {
        QString sql;
        // A new row with no field set is inserted with the table's defaults.
        if (columns.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(d.table));
        } else {
            QStringList marks;
            for (qsizetype i = 0; i < columns.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoted(d.table), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
        run(sql, values);
        // A key that was set explicitly is kept; otherwise the row id SQLite gave the insert fills
        // it.
        if (!r.dirty[size_t(d.keyField)])
            r.values[d.keyField] = QVariant(db.lastInsertId());
        r.written = true;
    } else if (!columns.isEmpty()) {
        QStringList sets;
        for (const QString& c : columns)
            sets << c + QStringLiteral("=?");
        // The WHERE uses the original key, so an edit that changes the key column still finds its
        // row.
        values << r.original[d.keyField];
        run(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?")
                       .arg(quoted(d.table), sets.join(QLatin1Char(',')), quoted(d.key)),
                   values);
    }
    // The written values become the new baseline for the next update and for cancelBatch().
    r.original = r.values;
    std::fill(r.dirty.begin(), r.dirty.end(), false);
    r.state = Data::State::Unchanged;
}

// A pending edit on this row is abandoned first. Optimistic mode deletes from the table now by the
// original key; Batch mode leaves the delete to updateBatch(). Clearing written keeps the delete
// from being sent a second time.
void Recordset::deleteCurrent()
{
    requireWritable();
    const int row = currentRow();
    Data::Row& r = m_data->rows[size_t(row)];
    if (m_data->editingRow == row) {
        m_data->editingRow = -1;
        if (r.beforeEdit)
            r.values = *r.beforeEdit;
        r.beforeEdit.reset();
    }
    if (m_data->mode == LockMode::Optimistic && r.written) {
        m_data->db->execute(QStringLiteral("DELETE FROM %1 WHERE %2=?")
                                .arg(quoted(m_data->table), quoted(m_data->key)),
                            {r.original[m_data->keyField]});
        r.written = false;
    }
    r.state = Data::State::Deleted;
    ++m_data->generation;
}

// Every other mode returns here after writing any pending edit. Rows are written in Data order
// inside one transaction.
void Recordset::updateBatch()
{
    requireWritable();
    commitPendingEdit();
    Data& d = *m_data;
    if (d.mode != LockMode::Batch)
        return;
    // Remember what the attempt changes, so that a failure leaves the snapshot as it was.
    const std::vector<Data::Row> before = d.rows;
    try {
        // If anything throws, the transaction is left without commit() and rolls back, and the
        // rows, including their written flags, are restored from before.
        Transaction tx(*d.db);
        // The cache keeps one prepared statement per SQL text, so rows that change the same
        // columns reuse a single statement.
        StatementCache cache(*d.db);
        for (size_t i = 0; i < d.rows.size(); ++i) {
            Data::Row& r = d.rows[i];
            if (r.state == Data::State::Deleted) {
                if (r.written) {
                    cache.execute(QStringLiteral("DELETE FROM %1 WHERE %2=?")
                                      .arg(quoted(d.table), quoted(d.key)),
                                  {r.original[d.keyField]});
                    r.written = false;
                }
            } else if (r.state != Data::State::Unchanged) {
                writeRow(int(i), &cache);
            }
        }
        tx.commit();
    } catch (...) {
        d.rows = before;
        throw;
    }
}

// Rows added since the last write disappear, and every other row returns to its original values.
// This includes rows marked deleted but still in the table, which show again.
void Recordset::cancelBatch()
{
    checkOpen();
    Data& d = *m_data;
    d.editingRow = -1;
    for (Data::Row& r : d.rows) {
        r.beforeEdit.reset();
        if (!r.written) {
            r.state = Data::State::Deleted;
            continue;
        }
        r.values = r.original;
        std::fill(r.dirty.begin(), r.dirty.end(), false);
        r.state = Data::State::Unchanged;
    }
    ++d.generation;
}

bool Recordset::batchPending() const
{
    if (!isOpen())
        return false;
    for (const Data::Row& r : m_data->rows) {
        if (r.state == Data::State::New || r.state == Data::State::Modified)
            return true;
        // A deleted row that was never written left nothing to undo in the table, so it does not
        // count as pending.
        if (r.state == Data::State::Deleted && r.written)
            return true;
    }
    return m_data->editingRow >= 0;
}

bool Recordset::isNewRow() const
{
    const int row = currentRow();
    // Data built by SharedRows is indexed and has no row states, so it never reports a new or
    // modified row.
    return !m_data->indexed && m_data->rows[size_t(row)].state == Data::State::New;
}

bool Recordset::isModifiedRow() const
{
    const int row = currentRow();
    if (m_data->indexed)
        return false;
    const auto& r = m_data->rows[size_t(row)];
    return r.state == Data::State::Modified || r.beforeEdit.has_value();
}

// --- sort, filter, find, clone ---------------------------------------------------------------

void Recordset::setSort(const QString& sort)
{
    checkOpen();
    commitPendingEdit();
    m_sort = sort.trimmed();
    rebuildView();
    // After a new sort or filter the cursor stands on the first row.
    m_pos = 0;
}

QString Recordset::sort() const
{
    return m_sort;
}

void Recordset::setFilter(Predicate filter)
{
    checkOpen();
    commitPendingEdit();
    m_filter = std::move(filter);
    rebuildView();
    m_pos = 0;
}

// Searches from the current row itself, forward or backward. On a miss the cursor ends at eof when
// going forward or at bof when going backward.
bool Recordset::find(const Predicate& match, bool forward)
{
    checkOpen();
    commitPendingEdit();
    sync();
    Recordset probe;
    probe.m_data = m_data;
    probe.m_view = {0};
    probe.m_pos = 0;
    probe.m_generation = m_data->generation;
    const int n = int(m_view.size());
    // A start from bof going forward begins at the first row; a start from eof going backward
    // begins at the last row.
    for (int p = std::clamp(m_pos, 0, n - 1); n > 0 && p >= 0 && p < n; p += forward ? 1 : -1) {
        probe.m_view[0] = m_view[size_t(p)];
        if (match(probe)) {
            m_pos = p;
            return true;
        }
    }
    m_pos = forward ? n : -1;
    return false;
}

bool Recordset::findFirst(const Predicate& match)
{
    moveFirst();
    return find(match, true);
}

// The clone shares the Data and any child scope but not the sort or the filter, and it starts on
// the first row.
Recordset Recordset::clone() const
{
    checkOpen();
    Recordset copy;
    copy.m_data = m_data;
    copy.m_scope = m_scope;
    copy.m_scoped = m_scoped;
    copy.rebuildView();
    copy.m_pos = 0;
    return copy;
}

Recordset Recordset::detachedCopy() const
{
    checkOpen();
    Recordset copy = clone();
    // The copy gets its own Data, so its edits and requeries reach no other cursor; it keeps this
    // cursor's position.
    copy.m_data = std::make_shared<Data>(*m_data);
    copy.m_pos = m_pos;
    copy.m_generation = 0;
    return copy;
}

// --- hierarchical sets -----------------------------------------------------------------------

QStringList Recordset::childNames() const
{
    checkOpen();
    QStringList names;
    for (const auto& c : m_data->children)
        names << c.name;
    return names;
}

// Returns a cursor over the child rows related to this cursor's current row, found through
// relateKey in rowsByKey. With no current row, a null key or no match, the scope stays empty and
// so does the child. For example, a parent CatID of 3 gives "n3", which matches child rows whose
// CatID is 3 or 3.0.
Recordset Recordset::child(const QString& name) const
{
    checkOpen();
    for (const auto& level : m_data->children) {
        // Child level names are matched without regard to case.
        if (!equalNoCase(level.name, name))
            continue;
        Recordset rs;
        rs.m_data = level.data;
        rs.m_scoped = true;
        sync();
        if (m_pos >= 0 && m_pos < int(m_view.size())) {
            const QVariant key = m_data->cell(m_view[size_t(m_pos)], level.parentField);
            const auto it = level.rowsByKey.constFind(relateKey(key));
            if (!key.isNull() && it != level.rowsByKey.constEnd())
                rs.m_scope = *it;
        }
        rs.rebuildView();
        rs.m_pos = 0;
        return rs;
    }
    throw DbError(QStringLiteral("No child level %1.").arg(name));
}
