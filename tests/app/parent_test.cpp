/*
 * Drives the main window, Parent, through closing with its back-up question, the back-up utility,
 * the welcome panel that right 2 governs and the menu entry that brings it back. It also covers
 * the timers that windows enable by name through AppState, and reading the item list while the
 * database is held. Tests log in through the fixture, open child windows registered in
 * WindowRegistry, queue answers on the message double before each close and count what was shown.
 * A main window that a test keeps open is torn down by setting ExitOpt before deleting it, so the
 * back-up question does not stop the teardown.
 */
#include "app/application.h"
#include "app/login_form.h"
#include "app/navigation.h"
#include "app/parent.h"
#include "app_fixture.h"
#include "data/settings.h"
#include "support/database_lock.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it
#include "ui/one_shot_timer.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// This is the exact question close asks; several tests match it by its text.
const QString BackupQuestion = QStringLiteral("Do you want to save back-up of your data?");

// A child window that tells whether it is still open.
void registerChild(const QString& name)
{
    // A plain widget is enough, because the tests only ask the registry whether the window is
    // open.
    WindowRegistry::instance().registerWindow(name, [] { return new QWidget; });
}

} // namespace

class ParentTest : public AppTest {
protected:
    // Clears the back-up program so a setting made by one test does not reach the next.
    ~ParentTest() override { InstallSettings().setBackupProgram(QString()); }

    Parent* logInAndOpenChild()
    {
        Parent* main = logIn(1);
        registerChild(QStringLiteral("AddInventory"));
        // AdjMod_Click(60) opens AddInventory here, the same name childOpen checks.
        main->AdjMod_Click(60);
        // Clearing at this point leaves only the messages that close or the utility shows.
        messages.clear();
        return main;
    }
    bool childOpen() { return WindowRegistry::instance().isOpen(QStringLiteral("AddInventory")); }
};

TEST_F(ParentTest, ResolutionWarningBelowAThousandPixels)
{
    struct Case {
        int width;
        bool warned;
    };
    // Widths 800 and 999 warn while 1000 and 1024 do not, so the warning is for widths below 1000;
    // each pass logs in afresh with its override.
    for (const Case c : {Case{800, true}, Case{1024, false}, Case{1000, false}, Case{999, true}}) {
        SCOPED_TRACE(c.width);
        Parent::setScreenWidthOverride(c.width);
        messages.clear();
        Parent* main = logIn(1);
        ASSERT_NE(main, nullptr);
        const QStringList titles = messages.titles();
        // Counting rather than testing for presence makes the warning appear exactly once.
        EXPECT_EQ(titles.count(QStringLiteral("Screen Display Resolution")), c.warned ? 1 : 0);
        if (c.warned) {
            EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral(
                "It has been detected that your screen resolution has been set lesser")));
        }
        main->ExitOpt = true;
        delete main;
    }
}

TEST_F(ParentTest, CancelInTheBackUpQuestionKeepsEverythingOpen)
{
    Parent* main = logInAndOpenChild();
    ASSERT_TRUE(childOpen());
    // The answer is queued before close, which asks the YesNoCancel question and receives Cancel.
    messages.answer(Messages::Cancel);
    // Cancel refuses the close, so close returns false, and after flushDeletes the same main
    // window and its child remain.
    EXPECT_FALSE(main->close());
    flushDeletes();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().kind, Messages::YesNoCancel);
    EXPECT_EQ(messages.last().text, BackupQuestion);
    EXPECT_EQ(messages.last().title, QStringLiteral("Back-Up Confirmation"));
    EXPECT_EQ(Parent::instance(), main);
    EXPECT_TRUE(childOpen());
}

TEST_F(ParentTest, NoInTheBackUpQuestionClosesEverything)
{
    QPointer<Parent> main = logInAndOpenChild();
    messages.answer(Messages::No);
    EXPECT_TRUE(main->close());
    flushDeletes();
    // QPointer becomes null when the main window is deleted, which shows that No closes it and
    // takes the child with it.
    EXPECT_TRUE(main.isNull());
    EXPECT_FALSE(childOpen());
}

