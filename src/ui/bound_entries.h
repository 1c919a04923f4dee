#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class DataSource;
class Recordset;

// The entries of a data-bound combo or list: the text of the list field and the value of the
// bound column of each row, copied out of a recordset so that the set may close afterwards.
// Texts match without regard to case as the database's NOCASE does.
class BoundEntries {
public:
    // An empty bound column binds the list field itself.
    void fill(const Recordset& rows, const QString& listField, const QString& boundColumn);
    void clear();

    int size() const { return int(m_texts.size()); }
    const std::vector<QString>& texts() const { return m_texts; }
    QString text(int index) const;
    QVariant bound(int index) const;
    int findText(const QString& text) const;    // -1 when none
    int findBound(const QVariant& value) const; // -1 when none or Null

private:
    std::vector<QString> m_texts;
    std::vector<QVariant> m_bound;
};

// Where a bound combo or list takes its entries from: a recordset copied once, or a data
// control whose rows are copied again whenever it is refreshed or its rows change.
class RowSource {
public:
    RowSource() = default;
    RowSource(const RowSource&) = delete;
    RowSource& operator=(const RowSource&) = delete;
    ~RowSource() { disconnect(); }

    // Copies the rows now and forgets a data control.
    void setRows(const Recordset& rows, const QString& listField, const QString& boundColumn);
    // Follows the control; `changed` runs (on `context`) whenever the entries are to be read
    // again. Does not read them yet.
    void setSource(DataSource* source, const QString& listField, const QString& boundColumn,
                   QObject* context, std::function<void()> changed);
    // Reads the control's rows again; false without a control.
    bool reload();

    const BoundEntries& entries() const { return m_entries; }
    QString listField() const { return m_listField; }
    QString boundColumn() const { return m_boundColumn; }

private:
    void disconnect();

    BoundEntries m_entries;
    QPointer<DataSource> m_source;
    std::vector<QMetaObject::Connection> m_connections;
    QString m_listField;
    QString m_boundColumn;
};
