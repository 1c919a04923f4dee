/*
 * Shows the entries of a RowSource in a list view. EntriesModel reads the BoundEntries owned by
 * m_rows by reference, and each fill or reload runs inside its reset so the view drops the old
 * rows first. The highlighted entry is the list's value. currentChanged becomes Click() only while
 * m_settingSelection is false, and code that highlights an entry sets that flag.
 */
#include "ui/data_list.h"

#include "data/recordset.h"
#include "ui/formats.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <functional>

// A flat, read-only list over the entries that keeps no copy, so the view sees new entries only
// through reset().
class EntriesModel : public QAbstractListModel {
public:
    EntriesModel(const BoundEntries& entries, QObject* parent)
        : QAbstractListModel(parent), m_entries(entries)
    {
    }
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : m_entries.size();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_entries.text(index.row());
        return {};
    }
    void reset(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }

private:
    const BoundEntries& m_entries;
};

// m_rows is declared before m_model, so its entries already exist when the model takes a reference
// to them.
DataList::DataList(QWidget* parent)
    : QListView(parent), m_model(new EntriesModel(m_rows.entries(), this))
{
    setModel(m_model);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!m_settingSelection)
            emit Click();
    });
}

void DataList::setRowSource(const Recordset& rows, const QString& listField,
                            const QString& boundColumn)
{
    m_model->reset([&] { m_rows.setRows(rows, listField, boundColumn); });
}

void DataList::setRowSource(DataSource* source, const QString& listField,
                            const QString& boundColumn)
{
    m_rows.setSource(source, listField, boundColumn, this, [this] { refill(); });
    refill();
}

void DataList::refill()
{
    // Taken before the reload replaces the entries. findBound then gives the kept value's new
    // index; a value no longer listed leaves nothing highlighted.
    const QVariant kept = boundValue();
    bool reloaded = false;
    m_model->reset([&] { reloaded = m_rows.reload(); });
    if (!reloaded)
        return;
    m_settingSelection = true;
    setSelectedIndex(entries().findBound(kept));
    m_settingSelection = false;
}

int DataList::selectedIndex() const
{
    const QModelIndex current = currentIndex();
    // The current index can outlive a cleared selection, so both are checked before the row
    // counts.
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

void DataList::setSelectedIndex(int index)
{
    // Saved and restored rather than reset to false, so a call made from refill leaves refill's
    // flag set.
    const bool wasSetting = m_settingSelection;
    m_settingSelection = true;
    if (index < 0 || index >= entries().size()) {
        selectionModel()->clear();
    } else {
        const QModelIndex at = m_model->index(index, 0);
        selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
        scrollTo(at);
    }
    m_settingSelection = wasSetting;
}

QString DataList::boundText() const
{
    return valueText(boundValue());
}

void DataList::setBoundValue(const QVariant& value)
{
    setSelectedIndex(entries().findBound(value));
}

void DataList::keyPressEvent(QKeyEvent* event)
{
    // KeyDown takes the key by reference. A handler that sets it to 0 keeps the list from handling
    // the key.
    int key = event->key();
    emit KeyDown(key, event->modifiers());
    if (key == 0)
        return;
    QListView::keyPressEvent(event);
}

void DataList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    emit DblClick();
}

void DataList::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    emit GotFocus();
}

void DataList::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
    emit LostFocus();
}
