/*
 * Copies display texts and bound values out of a recordset into two parallel vectors, so lookups
 * keep working after the set closes; RowSource decides when that copy is made: once from a
 * recordset, or again each time a DataSource is refreshed or its rows change, which it reports
 * through a callback so the owner calls reload. Texts match without regard to case, and bound
 * values are compared through their text form.
 */
#include "ui/bound_entries.h"

#include "data/recordset.h"
#include "data/text.h"
#include "ui/data_source.h"
#include "ui/formats.h"

void BoundEntries::fill(const Recordset& rows, const QString& listField, const QString& boundColumn)
{
    // Clearing first means a closed recordset leaves an empty list, not the previous rows.
    clear();
    if (!rows.isOpen())
        return;
    const int textField = rows.fieldIndex(listField);
    // With an empty bound column both vectors read the same field, so each entry's bound value is
    // its own list value.
    const int boundField = boundColumn.isEmpty() ? textField : rows.fieldIndex(boundColumn);
    const int count = rows.recordCount();
    m_texts.reserve(size_t(count));
    m_bound.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        m_texts.push_back(valueText(rows.valueAt(i, textField)));
        m_bound.push_back(rows.valueAt(i, boundField));
    }
}

void BoundEntries::clear()
{
    m_texts.clear();
    m_bound.clear();
}

QString BoundEntries::text(int index) const
{
    // An index out of range, including the -1 of a failed find, yields an empty string instead of
    // failing.
    return index >= 0 && index < size() ? m_texts[size_t(index)] : QString();
}

QVariant BoundEntries::bound(int index) const
{
    // A failed find therefore gives a null QVariant here, which is how a combo with unmatched text
    // reports no bound value.
    return index >= 0 && index < size() ? m_bound[size_t(index)] : QVariant();
}

int BoundEntries::findText(const QString& text) const
{
    // A linear scan that returns the first match, so duplicate texts resolve to the earliest row.
    for (int i = 0; i < size(); ++i) {
        if (equalNoCase(m_texts[size_t(i)], text))
            return i;
    }
    return -1;
}

int BoundEntries::findBound(const QVariant& value) const
{
    // A null value matches nothing, not even a row whose bound value is itself null.
    if (value.isNull())
        return -1;
    // Both sides go through valueText, so an integer 5 and the string "5" find the same entry.
    const QString wanted = valueText(value);
    for (int i = 0; i < size(); ++i) {
        if (equalNoCase(valueText(m_bound[size_t(i)]), wanted))
            return i;
    }
    return -1;
}

void RowSource::disconnect()
{
    for (const auto& c : m_connections)
        QObject::disconnect(c);
    m_connections.clear();
    // m_source is cleared too, so reload afterwards returns false.
    m_source = nullptr;
}

void RowSource::setRows(const Recordset& rows, const QString& listField, const QString& boundColumn)
{
    // Dropping the old control's connections stops its later refreshes from calling back into an
    // owner that now shows copied rows.
    disconnect();
    m_listField = listField;
    m_boundColumn = boundColumn;
    m_entries.fill(rows, listField, boundColumn);
}

void RowSource::setSource(DataSource* source, const QString& listField, const QString& boundColumn,
                          QObject* context, std::function<void()> changed)
{
    disconnect();
    m_source = source;
    m_listField = listField;
    m_boundColumn = boundColumn;
    // A null control leaves the entries empty and nothing connected.
    if (!source) {
        m_entries.clear();
        return;
    }
    // Both signals run the same callback; it does not read rows itself, the owner calls reload
    // from it.
    m_connections.push_back(QObject::connect(source, &DataSource::refreshed, context, changed));
    m_connections.push_back(QObject::connect(source, &DataSource::rowsChanged, context, changed));
}

bool RowSource::reload()
{
    if (!m_source)
        return false;
    // m_source is a QPointer, so a control that was deleted reads as null and reload returns false
    // instead of touching it.
    m_entries.fill(m_source->recordset(), m_listField, m_boundColumn);
    return true;
}
