#pragma once

// The shared row store behind Recordset and its clones (private to the data layer).

#include "data/recordset.h"

#include <QHash>
#include <QVector>

#include <functional>
#include <optional>

struct Recordset::Data {
    enum class State { Unchanged, New, Modified, Deleted };

    struct Row {
        QVector<QVariant> values;
        QVector<QVariant> original;  // as read (or last written): finds the row by key
        std::vector<bool> dirty;
        State state = State::Unchanged;
        bool written = false;  // the row exists in the database
        std::optional<QVector<QVariant>> beforeEdit;  // what cancelUpdate() restores
    };

    struct ChildLevel {
        QString name;
        int parentField = -1;
        std::shared_ptr<Data> data;
        QHash<QString, std::vector<int>> rowsByKey;
    };

    Database* db = nullptr;
    LockMode mode = LockMode::ReadOnly;
    QString table;
    QString key;
    int keyField = -1;
    QStringList names;
    QHash<QString, int> index;  // folded name -> field
    std::vector<Row> rows;
    // Read-only rows made by SharedRows are held apart, `rows` left empty: `names.size()`
    // indexes into `shared` a row.
    bool indexed = false;
    std::vector<QVariant> shared;
    std::vector<int> cells;
    std::vector<ChildLevel> children;
    int editingRow = -1;    // the row with a staged, unwritten edit
    quint64 generation = 0; // rows added, deleted or reloaded
    bool open = true;
    std::function<std::shared_ptr<Data>()> reload;

    int rowCount() const
    {
        return indexed ? (names.isEmpty() ? 0 : int(cells.size() / size_t(names.size())))
                       : int(rows.size());
    }
    const QVariant& cell(int row, int field) const
    {
        return indexed ? shared[size_t(cells[size_t(row) * size_t(names.size()) + size_t(field)])]
                       : rows[size_t(row)].values[field];
    }
    bool deleted(int row) const { return !indexed && rows[size_t(row)].state == State::Deleted; }

    int field(const QString& name) const;
    void setFields(const QStringList& fieldNames);
};

// The key under which parent and child rows relate: numbers by value, text folded.
QString relateKey(const QVariant& value);
