/*
 * Drives a drop-down DataList under one text box. Key releases in the box requery the list with
 * the typed text and show it below the box, and Up/Down move the focus into it. Enter, Tab or a
 * double click take the current row and send the focus back through backToBox. m_source is the
 * recordset whose rows are the entries, and its current row follows the highlight. A repeating
 * timer hides the list once neither the box nor the list has focus. requery() does nothing until
 * setQuery() has been called.
 */
#include "ui/lookup_list.h"

#include "data/database.h"
#include "ui/one_shot_timer.h"
#include "ui/twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QtDebug>

namespace {
constexpr int ListWidth = 7800;   // twips
constexpr int ListHeight = 3210;  // twips
// Delay of the hide check after the box loses focus, so focus moving into the list can set
// m_focusFlag first.
constexpr int HideAfterMs = 200;
}  // namespace

LookupList::LookupList(QWidget* window) : DataList(window), m_hideTimer(new OneShotTimer(HideAfterMs, this))
{
    resize(twipsToPixels(QSize(ListWidth, ListHeight)));
    hide();
    // Repeating: while the list has focus, the check fires again and again and stops only after it
    // has hidden the list.
    m_hideTimer->setRepeating(true);
    m_hideTimer->setCallback([this] {
        if (!m_focusFlag) {
            hideList();
            m_hideTimer->setEnabled(false);
        }
    });
    // The flag tells the pending timer that the focus went into the list and not elsewhere.
    connect(this, &DataList::GotFocus, this, [this] { m_focusFlag = true; });
    connect(this, &DataList::LostFocus, this, [this] {
        hideList();
        m_focusFlag = false;
    });
    connect(this, &DataList::Click, this, &LookupList::followHighlight);
    connect(this, &DataList::KeyDown, this, [this](int& key, Qt::KeyboardModifiers) { onKeyDown(key); });
    // A double click takes the row only when the source has rows, but it always returns the focus
    // to the box.
    connect(this, &DataList::DblClick, this, [this] {
        if (m_source.isOpen() && m_source.recordCount() > 0)
            emit taken();
        emit backToBox();
    });
}

void LookupList::setQuery(Query query, const QString& listField, const QString& boundColumn)
{
    m_query = std::move(query);
    m_listField = listField;
    m_boundColumn = boundColumn;
}

void LookupList::setSource(const Recordset& rows)
{
    m_source = rows;
    setRowSource(m_source, m_listField, m_boundColumn);
    moveToFirst();
}

void LookupList::moveToFirst()
{
    if (m_source.isOpen() && m_source.recordCount() > 0)
        m_source.moveFirst();
    // Emitted even when the source is closed or empty and no row was moved.
    emit currentChanged();
}

void LookupList::requery(const QString& text)
{
    if (!m_query)
        return;
    try {
        // A failed query is only logged, and the previous rows stay listed.
        setSource(m_query(text));
    } catch (const DbError& e) {
        qWarning() << "Lookup list query failed:" << e.message();
    }
}

QVariant LookupList::sourceValue(const QString& field) const
{
    // Gives an invalid QVariant when no row is current or the source lacks the field.
    if (!m_source.isOpen() || m_source.bof() || m_source.eof() || !m_source.hasField(field))
        return {};
    return m_source.value(field);
}

QVariant LookupList::currentKey() const
{
    return sourceValue(m_boundColumn);
}

void LookupList::showAt(const QPoint& topLeft)
{
    move(topLeft);
    raise();
    show();
}

void LookupList::hideList()
{
    hide();
}

void LookupList::boxLostFocus()
{
    m_focusFlag = false;
    m_hideTimer->setEnabled(true);
}

bool LookupList::enterList()
{
    if (!isVisible())
        return false;
    setFocus(Qt::OtherFocusReason);
    setBoundValue(currentKey());
    return true;
}

// The highlighted entry becomes the source's current row (entries are the source's rows in
// order).
void LookupList::followHighlight()
{
    const int index = selectedIndex();
    // A highlight past the source's rows, or none (-1), leaves the current row and emits nothing.
    if (index >= 0 && m_source.isOpen() && index < m_source.recordCount()) {
        m_source.setAbsolutePosition(index);
        emit currentChanged();
    }
}

void LookupList::take()
{
    // Without a matched entry nothing is taken, and only the focus goes back to the box.
    if (matchedEntry()) {
        followHighlight();
        emit taken();
    }
    emit backToBox();
}

void LookupList::onKeyDown(int& key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        key = 0;
        take();
        break;
    case Qt::Key_Escape:
        key = 0;
        emit backToBox();
        break;
    default:
        break;
    }
}

// Tab in the list takes the entry instead of moving the focus on.
bool LookupList::focusNextPrevChild(bool next)
{
    // Only a forward Tab while the list has focus takes the entry; Shift+Tab behaves as usual.
    if (next && hasFocus()) {
        take();
        return true;
    }
    return DataList::focusNextPrevChild(next);
}

void LookupList::attachBox(QLineEdit* box)
{
    if (m_box)
        m_box->removeEventFilter(this);
    m_box = box;
    box->installEventFilter(this);
    connect(this, &LookupList::backToBox, box, [box] { box->setFocus(Qt::OtherFocusReason); });
}

bool LookupList::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = watched == m_box.data() ? qobject_cast<QLineEdit*>(watched) : nullptr;
    if (!box)
        return DataList::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: {
        boxGotFocus();
        QPointer<QLineEdit> focused = box;
        // Runs after the focus event has been handled; the QPointer skips the call if the box is
        // destroyed in between.
        QTimer::singleShot(0, box, [focused] {
            if (focused)
                focused->selectAll();
        });
        break;
    }
    case QEvent::FocusOut:
        boxLostFocus();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Up/Down move into the list only while it is shown; otherwise they reach the box.
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && enterList())
            return true;
        // Esc hides a shown list and is swallowed; with the list hidden, it goes on to the box.
        if (key == Qt::Key_Escape && isVisible()) {
            hideList();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The list is requeried on key release, after the box's text has changed, but not for
        // navigation keys or while the list has focus. Typing "ab" requeries with "a" and then
        // with "ab"; clearing the text hides the list.
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Escape || hasFocus())
            break;
        const QString text = box->text();
        requery(text);
        if (text.isEmpty())
            hideList();
        else
            showAt(box->mapTo(parentWidget(), QPoint(0, box->height())));
        break;
    }
    default:
        break;
    }
    return DataList::eventFilter(watched, event);
}
