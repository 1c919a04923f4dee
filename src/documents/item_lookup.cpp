/*
 * Connects one stock-item LookupList to one or more pairs of code and name boxes in a window. On
 * the list it only records the last key or mouse press. On each code box it handles focus, key
 * presses and key releases. Each key released in a code box requeries the list with the box's full
 * text and shows it under that box. Taking an entry writes its key into the box that last got the
 * focus, and `listDone` uses the recorded key to decide where the focus goes next. The validator
 * turns a code into a name: no value means it cannot tell, an empty name means an unknown code.
 */
#include "documents/item_lookup.h"

#include "data/database.h"
#include "data/item_list.h"
#include "data/stock_rules.h"
#include "data/text.h"
#include "ui/app_state.h"
#include "ui/lookup_list.h"
#include "ui/one_shot_timer.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

// With empty text this returns the shared snapshot, narrowed in memory to stock categories.
// Otherwise it runs SQL over StockLevel3 and matches the text against the shown entry "code
// (name)", so "bolt" can find "B12  (Hex bolt)".
Recordset stockItemEntries(const QString& text)
{
    // The whole list: the shared item snapshot, every window's the same.
    if (text.isEmpty())
        return sharedItems(Database::instance(), [](const Recordset& item) {
            return isStockItemCategory(item.value(QStringLiteral("CatID")));
        });
    const QString entry = QStringLiteral("i.ItemCode || '  (' || COALESCE(i.ItemName, '') || ')'");
    QString sql =
        QStringLiteral("SELECT i.ItemCode AS ItemCode, i.ItemName AS ItemName, %1 AS InvItem "
                       "FROM StockLevel3 i WHERE %2")
            .arg(entry, stockItemCondition(QStringLiteral("i")));
    QVariantList params;
    if (!text.isEmpty()) {
        sql += QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(entry);
        params << containsPattern(text);
    }
    return Database::instance().query(sql + QStringLiteral(" ORDER BY i.ItemCode"), params);
}

ItemValidator sharedItemListValidator()
{
    // Returns no value while the shared list is closed or has no rows, so callers neither fill a
    // name nor clear the code. Returns an empty name for a code the list lacks, and otherwise the
    // item's name.
    return [](const QString& code) -> std::optional<QString> {
        const ItemList& items = AppState::instance().InvListRst;
        if (!items.isOpen() || items.items().recordCount() == 0)
            return std::nullopt;
        const int row = items.find(code);
        if (row < 0)
            return QString();
        return items.items()
            .valueAt(row, items.items().fieldIndex(QStringLiteral("ItemName")))
            .toString();
    };
}

ItemLookup::ItemLookup(QWidget* window, const QString& listName, const QString& keyBoxName,
                       ItemValidator validator)
    : QObject(window), m_window(window), m_list(new LookupList(window)),
      m_keyBox(new QLineEdit(window)), m_validator(std::move(validator))
{
    setObjectName(QStringLiteral("InvCodes")); // the data control behind the list
    m_list->setObjectName(listName);
    m_list->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    m_list->hideTimer()->setObjectName(QStringLiteral("IListTimer"));
    m_list->setQuery([](const QString& text) { return stockItemEntries(text); },
                     QStringLiteral("InvItem"), QStringLiteral("ItemCode"));
    // The source is loaded once here; later calls to `requery` replace it.
    m_list->setSource(stockItemEntries());
    m_list->installEventFilter(this);
    m_keyBox->setObjectName(keyBoxName);
    m_keyBox->hide();
    // From the start the hidden key box mirrors the list's current key.
    showKey();

    connect(m_list, &DataList::Click, this, &ItemLookup::showKey);
    connect(m_list, &LookupList::taken, this, &ItemLookup::entryTaken);
    connect(m_list, &LookupList::backToBox, this, &ItemLookup::listDone);
}

void ItemLookup::addBox(QLineEdit* code, QLineEdit* name)
{
    m_boxes.push_back({code, name});
    name->setReadOnly(true);
    code->installEventFilter(this);
    // Boxes are only ever appended, so the index captured by the lambda keeps naming the same
    // pair.
    const int box = int(m_boxes.size()) - 1;
    connect(code, &QLineEdit::textChanged, this, [this, box] { codeChanged(box); });
}

bool ItemLookup::listFocus() const
{
    return m_list->focusFlag();
}

void ItemLookup::hideList()
{
    m_list->hideList();
}

int ItemLookup::boxOf(QObject* object) const
{
    if (!object)
        return -1;
    for (size_t i = 0; i < m_boxes.size(); ++i)
        if (m_boxes[i].code == object)
            return int(i);
    return -1;
}

