#pragma once

#include "ui/bound_entries.h"

#include <QListView>

class DataSource;
class Recordset;
class EntriesModel;

// A data-bound list: shows the list field of each row of its row source, bound to another
// column (ListField / BoundColumn). Fast for ten thousand rows. The highlighted entry is the
// list's value; Click() follows every change of it made by the user (mouse or keys).
class DataList : public QListView {
    Q_OBJECT
public:
    explicit DataList(QWidget* parent = nullptr);

    void setRowSource(const Recordset& rows, const QString& listField, const QString& boundColumn);
    // Fills from a data control, again each time it is refreshed or its rows change.
    void setRowSource(DataSource* source, const QString& listField, const QString& boundColumn);
    void refill();

    int entryCount() const { return entries().size(); }
    QString entryText(int index) const { return entries().text(index); }
    QVariant entryBound(int index) const { return entries().bound(index); }

    int selectedIndex() const; // -1 when no entry is highlighted
    void setSelectedIndex(int index);
    QString text() const { return entries().text(selectedIndex()); }
    bool matchedEntry() const { return selectedIndex() >= 0; }
    QVariant boundValue() const { return entries().bound(selectedIndex()); }
    QString boundText() const;
    // Highlights the entry with that bound value; none when the value is not listed.
    void setBoundValue(const QVariant& value);
    void setBoundText(const QString& value) { setBoundValue(value.isEmpty() ? QVariant() : value); }

signals:
    void Click();
    void DblClick();
    void KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const BoundEntries& entries() const { return m_rows.entries(); }

    RowSource m_rows;
    EntriesModel* m_model;
    bool m_settingSelection = false;
};
