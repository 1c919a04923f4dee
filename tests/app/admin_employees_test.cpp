/*
 * Tests for the Employees window, driven through its controls as a user would and checked against
 * the Employees table with the fixture's execute and scalar helpers and its recorded messages.
 * addEmployee seeds rows directly, type makes a user-style text change, and showEmployee picks a
 * list entry as a click would. The tests follow a record through adding, saving, cancelling and
 * closing. They also check when the window counts as editing, which disables Add, Delete and the
 * list. A parameterised suite fixes the order of the delete guards: last employee, then documents,
 * then customer accounts.
 */
#include "app/employees.h"
#include "app_fixture.h"
#include "data/database.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class AdminEmployeesTest : public AppTest {
protected:
    // Every seeded row gets the same fixed dates and Status 0. An empty department is bound as a
    // null QVariant, so the column holds NULL rather than an empty string. The returned id lets
    // delete tests link documents and accounts to this employee.
    qint64 addEmployee(const QString& name, const QString& department = QString())
    {
        execute(QStringLiteral("INSERT INTO Employees (EmpName, Department, DateofBirth, DateJoin, "
                               "DateLeft, Status) VALUES (?, ?, '1990-05-06', '2020-01-02', "
                               "'2020-01-02', 0)"),
                {name, department.isEmpty() ? QVariant() : QVariant(department)});
        return Database::instance().lastInsertId();
    }
    int employeeCount() { return scalar(QStringLiteral("SELECT COUNT(*) FROM Employees")).toInt(); }
    // selectAll followed by insert replaces the text the way typing does, so the window sees a
    // user edit, which a plain setText would not give.
    static void type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        box->insert(text);
    }
    // The entry is found by a linear scan for an exact name match. If none matches, index reaches
    // entryCount and ASSERT_LT fails; being a gtest assertion in a void helper, it leaves only
    // this helper, not the calling test.
    static void showEmployee(Employees& w, const QString& name)
    {
        int index = 0;
        while (index < w.EmpList->entryCount() && w.EmpList->entryText(index) != name)
            ++index;
        ASSERT_LT(index, w.EmpList->entryCount());
        // ClearAndSelect on the current index acts like a user click, and the name box must then
        // follow the selection.
        w.EmpList->selectionModel()->setCurrentIndex(w.EmpList->model()->index(index, 0),
                                                     QItemSelectionModel::ClearAndSelect);
        ASSERT_EQ(w.EmpTxt[0]->text(), name);
    }
};

TEST_F(AdminEmployeesTest, SaveWritesTheFifteenColumnsFromTheirControls)
{
    Employees w;
    w.AddBttn->click();
    // Slot i goes to EmpTxt[i]. Slot 8 is null and skipped, and the window list in the settings
    // test names no EmpTxt_8. So slot 6 is the salary and slot 7 the designation in the expected
    // columns below.
    const char* const texts[11] = {"Ali Khan",    "Raza Khan",   "12 Mall Road",    "042-111",
                                   "ali@firm.pk", "35202-1",     "25,000",          "Storekeeper",
                                   nullptr,       "Night shift", "Referred by Omar"};
    for (int i = 0; i < 11; ++i) {
        if (texts[i])
            type(w.EmpTxt[size_t(i)], QString::fromUtf8(texts[i]));
    }
    w.DoB->setDate(QDate(1985, 3, 4));
    w.JDt->setDate(QDate(2019, 7, 1));
    // Ticking Job Left is what enables the leaving date box and gives Status 1 in the saved row.
    w.StatusOpt->click();
    w.LDt->setDate(QDate(2024, 2, 29));
    w.EmpDeptt->setEditText(QStringLiteral("Stores"));
    w.SaveBttn->click();
    // gtest evaluates the streamed text only when the assertion fails, so last() is never called
    // on an empty message list.
    ASSERT_TRUE(messages.empty()) << messages.last().text.toStdString();

    const Recordset row = Database::instance().query(QStringLiteral("SELECT * FROM Employees"));
    ASSERT_EQ(row.recordCount(), 1);
    // Each expected value is compared through toString. Status 1 therefore compares as "1", dates
    // compare as yyyy-MM-dd text, and the salary is kept as typed, comma included.
    const std::pair<const char*, QVariant> expected[] = {
        {"EmpName", "Ali Khan"},
        {"FatherName", "Raza Khan"},
        {"Address", "12 Mall Road"},
        {"Telephone", "042-111"},
        {"EMail", "ali@firm.pk"},
        {"DateofBirth", "1985-03-04"},
        {"NICNo", "35202-1"},
        {"Department", "Stores"},
        {"Designation", "Storekeeper"},
        {"Salary", "25,000"},
        {"DateJoin", "2019-07-01"},
        {"DateLeft", "2024-02-29"},
        {"Remarks", "Night shift"},
        {"Reference", "Referred by Omar"},
        {"Status", 1},
    };
    for (const auto& [column, value] : expected)
        EXPECT_EQ(row.value(QString::fromLatin1(column)).toString(), value.toString()) << column;
    // After a save the window has left editing, so Add, Delete and the list are usable again and
    // the list holds the new row.
    EXPECT_TRUE(w.AddBttn->isEnabled());
    EXPECT_TRUE(w.DelBttn->isEnabled());
    EXPECT_TRUE(w.EmpList->isEnabled());
    EXPECT_EQ(w.EmpList->entryCount(), 1);
}

