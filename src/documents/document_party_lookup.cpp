/*
 * Builds the party frame of a document window and drives its floating drop-down of earlier
 * parties. The constructor creates the three boxes, a list parented to the window, a hidden key
 * box and a repeating timer, wires the list's signals and filters the boxes' events. Each key
 * released in the name box requeries the recordset m_accCodes, binds it to the list and shows or
 * hides the list. Taking an entry copies the recordset's current row into the boxes.
 * PartyListFocus is shared by the focus handlers and the timer, which hides the list once the flag
 * is false.
 */
#include "documents/document_party_lookup.h"

#include "data/database.h"
#include "ui/data_list.h"
#include "ui/formats.h"
#include "ui/one_shot_timer.h"
#include "ui/twips.h"
#include "ui/widget_helpers.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtDebug>

#include <algorithm>

namespace {

// The timer's period: the list hides on the first tick at which the flag is false, so no sooner
// than 200 ms after the name box loses the focus.
constexpr int HideAfterMs = 200;

} // namespace

DocumentPartyLookup::DocumentPartyLookup(const PartyBlock& block, QWidget* window)
    : QGroupBox(block.caption, window), m_block(block), m_window(window)
{
    setObjectName(QStringLiteral("PartyFrame"));
    PartyNameTxt = new QLineEdit(this);
    PartyNameTxt->setObjectName(block.nameBox);
    PartyAddress = new QPlainTextEdit(this);
    PartyAddress->setObjectName(block.addressBox);
    PartyAddress->setTabChangesFocus(true);
    // Room for three text lines plus 12 pixels of margin.
    PartyAddress->setFixedHeight(PartyAddress->fontMetrics().height() * 3 + 12);
    PartyTel = new QLineEdit(this);
    PartyTel->setObjectName(block.telBox);
    PartyTel->setMaxLength(block.telMaxLength);

    auto* layout = new QFormLayout(this);
    layout->addRow(block.nameLabel, PartyNameTxt);
    layout->addRow(block.addressLabel, PartyAddress);
    layout->addRow(block.telLabel, PartyTel);

    // The list is a child of the window, not of the frame, so it can float beyond the frame's
    // bounds. showList places it in window coordinates.
    PartyList = new DataList(window);
    PartyList->setObjectName(QStringLiteral("PartyList"));
    PartyList->resize(twipsToPixels(QSize(block.listWidthTwips, block.listHeightTwips)));
    PartyList->hide();
    AccCodeTxt = makeHiddenBox(QStringLiteral("AccCodeTxt"), window);
    PListTimer = new OneShotTimer(HideAfterMs, this);
    PListTimer->setObjectName(QStringLiteral("PListTimer"));
    // The timer repeats until PListTimer_Timer switches it off, which happens only after it has
    // hidden the list.
    PListTimer->setRepeating(true);
    PListTimer->setCallback([this] { PListTimer_Timer(); });

    // A longer address than the column takes is cut where the typing or pasting made it so.
    connect(PartyAddress, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = PartyAddress->toPlainText();
        // Cutting the text with setPlainText emits textChanged again. That second pass finds the
        // text within the limit and changes nothing.
        if (text.size() > m_block.addressMaxLength)
            PartyAddress->setPlainText(text.left(m_block.addressMaxLength));
    });
    connect(PartyList, &DataList::GotFocus, this, [this] { PartyListFocus = true; });
    // Losing the list's focus hides the list at once, unlike the name box's timed hiding.
    connect(PartyList, &DataList::LostFocus, this, [this] {
        PartyListFocus = false;
        hideList();
    });
    connect(PartyList, &DataList::Click, this, &DocumentPartyLookup::PartyList_Click);
    connect(PartyList, &DataList::DblClick, this, &DocumentPartyLookup::PartyList_DblClick);
    connect(PartyList, &DataList::KeyDown, this,
            [this](int& key, Qt::KeyboardModifiers) { PartyList_KeyDown(key); });
    PartyNameTxt->installEventFilter(this);
    PartyAddress->installEventFilter(this);
    PartyTel->installEventFilter(this);

    // Loads every party so that the source and the key box are set before the first key.
    requery(QString());
}

