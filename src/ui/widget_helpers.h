#pragma once

#include "ui/data_grid_model.h"

#include <QString>
#include <initializer_list>

class QDate;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Selects the whole text of a line or a plain-text box once the current event is done (after
// the mouse press that gave it the focus, or that press would clear the selection), if the box
// still has the focus then.
void selectAllSoon(QWidget* box);
// The whole text of the box is selected whenever it gets the focus (the boxes' GotFocus), by a
// click too: the text is selected again when the button that gave the focus is released.
void selectAllOnFocus(QLineEdit* box);
void selectAllOnFocus(QPlainTextEdit* box);
// Tab goes through `widgets` in this order (each one after the one before it).
void setTabChain(std::initializer_list<QWidget*> widgets);

// The dates a document's date box takes: every date a stored document may carry that a date
// box can show (the years 100 to 9999), so that a stored date loads and saves unchanged.
void setStoredDateRange(QDateEdit* box);
bool inStoredDateRange(const QDate& date);

// A child widget named for tests and handlers alike.
template <class W> W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// A window's bold, centred heading.
QLabel* makeHeading(const QString& text, const QString& name, QWidget* parent);
QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent);
QLineEdit* makeBox(const QString& name, int maxLength, QWidget* parent);
// A box that is never laid out nor shown: it holds a value for whatever reads it by name.
QLineEdit* makeHiddenBox(const QString& name, QWidget* parent);

// A grid column of the catalogue's lists.
GridColumn gridColumn(const QString& field, const QString& caption, int widthTwips,
                      Qt::Alignment alignment = Qt::AlignLeft, const QString& format = {},
                      bool locked = false);
