#include "ui/key_filter.h"

#include "ui/formats.h"

#include <QKeyEvent>
#include <QLineEdit>

int keyAscii(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    const QString text = event.text();
    if (!text.isEmpty()) {
        const int c = text.at(0).unicode();
        return c == 127 ? 0 : c;
    }
    if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A &&
        event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    return 0;
}

bool KeyFilter::passes(const QKeyEvent& event, const QString& text) const
{
    const int key = keyAscii(event);
    if (key == 0 || key == 9 || key == 13 || key == 27)
        return true;
    return accepts(key, text);
}

void KeyFilter::installOn(QLineEdit* box)
{
    if (!parent())
        setParent(box);
    box->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            if (!passes(*static_cast<QKeyEvent*>(event), box->text()))
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {

bool isDigit(int key)
{
    return key >= '0' && key <= '9';
}

} // namespace

bool DigitsFilter::accepts(int keyAscii, const QString& text) const
{
    if (keyAscii == 8)
        return true;
    if (m_limit > 0 && text.size() >= m_limit)
        return false;
    return isDigit(keyAscii);
}

bool AmountKeyFilter::accepts(int keyAscii, const QString& text) const
{
    if (keyAscii == 8)
        return true;
    if (leadingNumber(text) >= m_limit)
        return false;
    if (isDigit(keyAscii))
        return true;
    if (keyAscii == '.')
        return !text.contains(QLatin1Char('.'));
    return m_allowMinus && keyAscii == '-';
}
