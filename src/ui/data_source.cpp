/*
 * Keeps one recordset and the widgets bound to its fields, and moves between its rows for them.
 * The move methods run through move(): with write-on-move on, updateRecord first writes each
 * widget whose value differs from what the row put in it, then the step runs, then reposition()
 * shows the new row and emits currentChanged. Each Binding records its widget's value right after
 * show(), and changed() compares against that record.
 */
#include "ui/data_source.h"

#include "data/database.h"
#include "ui/data_combo.h"
#include "ui/formats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

// One widget bound to one field. `shown` is the widget's value right after the row was put
// into it, so a change by the user or by the window's code is told from the row's value.
struct DataSource::Binding {
    // Becomes null when the widget is destroyed. show() then does nothing and writable() is false,
    // so the binding is skipped.
    QPointer<QWidget> widget;
    QString field;
    QString format;
    QVariant shown;

    bool writable() const { return widget && !qobject_cast<QLabel*>(widget.data()); }

    QVariant widgetValue() const
    {
        QWidget* w = widget.data();
        if (auto* box = qobject_cast<QLineEdit*>(w))
            return box->text();
        if (auto* box = qobject_cast<QPlainTextEdit*>(w))
            return box->toPlainText();
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* check = qobject_cast<QCheckBox*>(w))
            return check->isChecked() ? 1 : 0;
        // Tested before QComboBox because bind accepts a DataCombo as a QComboBox. Here it gives
        // its bound value instead of its text.
        if (auto* combo = qobject_cast<DataCombo*>(w))
            return combo->boundValue();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->currentText();
        if (auto* date = qobject_cast<QDateEdit*>(w))
            return dbDate(date->date());
        return {};
    }

    // What is written into the field: an emptied text box writes Null.
    QVariant fieldValue() const
    {
        const QVariant v = widgetValue();
        // Only an empty string becomes Null; a cleared check box still writes 0.
        if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
            return QVariant();
        return v;
    }

    bool changed() const { return writable() && widgetValue() != shown; }

    void show(const QVariant& value)
    {
        QWidget* w = widget.data();
        if (!w)
            return;
        // A number fits the box whole rather than being cut by its length limit.
        const auto* lineEdit = qobject_cast<QLineEdit*>(w);
        // Other widgets pass width 0, which sets no limit. A format, when given, replaces the
        // plain text altogether.
        const QString text = format.isEmpty() ? valueText(value, lineEdit ? lineEdit->maxLength() : 0)
                                              : formatValue(value, format);
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            box->setText(text);
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
            box->setPlainText(text);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setText(text);
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            check->setChecked(isTrue(value));
        } else if (auto* combo = qobject_cast<DataCombo*>(w)) {
            combo->setBoundValue(value);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            combo->setCurrentText(text);
        } else if (auto* date = qobject_cast<QDateEdit*>(w)) {
            const QDate d = fromDbDate(value);
            // An invalid or Null date leaves the editor's date as it was.
            if (d.isValid())
                date->setDate(d);
        }
        // Read back from the widget rather than taken from the value. A change the widget made
        // while showing it, such as a text cut to its length limit, then does not count as an
        // edit.
        shown = widgetValue();
    }

    static bool isTrue(const QVariant& value)
    {
        // Text is true when it parses to a nonzero number or reads true or yes, ignoring case and
        // outer blanks: "2" and " Yes " are true, "0" and "on" false. Any other value is true when
        // it is not Null and is nonzero as a double.
        if (value.typeId() == QMetaType::QString) {
            const QString t = value.toString().trimmed();
            if (const auto n = parseNumber(t))
                return *n != 0.0;
            return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                   t.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
        }
        return !value.isNull() && value.toDouble() != 0.0;
    }
};

DataSource::DataSource(QObject* parent) : QObject(parent)
{
}

DataSource::~DataSource() = default;

void DataSource::setRecordSource(const QString& sql, const QVariantList& params)
{
    m_sql = sql;
    m_params = params;
}

void DataSource::setLockMode(LockMode mode, const QString& table)
{
    m_mode = mode;
    m_table = table;
}

void DataSource::refresh()
{
    // Edits not yet written are not saved; reposition() then overwrites them with the new row.
    m_rs = Database::instance().open(m_sql, m_params, m_mode, m_table);
    emit refreshed();
    reposition();
}

void DataSource::setRecordset(Recordset recordset)
{
    m_rs = std::move(recordset);
    if (m_rs.isOpen()) {
        m_mode = m_rs.lockMode();
        m_table = m_rs.table();
    }
    emit refreshed();
    reposition();
}