Recordset DocumentPartyLookup::parties(const QString& text)
{
    QString sql = QStringLiteral("SELECT Text1, Text2, Text3, Text4, Text5 FROM Transactions");
    QVariantList params;
    if (!text.isEmpty()) {
        // The text is bound rather than spliced into the SQL, so quotes in it do no harm, but its
        // own % and _ still act as wildcards.
        sql += QStringLiteral(" WHERE Text1 LIKE '%' || ? || '%'");
        params << text;
    }
    // Ordered on all five as grouped, so that the party index gives the order without a sort.
    sql += QStringLiteral(
        " GROUP BY Text1, Text2, Text3, Text4, Text5 HAVING Text1 IS NOT NULL OR Text2 IS NOT NULL "
        "OR Text3 IS NOT NULL OR Text4 IS NOT NULL OR Text5 IS NOT NULL "
        "ORDER BY Text1, Text2, Text3, Text4, Text5");
    // Every party window opens on the whole list: one read serves them all until a write.
    Database& db = Database::instance();
    return text.isEmpty() ? db.sharedQuery(sql) : db.query(sql, params);
}

void DocumentPartyLookup::requery(const QString& text)
{
    try {
        // When the query fails, the previous recordset, list and key box stay as they were.
        m_accCodes = parties(text);
    } catch (const DbError& e) {
        qWarning() << "Party list query failed:" << e.message();
        return;
    }
    // Both the shown and the bound column are Text1, and the entries follow the recordset's order,
    // which PartyList_Click relies on.
    PartyList->setRowSource(m_accCodes, QStringLiteral("Text1"), QStringLiteral("Text1"));
    // An empty set is left without a current row, so showKey empties the key box.
    if (m_accCodes.recordCount() > 0)
        m_accCodes.moveFirst();
    showKey();
}

void DocumentPartyLookup::showKey()
{
    // Closed, empty, or moved past either end, the source has no row to read, and the key box is
    // emptied.
    const bool onRow = m_accCodes.isOpen() && !m_accCodes.bof() && !m_accCodes.eof();
    AccCodeTxt->setText(onRow ? valueText(m_accCodes.value(0)) : QString());
}

void DocumentPartyLookup::clear()
{
    setValues({}, {}, {});
}

void DocumentPartyLookup::setValues(const QString& name, const QString& address,
                                    const QString& telephone)
{
    PartyNameTxt->setText(name);
    PartyAddress->setPlainText(address);
    PartyTel->setText(telephone);
}

QString DocumentPartyLookup::name() const
{
    return PartyNameTxt->text();
}

QString DocumentPartyLookup::address() const
{
    return PartyAddress->toPlainText();
}

QString DocumentPartyLookup::telephone() const
{
    return PartyTel->text();
}

void DocumentPartyLookup::showList()
{
    // Under the name box, moved left as far as keeps it within the window (the block stands on
    // the window's right).
    QPoint at = PartyNameTxt->mapTo(m_window, QPoint(0, PartyNameTxt->height()));
    // The x position is clamped. With a window 800 wide, a list 400 wide and the name box at x
    // 600, min gives 400, so the list ends at the window's right edge. A list wider than the
    // window stays at 0.
    at.setX(std::max(0, std::min(at.x(), m_window->width() - PartyList->width())));
    PartyList->move(at);
    // Raising keeps the list above the window's other children.
    PartyList->raise();
    PartyList->show();
}

void DocumentPartyLookup::hideList()
{
    PartyList->hide();
}

