#pragma once

#include "analysis/document_filter.h"

#include <QMap>
#include <QWidget>

class DataCombo;
class PartyLookup;
class QCheckBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;

// What the item analyses and the purchase and sale reports share: the options SelectionOpt
// (0 the party, 1 the employee, 3 the period; there is no 2), each enabling its boxes, the
// party box Acc with its lookup, the employee list over EmployeeRst and the period DateFrom
// "To" DateTo, and the refusals of a party or employee chosen wrongly.
class SelectionWindow : public QWidget {
    Q_OBJECT
public:
    QMap<int, QCheckBox*> SelectionOpt;
    QLineEdit* Acc;
    DataCombo* EmployeeList;
    QDateEdit* DateFrom;
    QLabel* EndLbl;
    QDateEdit* DateTo;

    PartyLookup* partyLookup() const { return m_party; }
    // The choices as they stand (options not ticked add nothing).
    DocumentFilter filter() const;

public slots:
    void SelectionOpt_Click(int index);

protected:
    SelectionWindow(const QString& partyCaption, QWidget* parent);

    // The window opens at the top left corner of the main window's work area.
    void placeAtTopLeft();

    // The three options beside their boxes, one beneath the other.
    QGridLayout* selectionLayout();
    // Tab goes through the options and their boxes from the top, after `first` when given.
    void setSelectionTabOrder(QWidget* first = nullptr);
    // The employees listed, the period from the books' opening date to today, every option
    // clear and its boxes disabled.
    void loadSelection();
    // The party option needs a name (message, then the focus in Acc); the employee option an
    // employee of the list (the focus in EmployeeList, then the message). Only the first
    // refusal shows.
    bool validSelection(const QString& partyMessage, const QString& employeeMessage);

private:
    PartyLookup* m_party;
};
