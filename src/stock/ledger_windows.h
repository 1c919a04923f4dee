#pragma once

#include <QString>
#include <QWidget>

class DataCombo;
class QDateEdit;
class WindowRegistry;

// Registers the ledger and balance windows (InventoryLedgers, InventoryBalances,
// InvBelowReorder, ProductSerial, PrintBins) with the window registry.
void registerLedgerWindows(WindowRegistry& registry);

// A child control whose C++ member and objectName agree.
template <class T> T* namedChild(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

template <class T> T* namedChild(QWidget* parent, const char* name, const QString& caption)
{
    auto* widget = new T(caption, parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A date picker of the ledger windows: a calendar drop-down, days shown as dd-MM-yyyy.
QDateEdit* datePicker(QWidget* parent, const QString& name);

// The sub-categories of the category chosen in `categories` become the entries of `subList`
// (in name order; none while no category is chosen); the sub-category box is emptied.
void fillSubCategories(DataCombo* subList, const DataCombo* categories);

// Child windows of these reports open at the top left corner of the main window's work area.
void placeAtTopLeft(QWidget* window);
