/*
 * Maintains the Employees register in a dialog with a list on the left and a form on the right. A
 * table of columns ties each database column to a label and a kind of control. Layout, showing and
 * saving all walk that table, and text boxes are reached by index. Clicking a name moves the
 * recordset and shows that row. Any edit disables Add, Delete and the list until Save or Cancel
 * rereads the register. A flag keeps that lock off while the code fills the controls itself.
 * Deleting is refused for the last employee and for one named by transactions or customers.
 */
#include "app/employees.h"

#include "app/admin_windows.h"
#include "ui/widget_helpers.h"
#include "data/database.h"
#include "ui/data_combo.h"
#include "ui/data_list.h"
#include "ui/message_service.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The fifteen columns the window writes, in the order it writes them, with their controls.
struct Column {
    const char* column;
    const char* label;
    // Decides which widget control() returns and how controlValue() converts its contents for
    // saving.
    Employees::Control control;
    int box = -1; // index into EmpTxt for Control::Text
};

using C = Employees::Control;
// The table's order is both the grid's row order and the order Save writes columns. Box indexes
// are out of sequence (Salary uses 6, Designation 7), and no column uses box 8. Status has an
// empty label because the check box carries its own text.
const Column Columns[] = {
    {"EmpName", "Name", C::Text, 0},
    {"FatherName", "Father Name", C::Text, 1},
    {"Address", "Address", C::Text, 2},
    {"Telephone", "Telephone", C::Text, 3},
    {"EMail", "E-Mail", C::Text, 4},
    {"DateofBirth", "Date of Birth", C::BirthDate},
    {"NICNo", "N.I.C. No.", C::Text, 5},
    {"Department", "Department", C::Department},
    {"Designation", "Designation", C::Text, 7},
    {"Salary", "Salary", C::Text, 6},
    {"DateJoin", "Joining Date", C::JoiningDate},
    {"DateLeft", "Leaving Date", C::LeavingDate},
    {"Remarks", "Remarks", C::Text, 9},
    {"Reference", "Reference", C::Text, 10},
    {"Status", "", C::JobLeft},
};

QDateEdit* datePicker(const QString& name, QWidget* parent)
{
    // Starts on today with a calendar popup; dates before 1 January 1900 cannot be chosen.
    auto* picker = new QDateEdit(QDate::currentDate(), parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    picker->setMinimumDate(QDate(1900, 1, 1));
    return picker;
}

void showDate(QDateEdit* picker, const QVariant& stored)
{
    // When fromDbDate gives an invalid date, the picker shows today instead.
    const QDate date = fromDbDate(stored);
    picker->setDate(date.isValid() ? date : QDate::currentDate());
}

} // namespace