TEST_F(ParentTest, YesStartsTheBackUpProgramWhenOneIsSet)
{
    struct Case {
        const char* name;
        QString program;
        bool closes;
        QString said; // after the question; empty: nothing
    };
    // All cases answer Yes. With no program set, the window still closes after saying so; a
    // program that starts closes it silently; one that cannot start keeps everything open and
    // names its path. said holds the second message, or is empty when only the question is shown.
    const Case cases[] = {
        {"no program set", QString(), true,
         QStringLiteral("No back-up program is set for this installation.")},
        {"program starts", QStringLiteral("/bin/true"), true, QString()},
        {"program missing", QStringLiteral("/nonexistent/backup-tool"), false,
         QStringLiteral("The back-up program /nonexistent/backup-tool could not be started.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallSettings().setBackupProgram(c.program);
        QPointer<Parent> main = logInAndOpenChild();
        messages.clear();
        messages.answer(Messages::Yes);
        EXPECT_EQ(main->close(), c.closes);
        flushDeletes();
        EXPECT_EQ(main.isNull(), c.closes);
        EXPECT_EQ(childOpen(), !c.closes);
        // The first message is always the question; a second one comes only when said is set.
        ASSERT_EQ(messages.count(), c.said.isEmpty() ? 1 : 2);
        EXPECT_EQ(messages.messages().front().text, BackupQuestion);
        if (!c.said.isEmpty()) {
            EXPECT_EQ(messages.last().text, c.said);
            EXPECT_EQ(messages.last().title, QStringLiteral("Cannot Start Back-Up"));
        }
        // Only the case that stays open needs this teardown, because close already deleted the
        // others.
        if (!c.closes) {
            main->ExitOpt = true;
            delete main;
        }
    }
}

// A child window that, closing, starts the welcome panel's refresh, as document windows do.
class RefreshingChild : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Enabling TodayTimer by name is what rebuilds a closed welcome panel, as the timer test
        // shows.
        AppState::instance().enableTimer(QStringLiteral("TodayTimer"));
        QWidget::closeEvent(event);
    }
};

TEST_F(ParentTest, ClosingDoesNotBringTheWelcomePanelBack)
{
    int panels = 0;
    WindowRegistry& registry = WindowRegistry::instance();
    // The factory counts how many panels are built; login builds the first.
    registry.registerWindow(QStringLiteral("Navigation"), [&panels] {
        ++panels;
        return new Navigation;
    });
    registry.registerWindow(QStringLiteral("AddInventory"), [] { return new RefreshingChild; });
    QPointer<Parent> main = logIn(1);
    ASSERT_EQ(panels, 1);
    // The panel is closed before the child, so the child's refresh during shutdown finds no panel.
    ASSERT_TRUE(registry.close(QStringLiteral("Navigation")));
    main->AdjMod_Click(60);
    messages.answer(Messages::No);
    EXPECT_TRUE(main->close());
    flushDeletes();
    EXPECT_TRUE(main.isNull());
    // The count stays at one: the refresh asked for while closing builds no new panel.
    EXPECT_EQ(panels, 1);
}

TEST_F(ParentTest, BackUpUtilityClosesWithoutTheQuestion)
{
    InstallSettings().setBackupProgram(QStringLiteral("/bin/true"));
    QPointer<Parent> main = logInAndOpenChild();
    // With a program that starts, Gen_120 closes the main window and the child without asking the
    // back-up question.
    entry(QStringLiteral("Gen_120"))->trigger();
    flushDeletes();
    EXPECT_TRUE(main.isNull());
    EXPECT_FALSE(childOpen());
    EXPECT_FALSE(messages.shown(BackupQuestion));
}

TEST_F(ParentTest, BackUpUtilityThatCannotStartSaysSoAndStaysOpen)
{
    // A missing program and an empty setting both fail the same way.
    for (const QString& program : {QStringLiteral("/nonexistent/backup-tool"), QString()}) {
        SCOPED_TRACE(program.toStdString());
        InstallSettings().setBackupProgram(program);
        Parent* main = logInAndOpenChild();
        entry(QStringLiteral("Gen_120"))->trigger();
        flushDeletes();
        ASSERT_EQ(Parent::instance(), main);
        EXPECT_TRUE(childOpen());
        // Only the Cannot Start message is shown, and ExitOpt stays false, so the window is not
        // marked to exit silently.
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().title, QStringLiteral("Cannot Start Back-Up"));
        EXPECT_FALSE(main->ExitOpt);
        // The next close asks again.
        messages.answer(Messages::Cancel);
        EXPECT_FALSE(main->close());
        EXPECT_TRUE(messages.shown(BackupQuestion));
        main->ExitOpt = true;
        delete main;
    }
}

