/*
 * Tests the UserRights editor, which lists operators by name and shows a right-status column for
 * the chosen operator only. A double-click flips one right in memory, and Save writes every
 * pending flip for every operator to the userrights table. The fixture adds users 4 and 2, and its
 * helpers tie users, table columns and grid columns together: user n is column Operator(n-1) in
 * the table and grid column n.
 */
#include "app/user_rights.h"
#include "app_fixture.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"

#include <QPushButton>

class UserRightsTest : public AppTest {
protected:
    UserRightsTest()
    {
        // Zed is inserted before Clerk, so the Clerk-then-Zed order checked below cannot come from
        // insertion order.
        addUser(4, QStringLiteral("Zed"));
        addUser(2, QStringLiteral("Clerk"));
    }
    int refused(int rightId, int userId)
    {
        // The column is chosen by userId - 1, so user 2 reads Operator1 and user 4 reads
        // Operator3. A value of 1 means the right is refused.
        return scalar(QStringLiteral("SELECT Operator%1 FROM userrights WHERE RightID = ?")
                          .arg(userId - 1),
                      {rightId})
            .toInt();
    }
    // Double-clicks the row of a right for the selected operator.
    static void toggle(UserRights& editor, int rightId)
    {
        // Only the filled rows are scanned. A missing right records a non-fatal failure, so the
        // test goes on.
        for (int row = 0; row < editor.RightsGrid->realRows(); ++row) {
            if (editor.RightsGrid->value(row, 0).toInt() == rightId) {
                editor.RightsGrid->setCurrentCell(row, 1);
                editor.RightsGrid_DblClick();
                return;
            }
        }
        ADD_FAILURE() << "no row for right " << rightId;
    }
    static QList<int> shownOperatorColumns(const UserRights& editor)
    {
        QList<int> shown;
        // Columns 0 and 1 hold the right's id and type. Grid column col belongs to Operator(col -
        // 1), so Clerk (user 2, column 2) is reported as 1.
        for (int col = 2; col < editor.RightsGrid->columnCount(); ++col) {
            if (editor.RightsGrid->column(col).visible)
                shown << col - 1;
        }
        return shown;
    }
};

TEST_F(UserRightsTest, ListsOperatorsByNameAndShowsTheChosenOnesColumn)
{
    UserRights editor;
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("User Rights Settings"));
    ASSERT_EQ(editor.LoginList->entryCount(), 2);
    EXPECT_EQ(editor.LoginList->entryText(0), QStringLiteral("Clerk"));
    EXPECT_EQ(editor.LoginList->entryText(1), QStringLiteral("Zed"));
    EXPECT_EQ(editor.LoginList->currentText(), QStringLiteral("Clerk"));
    EXPECT_EQ(shownOperatorColumns(editor), QList<int>{1});
    EXPECT_EQ(editor.RightsGrid->realRows(),
              scalar(QStringLiteral("SELECT COUNT(*) FROM userrights")).toInt());
    EXPECT_EQ(editor.RightsGrid->column(1).caption, QStringLiteral(" Right Type"));
    EXPECT_EQ(editor.RightsGrid->column(2).caption, QStringLiteral("   Right Allowed Status"));

    // Choosing user 4 hides Clerk's column and shows grid column 4, which is reported as 3.
    editor.LoginList->setBoundValue(4);
    EXPECT_EQ(shownOperatorColumns(editor), QList<int>{3});
}

TEST_F(UserRightsTest, DoubleClickChangesTheBatchAndSaveWritesIt)
{
    UserRights editor;
    toggle(editor, 142);
    const int row = editor.RightsGrid->row();
    EXPECT_EQ(editor.RightsGrid->displayText(row, 2), QStringLiteral("Not Allowed"));
    EXPECT_EQ(refused(142, 2), 0); // in memory only

    // The flip made for Clerk stays pending across the change of operator, so one Save writes both
    // flips.
    editor.LoginList->setBoundValue(4);
    toggle(editor, 2);
    editor.SaveBttn->click();
    EXPECT_EQ(refused(142, 2), 1);
    EXPECT_EQ(refused(2, 4), 1);
    EXPECT_EQ(refused(142, 4), 0);
    EXPECT_TRUE(messages.empty());

    toggle(editor, 2);
    // Flipping right 2 back empties Zed's cell, which is how an allowed right is shown.
    EXPECT_EQ(editor.RightsGrid->displayText(editor.RightsGrid->row(), 4), QString());
}

TEST_F(UserRightsTest, ChangedTwiceOrCancelledWritesNothing)
{
    UserRights editor;
    toggle(editor, 22);
    // Two flips of the same right cancel out. Cancel then drops the pending flip of 43 before
    // Save.
    toggle(editor, 22);
    toggle(editor, 43);
    editor.CancelBttn->click();
    editor.SaveBttn->click();
    EXPECT_EQ(refused(22, 2), 0);
    EXPECT_EQ(refused(43, 2), 0);
}

TEST_F(UserRightsTest, WithoutOperatorsADoubleClickChangesNothing)
{
    // Only user 1 remains, so no operator can be chosen and the double-click must mark no column.
    execute(QStringLiteral("DELETE FROM Users WHERE UserID > 1"));
    UserRights editor;
    EXPECT_EQ(editor.LoginList->entryCount(), 0);
    toggle(editor, 22);
    editor.SaveBttn->click();
    EXPECT_EQ(
        scalar(QStringLiteral(
                   "SELECT COUNT(*) FROM userrights WHERE Operator1 + Operator2 + Operator3 + "
                   "Operator4 + Operator5 + Operator6 + Operator7 + Operator8 + Operator9 > 0"))
            .toInt(),
        0);
}

// The rights guard windows, not the login or one's own password.
TEST_F(UserRightsTest, OperatorRefusedEveryRightStillLogsInAndChangesHisPassword)
{
    // Operator1 belongs to user 2, who is now refused every right.
    execute(QStringLiteral("UPDATE userrights SET Operator1 = 1"));
    ASSERT_NE(logIn(2), nullptr);
    // Messages from the login are cleared so the check below covers only the triggered entry.
    messages.clear();
    entry(QStringLiteral("Gen_70"))->trigger();
    EXPECT_EQ(modals, QStringList{QStringLiteral("Password")});
    EXPECT_TRUE(messages.empty());
}
