/*
 * Maps key presses to old-style character codes and judges them by a KeyFilter subclass's
 * accepts() rule. A single key is judged through eventFilter() and passes(). A whole text is
 * judged through a KeyRule validator, which installOn() puts in front of the box's earlier
 * validator. acceptsText() replays a text key by key with firstRefused() and also lets one
 * character count as typed last into its place.
 */
#include "ui/key_filter.h"

#include "ui/formats.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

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
    // When Ctrl with a letter arrives without text, its control code comes from the key itself:
    // Ctrl+C gives 'C' - 'A' + 1 = 3.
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

namespace {

// The filter's rule for a text however it arrives, together with what the box's own validator
// (a typed length) asks.
class KeyRule : public QValidator {
public:
    KeyRule(const KeyFilter* filter, const QValidator* before, QObject* parent)
        : QValidator(parent), m_filter(filter), m_before(before)
    {
    }
    const KeyFilter* filter() const { return m_filter; }
    State validate(QString& input, int& pos) const override
    {
        if (m_filter && !m_filter->acceptsText(input))
            return Invalid;
        // The filter's verdict comes first, and only a text it accepts goes on to the box's
        // earlier validator, whose Intermediate or Invalid then stands.
        return m_before ? m_before->validate(input, pos) : Acceptable;
    }
    void fixup(QString& input) const override
    {
        if (m_before)
            m_before->fixup(input);
    }

private:
    QPointer<const KeyFilter> m_filter;
    QPointer<const QValidator> m_before;
};

// Where typing `text` from the left is first refused; -1 when never.
qsizetype firstRefused(const KeyFilter& filter, const QString& text)
{
    QString typed;
    typed.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = text.at(i).unicode();
        // A control character is no key that types (Backspace, Tab, Enter, Esc).
        if (code < 32 || code == 127 || !filter.accepts(code, typed))
            return i;
        typed += text.at(i);
    }
    return -1;
}

} // namespace

bool KeyFilter::acceptsText(const QString& text) const
{
    const qsizetype refused = firstRefused(*this, text);
    if (refused < 0)
        return true;
    // Typed last into its place, a character after the refused one leaves it refused still.
    for (qsizetype last = 0; last <= refused; ++last) {
        // With the amount limit 9999999, "99999990" is refused at its eighth character. Typing its
        // first '9' last, in front of "9999990", is accepted because 9999990 is still below the
        // limit.
        QString before = text;
        before.remove(last, 1);
        const int code = text.at(last).unicode();
        if (code >= 32 && code != 127 && firstRefused(*this, before) < 0 && accepts(code, before))
            return true;
    }
    return false;
}

bool KeyFilter::holds(const QString& text) const
{
    if (acceptsText(text))
        return true;
    // A text refused as it stands gets a second try as a number: "(5.00)" reads as -5 and is
    // judged as "-5", which an AmountKeyFilter with the minus allowed holds.
    const std::optional<double> number = parseNumber(text);
    return number && acceptsText(plainNumberText(*number));
}

void KeyFilter::installOn(QLineEdit* box)
{
    if (!parent())
        setParent(box);
    box->installEventFilter(this);
    // The box's validator is wrapped, not replaced, so a TypedLength set before installOn() still
    // applies; the box owns the KeyRule.
    box->setValidator(new KeyRule(this, box->validator(), box));
}

const KeyFilter* KeyFilter::of(const QLineEdit* box)
{
    const auto* rule = dynamic_cast<const KeyRule*>(box->validator());
    return rule ? rule->filter() : nullptr;
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            // Returning true swallows the key, so the box never sees it.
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
    // The size counts the whole text, selection included: with a limit of 9 and nine characters,
    // only Backspace passes.
    if (m_limit > 0 && text.size() >= m_limit)
        return false;
    return isDigit(keyAscii);
}

bool AmountKeyFilter::accepts(int keyAscii, const QString& text) const
{
    if (keyAscii == 8)
        return true;
    // Only the figures the text begins with count: "9999999" blocks more typing at the default
    // limit, while "-9999999" is below the limit and does not.
    if (leadingNumber(text) >= m_limit)
        return false;
    if (isDigit(keyAscii))
        return true;
    if (keyAscii == '.')
        return !text.contains(QLatin1Char('.'));
    return m_allowMinus && keyAscii == '-';
}
