/*
 * Drives a free-text party box with a drop-down list of the names that earlier documents carry,
 * and partyEntries supplies the list's rows. An event filter on the box and the list does most of
 * the work. Key releases in the box requery the list and place it, and arrow keys hand the focus
 * into it. The list's taken and backToBox signals copy a name and decide where the focus goes
 * next, using the last key the list saw.
 */
#include "analysis/party_lookup.h"

#include "data/database.h"
#include "data/text.h"
#include "ui/lookup_list.h"
#include "ui/one_shot_timer.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

Recordset partyEntries(const QString& text)
{
    // One entry per name and address, letter case aside, shown as first spelled in that order.
    QString sql = QStringLiteral("SELECT MIN(text1) AS Text1, MIN(text2) AS Text2 FROM Transactions");
    QVariantList params;
    // With no text, every name is listed; otherwise containsPattern wraps the text for a LIKE that
    // uses backslash as its escape character.
    if (!text.isEmpty()) {
        sql += QStringLiteral(" WHERE text1 LIKE ? ESCAPE '\\'");
        params << containsPattern(text);
    }
    // Grouping ignores letter case, and a group whose name and address are both null is dropped.
    sql += QStringLiteral(" GROUP BY text1 COLLATE NOCASE, text2 COLLATE NOCASE "
                          "HAVING Text1 IS NOT NULL OR Text2 IS NOT NULL "
                          "ORDER BY Text1 COLLATE NOCASE, Text1");
    return Database::instance().query(sql, params);
}

PartyLookup::PartyLookup(QWidget* window, QLineEdit* acc, QWidget* next)
    : QObject(window), m_window(window), m_acc(acc), m_next(next), m_list(new LookupList(window)),
      m_keyBox(new QLineEdit(window))
{
    m_list->setObjectName(QStringLiteral("AccCodeList"));
    m_list->setFocusPolicy(Qt::ClickFocus);
    m_list->hideTimer()->setObjectName(QStringLiteral("AListTimer"));
    m_list->setQuery([](const QString& text) { return partyEntries(text); },
                     QStringLiteral("Text1"), QStringLiteral("Text1"));
    // The list is filled with every name at once, before anything is typed.
    m_list->requery(QString());
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this); // the mouse reaches the list there
    m_keyBox->setObjectName(QStringLiteral("AccCodeTxt"));
    m_keyBox->hide();
    // The hidden key box shows the list's current key from the start.
    showKey();
    acc->installEventFilter(this);

    connect(m_list, &DataList::Click, this, &PartyLookup::showKey);
    connect(m_list, &LookupList::taken, this, &PartyLookup::entryTaken);
    connect(m_list, &LookupList::backToBox, this, &PartyLookup::listDone);
}

OneShotTimer* PartyLookup::hideTimer() const
{
    return m_list->hideTimer();
}

bool PartyLookup::partyListFocus() const
{
    return m_list->focusFlag();
}

void PartyLookup::placeList()
{
    m_list->move(m_acc->mapTo(m_window, QPoint(0, m_acc->height())));
}

bool PartyLookup::eventFilter(QObject* watched, QEvent* event)
{
    // For the list's own events this filter only records the last key or mouse press, so that
    // listDone knows how the list was left; returning false lets the list handle them.
    if (watched == m_list || watched == m_list->viewport()) {
        if (event->type() == QEvent::KeyPress)
            m_listKey = static_cast<QKeyEvent*>(event)->key();
        else if (event->type() == QEvent::MouseButtonPress ||
                 event->type() == QEvent::MouseButtonDblClick)
            m_listKey = 0;
        return false;
    }
    if (watched != m_acc)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        m_list->boxGotFocus();
        QPointer<QLineEdit> box = m_acc;
        // Selecting is put off to the next turn of the event loop, after the focus change is
        // handled; the QPointer skips it if the box is gone by then.
        QTimer::singleShot(0, m_acc, [box] {
            if (box)
                box->selectAll();
        });
        break;
    }
    case QEvent::FocusOut:
        m_list->boxLostFocus();
        break;
    case QEvent::KeyPress:
        return boxKeyPress(static_cast<QKeyEvent*>(event)->key());
    case QEvent::KeyRelease:
        // Held keys repeat their release; only a real release, with the box still focused,
        // requeries.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat() && m_acc->hasFocus())
            boxKeyRelease();
        break;
    default:
        break;
    }
    return false;
}

bool PartyLookup::boxKeyPress(int key)
{
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        // With the list hidden the key is the box's own.
        return m_list->enterList();
    case Qt::Key_Escape:
        m_list->hideList();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // m_next is a QPointer and is null if that widget is gone; Enter then only hides the list.
        if (m_next)
            m_next->setFocus(Qt::OtherFocusReason);
        m_list->hideList();
        return true;
    default:
        return false;
    }
}

// Every key released in the box lists the names containing its text (also after Esc, which
// hid the list on its press).
void PartyLookup::boxKeyRelease()
{
    const QString text = m_acc->text();
    m_list->requery(text);
    showKey();
    if (text.isEmpty()) {
        m_list->hideList();
    } else {
        placeList();
        // placeList moves the list under the box, and showAt shows it there.
        m_list->showAt(m_list->pos());
    }
}

void PartyLookup::entryTaken()
{
    m_acc->setText(m_list->sourceValue(QStringLiteral("Text1")).toString());
    showKey();
}

// Tab or Enter go on to the next check box; Esc returns to the box; a double-click returns to
// the box, which it empties when no name is listed.
void PartyLookup::listDone()
{
    switch (m_listKey) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_next)
            m_next->setFocus(Qt::OtherFocusReason);
        break;
    case Qt::Key_Escape:
        m_acc->setFocus(Qt::OtherFocusReason);
        break;
    default:
        // Also reached for the mouse (key 0) and for any other key.
        if (m_list->source().recordCount() == 0)
            m_acc->clear();
        m_acc->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void PartyLookup::showKey()
{
    m_keyBox->setText(m_list->currentKey().toString());
}
