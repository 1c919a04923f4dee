#pragma once

#include "ui/message_service.h"

#include <QString>
#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

// Stands in for the message boxes while it lives: records every message and answers the
// questions from a script (first in, first out). With the script empty a Yes/No question is
// answered Yes and a Yes/No/Cancel question Yes; an information message is always Ok and
// takes nothing from the script. The handler that was installed before comes back at the end.
class MessageDouble {
public:
    struct Message {
        Messages::Kind kind;
        QString text;
        QString title;
    };

    MessageDouble();
    explicit MessageDouble(std::initializer_list<Messages::Answer> script);
    ~MessageDouble();
    MessageDouble(const MessageDouble&) = delete;
    MessageDouble& operator=(const MessageDouble&) = delete;

    // Queues the answers of the next questions.
    void answer(Messages::Answer answer) { m_script.push_back(answer); }
    void answer(std::initializer_list<Messages::Answer> answers);

    // Runs once when the next question is asked, before it is answered: what happens while a
    // question is open (a timer of another window).
    void whileAsked(std::function<void()> action) { m_whileAsked = std::move(action); }

    const std::vector<Message>& messages() const { return m_messages; }
    int count() const { return int(m_messages.size()); }
    bool empty() const { return m_messages.empty(); }
    const Message& last() const; // the test fails (throws) when there is none
    QStringList texts() const;
    QStringList titles() const;
    bool shown(const QString& text) const;
    void clear() { m_messages.clear(); }
    int unusedAnswers() const { return int(m_script.size()); }

private:
    Messages::Answer handle(Messages::Kind kind, const QString& text, const QString& title);

    std::vector<Message> m_messages;
    std::deque<Messages::Answer> m_script;
    std::function<void()> m_whileAsked;
    Messages::Handler m_previous;
};
