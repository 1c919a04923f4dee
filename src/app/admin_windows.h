#pragma once

#include "ui/widget_helpers.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The administration windows are modal dialogs, opened by the main window's menus by class
// name: "UserLogins", "Password", "Employees", "CompanyInfo", "LogoSetting",
// "CurrencySettings", "InventorySettings", "ClearTransactions". The caller does the
// administrator or rights check first.
QStringList adminWindowNames();

// Creates the named window and shows it modally through ModalRunner; returns its result
// (QDialog::Accepted when it closed by saving or clearing). A window whose data cannot be
// read reports the reason and is not shown (returns QDialog::Rejected). Throws
// std::invalid_argument for a name not in adminWindowNames().
int showAdminWindow(const QString& name, QWidget* parent = nullptr);

// Small builders the administration windows share (headings, boxes and buttons come from
// ui/widget_helpers.h).
QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent);
// The row of a dialog's buttons, at the right.
QHBoxLayout* makeButtonRow(std::initializer_list<QPushButton*> buttons);
