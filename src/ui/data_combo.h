#pragma once

#include "ui/bound_entries.h"

#include <QComboBox>

class DataSource;
class Recordset;

// A data-bound combo: lists the list field of its row source and is bound to another column
// of it (ListField / BoundColumn). Editable by default, so the user may type; the typed text
// selects the entry it equals without regard to case. setEditable(false) gives a drop-down
// list.
class DataCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DataCombo(QWidget* parent = nullptr);

    // Copies the entries out of the recordset (it may close afterwards).
    void setRowSource(const Recordset& rows, const QString& listField, const QString& boundColumn);
    // Fills from a data control, again each time it is refreshed.
    void setRowSource(DataSource* source, const QString& listField, const QString& boundColumn);
    void refill();
    QString listField() const { return m_rows.listField(); }
    QString boundColumn() const { return m_rows.boundColumn(); }

    int entryCount() const { return entries().size(); }
    QString entryText(int index) const { return entries().text(index); }
    QVariant entryBound(int index) const { return entries().bound(index); }

    QString text() const { return currentText(); }
    void setText(const QString& text);
    // The entry whose text equals the shown text (case aside), or -1.
    int matchedIndex() const;
    bool matchedEntry() const { return matchedIndex() >= 0; }
    // The bound column of the matched entry; Null / "" when the text matches none.
    QVariant boundValue() const { return entries().bound(matchedIndex()); }
    QString boundText() const;
    // Shows the entry with that bound value; an unknown value leaves the box empty.
    void setBoundValue(const QVariant& value);
    void setBoundText(const QString& value) { setBoundValue(value.isEmpty() ? QVariant() : value); }

private:
    const BoundEntries& entries() const { return m_rows.entries(); }
    void fillItems();

    RowSource m_rows;
};
