/*
 * Builds a length-limited plain-text box whose height is fixed at a whole number of text lines. In
 * one-line mode wrapping is off, Enter is passed on and pasted line breaks become blanks. Every
 * textChanged passes through cutToLimit, which trims the text to m_maxLength and keeps the cursor
 * where it was, or at the end.
 */
#include "ui/text_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLines(1);
    connect(this, &QPlainTextEdit::textChanged, this, &TextBox::cutToLimit);
}

void TextBox::setText(const QString& text)
{
    setPlainText(text);
}

void TextBox::setMaxLength(int length)
{
    m_maxLength = length;
    cutToLimit();
}

void TextBox::setLines(int lines)
{
    // Zero or negative counts become 1, which also selects one-line mode.
    m_lines = std::max(1, lines);
    const bool oneLine = m_lines == 1;
    setLineWrapMode(oneLine ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(oneLine ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, oneLine ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    setFixedHeight(boxHeight());
}

int TextBox::boxHeight() const
{
    const int frame = 2 * frameWidth() + int(2 * document()->documentMargin());
    // With lineSpacing 16, 2 lines, frameWidth 2 and documentMargin 4: 32 + (4 + 8) + 2 = 46
    // pixels.
    return fontMetrics().lineSpacing() * m_lines + frame + 2;
}

QSize TextBox::sizeHint() const
{
    return {QPlainTextEdit::sizeHint().width(), boxHeight()};
}

QSize TextBox::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 10, boxHeight()};
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (m_lines == 1 && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Ignored, so the key goes on to the parent widget, for example a dialog's default button.
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (m_lines == 1 && source->hasText()) {
        QString text = source->text();
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        insertPlainText(text);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void TextBox::cutToLimit()
{
    const QString text = toPlainText();
    if (text.size() <= m_maxLength)
        return;
    // Clamped to the cut length: a cursor at 40 in a text cut to 30 lands at 30.
    const int position = std::min(textCursor().position(), m_maxLength);
    // Blocked so the setPlainText below does not re-enter this slot; a single textChanged is
    // emitted by hand afterwards.
    const QSignalBlocker blocker(this);
    setPlainText(text.left(m_maxLength));
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
    emit textChanged();
}