void DataSource::close()
{
    m_rs.close();
    emit refreshed();
    reposition();
}

template <class Move> void DataSource::move(Move&& step)
{
    if (!m_rs.isOpen())
        return;
    // If updateRecord throws, the step never runs and the same row stays current.
    if (m_writeOnMove)
        updateRecord();
    step();
    reposition();
}

void DataSource::moveFirst()
{
    move([this] { m_rs.moveFirst(); });
}

void DataSource::moveNext()
{
    move([this] { m_rs.moveNext(); });
}

void DataSource::movePrevious()
{
    move([this] { m_rs.movePrevious(); });
}

void DataSource::moveLast()
{
    move([this] { m_rs.moveLast(); });
}

void DataSource::setAbsolutePosition(int position)
{
    move([this, position] { m_rs.setAbsolutePosition(position); });
}

void DataSource::setBookmark(Recordset::Bookmark bookmark)
{
    move([this, bookmark] { m_rs.setBookmark(bookmark); });
}

bool DataSource::find(const Recordset::Predicate& match, bool forward)
{
    bool found = false;
    move([&] { found = m_rs.find(match, forward); });
    return found;
}

bool DataSource::findFirst(const Recordset::Predicate& match)
{
    bool found = false;
    move([&] { found = m_rs.findFirst(match); });
    return found;
}

void DataSource::addNew()
{
    // Writes pending edits to the row being left, as a move does. It then emits rowsChanged ahead
    // of currentChanged.
    if (m_writeOnMove)
        updateRecord();
    m_rs.addNew();
    emit rowsChanged();
    reposition();
}

void DataSource::bind(QWidget* widget, const QString& field, const QString& format)
{
    if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QPlainTextEdit*>(widget) &&
        !qobject_cast<QLabel*>(widget) && !qobject_cast<QCheckBox*>(widget) &&
        !qobject_cast<QComboBox*>(widget) && !qobject_cast<QDateEdit*>(widget))
        throw std::invalid_argument("this kind of widget cannot be bound to a field");
    // A widget has at most one binding, so binding it again replaces the field and format.
    unbind(widget);
    auto binding = std::make_unique<Binding>();
    binding->widget = widget;
    binding->field = field;
    binding->format = format;
    m_bindings.push_back(std::move(binding));
    if (m_rs.isOpen())
        m_bindings.back()->show(onRow() && m_rs.hasField(field) ? m_rs.value(field) : QVariant());
}

void DataSource::unbind(QWidget* widget)
{
    // Removes each binding of that widget. Passing nullptr removes bindings whose widget is gone,
    // since their QPointer compares equal to it.
    std::erase_if(m_bindings, [widget](const auto& b) { return b->widget == widget; });
}

bool DataSource::updateRecord()
{
    if (!m_rs.isOpen() || m_rs.lockMode() == LockMode::ReadOnly || !onRow())
        return false;
    bool written = false;
    try {
        for (const auto& b : m_bindings) {
            // Unchanged widgets are not written, so values set on the row by other code survive. A
            // field missing from the recordset is skipped.
            if (b->changed() && m_rs.hasField(b->field)) {
                m_rs.setValue(b->field, b->fieldValue());
                written = true;
            }
        }
        if (written)
            m_rs.update();
    } catch (...) {
        // Any failure cancels the row's pending edit and is rethrown. shown stays as it was, so
        // the widgets still count as changed and the next attempt writes them again.
        m_rs.cancelUpdate();
        throw;
    }
    // Taken even when nothing was written, so the saved edits no longer count as changes on the
    // next move.
    for (const auto& b : m_bindings)
        b->shown = b->widgetValue();
    return written;
}

void DataSource::updateControls()
{
    const bool on = m_rs.isOpen() && onRow();
    for (const auto& b : m_bindings) {
        const bool has = on && m_rs.hasField(b->field);
        b->show(has ? m_rs.value(b->field) : QVariant());
    }
}

bool DataSource::dataChanged() const
{
    for (const auto& b : m_bindings) {
        if (b->changed())
            return true;
    }
    return false;
}

bool DataSource::widgetChanged(const QWidget* widget) const
{
    for (const auto& b : m_bindings) {
        if (b->widget == widget)
            return b->changed();
    }
    return false;
}

void DataSource::notifyMoved()
{
    reposition();
}

void DataSource::notifyRowsChanged()
{
    emit rowsChanged();
    reposition();
}

void DataSource::reposition()
{
    // Widgets are refilled before currentChanged, so its handlers read the new row from them.
    updateControls();
    emit currentChanged();
}