bool DocumentPartyLookup::eventFilter(QObject* watched, QEvent* event)
{
    // The address and telephone boxes only select their text on entry. All their other events pass
    // on.
    if (watched == PartyAddress || watched == PartyTel) {
        if (event->type() == QEvent::FocusIn)
            selectAllSoon(static_cast<QWidget*>(watched));
        return QGroupBox::eventFilter(watched, event);
    }
    if (watched != PartyNameTxt)
        return QGroupBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Focus in the name box counts as list focus, so the timer leaves the list open while the
        // user types.
        PartyListFocus = true;
        selectAllSoon(PartyNameTxt);
        break;
    case QEvent::FocusOut:
        PartyListFocus = false;
        // If the focus went to the list, GotFocus sets the flag again before the tick, and the
        // list stays.
        PListTimer->setEnabled(true);
        break;
    case QEvent::KeyPress:
        // Returning true keeps the line edit from handling Up, Down, Esc and Enter itself.
        if (PartyNameTxt_KeyDown(static_cast<QKeyEvent*>(event)->key()))
            return true;
        break;
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter and Esc have just hidden the list, so their release must not requery and show it
        // again. A release after Down or Up handed the focus to the list is ignored as well.
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape &&
            PartyNameTxt->hasFocus())
            PartyNameTxt_KeyUp();
        break;
    }
    default:
        break;
    }
    return QGroupBox::eventFilter(watched, event);
}

void DocumentPartyLookup::PartyNameTxt_KeyUp()
{
    const QString text = PartyNameTxt->text();
    requery(text);
    // An empty text hides the list even though requery has just loaded every party.
    if (text.isEmpty())
        hideList();
    else
        showList();
}

// True when the key was the lookup's.
bool DocumentPartyLookup::PartyNameTxt_KeyDown(int key)
{
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        if (!PartyList->isVisible())
            return false;
        // The source's row index becomes the list's highlight, or -1 (no highlight) when the
        // source sits on no row.
        const int current = m_accCodes.isOpen() && !m_accCodes.bof() && !m_accCodes.eof()
                                ? m_accCodes.absolutePosition()
                                : -1;
        PartyList->setFocus(Qt::OtherFocusReason);
        PartyList->setSelectedIndex(current);
        return true;
    }
    case Qt::Key_Escape:
        hideList();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        hideList();
        return true;
    default:
        return false;
    }
}

// The highlighted entry becomes the source's current row (entries are its rows in order).
void DocumentPartyLookup::PartyList_Click()
{
    const int index = PartyList->selectedIndex();
    // The list's selection may be -1 or out of step with a source whose requery failed, so it is
    // checked against the recordset.
    if (index >= 0 && m_accCodes.isOpen() && index < m_accCodes.recordCount()) {
        m_accCodes.setAbsolutePosition(index);
        showKey();
    }
}

void DocumentPartyLookup::fillFromSource()
{
    // Only Text1 to Text3 fill the boxes. Text4 and Text5 only split the grouping.
    setValues(valueText(m_accCodes.value(0)), valueText(m_accCodes.value(1)),
              valueText(m_accCodes.value(2)));
}

void DocumentPartyLookup::PartyList_DblClick()
{
    PartyList_Click();
    // PartyList_Click may have left the row where it was, so whatever row is current is checked
    // and taken.
    if (m_accCodes.isOpen() && m_accCodes.recordCount() > 0 && !m_accCodes.bof() &&
        !m_accCodes.eof())
        fillFromSource();
    else
        clear();
    PartyNameTxt->setFocus(Qt::OtherFocusReason);
}

void DocumentPartyLookup::PartyList_KeyDown(int& key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A zeroed key tells the list that the key was handled.
        key = 0;
        // An entry is taken only when the list matched one. Otherwise Enter just moves to the
        // address with the boxes unchanged.
        if (PartyList->matchedEntry()) {
            PartyList_Click();
            fillFromSource();
        }
        PartyAddress->setFocus(Qt::OtherFocusReason);
    } else if (key == Qt::Key_Escape) {
        key = 0;
        PartyNameTxt->setFocus(Qt::OtherFocusReason);
    }
}

void DocumentPartyLookup::PListTimer_Timer()
{
    // While the name box or the list holds the focus, the timer keeps ticking.
    if (!PartyListFocus) {
        hideList();
        PListTimer->setEnabled(false);
    }
}