Employees::Employees(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Employees"));
    setWindowTitle(QStringLiteral("Employees"));

    // Index 8 is skipped because no column uses it, so that box is never created. textEdited fires
    // only on user typing, not on setText, so filling the boxes raises no edit.
    for (int i = 0; i < int(EmpTxt.size()); ++i) {
        if (i == 8)
            continue;
        EmpTxt[size_t(i)] = makeBox(QStringLiteral("EmpTxt_%1").arg(i), 200, this);
        connect(EmpTxt[size_t(i)], &QLineEdit::textEdited, this, [this, i] { EmpTxt_Change(i); });
    }
    DoB = datePicker(QStringLiteral("DoB"), this);
    JDt = datePicker(QStringLiteral("JDt"), this);
    LDt = datePicker(QStringLiteral("LDt"), this);
    EmpDeptt = new DataCombo(this);
    EmpDeptt->setObjectName(QStringLiteral("EmpDeptt"));
    EmpDeptt->lineEdit()->setMaxLength(200);
    // The filter is installed on both the combo and its line edit, since focus can land on either.
    // eventFilter refreshes the departments on focus-in.
    EmpDeptt->installEventFilter(this);
    EmpDeptt->lineEdit()->installEventFilter(this);
    StatusOpt = new QCheckBox(QStringLiteral("Job Left"), this);
    StatusOpt->setObjectName(QStringLiteral("StatusOpt"));
    EmpList = new DataList(this);
    EmpList->setObjectName(QStringLiteral("EmpList"));
    AddBttn = makeButton(QStringLiteral("Add New"), QStringLiteral("AddBttn"), this);
    SaveBttn = makeButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    DelBttn = makeButton(QStringLiteral("Delete"), QStringLiteral("DelBttn"), this);

    auto* fields = new QGridLayout;
    int row = 0;
    for (const Column& c : Columns) {
        // An empty label adds no label widget, but the row still advances.
        if (*c.label)
            fields->addWidget(new QLabel(QString::fromLatin1(c.label), this), row, 0);
        fields->addWidget(control(c.control, c.box), row, 1);
        ++row;
    }
    auto* body = new QHBoxLayout;
    body->addWidget(EmpList);
    body->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeading(QStringLiteral("EMPLOYEES"), QStringLiteral("Heading"), this));
    layout->addLayout(body);
    layout->addLayout(makeButtonRow({AddBttn, SaveBttn, CancelBttn, DelBttn}));

    connect(EmpList, &DataList::Click, this, &Employees::EmpList_Click);
    // dateChanged also fires when code calls setDate. That is why showCurrent and AddBttn_Click
    // raise m_showing around their setDate calls.
    connect(DoB, &QDateEdit::dateChanged, this, &Employees::DoB_Change);
    connect(JDt, &QDateEdit::dateChanged, this, &Employees::JDt_Change);
    connect(LDt, &QDateEdit::dateChanged, this, &Employees::LDt_Change);
    connect(StatusOpt, &QCheckBox::clicked, this, &Employees::StatusOpt_Click);
    connect(AddBttn, &QPushButton::clicked, this, &Employees::AddBttn_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &Employees::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &Employees::CancelBttn_Click);
    connect(DelBttn, &QPushButton::clicked, this, &Employees::DelBttn_Click);

    Form_Load();
}

// The order matters. Departments are read before showCurrent sets the combo text, and Emp is
// opened before fillList binds the list to it.
void Employees::Form_Load()
{
    readDepartments();
    readEmployees();
    fillList();
    showCurrent();
    setBrowsing();
}

bool Employees::eventFilter(QObject* watched, QEvent* event)
{
    // The event is still passed to the base class, so focus handling goes on as usual.
    if (event->type() == QEvent::FocusIn &&
        (watched == EmpDeptt || watched == EmpDeptt->lineEdit()))
        EmpDeptt_GotFocus();
    return QDialog::eventFilter(watched, event);
}

void Employees::readEmployees()
{
    // Reopened after each save, cancel and delete, so the list order reflects names just written.
    Emp = Database::instance().open(
        QStringLiteral("SELECT EmpID, EmpName, FatherName, Address, Telephone, EMail, DateofBirth, "
                       "NICNo, Department, Designation, Salary, DateJoin, DateLeft, Remarks, "
                       "Reference, Status FROM Employees ORDER BY EmpName COLLATE NOCASE, EmpID"),
        {}, LockMode::Optimistic, QStringLiteral("Employees"));
}

// Departments typed since the window opened are offered too; the box keeps its text.
void Employees::readDepartments()
{
    // Null departments are left out, and names differing only in case are sorted together.
    const Recordset departments = Database::instance().query(
        QStringLiteral("SELECT DISTINCT Department FROM Employees WHERE Department IS NOT NULL "
                       "ORDER BY Department COLLATE NOCASE"));
    EmpDeptt->setRowSource(departments, QStringLiteral("Department"), QString());
}

void Employees::EmpDeptt_GotFocus()
{
    try {
        readDepartments();
    } catch (const DbError&) {
        // The list stays as it was; the box still takes typed text.
    }
}

