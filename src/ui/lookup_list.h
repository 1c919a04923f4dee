#pragma once

#include "data/recordset.h"
#include "ui/data_list.h"

#include <QLineEdit>  // box() casts to it
#include <QPointer>
#include <QString>

#include <functional>

class OneShotTimer;

// A lookup list: the drop-down data list of a box where the user types (a text box, or the
// code column of a grid), refilled from its source as the user types, each entry read as a
// code, two blanks and a name in parentheses. It keeps the focus flag of box and list and a
// 200 ms hide timer that hides the list once neither has the focus.
//
// The box's owner maps its events onto the roles (boxGotFocus, boxKeyUp, boxLostFocus,
// enterList) or, for a plain text box, lets attachBox() do so; it fills its box when taken()
// is emitted and takes the focus back on backToBox().
class LookupList : public DataList {
    Q_OBJECT
public:
    // The list is a hidden child of `window`, placed in its coordinates.
    explicit LookupList(QWidget* window);

    // The source: the rows listed for a typed text (an empty text: every entry). The text
    // reaches the database only as a query parameter.
    using Query = std::function<Recordset(const QString& text)>;
    void setQuery(Query query, const QString& listField, const QString& boundColumn);
    // Queries the source again; a failure leaves the list as it was.
    void requery(const QString& text);
    // Lists rows queried elsewhere (the list's first filling).
    void setSource(const Recordset& rows);
    // The source's first row becomes its current one (the entry a list opens on).
    void moveToFirst();
    Recordset& source() { return m_source; }
    const Recordset& source() const { return m_source; }
    // A field of the source's current row (Null off a row).
    QVariant sourceValue(const QString& field) const;
    // The bound column of the source's current row (the hidden box bound to the key).
    QVariant currentKey() const;

    // The focus flag (true while the box or the list has the focus) and the hide timer.
    bool focusFlag() const { return m_focusFlag; }
    void setFocusFlag(bool on) { m_focusFlag = on; }
    OneShotTimer* hideTimer() const { return m_hideTimer; }

    void showAt(const QPoint& topLeft);  // in the window's coordinates
    void hideList();
    bool shown() const { return isVisible(); }

    // Roles of the box.
    void boxGotFocus() { m_focusFlag = true; }
    void boxLostFocus();  // clears the flag and starts the hide timer
    // Down or Up in the box while the list is shown: the focus goes into the list with the
    // source's current entry highlighted. False when the list is hidden (the key is the box's).
    bool enterList();

    // The plain text-box form: focus, typing, Down/Up and Esc of the box drive the list, which
    // opens beneath the box while it holds text.
    void attachBox(QLineEdit* box);
    QLineEdit* box() const { return qobject_cast<QLineEdit*>(m_box.data()); }

signals:
    // An entry was taken (Enter or Tab on a listed entry, or a double-click): the source's
    // current row is the entry; the owner fills its box from it.
    void taken();
    // The list is done with the focus (after a take, Esc, or Enter on nothing).
    void backToBox();
    // The source's current row may have changed (a new source, a highlight, the first row):
    // what follows the current entry reads it again.
    void currentChanged();

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onKeyDown(int& key);
    void take();
    void followHighlight();

    Query m_query;
    Recordset m_source;
    QString m_listField;
    QString m_boundColumn;
    bool m_focusFlag = false;
    OneShotTimer* m_hideTimer;
    QPointer<QObject> m_box;  // watched while it lives, even as it is destroyed
};
