/*
 * Checks the main window's menus. That covers the order and captions of all seven menus, each
 * entry asking for its right before opening, administrator-only entries refusing other users with
 * their own texts, and child windows opening only once. MenusTest logs in and triggers actions
 * found with the fixture's entry(). Refusals are read from messages, and modal windows from
 * modals, a list of names in opening order. MenuTableTest walks the table of menu_table.cpp: it
 * chooses each entry, compares shown() with the windows expected on top of the bare main window,
 * and resets with closeOpened() before the next.
 */
#include "app/application.h"
#include "app/navigation.h"
#include "app/parent.h"
#include "app_fixture.h"
#include "menu_table.h"
#include "purchasing/purchasing_windows.h"
#include "sales/sales_windows.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using MenusTest = AppTest;

namespace {

// Flattens a menu into "objectName caption" pairs joined by '|', with a separator shown as "-",
// e.g. "Gen_40 -". It also expects every action to be enabled, visible and without a shortcut,
// naming the action on failure.
QString describe(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        entries << QStringLiteral("%1 %2").arg(
            action->objectName(), action->isSeparator() ? QStringLiteral("-") : action->text());
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        EXPECT_TRUE(action->isVisible()) << action->objectName().toStdString();
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->objectName().toStdString();
    }
    return entries.join(QLatin1Char('|'));
}

} // namespace

// Menu captions and entries are compared in order, mnemonic ampersands included.
TEST_F(MenusTest, SevenMenusWithTheirEntriesInOrder)
{
    Parent* main = logIn(1);
    ASSERT_NE(main, nullptr);
    const QList<QAction*> bar = main->menuBar()->actions();
    QStringList captions;
    for (const QAction* menu : bar)
        captions << menu->text();
    EXPECT_EQ(captions, (QStringList{"&Administration", "&Maintain", "&Purchases", "&Sales",
                                     "Store A&ctivity", "&Reports", "A&bout"}));
    EXPECT_EQ(
        describe(main->General),
        "Gen_10 &Welcome Screen|Gen_20 &My Company|Gen_25 My L&ogo|Gen_40 -|Gen_50 &User Logins|"
        "Gen_60 User Ri&ghts|Gen_70 &Passwords|Gen_80 -|Gen_95 Clear &Transactions|"
        "Gen_100 &Currency|Gen_110 -|Gen_120 &Back-Up Utility|Gen_130 -|Gen_140 E&xit");
    EXPECT_EQ(describe(main->Main),
              "Maintain_40 Chart of &Inventory|Maintain_50 Inventory &Opening Balances|"
              "Maintain_55 Inventory Brands|Maintain_60 Inventory &Locations|"
              "Maintain_70 Items &Price Settings|Maintain_80 Items &Re-Order Levels|"
              "Maintain_90 Items Cost &Valuation Method|Maintain_100 -|"
              "Maintain_102 Inventory Movement Settings|Maintain_110 -|Maintain_140 &Employees");
    EXPECT_EQ(describe(main->PurchaseMod),
              "PurchMod_10 Purchase &Orders|PurchMod_28 -|PurchMod_35 &Purchases|"
              "PurchMod_40 Purchase &Returns");
    EXPECT_EQ(describe(main->SaleMod),
              "SalMod_20 Sale &Orders|SalMod_40 Delivery &Challans|SalMod_47 -|"
              "SalMod_55 &Sale Invoices|SalMod_60 Sale &Returns");
    EXPECT_EQ(describe(main->AdjustmentMod),
              "AdjMod_10 Purchase Requisitions|AdjMod_14 -|AdjMod_20 Inwards &Gate Passes|"
              "AdjMod_25 Outwards &Gate Passes|AdjMod_26 -|AdjMod_27 Bill of Materials|AdjMod_28 -|"
              "AdjMod_30 Material Issue Notes|AdjMod_32 Material Return Notes|"
              "AdjMod_40 Production Notes|AdjMod_45 Production and Assembly|AdjMod_50 -|"
              "AdjMod_55 Inventory &Transfers|AdjMod_60 &Add Inventory Adjustments|"
              "AdjMod_70 &Reduce Inventory Adjustments");
    EXPECT_EQ(
        describe(main->Report),
        "Reports_35 Product Serials Tracking|Reports_40 I&tems Below Re-Order Level|Reports_45 -|"
        "Reports_50 Purchase Orders Tracking|Reports_60 Purchase Report|"
        "Reports_65 Items Purc&hase Analysis|Reports_70 -|Reports_75 Sale Orders Tracking|"
        "Reports_80 Sale Report|Reports_85 Items Sale Anal&ysis|Reports_90 -|"
        "Reports_150 &View Inventory &Ledgers|Reports_160 Print Inventory &Ledgers|"
        "Reports_170 Inventory &Balances");
    EXPECT_EQ(describe(main->Help), "Hlp_10 &About Tarvix");
    // Gen maps an index to its action, here 20 to Gen_20, the number after the underscore.
    EXPECT_EQ(main->Gen.value(20), entry(QStringLiteral("Gen_20")));
}