TEST_F(AdminEmployeesTest, NewEmployeeStartsTodayWithLeavingDateOffUntilJobLeft)
{
    // A seeded employee makes the window open on a record, so the checks below show that Add
    // resets the date boxes and the Job Left tick rather than keeping the shown values.
    addEmployee(QStringLiteral("Zed"));
    Employees w;
    w.AddBttn->click();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(w.DoB->date(), today);
    EXPECT_EQ(w.JDt->date(), today);
    EXPECT_EQ(w.LDt->date(), today);
    EXPECT_FALSE(w.StatusOpt->isChecked());
    EXPECT_FALSE(w.LDt->isEnabled());
    EXPECT_FALSE(w.AddBttn->isEnabled());
    EXPECT_FALSE(w.DelBttn->isEnabled());
    EXPECT_FALSE(w.EmpList->isEnabled());

    // Each click on Job Left toggles the leaving date box, enabling it and then disabling it
    // again.
    w.StatusOpt->click();
    EXPECT_TRUE(w.LDt->isEnabled());
    w.StatusOpt->click();
    EXPECT_FALSE(w.LDt->isEnabled());

    // The leaving date is written whatever the box says; Job Left unticked is No.
    type(w.EmpTxt[0], QStringLiteral("Amna"));
    w.SaveBttn->click();
    const Recordset row = Database::instance().query(
        QStringLiteral("SELECT * FROM Employees WHERE EmpName = 'Amna'"));
    EXPECT_EQ(row.text(QStringLiteral("DateLeft")), dbDate(today));
    EXPECT_EQ(row.value(QStringLiteral("Status")).toInt(), 0);
}

TEST_F(AdminEmployeesTest, ShowingAnEmployeeIsNoEditButAUserChangeIs)
{
    addEmployee(QStringLiteral("Bilal"));
    addEmployee(QStringLiteral("Asad"));
    Employees w;
    // The window opens on the first name in order, so "Asad" is shown although it was inserted
    // second.
    EXPECT_EQ(w.EmpTxt[0]->text(), QStringLiteral("Asad")); // first by name
    showEmployee(w, QStringLiteral("Bilal"));
    EXPECT_TRUE(w.AddBttn->isEnabled());
    EXPECT_TRUE(w.EmpList->isEnabled());

    // A date change counts as an edit even when made from code, while showing a record does not.
    w.JDt->setDate(QDate(2021, 1, 1));
    EXPECT_FALSE(w.AddBttn->isEnabled());
    EXPECT_FALSE(w.DelBttn->isEnabled());
    EXPECT_FALSE(w.EmpList->isEnabled());
    // Cancel ends the edit without writing, so DateJoin keeps the seeded 2020-01-02.
    w.CancelBttn->click();
    EXPECT_TRUE(w.EmpList->isEnabled());
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT DateJoin FROM Employees WHERE EmpName = 'Bilal'")).toString(),
        QStringLiteral("2020-01-02"));

    // The department alone is no edit, yet Save writes it.
    showEmployee(w, QStringLiteral("Bilal"));
    w.EmpDeptt->setEditText(QStringLiteral("Sales"));
    EXPECT_TRUE(w.AddBttn->isEnabled());
    w.SaveBttn->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Department FROM Employees WHERE EmpName = 'Bilal'"))
                  .toString(),
              QStringLiteral("Sales"));
}

