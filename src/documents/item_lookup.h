#pragma once

#include "data/recordset.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class LookupList;
class QLineEdit;
class QWidget;

// The stock items (category "Service" left out) whose entry "code  (name)" contains `text`,
// all of them for an empty text: ItemCode, ItemName, InvItem, in code order (the whole list is
// the shared item snapshot, with every item column).
Recordset stockItemEntries(const QString& text = {});

// The item name for a typed code, matched as a value without regard to case; "" when no item
// has it; nullopt when nothing can be decided (an empty list).
using ItemValidator = std::function<std::optional<QString>(const QString& code)>;
// The check against the main window's shared item list (every item, services included).
ItemValidator sharedItemListValidator();

// The item picker of the list windows: code boxes, each with a read-only name box, served by
// one drop-down list of items that narrows while the user types. A code box keeps only a
// code the validator knows: leaving it with another text clears it, so an empty name box
// tells the window that no valid item was chosen.
class ItemLookup : public QObject {
    Q_OBJECT
public:
    // The list (`listName`) and its hidden key box (`keyBoxName`) become children of `window`.
    ItemLookup(QWidget* window, const QString& listName, const QString& keyBoxName,
               ItemValidator validator);

    // A code box and its name box; the list opens under the code box and as wide as both.
    void addBox(QLineEdit* code, QLineEdit* name);

    LookupList* list() const { return m_list; }
    QLineEdit* keyBox() const { return m_keyBox; }
    // True while a code box or the list has the focus.
    bool listFocus() const;
    // The box the list serves (the last code box that had the focus).
    int activeBox() const { return m_active; }
    void hideList();
    void setValidator(ItemValidator validator) { m_validator = std::move(validator); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        QLineEdit* code;
        QLineEdit* name;
    };
    int boxOf(QObject* object) const;
    void codeChanged(int box);
    void codeGotFocus(int box);
    void codeLostFocus(int box);
    bool codeKeyPress(int box, int key);
    void codeKeyRelease(int box);
    void entryTaken();
    void listDone();
    void showKey();
    void placeList(int box);

    QWidget* m_window;
    LookupList* m_list;
    QLineEdit* m_keyBox;
    ItemValidator m_validator;
    std::vector<Box> m_boxes;
    int m_active = 0;
    int m_listKey = 0; // the key that ended the list's turn (0: the mouse)
};
