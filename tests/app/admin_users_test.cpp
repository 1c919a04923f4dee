/*
 * Tests for the UserLogins and Password windows against the Users table. Helpers count rows, read
 * a user's stored Password, and seed users with a chosen id and password. They also make
 * user-style edits and list clicks. Stored passwords are checked through isPasswordDigest,
 * passwordMatches and logIn. Both plain text and digests appear as stored values, and a plain one
 * is replaced when a new password is saved. setPasswordCost can make digest computation fail, so
 * the tests can check that a failed save writes nothing.
 */
#include "app/password_form.h"
#include "app/user_logins.h"
#include "app_fixture.h"
#include "data/database.h"
#include "data/password.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

class AdminUsersTest : public AppTest {
protected:
    int userCount() { return scalar(QStringLiteral("SELECT COUNT(*) FROM Users")).toInt(); }
    QString stored(int userId)
    {
        // The id is bound as a parameter and the column read back as text, plain or digest alike.
        return scalar(QStringLiteral("SELECT Password FROM Users WHERE UserID = ?"), {userId})
            .toString();
    }
    // The password is stored exactly as given, so a test can seed either a plain text or a digest.
    // The Notes value "notes of <name>" lets a rename be checked for keeping it.
    void addUserRow(int id, const QString& name, const QString& password)
    {
        execute(QStringLiteral(
                    "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (?, ?, ?, ?)"),
                {id, name, password, QStringLiteral("notes of ") + name});
    }
    // A user's change of a text box (a programmatic setText is no edit).
    static void type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        box->insert(text);
    }
    // The user's click on an entry of a list.
    static void click(DataList* list, int index)
    {
        // Setting the current index through the selection model with ClearAndSelect acts like a
        // user click on row index.
        list->selectionModel()->setCurrentIndex(list->model()->index(index, 0),
                                                QItemSelectionModel::ClearAndSelect);
    }
};

// --- UserLogins ------------------------------------------------------------------------------

TEST_F(AdminUsersTest, OpensOnTheAdministrator)
{
    // The window opens on user 1, shown as Administrator, with the list, Add and Set Password all
    // usable.
    UserLogins w;
    EXPECT_EQ(w.LoginTxt->text(), QStringLiteral("Administrator"));
    EXPECT_EQ(w.UserType->text(), QStringLiteral("Administrator"));
    EXPECT_TRUE(w.UserList->isEnabled());
    EXPECT_TRUE(w.AddBttn->isEnabled());
    EXPECT_TRUE(w.SetPwd->isEnabled());
}

TEST_F(AdminUsersTest, FirstAddedUserIsNumberTwoWithTheEmptyPasswordAsDigest)
{
    UserLogins w;
    // While adding, Add, Set Password and the list are disabled. The new entry starts as an
    // Operator with an empty name.
    w.AddBttn->click();
    EXPECT_FALSE(w.AddBttn->isEnabled());
    EXPECT_FALSE(w.SetPwd->isEnabled());
    EXPECT_FALSE(w.UserList->isEnabled());
    EXPECT_EQ(w.UserType->text(), QStringLiteral("Operator"));
    EXPECT_TRUE(w.LoginTxt->text().isEmpty());

    type(w.LoginTxt, QStringLiteral("clerk"));
    w.SaveBttn->click();

    EXPECT_TRUE(messages.empty());
    const Recordset row =
        Database::instance().query(QStringLiteral("SELECT * FROM Users WHERE UserName = 'clerk'"));
    ASSERT_EQ(row.recordCount(), 1);
    // The first added user takes id 2 after the administrator's 1. Even with no password typed,
    // what is stored is a digest of the empty string, never an empty column.
    EXPECT_EQ(row.value(QStringLiteral("UserID")).toInt(), 2);
    EXPECT_TRUE(isPasswordDigest(row.text(QStringLiteral("Password"))));
    EXPECT_TRUE(passwordMatches(row.text(QStringLiteral("Password")), QString()));
    EXPECT_EQ(row.value(QStringLiteral("Notes")), QVariant(QString()));
    EXPECT_TRUE(w.AddBttn->isEnabled());
    EXPECT_TRUE(w.UserList->isEnabled());
    EXPECT_EQ(w.UserList->entryCount(), 2);
}

