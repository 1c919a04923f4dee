#pragma once

#include <QObject>
#include <QString>
#include <QValidator>

class QKeyEvent;
class QLineEdit;

// The character code of a key as the old KeyPress saw it: 8 Backspace, 9 Tab, 13 Enter,
// 27 Esc, 1-26 Ctrl+A..Ctrl+Z, otherwise the typed character's code; 0 for a key that types
// nothing (arrows, Delete, function keys, a modifier alone).
int keyAscii(const QKeyEvent& event);

// A KeyPress filter of a text box: decides from the key's character code and the box's whole
// text (selected or not) whether the key reaches the box. Keys that type nothing and Tab,
// Enter and Esc always pass; every other character is passed or dropped by accepts(), the
// control characters of Ctrl+C, Ctrl+V and Ctrl+X included, as the old boxes did.
//
// Installed on a box, the same rule also judges a text that arrives whole (Paste from the
// box's menu or Shift+Insert, a drop): one the rule refuses is not taken.
class KeyFilter : public QObject {
    Q_OBJECT
public:
    explicit KeyFilter(QObject* parent = nullptr) : QObject(parent) {}

    virtual bool accepts(int keyAscii, const QString& text) const = 0;
    // The whole decision for one key press, with the pass-through keys above.
    bool passes(const QKeyEvent& event, const QString& text) const;
    // Whether a whole text could have been typed under the rule: its characters one by one
    // from the left into the empty box, any one of them typed last into its place.
    bool acceptsText(const QString& text) const;
    // Whether a box's text keeps the rule, a number the program wrote in its own format
    // ("(5.00)") judged by its plain figures ("-5").
    bool holds(const QString& text) const;
    // Filters the box's key presses from now on, and every other way a text reaches it
    // (a validator, kept together with the one the box had); a filter without a parent
    // becomes the box's.
    void installOn(QLineEdit* box);
    // The filter installed on the box, or nullptr.
    static const KeyFilter* of(const QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Document-number and margin boxes: digits and Backspace. With a length given, a box whose
// text already holds that many characters or more accepts only Backspace (a document number
// box: 9; its TypedLength stops typing at 8).
class DigitsFilter : public KeyFilter {
    Q_OBJECT
public:
    explicit DigitsFilter(int backspaceOnlyFromLength = 0, QObject* parent = nullptr)
        : KeyFilter(parent), m_limit(backspaceOnlyFromLength)
    {
    }
    bool accepts(int keyAscii, const QString& text) const override;

private:
    int m_limit;
};

// Amount boxes: while the number the text begins with is below the limit (9,999,999 unless a
// box has its own), digits, Backspace and a decimal point when the text holds none yet; with
// allowMinus also the minus sign, anywhere and any number of times (the numeric check on
// leaving the box catches "5-5"). From the limit upwards only Backspace.
class AmountKeyFilter : public KeyFilter {
    Q_OBJECT
public:
    static constexpr double Limit = 9999999.0;

    explicit AmountKeyFilter(bool allowMinus = false, double limit = Limit, QObject* parent = nullptr)
        : KeyFilter(parent), m_allowMinus(allowMinus), m_limit(limit)
    {
    }
    bool accepts(int keyAscii, const QString& text) const override;

private:
    bool m_allowMinus;
    double m_limit;
};

// The limit of what is typed or pasted into a box: an edit that would make the text longer is
// undone, typing over a selection included. Unlike QLineEdit::setMaxLength it never cuts a
// text the program sets (a validator does not judge it), so a longer stored value shows whole.
class TypedLength : public QValidator {
    Q_OBJECT
public:
    TypedLength(int length, QObject* parent) : QValidator(parent), m_length(length) {}
    State validate(QString& input, int&) const override
    {
        return input.size() <= m_length ? Acceptable : Invalid;
    }

private:
    int m_length;
};