TEST_F(ParentTest, OperatorRefusedRightTwoNeverSeesTheWelcomePanel)
{
    addUser(2, QStringLiteral("Clerk"));
    addUser(3, QStringLiteral("Storeman"));
    // Right 2 is refused to user 2 only; users 1 and 3 keep it.
    setRefused(2, 2);
    struct Case {
        int user;
        bool sees;
    };
    for (const Case c : {Case{1, true}, Case{3, true}, Case{2, false}}) {
        SCOPED_TRACE(c.user);
        Parent* main = logIn(c.user);
        ASSERT_NE(main, nullptr);
        main->show();
        EXPECT_EQ(main->NOLMWelcome, c.sees);
        auto* panel = main->findChild<Navigation*>(QStringLiteral("Navigation"));
        ASSERT_NE(panel, nullptr); // loaded either way: its count and search box exist
        EXPECT_EQ(panel->isVisible(), c.sees);
        // No stock was added, so the count reads 0 Items for every user.
        EXPECT_EQ(panel->BelowLbl->text(), QStringLiteral("0 Items"));

        messages.clear();
        // Gen_10 shows the existing panel to a user who has the right and refuses anyone else with
        // a message.
        entry(QStringLiteral("Gen_10"))->trigger();
        EXPECT_EQ(panel->isVisible(), c.sees);
        EXPECT_EQ(messages.shown(QStringLiteral("You do not have access to welcome screen.")),
                  !c.sees);
        // In neither case does it build a second panel.
        EXPECT_EQ(main->findChildren<Navigation*>().size(), 1);
        main->ExitOpt = true;
        delete main;
    }
}

TEST_F(ParentTest, WelcomeScreenBringsAClosedPanelBack)
{
    Parent* main = logIn(1);
    main->show();
    ASSERT_TRUE(WindowRegistry::instance().close(QStringLiteral("Navigation")));
    flushDeletes();
    // After flushDeletes the closed panel is gone from the main window's children, so Gen_10 has
    // to build a new one.
    EXPECT_EQ(main->findChild<Navigation*>(), nullptr);
    entry(QStringLiteral("Gen_10"))->trigger();
    auto* panel = main->findChild<Navigation*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Welcome Administrator"));
}

TEST_F(ParentTest, TimersStartAsTheMainWindowSays)
{
    {
        // The login form is built and destroyed in its own scope, and the item list stays closed.
        LoginForm login; // the login loads no item list: that is the main window's timer
        EXPECT_FALSE(AppState::instance().InvListRst.isOpen());
    }
    Parent* main = logIn(1);
    ASSERT_NE(main, nullptr);
    // InvTimer starts enabled at 1000 ms; CostTimer waits at 100 ms until something enables it.
    EXPECT_TRUE(main->InvTimer->enabled());
    EXPECT_EQ(main->InvTimer->interval(), 1000);
    EXPECT_FALSE(main->CostTimer->enabled());
    EXPECT_EQ(main->CostTimer->interval(), 100);

    // Windows below the main window enable the timers by name.
    AppState::instance().enableTimer(QStringLiteral("CostTimer"));
    EXPECT_TRUE(main->CostTimer->enabled());
    auto* panel = main->findChild<Navigation*>();
    ASSERT_NE(panel, nullptr);
    AppState::instance().enableTimer(QStringLiteral("TodayTimer"));
    EXPECT_TRUE(panel->TodayTimer->enabled());

    // A refresh asked for after the panel was closed loads it again.
    ASSERT_TRUE(WindowRegistry::instance().close(QStringLiteral("Navigation")));
    flushDeletes();
    AppState::instance().enableTimer(QStringLiteral("TodayTimer"));
    // The panel is looked up again because the old pointer refers to the deleted one; the new
    // panel arrives with TodayTimer already enabled.
    panel = main->findChild<Navigation*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->TodayTimer->enabled());
}

TEST_F(ParentTest, ItemListTimerLoadsTheItemList)
{
    Parent* main = logIn(1);
    // The list is closed first so the timer has to read it again.
    main->InvListRst.close();
    db.addItem(QStringLiteral("TST010001"));
    main->InvTimer_Timer();
    ASSERT_TRUE(main->InvListRst.isOpen());
    // The lookup finds the code given in lower case, so it ignores case.
    EXPECT_TRUE(main->InvListRst.contains(QStringLiteral("tst010001")));
    main->ExitOpt = true;
    delete main;
    // Deleting the main window leaves the shared list in AppState closed.
    EXPECT_FALSE(AppState::instance().InvListRst.isOpen());
}

