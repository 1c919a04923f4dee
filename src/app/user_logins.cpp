/*
 * A dialog for keeping the Users table: a recordset ordered by UserID drives both the list and the
 * login-name box, and its current row is the user being shown. The state field separates browsing
 * from adding a row and renaming the shown one; typing a name or pressing Add locks the list and
 * Add until Save or Cancel returns to browsing. Reset Password writes the digest of an empty
 * password to the current row without going through Save.
 */
#include "app/user_logins.h"

#include "app/admin_windows.h"
#include "ui/widget_helpers.h"
#include "data/database.h"
#include "data/password.h"
#include "ui/data_list.h"
#include "ui/message_service.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

UserLogins::UserLogins(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UserLogins"));
    setWindowTitle(QStringLiteral("User Logins"));

    QLabel* heading = makeHeading(QStringLiteral("User Logins"), QStringLiteral("Heading"), this);

    UserList = new DataList(this);
    UserList->setObjectName(QStringLiteral("UserList"));
    LoginTxt = makeBox(QStringLiteral("LoginTxt"), 20, this);
    UserType = makeLabel(QStringLiteral("UserType"), QString(), this);
    AddBttn = makeButton(QStringLiteral("Add New"), QStringLiteral("AddBttn"), this);
    SaveBttn = makeButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    SetPwd = makeButton(QStringLiteral("Reset Password"), QStringLiteral("SetPwd"), this);

    auto* fields = new QGridLayout;
    QLabel* loginLabel = makeLabel(QStringLiteral("Label1"), QStringLiteral("Login Name"), this);
    loginLabel->setBuddy(LoginTxt);
    fields->addWidget(loginLabel, 0, 0);
    fields->addWidget(LoginTxt, 0, 1);
    fields->addWidget(UserType, 1, 1);
    fields->setRowStretch(2, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(UserList);
    body->addLayout(fields);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(body);
    layout->addLayout(makeButtonRow({AddBttn, SaveBttn, CancelBttn, SetPwd}));

    // textEdited fires only for typing, not for setText, so showCurrent filling the box does not
    // switch the dialog into renaming.
    connect(UserList, &DataList::Click, this, &UserLogins::UserList_Click);
    connect(LoginTxt, &QLineEdit::textEdited, this, &UserLogins::LoginTxt_Change);
    connect(AddBttn, &QPushButton::clicked, this, &UserLogins::AddBttn_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &UserLogins::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &UserLogins::CancelBttn_Click);
    connect(SetPwd, &QPushButton::clicked, this, &UserLogins::SetPwd_Click);

    Form_Load();
}

void UserLogins::Form_Load()
{
    UsersRst = Database::instance().open(
        QStringLiteral("SELECT UserID, UserName, Password, Notes FROM Users ORDER BY UserID"), {},
        LockMode::Optimistic, QStringLiteral("Users"));
    // The ORDER BY puts the lowest UserID first, so the form opens on it; an empty table leaves
    // the recordset off any row and the box blank.
    UsersRst.moveFirst();
    fillList();
    showCurrent();
    setBrowsing();
}

// The list shows the saved users; a pending new row is not listed until it is saved.
void UserLogins::fillList()
{
    UserList->setRowSource(UsersRst, QStringLiteral("UserName"), QStringLiteral("UserID"));
    if (!UsersRst.bof() && !UsersRst.eof())
        UserList->setBoundValue(UsersRst.value(QStringLiteral("UserID")));
}

void UserLogins::showCurrent()
{
    const bool onRow = !UsersRst.bof() && !UsersRst.eof();
    LoginTxt->setText(onRow ? UsersRst.text(QStringLiteral("UserName")) : QString());
    UserID_Change();
}

// Re-enables the list, Add and Reset Password; Save and Cancel are never disabled, so they stay
// usable in every state.
void UserLogins::setBrowsing()
{
    m_state = State::Browsing;
    UserList->setEnabled(true);
    AddBttn->setEnabled(true);
    SetPwd->setEnabled(true);
}

void UserLogins::UserList_Click()
{
    const QVariant id = UserList->boundValue();
    // A null bound value, as when nothing in the list is selected, leaves the current row and the
    // fields as they are.
    if (id.isNull())
        return;
    UsersRst.findFirst(
        [&id](const Recordset& rs) { return rs.value(QStringLiteral("UserID")) == id; });
    showCurrent();
}

void UserLogins::UserID_Change()
{
    const bool onRow = !UsersRst.bof() && !UsersRst.eof();
    const QVariant id = onRow ? UsersRst.value(QStringLiteral("UserID")) : QVariant();
    // UserID 1 is shown as the administrator and any other ID as an operator; off a row the label
    // is empty.
    if (id.isNull())
        UserType->clear();
    else
        UserType->setText(id.toInt() == 1 ? QStringLiteral("Administrator")
                                          : QStringLiteral("Operator"));
}

void UserLogins::AddBttn_Click()
{
    try {
        // The count is taken from the table, not the recordset; with ten users Add is refused,
        // with nine it goes on.
        const int users =
            Database::instance().scalar(QStringLiteral("SELECT COUNT(*) FROM Users")).toInt();
        if (users >= MaxUsers) {
            Messages::information(
                QStringLiteral("You have already created maximum number of user logins allowed."),
                QStringLiteral("Cannot Add"), this);
            return;
        }
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Add"), this);
        return;
    }
    m_state = State::Adding;
    AddBttn->setEnabled(false);
    SetPwd->setEnabled(false);
    UserList->setEnabled(false);
    // The new row stays pending in the recordset until SaveBttn_Click calls update or
    // CancelBttn_Click drops it.
    UsersRst.addNew();
    // Users are numbered without gaps: the new one is the count including itself.
    UsersRst.setValue(QStringLiteral("UserID"), UsersRst.recordCount());
    showCurrent();
    LoginTxt->setFocus();
}

void UserLogins::LoginTxt_Change()
{
    // A rename only starts from browsing; typing while adding keeps the Adding state, so the new
    // row still gets its initial password and notes on Save.
    if (m_state == State::Browsing)
        m_state = State::Renaming;
    AddBttn->setEnabled(false);
    UserList->setEnabled(false);
}

void UserLogins::SaveBttn_Click()
{
    if (LoginTxt->text().isEmpty()) {
        Messages::information(QStringLiteral("Give login name to save record."),
                              QStringLiteral("Cannot Save"), this);
        return;
    }
    if (UsersRst.bof() || UsersRst.eof())
        return;
    try {
        UsersRst.setValue(QStringLiteral("UserName"), LoginTxt->text());
        // An existing user keeps his password and notes; a new one starts with the empty
        // password (as a digest) and no notes.
        if (m_state == State::Adding) {
            UsersRst.setValue(QStringLiteral("Password"), passwordDigest(QString()));
            UsersRst.setValue(QStringLiteral("Notes"), QString());
        }
        // On a DbError the pending edit stays, the state is unchanged and the list stays locked;
        // Cancel is the way back to browsing.
        UsersRst.update();
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Save"), this);
        return;
    }
    fillList();
    setBrowsing();
}

void UserLogins::CancelBttn_Click()
{
    try {
        // cancelUpdate drops a pending new row or edit; requery then reloads the table so the list
        // and the recordset agree again.
        UsersRst.cancelUpdate();
        UsersRst.requery();
        UsersRst.moveFirst();
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Save"), this);
    }
    // Runs even when the database calls failed, so the dialog always returns to browsing.
    fillList();
    showCurrent();
    setBrowsing();
}

void UserLogins::SetPwd_Click()
{
    if (UsersRst.bof() || UsersRst.eof())
        return;
    try {
        // Takes effect at once, without Save: the current user's password becomes the digest of an
        // empty string, the same value a new user starts with.
        UsersRst.updateField(QStringLiteral("Password"), passwordDigest(QString()));
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Save"), this);
    }
}