// With only the father's name filled in, Save gives exactly one message and inserts no row.
TEST_F(AdminEmployeesTest, EmptyNameIsRefused)
{
    Employees w;
    w.AddBttn->click();
    type(w.EmpTxt[1], QStringLiteral("Father only"));
    w.SaveBttn->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Give employee name to save record."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Cannot Save"));
    EXPECT_EQ(employeeCount(), 0);
}

TEST_F(AdminEmployeesTest, ClosingInTheMiddleOfAnEditSavesNothing)
{
    addEmployee(QStringLiteral("Kept"));
    {
        Employees w;
        type(w.EmpTxt[0], QStringLiteral("Changed"));
        // reject closes the window in the middle of an edit. The second window below is destroyed
        // by the end of its scope while still adding, so neither change reaches the table.
        w.reject();
    }
    {
        Employees w;
        w.AddBttn->click();
        type(w.EmpTxt[0], QStringLiteral("Added"));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(EmpName) FROM Employees")).toString(),
              QStringLiteral("Kept"));
}

TEST_F(AdminEmployeesTest, TypedDepartmentIsOfferedWhenTheBoxNextGetsTheFocus)
{
    addEmployee(QStringLiteral("Asad"), QStringLiteral("Accounts"));
    Employees w;
    // The window loads one department, the only one stored when it opened.
    EXPECT_EQ(w.EmpDeptt->entryCount(), 1);
    // This second department is written after the window has loaded its list, so it appears only
    // once the combo reloads.
    execute(
        QStringLiteral("INSERT INTO Employees (EmpName, Department) VALUES ('Other', 'Stores')"));
    w.EmpDeptt->setEditText(QStringLiteral("typed"));
    // A synthetic FocusIn is sent straight to the combo to trigger the reload without real window
    // focus.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(w.EmpDeptt, &focusIn);
    // After the reload the combo holds the two stored departments, "Stores" at index 1. The text
    // typed before the focus stays in the edit box and is not added as an entry.
    ASSERT_EQ(w.EmpDeptt->entryCount(), 2);
    EXPECT_EQ(w.EmpDeptt->entryText(1), QStringLiteral("Stores"));
    EXPECT_EQ(w.EmpDeptt->currentText(), QStringLiteral("typed"));
}

struct DeleteCase {
    // Also becomes the test name suffix through the name generator of the instantiation.
    const char* name;
    int employees;       // in the register
    int namedOnDocument; // 0 no, 1 on a document, 2 on a cancelled document
    bool namedOnAccount;
    const char* message; // null: the deletion is asked and done
};

