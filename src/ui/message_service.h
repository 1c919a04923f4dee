#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every message box of the system goes through here. Information messages carry the
// information icon and an OK button; questions (Yes/No, Yes/No/Cancel) carry no icon.
// Tests install a double (tests/support/message_double.h) that records and answers.
class Messages {
public:
    enum Answer { Ok, Yes, No, Cancel };
    enum Kind { Information, YesNo, YesNoCancel };

    static void information(const QString& text, const QString& title, QWidget* parent = nullptr);
    static Answer askYesNo(const QString& text, const QString& title, QWidget* parent = nullptr);
    static Answer askYesNoCancel(const QString& text, const QString& title,
                                 QWidget* parent = nullptr);

    // A replacement for the real boxes: gets kind, text, title; returns the answer.
    using Handler = std::function<Answer(Kind, const QString& text, const QString& title)>;
    static Handler setHandler(Handler handler);  // nullptr restores QMessageBox
};