QWidget* Employees::control(Control kind, int box) const
{
    // JobLeft, and any kind not listed, yields StatusOpt.
    switch (kind) {
    case Control::Text:
        return EmpTxt[size_t(box)];
    case Control::BirthDate:
        return DoB;
    case Control::Department:
        return EmpDeptt;
    case Control::JoiningDate:
        return JDt;
    case Control::LeavingDate:
        return LDt;
    case Control::JobLeft:
        break;
    }
    return StatusOpt;
}

// What Save writes from a control: texts as typed, dates as the database keeps them, "Job
// Left" as Yes/No.
QVariant Employees::controlValue(Control kind, int box) const
{
    switch (kind) {
    case Control::Text:
        return EmpTxt[size_t(box)]->text();
    case Control::Department:
        return EmpDeptt->currentText();
    case Control::BirthDate:
    case Control::JoiningDate:
    case Control::LeavingDate:
        // All three date kinds find their picker through control(), so the cast holds for exactly
        // these three.
        return dbDate(static_cast<QDateEdit*>(control(kind, box))->date());
    case Control::JobLeft:
        break;
    }
    // Job Left is stored as 1 or 0. showCurrent treats any non-zero Status as ticked.
    return StatusOpt->isChecked() ? 1 : 0;
}

bool Employees::onRow() const
{
    return Emp.isOpen() && !Emp.bof() && !Emp.eof();
}

void Employees::fillList()
{
    // The list shows names and binds EmpID. Its selection is moved to the current employee only
    // when Emp stands on a row.
    EmpList->setRowSource(Emp, QStringLiteral("EmpName"), QStringLiteral("EmpID"));
    if (onRow())
        EmpList->setBoundValue(Emp.value(QStringLiteral("EmpID")));
}

// Showing an employee is no edit.
void Employees::showCurrent()
{
    // m_showing keeps the dateChanged signals from setDate from locking the window as an edit.
    m_showing = true;
    const bool row = onRow();
    for (const Column& c : Columns) {
        if (c.control == Control::Text)
            EmpTxt[size_t(c.box)]->setText(row ? Emp.text(QString::fromLatin1(c.column))
                                               : QString());
    }
    showDate(DoB, row ? Emp.value(QStringLiteral("DateofBirth")) : QVariant());
    showDate(JDt, row ? Emp.value(QStringLiteral("DateJoin")) : QVariant());
    showDate(LDt, row ? Emp.value(QStringLiteral("DateLeft")) : QVariant());
    EmpDeptt->setText(row ? Emp.text(QStringLiteral("Department")) : QString());
    StatusOpt->setChecked(row && Emp.value(QStringLiteral("Status")).toInt() != 0);
    // The leaving date can be changed only while Job Left is ticked.
    LDt->setEnabled(StatusOpt->isChecked());
    m_showing = false;
}

void Employees::markEdit()
{
    if (m_showing)
        return;
    AddBttn->setEnabled(false);
    DelBttn->setEnabled(false);
    EmpList->setEnabled(false);
}

void Employees::setBrowsing()
{
    AddBttn->setEnabled(true);
    DelBttn->setEnabled(true);
    EmpList->setEnabled(true);
}

// A null bound value means nothing is selected, so the current row stays.
void Employees::EmpList_Click()
{
    const QVariant id = EmpList->boundValue();
    if (id.isNull())
        return;
    Emp.findFirst([&id](const Recordset& rs) { return rs.value(QStringLiteral("EmpID")) == id; });
    showCurrent();
}

void Employees::AddBttn_Click()
{
    AddBttn->setEnabled(false);
    DelBttn->setEnabled(false);
    EmpList->setEnabled(false);
    Emp.addNew();
    showCurrent();
    // The dates and check box are reset under m_showing so their signals do not call markEdit. The
    // buttons and list were already disabled above.
    m_showing = true;
    const QDate today = QDate::currentDate();
    DoB->setDate(today);
    JDt->setDate(today);
    LDt->setDate(today);
    StatusOpt->setChecked(false);
    LDt->setEnabled(false);
    m_showing = false;
    EmpTxt[0]->setFocus();
}