// The add and reduce inventory adjustments are both checked against right 142, so refusing it
// blocks both.
TEST_F(MenusTest, BothAdjustmentEntriesShareRight142)
{
    addUser(2, QStringLiteral("Clerk"));
    setRefused(142, 2);
    // Plain widgets are registered under both names so that opening them depends only on the right
    // check.
    WindowRegistry::instance().registerWindow(QStringLiteral("AddInventory"),
                                              [] { return new QWidget; });
    WindowRegistry::instance().registerWindow(QStringLiteral("ReduceInventory"),
                                              [] { return new QWidget; });
    ASSERT_NE(logIn(2), nullptr);
    messages.clear();
    entry(QStringLiteral("AdjMod_60"))->trigger();
    entry(QStringLiteral("AdjMod_70"))->trigger();
    // The refusal text is the generic prefix plus the right's name from the rights table.
    const QString refusal = QStringLiteral("You do not have access to ") + rightName(142);
    ASSERT_EQ(messages.count(), 2);
    for (const auto& message : messages.messages()) {
        EXPECT_EQ(message.text, refusal);
        EXPECT_EQ(message.title, QStringLiteral("Not Allowed"));
        EXPECT_EQ(message.kind, Messages::Information);
    }
    EXPECT_FALSE(WindowRegistry::instance().isOpen(QStringLiteral("AddInventory")));
    EXPECT_FALSE(WindowRegistry::instance().isOpen(QStringLiteral("ReduceInventory")));

    // A right the editor allows again counts from the next click, without a new login.
    setRefused(142, 2, false);
    messages.clear();
    entry(QStringLiteral("AdjMod_60"))->trigger();
    EXPECT_TRUE(messages.empty());
    // Once the right is allowed again, the window is created and reported as open.
    EXPECT_TRUE(WindowRegistry::instance().isOpen(QStringLiteral("AddInventory")));
}

// Entries that share a right are refused together, each with that right's name.
TEST_F(MenusTest, EntriesSharingARightAreRefusedTogether)
{
    addUser(2, QStringLiteral("Clerk"));
    struct Case {
        int right;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {130, "AdjMod_30", "AdjMod_32"},
        {132, "AdjMod_40", "AdjMod_45"},
        {232, "Reports_150", "Reports_160"},
    };
    // All three rights are refused before the login.
    for (const Case& c : cases)
        setRefused(c.right, 2);
    ASSERT_NE(logIn(2), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        const QString refusal = QStringLiteral("You do not have access to ") + rightName(c.right);
        // Both entries of a pair must give the same single refusal.
        for (const char* name : {c.first, c.second}) {
            messages.clear();
            entry(QString::fromLatin1(name))->trigger();
            ASSERT_EQ(messages.count(), 1) << name;
            EXPECT_EQ(messages.last().text, refusal) << name;
        }
    }
    // No modal window may have opened during the refusals.
    EXPECT_TRUE(modals.isEmpty());
}

