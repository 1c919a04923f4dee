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
    std::vector<ChildLevel> children;
    int editingRow = -1;    // the row with a staged, unwritten edit
    quint64 generation = 0; // rows added, deleted or reloaded
    bool open = true;
    std::function<std::shared_ptr<Data>()> reload;

    int field(const QString& name) const;
    void setFields(const QStringList& fieldNames);
};

// The key under which parent and child rows relate: numbers by value, text folded.
QString relateKey(const QVariant& value);