TEST_F(AdminUsersTest, UsersAreNumberedUpToTenAndNoEleventhIsAdded)
{
    UserLogins w;
    // Users are added with ids 2 to MaxUsers. The group_concat below shows them numbered without
    // gaps from 1 to 10.
    for (int id = 2; id <= UserLogins::MaxUsers; ++id) {
        w.AddBttn->click();
        type(w.LoginTxt, QStringLiteral("user%1").arg(id));
        w.SaveBttn->click();
    }
    ASSERT_TRUE(messages.empty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(UserID) FROM (SELECT UserID FROM Users "
                                    "ORDER BY UserID)"))
                  .toString(),
              QStringLiteral("1,2,3,4,5,6,7,8,9,10"));

    // The eleventh Add is refused with one message and adding never starts: Add and the list stay
    // enabled, and the Save that follows adds no row.
    w.AddBttn->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("You have already created maximum number of user logins allowed."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Cannot Add"));
    EXPECT_TRUE(w.AddBttn->isEnabled());
    EXPECT_TRUE(w.UserList->isEnabled());
    w.SaveBttn->click();
    EXPECT_EQ(userCount(), 10);
}

TEST_F(AdminUsersTest, EmptyLoginNameIsRefusedAndTheAddingGoesOn)
{
    UserLogins w;
    w.AddBttn->click();
    // An empty login name is refused, but the window stays in adding mode, so typing a name and
    // saving again inserts the user.
    w.SaveBttn->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Give login name to save record."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Cannot Save"));
    EXPECT_FALSE(w.AddBttn->isEnabled());
    EXPECT_EQ(userCount(), 1);

    type(w.LoginTxt, QStringLiteral("late"));
    w.SaveBttn->click();
    EXPECT_EQ(userCount(), 2);
}

TEST_F(AdminUsersTest, CancelDropsANewUserAndAnUnsavedRename)
{
    UserLogins w;
    w.AddBttn->click();
    type(w.LoginTxt, QStringLiteral("never"));
    // Cancel discards the new user and brings the window back to browsing with the one stored
    // user.
    w.CancelBttn->click();
    EXPECT_EQ(userCount(), 1);
    EXPECT_TRUE(w.AddBttn->isEnabled());
    EXPECT_TRUE(w.SetPwd->isEnabled());
    EXPECT_TRUE(w.UserList->isEnabled());
    EXPECT_EQ(w.UserList->entryCount(), 1);

    // Typing over the administrator's name and cancelling restores both the table and the box.
    type(w.LoginTxt, QStringLiteral("Boss"));
    w.CancelBttn->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserName FROM Users WHERE UserID = 1")).toString(),
              QStringLiteral("Administrator"));
    EXPECT_EQ(w.LoginTxt->text(), QStringLiteral("Administrator"));

    // A window closed while adding writes nothing either.
    {
        UserLogins other;
        other.AddBttn->click();
        type(other.LoginTxt, QStringLiteral("closed"));
    }
    EXPECT_EQ(userCount(), 1);
}

TEST_F(AdminUsersTest, RenamingKeepsNumberPasswordAndNotes)
{
    addUserRow(2, QStringLiteral("clerk"), passwordDigest(QStringLiteral("pw")));
    UserLogins w;
    // A rename is an edit: Add and the list are disabled, while Set Password stays enabled.
    type(w.LoginTxt, QStringLiteral("Boss"));
    EXPECT_FALSE(w.AddBttn->isEnabled());
    EXPECT_FALSE(w.UserList->isEnabled());
    EXPECT_TRUE(w.SetPwd->isEnabled());
    w.SaveBttn->click();
    // The administrator's type stays Administrator after the rename, and the next click shows user
    // 2 as Operator.
    EXPECT_EQ(w.UserType->text(), QStringLiteral("Administrator"));

    click(w.UserList, 1);
    EXPECT_EQ(w.UserType->text(), QStringLiteral("Operator"));
    type(w.LoginTxt, QStringLiteral("cashier"));
    w.SaveBttn->click();

    const Recordset rows =
        Database::instance().query(QStringLiteral("SELECT * FROM Users ORDER BY UserID"));
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.text(QStringLiteral("UserName")), QStringLiteral("Boss"));
    EXPECT_EQ(rows.value(QStringLiteral("UserID")).toInt(), 1);
    // rows is const, so a clone is moved to the last row to read the second user.
    Recordset second = rows.clone();
    second.moveLast();
    EXPECT_EQ(second.text(QStringLiteral("UserName")), QStringLiteral("cashier"));
    // The rename keeps the user's password digest and notes.
    EXPECT_TRUE(passwordMatches(second.text(QStringLiteral("Password")), QStringLiteral("pw")));
    EXPECT_EQ(second.text(QStringLiteral("Notes")), QStringLiteral("notes of clerk"));
}

