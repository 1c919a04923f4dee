#pragma once

#include <QDate>
#include <QString>

class QWidget;

// What a printing window's boxes show, read by objectName: a layout copies its header from
// the still-open window without knowing the window's class. A missing box reads as empty.

// The text of a text box, drop-down, label or date box.
QString boxText(const QWidget* window, const QString& name);
// The date of a date box; invalid when there is none.
QDate boxDate(const QWidget* window, const QString& name);
// Whether a check box or option is ticked.
bool boxTicked(const QWidget* window, const QString& name);