bool ItemLookup::eventFilter(QObject* watched, QEvent* event)
{
    // Events on the list are recorded, never consumed. A mouse press sets the key to 0, so
    // `listDone` takes its default branch.
    if (watched == m_list) {
        if (event->type() == QEvent::KeyPress)
            m_listKey = static_cast<QKeyEvent*>(event)->key();
        else if (event->type() == QEvent::MouseButtonPress ||
                 event->type() == QEvent::MouseButtonDblClick)
            m_listKey = 0;
        return false;
    }
    // A box being destroyed is no longer a line edit: its last focus events are not ours.
    const int box = boxOf(qobject_cast<QLineEdit*>(watched));
    if (box < 0)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        codeGotFocus(box);
        break;
    case QEvent::FocusOut:
        codeLostFocus(box);
        break;
    case QEvent::KeyPress:
        // Returning true keeps Escape, Enter and an accepted Up or Down away from the box itself.
        return codeKeyPress(box, static_cast<QKeyEvent*>(event)->key());
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            codeKeyRelease(box);
        break;
    default:
        break;
    }
    return false;
}

void ItemLookup::codeChanged(int box)
{
    const Box& b = m_boxes[size_t(box)];
    const QString code = b.code->text();
    if (code.isEmpty()) {
        b.name->clear();
        return;
    }
    // When there is no value the current name is left as it is; an empty name clears the name box.
    if (const std::optional<QString> name = m_validator(code))
        b.name->setText(*name);
}

void ItemLookup::codeGotFocus(int box)
{
    m_active = box;
    m_list->boxGotFocus();
    placeList(box);
    QLineEdit* code = m_boxes[size_t(box)].code;
    // The zero-delay timer runs the selection after the focus change has finished.
    QTimer::singleShot(0, code, [code] { code->selectAll(); });
}

void ItemLookup::codeLostFocus(int box)
{
    QLineEdit* code = m_boxes[size_t(box)].code;
    if (!code->text().isEmpty()) {
        const std::optional<QString> name = m_validator(code->text());
        // Only a code the loaded list does not know is cleared; an undecided answer keeps what was
        // typed.
        if (name && name->isEmpty())
            code->clear();
    }
    m_list->boxLostFocus();
}

bool ItemLookup::codeKeyPress(int box, int key)
{
    const Box& b = m_boxes[size_t(box)];
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        // With the list hidden the key is the box's own.
        return m_list->enterList();
    case Qt::Key_Escape:
        b.code->clear();
        m_list->hideList();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        b.name->setFocus(Qt::OtherFocusReason);
        m_list->hideList();
        return true;
    default:
        return false;
    }
}

void ItemLookup::codeKeyRelease(int box)
{
    const QString text = m_boxes[size_t(box)].code->text();
    // Every release requeries with the whole text. Clearing the box hides the list rather than
    // showing every item.
    m_list->requery(text);
    showKey();
    if (text.isEmpty()) {
        m_list->hideList();
    } else {
        placeList(box);
        m_list->showAt(m_list->pos());
    }
}

void ItemLookup::placeList(int box)
{
    const Box& b = m_boxes[size_t(box)];
    // The list opens under the code box and stretches to the name box's right edge, but is never
    // narrower than the code box. For a code box at x=100 with width 80 and a name box ending at
    // 400, the width is 300.
    const QPoint below = b.code->mapTo(m_window, QPoint(0, b.code->height()));
    const int right = b.name->mapTo(m_window, QPoint(b.name->width(), 0)).x();
    m_list->move(below);
    m_list->resize(qMax(right - below.x(), b.code->width()), m_list->height());
}

void ItemLookup::entryTaken()
{
    // Setting the text fires `textChanged`, which calls `codeChanged` and fills the name box of
    // the same pair.
    m_boxes[size_t(m_active)].code->setText(m_list->currentKey().toString());
    showKey();
}

// Tab or Enter go on to the name box; Esc clears the code; a double-click returns to the code,
// which it clears when the list is empty.
void ItemLookup::listDone()
{
    const Box& b = m_boxes[size_t(m_active)];
    switch (m_listKey) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        b.name->setFocus(Qt::OtherFocusReason);
        break;
    case Qt::Key_Escape:
        b.code->clear();
        b.code->setFocus(Qt::OtherFocusReason);
        break;
    default:
        // This branch covers mouse picks and any other key. An empty result leaves nothing valid
        // to keep.
        if (m_list->source().recordCount() == 0)
            b.code->clear();
        b.code->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void ItemLookup::showKey()
{
    m_keyBox->setText(m_list->currentKey().toString());
}