TEST_F(AdminUsersTest, ResetPasswordStoresTheEmptyPasswordAtOnce)
{
    addUserRow(2, QStringLiteral("clerk"), QStringLiteral("plain"));
    UserLogins w;
    click(w.UserList, 1);
    // Set Password writes at once, with no question and no Save. The seeded plain text becomes a
    // digest of the empty password.
    w.SetPwd->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(isPasswordDigest(stored(2)));
    EXPECT_TRUE(passwordMatches(stored(2), QString()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserName FROM Users WHERE UserID = 2")).toString(),
              QStringLiteral("clerk"));
    // The login takes the empty password from now on.
    EXPECT_NE(logIn(2), nullptr);
}

// Every save of a password when its digest cannot be computed: a message, nothing written,
// the window as it was. A login still goes on, its old plain password kept until the next one.
TEST_F(AdminUsersTest, APasswordThatCannotBeDigestedIsNotStored)
{
    addUserRow(2, QStringLiteral("clerk"), QStringLiteral("plain"));
    // User 1 is the logged-in user, so the Password window below works on the administrator.
    AppState::instance().NOLMUser = 1;
    const QString adminBefore = stored(1);
    // The guard makes every digest fail while it lives, and its destructor restores the minimum
    // cost even when an assertion leaves the test early.
    struct FailingDigests {
        FailingDigests() { setPasswordCost(PasswordCost::Failing); }
        ~FailingDigests() { setPasswordCost(PasswordCost::Minimum); }
    } failing;
    // Each refusal must give exactly one message and change neither stored password nor the user
    // count. Clearing the messages lets the next step start from none.
    auto refused = [&](const char* save) {
        SCOPED_TRACE(save);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text,
                  QStringLiteral("The password cannot be stored: there is not enough memory to "
                                 "compute its digest."));
        EXPECT_EQ(messages.last().title, QStringLiteral("Cannot Save"));
        EXPECT_EQ(userCount(), 2);
        EXPECT_EQ(stored(1), adminBefore);
        EXPECT_EQ(stored(2), QStringLiteral("plain"));
        messages.clear();
    };
    {
        UserLogins w;
        w.AddBttn->click();
        type(w.LoginTxt, QStringLiteral("late"));
        w.SaveBttn->click();
        refused("a new user");
        EXPECT_FALSE(w.AddBttn->isEnabled()); // still adding, the name kept
        EXPECT_EQ(w.LoginTxt->text(), QStringLiteral("late"));
        // Cancel leaves adding, so user 2 can be selected and its reset tried under the same
        // failure.
        w.CancelBttn->click();
        click(w.UserList, 1);
        w.SetPwd->click();
        refused("the password reset");
    }
    {
        Password w;
        w.NewPwd->setText(QStringLiteral("n3w"));
        w.NewPwd2->setText(QStringLiteral("n3w"));
        w.ChangePwd->click();
        refused("a new password");
        EXPECT_NE(w.result(), QDialog::Accepted);
    }
    // Logging in with the old plain password still works without a message, and the column keeps
    // the plain text.
    EXPECT_NE(logIn(2, QStringLiteral("plain")), nullptr);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(stored(2), QStringLiteral("plain"));
}

// --- Password --------------------------------------------------------------------------------

TEST_F(AdminUsersTest, OnlyTheAdministratorMayPickAnotherUser)
{
    addUserRow(2, QStringLiteral("clerk"), QString());
    // Each user in turn opens the window. The combo is bound to the logged-in user, and only user
    // 1 may change it.
    for (int user : {1, 2}) {
        AppState::instance().NOLMUser = user;
        Password w;
        EXPECT_EQ(w.UserCombo->boundValue().toInt(), user);
        EXPECT_EQ(w.UserCombo->isEnabled(), user == 1) << user;
    }
}

TEST_F(AdminUsersTest, PasswordBoxesShowAStarForEveryCharacter)
{
    AppState::instance().NOLMUser = 1;
    Password w;
    for (QLineEdit* box : {w.OldPwd, w.NewPwd, w.NewPwd2}) {
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        // The style is asked for its password character on each box, which must be '*'. Input is
        // limited to 20 characters.
        EXPECT_EQ(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box),
                  '*');
        EXPECT_EQ(box->maxLength(), 20);
    }
}