// The order tracking lists open as child windows after their rights.
TEST_F(MenusTest, TrackingEntriesOpenTheirListsAfterTheirRights)
{
    // The purchasing and sales windows are registered so the tracking lists are built with their
    // real captions.
    registerPurchasingWindows(WindowRegistry::instance());
    registerSalesWindows(WindowRegistry::instance());
    addUser(2, QStringLiteral("Clerk"));
    const struct {
        const char* entry;
        int right;
        const char* window;
        const char* caption;
    } cases[] = {
        {"Reports_50", 190, "PurchaseOrdersTracking", "Purchase Orders Tracking"},
        {"Reports_75", 200, "SaleOrdersTracking", "Sale Orders Tracking"},
    };
    for (const auto& c : cases)
        setRefused(c.right, 2);
    ASSERT_NE(logIn(2), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        messages.clear();
        entry(QString::fromLatin1(c.entry))->trigger();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text,
                  QStringLiteral("You do not have access to ") + rightName(c.right));
        EXPECT_FALSE(WindowRegistry::instance().isOpen(QString::fromLatin1(c.window)));
        // The right is allowed again mid-session, and the second trigger must then open the list.
        setRefused(c.right, 2, false);
        messages.clear();
        entry(QString::fromLatin1(c.entry))->trigger();
        EXPECT_TRUE(messages.empty());
        QWidget* window = WindowRegistry::instance().find(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.caption));
    }
}

TEST_F(MenusTest, ChildWindowIsBroughtToTheFrontNotCreatedAgain)
{
    // Counts how often the factory runs; the second trigger must bring the open window forward
    // instead of building another.
    int created = 0;
    WindowRegistry::instance().registerWindow(QStringLiteral("AddInventory"), [&created] {
        ++created;
        return new QWidget;
    });
    ASSERT_NE(logIn(1), nullptr);
    entry(QStringLiteral("AdjMod_60"))->trigger();
    entry(QStringLiteral("AdjMod_60"))->trigger();
    EXPECT_EQ(created, 1);
}

TEST_F(MenusTest, AdministratorOnlyEntriesRefuseOperators)
{
    addUser(2, QStringLiteral("Clerk"));
    ASSERT_NE(logIn(2), nullptr);
    messages.clear();
    // Administrator entries carry their own refusal text rather than the right's name.
    const std::pair<int, const char*> cases[] = {
        {20, "You do not have access to edit business details."},
        {25, "You do not have access to edit logo."},
        {50, "You do not have access to edit user logins."},
        {60, "You do not have access to edit user rights."},
        {95, "You do not have access to clear transactions."},
        {100, "You do not have access to edit currency settings."},
    };
    for (const auto& [index, text] : cases) {
        SCOPED_TRACE(index);
        messages.clear();
        entry(QStringLiteral("Gen_%1").arg(index))->trigger();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, QString::fromLatin1(text));
        EXPECT_EQ(messages.last().title, QStringLiteral("Not Allowed"));
        EXPECT_EQ(messages.last().kind, Messages::Information);
    }
    EXPECT_TRUE(modals.isEmpty());

    // Passwords and About are open to every user.
    messages.clear();
    entry(QStringLiteral("Gen_70"))->trigger();
    entry(QStringLiteral("Hlp_10"))->trigger();
    // modals records names in opening order, so Password comes before About.
    EXPECT_EQ(modals, (QStringList{QStringLiteral("Password"), QStringLiteral("About")}));
    EXPECT_TRUE(messages.empty());
}