class EmployeeDeleteTest : public AdminEmployeesTest,
                           public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(EmployeeDeleteTest, GuardsRunInOrder)
{
    const DeleteCase& c = GetParam();
    // "Asad" sorts before every "Zain n", so the target is the record shown when the window opens.
    const qint64 target = addEmployee(QStringLiteral("Asad"));
    for (int i = 1; i < c.employees; ++i)
        addEmployee(QStringLiteral("Zain %1").arg(i));
    // The document row's Cancel is 1 only for case 2, so a cancelled document is also linked to
    // the target.
    if (c.namedOnDocument)
        execute(QStringLiteral("INSERT INTO Transactions (DocNo, TranType, EmpID, Cancel) "
                               "VALUES (1, 54, ?, ?)"),
                {target, c.namedOnDocument == 2 ? 1 : 0});
    if (c.namedOnAccount)
        execute(QStringLiteral("INSERT INTO AccLevel3 (AccName, EmpID) VALUES ('Buyer', ?)"),
                {target});

    Employees w;
    ASSERT_EQ(w.EmpTxt[0]->text(), QStringLiteral("Asad"));
    w.DelBttn->click();

    // Either way exactly one message appears: the refusal or the YesNo question.
    ASSERT_EQ(messages.count(), 1);
    if (c.message) {
        EXPECT_EQ(messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(messages.last().title, QStringLiteral("Cannot Delete"));
        EXPECT_EQ(messages.last().kind, Messages::Information);
        EXPECT_EQ(employeeCount(), c.employees);
    } else {
        EXPECT_EQ(messages.last().text,
                  QStringLiteral("Are you sure, you want to delete this employee?"));
        EXPECT_EQ(messages.last().title, QStringLiteral("Delete Confirmation"));
        EXPECT_EQ(messages.last().kind, Messages::YesNo);
        // After a deletion the window shows the next employee by name, "Zain 1", and the list
        // shrinks with the table.
        EXPECT_EQ(employeeCount(), c.employees - 1);
        EXPECT_EQ(w.EmpTxt[0]->text(), QStringLiteral("Zain 1"));
        EXPECT_EQ(w.EmpList->entryCount(), c.employees - 1);
    }
}

const char* const LastOne = "You cannot delete the last employee in record.";
const char* const OnDocuments = "There have been transactions recorded for the selected employee.";
const char* const OnAccounts = "There have been customers linked with the selected employee.";

// The cases fix the guard order. lastEvenIfNamed is refused as the last employee although a
// document and an account name it. onDocumentAndAccount gets the document refusal, not the account
// one. A cancelled document blocks as much as a live one.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmployeeDeleteTest,
    ::testing::Values(DeleteCase{"last", 1, 0, false, LastOne},
                      DeleteCase{"lastEvenIfNamed", 1, 1, true, LastOne},
                      DeleteCase{"onDocument", 2, 1, false, OnDocuments},
                      DeleteCase{"onCancelledDocument", 2, 2, false, OnDocuments},
                      DeleteCase{"onDocumentAndAccount", 2, 1, true, OnDocuments},
                      DeleteCase{"onCustomerAccount", 2, 0, true, OnAccounts},
                      DeleteCase{"free", 2, 0, false, nullptr}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

TEST_F(AdminEmployeesTest, DeleteAnsweredNoKeepsTheEmployee)
{
    addEmployee(QStringLiteral("Asad"));
    addEmployee(QStringLiteral("Bilal"));
    // The answer is queued before the window exists, so the delete question gets No and the shown
    // employee stays.
    messages.answer(Messages::No);
    Employees w;
    w.DelBttn->click();
    EXPECT_EQ(employeeCount(), 2);
    EXPECT_EQ(w.EmpTxt[0]->text(), QStringLiteral("Asad"));
}

TEST_F(AdminEmployeesTest, WithOneNamedOnADocumentOnlyTheOtherGoesThenTheLastStays)
{
    const qint64 named = addEmployee(QStringLiteral("Asad"));
    addEmployee(QStringLiteral("Bilal"));
    // The type 54 document is made first and then pointed at "Asad", so only that employee is
    // named on a document.
    db.addDocument(54, QDate(2024, 1, 5), {});
    execute(QStringLiteral("UPDATE Transactions SET EmpID = ? WHERE TranType = 54"), {named});

    Employees w;
    showEmployee(w, QStringLiteral("Bilal"));
    // "Bilal" is free and is deleted, which leaves "Asad" shown as the only employee.
    w.DelBttn->click();
    EXPECT_EQ(employeeCount(), 1);
    ASSERT_EQ(w.EmpTxt[0]->text(), QStringLiteral("Asad"));
    // Clearing the recorded question makes last() below the refusal of the second delete. The
    // last-employee rule wins over the document link.
    messages.clear();
    w.DelBttn->click();
    EXPECT_EQ(messages.last().text,
              QStringLiteral("You cannot delete the last employee in record."));
    EXPECT_EQ(employeeCount(), 1);
}

} // namespace
