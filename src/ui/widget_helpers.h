#pragma once

#include "ui/data_grid_model.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The whole text of the box is selected whenever it gets the focus (the boxes' GotFocus).
void selectAllOnFocus(QLineEdit* box);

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

// A grid column of the catalogue's lists.
GridColumn gridColumn(const QString& field, const QString& caption, int widthTwips,
                      Qt::Alignment alignment = Qt::AlignLeft, const QString& format = {},
                      bool locked = false);