// The administrator passes the same entries without any message.
TEST_F(MenusTest, AdministratorOpensTheAdministrationWindows)
{
    ASSERT_NE(logIn(1), nullptr);
    messages.clear();
    entry(QStringLiteral("Gen_60"))->trigger();
    entry(QStringLiteral("Hlp_10"))->trigger();
    EXPECT_EQ(modals, (QStringList{QStringLiteral("UserRights"), QStringLiteral("About")}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(MenuTableTest, EveryEntryOpensItsWindowAsItShould)
{
    Parent* main = logIn(1);
    ASSERT_NE(main, nullptr);
    // Starts from the main window with only its welcome panel, which becomes the baseline.
    closeOpened();
    const QStringList alone = shown();
    // entryNames gathers menu actions whose names have an underscore, minus NoWindow, plus the
    // panel's links and ReorderBttn.
    for (const QString& name : entryNames()) {
        SCOPED_TRACE(name.toStdString());
        choose(name);
        QStringList expected = alone;
        if (const Opens* row = listed(name)) {
            const QString window = QString::fromLatin1(row->window);
            switch (row->how) {
            case How::Child:
                // A child already present is not added twice, e.g. the Navigation panel that
                // Gen_10 reaches.
                if (!expected.contains(QStringLiteral("child ") + window))
                    expected << QStringLiteral("child ") + window;
                break;
            case How::Modal:
                expected << QStringLiteral("modal ") + window;
                break;
            case How::Modeless:
                expected << QStringLiteral("modeless ") + window;
                break;
            }
            // Sorted because shown() sorts its own list.
            expected.sort();
        }
        // An entry not listed is one whose window is not built yet: it opens nothing.
        EXPECT_EQ(shown(), expected);
        // Any message counts as a failure, and all recorded texts are printed with it.
        EXPECT_TRUE(messages.empty()) << messages.texts().join(QLatin1Char('|')).toStdString();
        closeOpened();
    }
}

TEST_F(MenuTableTest, EveryEntryAsksItsRightFirst)
{
    addUser(2, QStringLiteral("Clerk"));
    // Only positive rights are refused for user 2. Admin rows refuse anyway because user 2 is not
    // the administrator, and Everyone rows ask for nothing.
    for (const Opens& row : menuEntries()) {
        if (row.right > 0)
            setRefused(row.right, 2);
    }
    Parent* main = logIn(2);
    ASSERT_NE(main, nullptr);
    closeOpened();
    const QStringList alone = shown();
    for (const Opens& row : menuEntries()) {
        SCOPED_TRACE(row.entry);
        choose(QString::fromLatin1(row.entry));
        if (row.right == Everyone) {
            EXPECT_TRUE(messages.empty());
        } else {
            // Uses the row's own refusal when it has one, otherwise the generic text with the
            // right's name.
            const QString refusal = row.refusal ? QString::fromUtf8(row.refusal)
                                                : QStringLiteral("You do not have access to ") +
                                                      rightName(row.right);
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.last().text, refusal);
            EXPECT_EQ(messages.last().title, QStringLiteral("Not Allowed"));
            // After a refusal, the windows shown are the same as before the click.
            EXPECT_EQ(shown(), alone);
        }
        closeOpened();
    }
}

// Menu handlers called with an index outside the table, or at a separator, must show and open
// nothing.
TEST_F(MenuTableTest, IndexesNoTableListsDoNothing)
{
    Parent* main = logIn(1);
    ASSERT_NE(main, nullptr);
    closeOpened();
    const QStringList alone = shown();
    main->Gen_Click(999);
    main->Reports_Click(45); // a separator
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(shown(), alone);
}

// "New Item" of a stock window: the item editor for a user allowed right 22, else its refusal.
TEST_F(MenuTableTest, NewItemOpensTheItemEditorUnlessRight22IsRefused)
{
    addUser(2, QStringLiteral("Clerk"));
    // Runs once with right 22 allowed and once refused, logging in anew each time.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        setRefused(22, 2, refused);
        Parent* main = logIn(2);
        ASSERT_NE(main, nullptr);
        for (const char* window : {"AddInventory", "OpeningBalancesInv"}) {
            SCOPED_TRACE(window);
            closeOpened();
            // activate opens the named window and returns it.
            QWidget* opened = WindowRegistry::instance().activate(QString::fromLatin1(window));
            // The stock windows' "New Item" button has the object name CI.
            auto* newItem = opened->findChild<QPushButton*>(QStringLiteral("CI"));
            ASSERT_NE(newItem, nullptr);
            EXPECT_EQ(newItem->text(), QStringLiteral("New Item"));
            newItem->click();
            if (refused) {
                EXPECT_TRUE(modals.isEmpty());
                EXPECT_EQ(messages.texts(),
                          QStringList{QStringLiteral("You do not have access to ") + rightName(22)});
            } else {
                // The item editor is ModifyInventory, opened modally: the same window Maintain_40
                // opens under right 22.
                EXPECT_EQ(modals, QStringList{QStringLiteral("ModifyInventory")});
                EXPECT_TRUE(messages.empty());
            }
        }
        closeOpened();
        // The main window is torn down before the next pass logs in again.
        main->ExitOpt = true;
        delete main;
    }
}