void Employees::EmpTxt_Change(int)
{
    markEdit();
}

void Employees::DoB_Change()
{
    markEdit();
}

void Employees::JDt_Change()
{
    markEdit();
}

void Employees::LDt_Change()
{
    markEdit();
}

void Employees::StatusOpt_Click()
{
    LDt->setEnabled(StatusOpt->isChecked());
    markEdit();
}

void Employees::SaveBttn_Click()
{
    // The name is the only required field; nothing is written without it.
    if (EmpTxt[0]->text().isEmpty()) {
        Messages::information(QStringLiteral("Give employee name to save record."),
                              QStringLiteral("Cannot Save"), this);
        return;
    }
    QVariant savedId;
    try {
        // An empty register has no row to write into: the typed employee becomes the first.
        if (!onRow())
            Emp.addNew();
        for (const Column& c : Columns)
            Emp.setValue(QString::fromLatin1(c.column), controlValue(c.control, c.box));
        Emp.update();
        // The EmpID is read after update. The register is then reread and searched for it, so the
        // saved employee stays current in its sorted place.
        savedId = Emp.value(QStringLiteral("EmpID"));
        readEmployees();
        Emp.findFirst([&savedId](const Recordset& rs) {
            return rs.value(QStringLiteral("EmpID")) == savedId;
        });
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Save"), this);
        return;
    }
    // Reached only on success. After a failure the edit lock stays, so the user can correct and
    // save again, or cancel.
    fillList();
    showCurrent();
    setBrowsing();
}

void Employees::CancelBttn_Click()
{
    try {
        // Discards any pending new row or edits before rereading. The list and form are refreshed
        // even if this step fails.
        if (Emp.isOpen())
            Emp.cancelUpdate();
        readEmployees();
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Save"), this);
    }
    fillList();
    showCurrent();
    setBrowsing();
}

// True when a row of the query names the current employee.
bool Employees::employeeNamed(const QString& sql)
{
    // The query's one parameter is bound to the current EmpID, and any returned row gives a
    // non-null scalar.
    return !Database::instance().scalar(sql, {Emp.value(QStringLiteral("EmpID"))}).isNull();
}

void Employees::DelBttn_Click()
{
    if (!onRow())
        return;
    const QString title = QStringLiteral("Cannot Delete");
    try {
        Database& db = Database::instance();
        // The whole table is counted, so one employee or none means refusal.
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Employees")).toInt() <= 1) {
            Messages::information(QStringLiteral("You cannot delete the last employee in record."),
                                  title, this);
            EmpTxt[0]->setFocus();
            return;
        }
        if (employeeNamed(QStringLiteral("SELECT 1 FROM Transactions WHERE EmpID = ? LIMIT 1"))) {
            Messages::information(
                QStringLiteral("There have been transactions recorded for the selected employee."),
                title, this);
            return;
        }
        if (employeeNamed(QStringLiteral("SELECT 1 FROM AccLevel3 WHERE EmpID = ? LIMIT 1"))) {
            Messages::information(
                QStringLiteral("There have been customers linked with the selected employee."),
                title, this);
            return;
        }
        if (Messages::askYesNo(QStringLiteral("Are you sure, you want to delete this employee?"),
                               QStringLiteral("Delete Confirmation"), this) != Messages::Yes)
            return;
        // Runs only after the count, transactions and customers checks all pass and the user
        // answers Yes.
        Emp.deleteCurrent();
        readEmployees();
    } catch (const DbError& error) {
        Messages::information(error.message(), title, this);
        return;
    }
    fillList();
    // setBrowsing is not needed here because Delete is clickable only while browsing, when the
    // buttons are already enabled.
    showCurrent();
}