TEST_F(AdminUsersTest, WrongOldPasswordEmptiesTheBoxesAndWritesNothing)
{
    const QString before = stored(1);
    AppState::instance().NOLMUser = 1;
    Password w;
    w.show();
    w.OldPwd->setText(QStringLiteral("guess"));
    w.NewPwd->setText(QStringLiteral("new"));
    w.NewPwd2->setText(QStringLiteral("new"));
    w.ChangePwd->click();

    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("The old password provided is incorrect! Please try again!"));
    EXPECT_EQ(messages.last().title, QStringLiteral("Wrong Password"));
    // A wrong old password empties all three boxes, focuses the old box, writes nothing and leaves
    // the dialog open.
    EXPECT_TRUE(w.OldPwd->text().isEmpty());
    EXPECT_TRUE(w.NewPwd->text().isEmpty());
    EXPECT_TRUE(w.NewPwd2->text().isEmpty());
    EXPECT_EQ(w.focusWidget(), w.OldPwd);
    EXPECT_EQ(stored(1), before);
    EXPECT_NE(w.result(), QDialog::Accepted);
}

TEST_F(AdminUsersTest, MismatchedNewPasswordsEmptyBothNewBoxes)
{
    const QString before = stored(1);
    AppState::instance().NOLMUser = 1;
    Password w;
    w.show();
    w.OldPwd->setText(QString());
    w.NewPwd->setText(QStringLiteral("abc"));
    // The two new entries differ only in case, which counts as a mismatch.
    w.NewPwd2->setText(QStringLiteral("ABC"));
    w.ChangePwd->click();

    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Please re-type your new password!"));
    EXPECT_EQ(messages.last().title, QStringLiteral("Password Mismatch"));
    // Only the two new boxes are emptied, the old password stays, and focus moves to the first new
    // box.
    EXPECT_TRUE(w.NewPwd->text().isEmpty());
    EXPECT_TRUE(w.NewPwd2->text().isEmpty());
    EXPECT_EQ(w.focusWidget(), w.NewPwd);
    EXPECT_EQ(stored(1), before);
}

TEST_F(AdminUsersTest, PlainOldPasswordIsComparedExactlyAndReplacedByADigest)
{
    addUserRow(2, QStringLiteral("clerk"), QStringLiteral("Secret"));
    AppState::instance().NOLMUser = 2;
    {
        Password w;
        // The seeded plain "Secret" is compared case-sensitively, so "secret" is refused.
        w.OldPwd->setText(QStringLiteral("secret"));
        w.ChangePwd->click();
        EXPECT_EQ(messages.last().title, QStringLiteral("Wrong Password"));
    }
    messages.clear();
    Password w;
    // With the exact plain password the change is accepted and stores a digest that matches "n3w".
    w.OldPwd->setText(QStringLiteral("Secret"));
    w.NewPwd->setText(QStringLiteral("n3w"));
    w.NewPwd2->setText(QStringLiteral("n3w"));
    w.ChangePwd->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(isPasswordDigest(stored(2)));
    EXPECT_TRUE(passwordMatches(stored(2), QStringLiteral("n3w")));
}

TEST_F(AdminUsersTest, AdministratorChangesAnotherUsersPasswordKnowingTheOldOne)
{
    addUserRow(2, QStringLiteral("clerk"), passwordDigest(QStringLiteral("old")));
    const QString adminBefore = stored(1);
    AppState::instance().NOLMUser = 1;
    Password w;
    // The administrator picks the other user in the combo and must give that user's old password.
    // The empty new password is accepted as a digest, and the administrator's own row stays
    // unchanged.
    const int clerk = w.UserCombo->findText(QStringLiteral("clerk"));
    ASSERT_GE(clerk, 0);
    w.UserCombo->setCurrentIndex(clerk);
    w.OldPwd->setText(QStringLiteral("old"));
    w.NewPwd->setText(QString());
    w.NewPwd2->setText(QString());
    w.ChangePwd->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(passwordMatches(stored(2), QString()));
    EXPECT_EQ(stored(1), adminBefore);
}

TEST_F(AdminUsersTest, CancelWritesNothing)
{
    const QString before = stored(1);
    AppState::instance().NOLMUser = 1;
    Password w;
    w.NewPwd->setText(QStringLiteral("x"));
    w.NewPwd2->setText(QStringLiteral("x"));
    // Cancel rejects the dialog, and the typed new passwords are never written.
    w.CancelBttn->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(stored(1), before);
}

} // namespace
