/*
 * Supplies the selection controls that the report windows are built on: options keyed 0, 1 and 3,
 * each enabling the boxes beside it, plus a party box with its lookup, an employee list and a date
 * period. A derived window calls selectionLayout to place them and loadSelection to fill the list
 * and reset every option. It then checks the choices with validSelection before reading them with
 * filter. SelectionOpt_Click alone maps an option's tick onto its boxes' enabled state, both on a
 * click and during the reset.
 */
#include "analysis/selection_window.h"

#include "analysis/party_lookup.h"
#include "data/database.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/lookup_list.h"
#include "ui/message_service.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

// The period takes every date a document may carry, so that it reaches the earliest of them.
QDateEdit* periodPicker(QWidget* parent, const QString& name)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    setStoredDateRange(picker);
    return picker;
}

} // namespace

SelectionWindow::SelectionWindow(const QString& partyCaption, QWidget* parent) : QWidget(parent)
{
    // The keys 0, 1 and 3 are read elsewhere as value(0), value(1) and value(3). filter and
    // validSelection use the pointers without checking, so a key changed here must change there
    // too.
    const std::pair<int, QString> options[] = {
        {0, partyCaption}, {1, QStringLiteral("Employee")}, {3, QStringLiteral("Period From")}};
    for (const auto& [index, caption] : options) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(QStringLiteral("SelectionOpt_%1").arg(index));
        SelectionOpt.insert(index, box);
        connect(box, &QCheckBox::clicked, this,
                [this, index = index] { SelectionOpt_Click(index); });
    }
    Acc = new QLineEdit(this);
    Acc->setObjectName(QStringLiteral("Acc"));
    EmployeeList = new DataCombo(this);
    EmployeeList->setObjectName(QStringLiteral("EmployeeList"));
    DateFrom = periodPicker(this, QStringLiteral("DateFrom"));
    EndLbl = new QLabel(QStringLiteral("To"), this);
    EndLbl->setObjectName(QStringLiteral("EndLbl"));
    DateTo = periodPicker(this, QStringLiteral("DateTo"));
    // The lookup is given Acc and the option keyed 1, so both must already exist.
    m_party = new PartyLookup(this, Acc, SelectionOpt.value(1));
}

void SelectionWindow::placeAtTopLeft()
{
    // The work area wraps the window in a sub-window once it is shown.
    QTimer::singleShot(0, this, [this] {
        // Called from the constructor, the window has no sub-window parent yet. The zero-delay
        // timer moves it once the event loop runs. If it is not in a sub-window by then, nothing
        // moves.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->move(0, 0);
    });
}

QGridLayout* SelectionWindow::selectionLayout()
{
    auto* grid = new QGridLayout;
    grid->addWidget(SelectionOpt.value(0), 0, 0);
    // Both boxes span columns 1 to 3, so they line up with DateFrom, "To" and DateTo in the row
    // beneath.
    grid->addWidget(Acc, 0, 1, 1, 3);
    grid->addWidget(SelectionOpt.value(1), 1, 0);
    grid->addWidget(EmployeeList, 1, 1, 1, 3);
    grid->addWidget(SelectionOpt.value(3), 2, 0);
    grid->addWidget(DateFrom, 2, 1);
    grid->addWidget(EndLbl, 2, 2, Qt::AlignCenter);
    grid->addWidget(DateTo, 2, 3);
    // The tab chain is set with the layout, with no widget before the first option. The grid is
    // returned without a parent for the caller to add.
    setSelectionTabOrder();
    return grid;
}

void SelectionWindow::setSelectionTabOrder(QWidget* first)
{
    // When given, first leads into the party option, so the caller's own control comes ahead of
    // the chain.
    if (first)
        setTabOrder(first, SelectionOpt.value(0));
    setTabChain({SelectionOpt.value(0), Acc, SelectionOpt.value(1), EmployeeList,
                 SelectionOpt.value(3), DateFrom, DateTo});
}

void SelectionWindow::loadSelection()
{
    const AppState& state = AppState::instance();
    // EmpName is shown, and Empid is the bound value that filter later reads as empId.
    EmployeeList->setRowSource(
        Database::instance().query(
            QStringLiteral("SELECT EmpID AS Empid, EmpName FROM Employees ORDER BY EmpName")),
        QStringLiteral("EmpName"), QStringLiteral("Empid"));
    // No employee is preselected, so a ticked employee option is refused until a listed name is
    // chosen.
    EmployeeList->setText(QString());
    // With no valid opening date, the period starts today, so From and To are equal.
    DateFrom->setDate(state.OpenDate.isValid() ? state.OpenDate : QDate::currentDate());
    DateTo->setDate(QDate::currentDate());
    // QCheckBox::clicked does not fire on setChecked, so clearing a box would leave its fields
    // enabled. Calling the handler for each key disables them.
    for (auto it = SelectionOpt.cbegin(); it != SelectionOpt.cend(); ++it) {
        it.value()->setChecked(false);
        SelectionOpt_Click(it.key());
    }
    m_party->list()->hide();
}

void SelectionWindow::SelectionOpt_Click(int index)
{
    QCheckBox* option = SelectionOpt.value(index);
    // An index not in the map gives nullptr, so it is ignored.
    if (!option)
        return;
    const bool on = option->isChecked();
    // Key 3 governs both dates. The "To" label stays enabled.
    switch (index) {
    case 0:
        Acc->setEnabled(on);
        break;
    case 1:
        EmployeeList->setEnabled(on);
        break;
    case 3:
        DateFrom->setEnabled(on);
        DateTo->setEnabled(on);
        break;
    default:
        break;
    }
}

DocumentFilter SelectionWindow::filter() const
{
    DocumentFilter f;
    // Each box is read even when its option is clear; the flag beside each value says whether it
    // applies.
    f.party = SelectionOpt.value(0)->isChecked();
    f.partyText = Acc->text();
    f.employee = SelectionOpt.value(1)->isChecked();
    f.empId = EmployeeList->boundValue();
    f.period = SelectionOpt.value(3)->isChecked();
    f.from = DateFrom->date();
    f.to = DateTo->date();
    return f;
}

bool SelectionWindow::validSelection(const QString& partyMessage, const QString& employeeMessage)
{
    // Only an empty party text is refused. A text that matches no party passes.
    if (SelectionOpt.value(0)->isChecked() && Acc->text().isEmpty()) {
        Messages::information(partyMessage, QStringLiteral("Invalid Party"), this);
        Acc->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Unlike the party, the employee must match an entry of the list, not just be typed.
    if (SelectionOpt.value(1)->isChecked() && !EmployeeList->matchedEntry()) {
        EmployeeList->setFocus(Qt::OtherFocusReason);
        Messages::information(employeeMessage, QStringLiteral("Invalid Employee"), this);
        return false;
    }
    return true;
}
