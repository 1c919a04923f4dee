#pragma once

#include "data/recordset.h"

#include <QObject>
#include <QPointer>

class LookupList;
class OneShotTimer;
class QLineEdit;
class QWidget;

// The party names earlier documents carry (every distinct name and address of every kind),
// in name order; with a text, only the names that contain it.
Recordset partyEntries(const QString& text = {});

// The party picker of the analysis and report windows: the free-text box Acc with the
// drop-down AccCodeList of the names in use, its hidden key box AccCodeTxt and the hide timer
// AListTimer. Nothing is validated: whatever the box holds is the party. Taking an entry
// copies its name alone; Enter in the box, and Tab or Enter in the list, go on to `next`.
class PartyLookup : public QObject {
    Q_OBJECT
public:
    PartyLookup(QWidget* window, QLineEdit* acc, QWidget* next);

    LookupList* list() const { return m_list; }
    QLineEdit* keyBox() const { return m_keyBox; }
    OneShotTimer* hideTimer() const;
    // PartyListFocus: true while the box or the list has the focus.
    bool partyListFocus() const;
    // Places the list beneath the box.
    void placeList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool boxKeyPress(int key);
    void boxKeyRelease();
    void entryTaken();
    void listDone();
    void showKey();

    QWidget* m_window;
    QLineEdit* m_acc;
    QPointer<QWidget> m_next;
    LookupList* m_list;
    QLineEdit* m_keyBox;
    int m_listKey = 0; // the key that ended the list's turn (0: the mouse)
};
