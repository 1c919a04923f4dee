#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Database;
class StatementCache;

enum class LockMode {
    ReadOnly,    // a snapshot that refuses writes
    Optimistic,  // each row written at once by update(), by key
    Batch        // rows added, changed and deleted are held until updateBatch()
};

// A client-side snapshot of a query's rows: the statement is finished when open() returns.
// Clones share the rows (and the pending batch) and keep their own cursor, sort and filter.
class Recordset {
public:
    using Bookmark = int;  // stable while the recordset lives
    using Predicate = std::function<bool(const Recordset&)>;

    Recordset();  // closed

    // Runs the query. For the write modes `table` names the table that rows are written to;
    // its key column must be among the selected columns.
    static Recordset open(Database& db, const QString& sql, const QVariantList& params = {},
                          LockMode mode = LockMode::ReadOnly, const QString& table = {});
    // A read-only snapshot of rows made in code (a report that orders or sums in C++): one
    // value per field in each row. It cannot be requeried on its own.
    static Recordset fromRows(const QStringList& fields, std::vector<QVariantList> rows);
    // Reruns the query this recordset was opened with (a data control's Refresh).
    void requery();

    bool isOpen() const;
    void close();
    LockMode lockMode() const;
    QString table() const;

    // Cursor over the visible rows (after filter and sort).
    int recordCount() const;
    bool bof() const;
    bool eof() const;
    bool isEmpty() const { return recordCount() == 0; }
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    int absolutePosition() const;  // 0-based; -1 at BOF, recordCount() at EOF
    void setAbsolutePosition(int position);
    Bookmark bookmark() const;
    void setBookmark(Bookmark bookmark);

    // Fields of the current row, found by name without regard to case.
    int fieldCount() const;
    QStringList fieldNames() const;
    int fieldIndex(const QString& name) const;  // -1 when missing
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    QVariant value(const QString& name) const;  // throws DbError for an unknown field
    QVariant value(int field) const;
    QVariant operator[](const QString& name) const { return value(name); }
    // Field of another row without moving the cursor (views and grids).
    QVariant valueAt(int position, int field) const;
    QString text(const QString& name) const { return value(name).toString(); }
    double number(const QString& name) const { return value(name).toDouble(); }
    bool isNull(const QString& name) const { return value(name).isNull(); }

    // Edits. setValue() stages a change on the current row; update() writes it (optimistic)
    // or keeps it for the batch. cancelUpdate() drops what is staged.
    void setValue(const QString& name, const QVariant& value);
    void setValue(int field, const QVariant& value);
    void updateField(const QString& name, const QVariant& value);  // setValue + update
    void addNew();                                                  // empty row, made current
    void addNew(const QStringList& fields, const QVariantList& values);  // add + update
    void update();
    void cancelUpdate();
    bool editPending() const;
    void deleteCurrent();  // optimistic: deleted at once; batch: at updateBatch()
    // Batch: writes every held insert, change and delete in one transaction. Kept rows keep
    // their keys; new rows get the keys the database gives them.
    void updateBatch();
    void cancelBatch();
    bool batchPending() const;
    // Status of the current row in the batch.
    bool isNewRow() const;
    bool isModifiedRow() const;

    // Sort by "col [asc|desc], col2 ..." (case-insensitive text for text values, numbers as
    // numbers, Null first). An empty text restores query order.
    void setSort(const QString& sort);
    QString sort() const;
    // Filter with a predicate evaluated on each row; nullptr removes it.
    void setFilter(Predicate filter);
    // From the current row (inclusive) forwards or backwards; on failure the cursor stands
    // at EOF (forwards) or BOF (backwards), as the system expects of Find.
    bool find(const Predicate& match, bool forward = true);
    bool findFirst(const Predicate& match);

    Recordset clone() const;
    // A recordset of its own over a copy of the rows, held changes included: what a caller
    // puts back when its own transaction around updateBatch() fails after the batch was written.
    Recordset detachedCopy() const;

    // Hierarchical sets: the child rows related to the current row.
    QStringList childNames() const;
    Recordset child(const QString& name) const;

    struct Data;  // shared row store (implementation)

private:
    friend class HierarchicalQuery;
    friend class SharedRows;
    explicit Recordset(std::shared_ptr<Data> data);
    void sync() const;  // rebuilds the view after rows were added, deleted or reloaded
    void rebuildView() const;
    bool visible(int row) const;
    int currentRow() const;  // index into the store; throws at BOF/EOF
    void requireWritable() const;
    void commitPendingEdit();
    void writeRow(int row, StatementCache* cache = nullptr);
    void checkOpen() const;

    std::shared_ptr<Data> m_data;
    mutable std::vector<int> m_view;  // store indices of the visible rows
    std::vector<int> m_scope;         // a child's related rows
    bool m_scoped = false;
    mutable int m_pos = -1;
    mutable quint64 m_generation = 0;
    QString m_sort;
    Predicate m_filter;
};

// Read-only rows made in code whose values repeat (a document's fields on each of its lines,
// an item's name on each of its sales): each value is held once and the rows name it by its
// index, so many rows are quick to build and to free. Statement::shareValue() reads a column
// into it.
class SharedRows {
public:
    explicit SharedRows(QStringList fields) : m_fields(std::move(fields)) {}
    int value(QVariant value);        // a value of its own; its index
    int text(std::string_view utf8);  // one value for every text spelt alike
    const QVariant& at(int index) const { return m_values[size_t(index)]; }
    // The next field of the row being made, fields.size() a row: an index value() or text()
    // gave.
    void append(int index) { m_cells.push_back(index); }
    void reserve(size_t cells) { m_cells.reserve(cells); }
    Recordset take();  // the rows, as a snapshot that cannot be requeried

private:
    // The texts by their bytes: open addressing over a power of two of slots, each the text's
    // hash and its entry in m_keys (-1 for none), so a probe seldom leaves the slot array.
    struct Slot {
        size_t hash = 0;
        int key = -1;
    };
    QStringList m_fields;
    std::vector<QVariant> m_values;
    std::vector<int> m_cells;
    std::vector<Slot> m_slots;
    std::vector<std::pair<std::string, int>> m_keys; // a text's bytes and its value
};