// Another program holding the database longer than the busy wait when the item list is read
// again: "Cannot Open" once, and every item box keeps checking codes against the list it had;
// the next occasion after the lock reads the items added meanwhile.
TEST_F(ParentTest, AnItemListReadThatFailsKeepsTheListForTheNextOccasion)
{
    db.addItem(QStringLiteral("TST010001"));
    Parent* main = logIn(1);
    ASSERT_NE(main, nullptr);
    // A first read that succeeds, so the list holds TST010001 before any lock is taken.
    main->InvTimer_Timer();
    auto* panel = main->findChild<Navigation*>();
    ASSERT_NE(panel, nullptr);
    ItemList& list = AppState::instance().InvListRst;
    ASSERT_TRUE(list.contains(QStringLiteral("TST010001")));
    // Both the main window's item timer and the panel's refresh read the list. Each case adds its
    // own code, so a hit cannot come from an earlier case.
    const struct {
        const char* occasion;
        std::function<void()> read;
        const char* added;
    } cases[] = {
        {"InvTimer", [main] { main->InvTimer_Timer(); }, "TST010002"},
        {"TodayTimer", [panel] { panel->TodayTimer_Timer(); }, "TST010003"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.occasion);
        const QString added = QString::fromLatin1(c.added);
        db.addItem(added);
        messages.clear();
        {
            // The lock lives only for this block, so the read inside it fails and the read after
            // it succeeds.
            DatabaseLock lock(db.path());
            c.read();
        }
        EXPECT_EQ(messages.titles(), QStringList{QStringLiteral("Cannot Open")});
        // The failed read leaves the old list open and unchanged: the old code is still found and
        // the new one is not.
        ASSERT_TRUE(list.isOpen());
        EXPECT_TRUE(list.contains(QStringLiteral("tst010001")));
        EXPECT_FALSE(list.contains(added));
        messages.clear();
        // With the lock released, the same occasion reads again without a message and now finds
        // the added code.
        c.read();
        EXPECT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();
        EXPECT_TRUE(list.contains(added));
    }
}

// The database was held through the item list's first read: the first code typed in a document
// window reads the list, which is kept from then on; a read that fails again refuses the code.
TEST_F(ParentTest, AnItemListNeverReadIsReadWhenACodeIsLookedUp)
{
    db.addItem(QStringLiteral("TST010001"));
    // The real windows are registered so that SaleInvoicesSimple builds its grid.
    registerAllWindows(WindowRegistry::instance());
    Parent* main = logIn(1);
    ASSERT_NE(main, nullptr);
    ItemList& list = AppState::instance().InvListRst;
    list.close();  // as a start-up that met the held database leaves it
    messages.clear();
    {
        DatabaseLock lock(db.path());
        // The read fails under the lock, and because the list was closed it stays closed.
        main->InvTimer_Timer();
    }
    EXPECT_EQ(messages.titles(), QStringList{QStringLiteral("Cannot Open")});
    ASSERT_FALSE(list.isOpen());
    messages.clear();

    // unique_ptr deletes the invoice when the test ends.
    std::unique_ptr<QWidget> invoice(WindowRegistry::instance().create(QStringLiteral("SaleInvoicesSimple")));
    ASSERT_NE(invoice, nullptr);
    invoice->show();
    auto* grid = invoice->findChild<DataGrid*>(QStringLiteral("Grid"));
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    // Selects column 0 of the row, types the code in lower case and commits. The result is true
    // only when typing started an edit and the commit accepted the code.
    auto typeCode = [grid](int row) {
        grid->setCurrentCell(row, 0);
        QTest::keyClicks(grid, QStringLiteral("tst010001"));
        return grid->isEditing() && grid->commitEdit();
    };
    {
        DatabaseLock lock(db.path());
        EXPECT_FALSE(typeCode(0));
        // The refused edit is cancelled so the next typing starts a fresh edit in the same cell.
        grid->cancelEdit();
    }
    ASSERT_EQ(messages.titles(), QStringList{QStringLiteral("Cannot Open")});
    // The message names the lock as the cause, and the cell stays empty.
    EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("locked"))) << messages.texts().first().toStdString();
    EXPECT_TRUE(grid->cellText(0, 0).isEmpty());
    messages.clear();

    // With the lock gone, the same typing reads the list; the cell shows the code in upper case
    // and column 2 is no longer empty.
    ASSERT_TRUE(typeCode(0));
    EXPECT_EQ(grid->cellText(0, 0), "TST010001");
    EXPECT_FALSE(grid->cellText(0, 2).isEmpty());
    EXPECT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();
    // The list read for the lookup stays open afterwards.
    EXPECT_TRUE(list.isOpen());
}
