/*
 * Swaps the Messages handler for a lambda that forwards to handle while the object lives, and the
 * destructor puts the saved handler back. handle records each message, runs any pending whileAsked
 * action once, then pops the next scripted answer. The accessors only read the recorded list, and
 * clear empties it without touching the script.
 */
#include "message_double.h"

#include <QStringList>
#include <stdexcept>

MessageDouble::MessageDouble()
{
    m_previous =
        Messages::setHandler([this](Messages::Kind kind, const QString& text,
                                    const QString& title) { return handle(kind, text, title); });
}

MessageDouble::MessageDouble(std::initializer_list<Messages::Answer> script) : MessageDouble()
{
    answer(script);
}

MessageDouble::~MessageDouble()
{
    Messages::setHandler(std::move(m_previous));
}

void MessageDouble::answer(std::initializer_list<Messages::Answer> answers)
{
    m_script.insert(m_script.end(), answers.begin(), answers.end());
}

const MessageDouble::Message& MessageDouble::last() const
{
    if (m_messages.empty())
        throw std::logic_error("no message was shown");
    return m_messages.back();
}

QStringList MessageDouble::texts() const
{
    QStringList list;
    for (const Message& m : m_messages)
        list << m.text;
    return list;
}

QStringList MessageDouble::titles() const
{
    QStringList list;
    for (const Message& m : m_messages)
        list << m.title;
    return list;
}

bool MessageDouble::shown(const QString& text) const
{
    for (const Message& m : m_messages) {
        if (m.text == text)
            return true;
    }
    return false;
}

Messages::Answer MessageDouble::handle(Messages::Kind kind, const QString& text,
                                       const QString& title)
{
    // Every message is recorded before it is answered, information messages included.
    m_messages.push_back({kind, text, title});
    if (kind == Messages::Information)
        return Messages::Ok;
    // The action is moved out and the member cleared before it runs, so an action that calls
    // whileAsked again arms the next question instead of being erased.
    if (m_whileAsked) {
        const std::function<void()> action = std::move(m_whileAsked);
        m_whileAsked = nullptr;
        action();
    }
    if (m_script.empty())
        return Messages::Yes;
    const Messages::Answer next = m_script.front();
    m_script.pop_front();
    return next;
}
