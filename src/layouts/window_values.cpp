/*
 * Reads what a window's child widgets show, found by objectName. boxText tries each widget kind in
 * turn; a null window, an empty name, a name that matches no child or a child of another kind all
 * give an empty text.
 */
#include "layouts/window_values.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QString boxText(const QWidget* window, const QString& name)
{
    if (!window || name.isEmpty())
        return {};
    // findChild searches all descendants, so a box inside nested layouts or frames is found; with
    // two children of one name it returns whichever it meets first.
    const QWidget* w = window->findChild<QWidget*>(name);
    if (auto* box = qobject_cast<const QLineEdit*>(w))
        return box->text();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(w))
        return box->toPlainText();
    if (auto* box = qobject_cast<const QTextEdit*>(w))
        return box->toPlainText();
    if (auto* box = qobject_cast<const QComboBox*>(w))
        return box->currentText();
    if (auto* box = qobject_cast<const QLabel*>(w))
        return box->text();
    // This gives the date box's displayed text in its own display format, not a formatted date;
    // boxDate gives the date itself.
    if (auto* box = qobject_cast<const QDateTimeEdit*>(w))
        return box->text();
    return {};
}

QDate boxDate(const QWidget* window, const QString& name)
{
    const auto* box = window ? window->findChild<QDateTimeEdit*>(name) : nullptr;
    return box ? box->date() : QDate();
}

bool boxTicked(const QWidget* window, const QString& name)
{
    const auto* box = window ? window->findChild<QAbstractButton*>(name) : nullptr;
    // A missing box or one that is not a button reads as not ticked.
    return box && box->isChecked();
}
