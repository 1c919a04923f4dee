#pragma once

#include <QPlainTextEdit>

// A text box of one or several lines holding at most maxLength() characters, read and written
// as text. Several lines: the text wraps, with a vertical scroll bar. One line: no wrap, no
// scroll bar, Enter adds no line and a line break that arrives by Paste or a drop becomes a
// blank (a text the program sets is kept as it is). A longer text, typed, pasted or set, is
// cut at the limit.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    void setMaxLength(int length);
    int maxLength() const { return m_maxLength; }
    // The height of the box, in lines of text.
    void setLines(int lines);
    int lines() const { return m_lines; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void cutToLimit();
    int boxHeight() const;

    int m_maxLength = 32767;
    int m_lines = 1;
};
