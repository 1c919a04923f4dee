/*
 * Checks the welcome panel, Navigation, that logging in places in the main window. It covers what
 * the panel shows for the user and company, its count of stock items at or below their reorder
 * level and how its timer refreshes that count, and the notice board and notes with the right that
 * guards them. It also covers links that check rights before opening registered windows, the
 * search box, the troubleshooting help, and how the panel's frame fits and follows the window
 * area. Each test logs in through the fixture and finds the panel among the main window's
 * children; sizing tests go through areaOf, and cutWidgets reports the widgets an ancestor clips.
 */
#include "app/help_form.h"
#include "app/navigation.h"
#include "app/parent.h"
#include "app_fixture.h"
#include "support/text_fit.h"
#include "ui/app_state.h"
#include "ui/formats.h"
#include "ui/modal_runner.h"
#include "ui/one_shot_timer.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>

namespace {

// The visible widgets under `panel` that an ancestor cuts (the panel's frame, a scrolled
// column, the window area itself): each must lie within every ancestor up to `area`.
QStringList cutWidgets(QWidget* panel, QWidget* area)
{
    QStringList cut;
    // Maps each widget's origin into the area's coordinates, so a widget and its ancestors can be
    // compared directly even though each reports its geometry relative to its own parent.
    auto place = [area](QWidget* w) { return QRect(w->mapTo(area, QPoint()), w->size()); };
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        // Hidden widgets are skipped, since a widget that is not shown cuts nothing on screen.
        if (!w->isVisible())
            continue;
        // Walks up from the widget's parent. At the first ancestor that does not hold the widget's
        // whole rectangle, the widget is recorded once and the walk stops. A rectangle equal to
        // the ancestor's counts as contained. For example, a widget at x 900 and 200 wide, inside
        // an ancestor at x 0 and 1020 wide, ends at 1100 and is reported.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (!place(p).contains(place(w))) {
                // Entries read as the class name, a space and the object name, so an unnamed
                // widget's entry ends in a space.
                cut << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                           w->objectName();
                break;
            }
            // The area itself is still checked before the walk stops; ancestors above it, such as
            // the main window, are not.
            if (p == area)
                break;
        }
    }
    return cut;
}

} // namespace

class NavigationTest : public AppTest {
protected:
    // Returns null when logIn does, so each test asserts on the result before using it.
    Navigation* panelFor(int user)
    {
        Parent* main = logIn(user);
        return main ? main->findChild<Navigation*>() : nullptr;
    }
    // Sizes the main window so that its window area is `room`; the area's viewport.
    static QWidget* areaOf(const QSize& room)
    {
        Parent* main = Parent::instance();
        // showNormal comes first so the resizes below apply to a window that is not maximised.
        // Each processEvents lets the layout settle so the viewport reports its new size before it
        // is measured.
        main->showNormal();
        main->resize(1024, 768);
        QApplication::processEvents();
        QWidget* viewport = main->MDIArea->viewport();
        // Grows the main window by the difference between the wanted size and the measured
        // viewport size, which relies on the space around the viewport staying the same; callers
        // assert the outcome. For example, if the viewport measured 1000 x 700 at 1024 x 768 and
        // room is 1020 x 745, the window becomes 1044 x 813.
        main->resize(main->size() + room - viewport->size());
        QApplication::processEvents();
        return viewport;
    }
    void addStock(const QString& code, double reorderLevel, double in, double out)
    {
        // The UPDATE changes only a StockLevel3 row that already exists for the code, so it must
        // follow addItem.
        db.addItem(code);
        execute(QStringLiteral("UPDATE StockLevel3 SET ReorderLevel = ? WHERE ItemCode = ?"),
                {reorderLevel, code});
        db.addDocument(45, QDate::currentDate(), {{code, in, QVariant(), in}});
        // The second document is added only when out is positive, so an item with nothing going
        // out gets a single document.
        if (out > 0)
            db.addDocument(47, QDate::currentDate(), {{code, QVariant(), out, out}});
    }
};

TEST_F(NavigationTest, ShowsTheUserTheCompanyAndToday)
{
    // The company name, memo and user 1's notes are set before logIn, so the panel built at login
    // shows them.
    execute(QStringLiteral(
        "UPDATE businessinfo SET name = 'Acme Traders', CoMemo = 'Stock take on Friday'"));
    execute(QStringLiteral("UPDATE Users SET Notes = 'Call the supplier' WHERE UserID = 1"));
    Navigation* panel = panelFor(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Welcome Administrator"));
    EXPECT_EQ(panel->CoTxt->text(), QStringLiteral("Acme Traders"));
    EXPECT_EQ(panel->DtLbl->text(),
              formatDate(QDate::currentDate(), QStringLiteral("mmmm dd, yyyy")));
    EXPECT_EQ(panel->MemoTxt->toPlainText(), QStringLiteral("Stock take on Friday"));
    EXPECT_EQ(panel->NotesTxt->toPlainText(), QStringLiteral("Call the supplier"));
    EXPECT_EQ(panel->SearchBox->maxLength(), 250);
    // The key lists fix exactly which link indices exist, gaps included; the six Trouble links are
    // the ones the troubleshooting test walks through.
    EXPECT_EQ(panel->RecordNew.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 7, 8, 10}));
    EXPECT_EQ(panel->ViewRep.keys(), (QList<int>{0, 3, 6, 7}));
    EXPECT_EQ(panel->Trouble.size(), 6);
}

TEST_F(NavigationTest, CountsStockItemsAtOrBelowTheirReorderLevel)
{
    addStock(QStringLiteral("TST010001"), 5, 5, 0); // at the level: counted
    addStock(QStringLiteral("TST010002"), 5, 6, 0); // above: not counted
    addStock(QStringLiteral("TST010003"), 0, 2, 2); // a balance of 0 at level 0: counted
    db.addItem(QStringLiteral("TST010004"));        // no counted line: no balance, not counted
    addStock(QStringLiteral("TST010005"), 9, 1, 0); // inactive: never counted
    execute(QStringLiteral("UPDATE StockLevel3 SET Status = 1 WHERE ItemCode = 'TST010005'"));
    // A service item holding 1 against a level of 9 would be counted if it were stock; the
    // expected count of 2 shows that service items are left out.
    db.addItem(QStringLiteral("Service0001"), true, QStringLiteral("Service"));
    db.addDocument(45, QDate::currentDate(), {{QStringLiteral("Service0001"), 1, QVariant(), 1}});
    execute(
        QStringLiteral("UPDATE StockLevel3 SET ReorderLevel = 9 WHERE ItemCode = 'Service0001'"));

    Navigation* panel = panelFor(1);
    ASSERT_NE(panel, nullptr);
    // Of the items above, only TST010001 (5 at level 5) and TST010003 (0 at level 0) are counted.
    EXPECT_EQ(panel->BelowLbl->text(), QStringLiteral("2 Items"));
    // An item with no document still reaches the item list, even though it has no balance to
    // count.
    EXPECT_TRUE(AppState::instance().InvListRst.contains(QStringLiteral("TST010004")));

    // The refresh follows documents saved since.
    db.addDocument(47, QDate::currentDate(), {{QStringLiteral("TST010002"), QVariant(), 1, 1}});
    // The handler is called directly once its timer is enabled. TST010002 now holds 6 - 1 = 5 at
    // level 5, so the count rises to 3.
    panel->TodayTimer->setEnabled(true);
    panel->TodayTimer_Timer();
    EXPECT_EQ(panel->BelowLbl->text(), QStringLiteral("3 Items"));
}

TEST_F(NavigationTest, NoticeBoardIsLockedForAnOperatorRefusedRightFour)
{
    addUser(2, QStringLiteral("Clerk"));
    // Right 4 is refused to user 2, while user 1 is not refused it.
    setRefused(4, 2);
    struct Case {
        int user;
        bool editable;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.user);
        Navigation* panel = panelFor(c.user);
        ASSERT_NE(panel, nullptr);
        // Right 4 governs only the memo and its two buttons; the user's own notes stay editable
        // either way.
        EXPECT_EQ(panel->MemoTxt->isReadOnly(), !c.editable);
        EXPECT_EQ(panel->SaveBttn2->isEnabled(), c.editable);
        EXPECT_EQ(panel->CancelBttn2->isEnabled(), c.editable);
        EXPECT_FALSE(panel->NotesTxt->isReadOnly());
        // ExitOpt is set before deleting, so tearing down the main window does not stop on the
        // back-up question, and the next pass's logIn builds a new main window and panel.
        Parent::instance()->ExitOpt = true;
        delete Parent::instance();
    }
}

TEST_F(NavigationTest, NoticeBoardAndNotesSaveAndCancel)
{
    addUser(2, QStringLiteral("Clerk"));
    execute(QStringLiteral("UPDATE Users SET Notes = 'old note' WHERE UserID = 2"));
    Navigation* panel = panelFor(2);
    ASSERT_NE(panel, nullptr);

    panel->NotesTxt->setPlainText(QStringLiteral("typed, then dropped"));
    // Cancel reloads the stored notes, dropping the unsaved text.
    panel->CancelBttn->click();
    EXPECT_EQ(panel->NotesTxt->toPlainText(), QStringLiteral("old note"));

    panel->NotesTxt->setPlainText(QStringLiteral("new note"));
    // Saving writes only the logged-in user's row, so user 1's notes stay empty.
    panel->SaveBttn->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Notes FROM Users WHERE UserID = 2")).toString(),
              QStringLiteral("new note"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Notes FROM Users WHERE UserID = 1")).toString(),
              QString());

    panel->MemoTxt->setPlainText(QStringLiteral("Closed on Monday"));
    panel->SaveBttn2->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT CoMemo FROM businessinfo")).toString(),
              QStringLiteral("Closed on Monday"));
    // Neither saving nor cancelling shows a message.
    EXPECT_TRUE(messages.empty());
}

TEST_F(NavigationTest, LinksCheckTheirRightsFirst)
{
    addUser(2, QStringLiteral("Clerk"));
    // Rights 57 and 188 are refused to user 2; the expected messages below tie them to the first
    // RecordNew link and to the reorder button.
    setRefused(57, 2);
    setRefused(188, 2);
    // Each window is registered with a plain widget factory, so the test can see whether it opened
    // without building the real forms.
    for (const char* name : {"PurchaseBillsSimple", "InvBelowReorder", "SaleReport"})
        WindowRegistry::instance().registerWindow(QString::fromLatin1(name),
                                                  [] { return new QWidget; });
    Navigation* panel = panelFor(2);
    ASSERT_NE(panel, nullptr);
    // Messages shown during login are cleared so the list holds only what the links say.
    messages.clear();

    // The signal carries an empty link, so the response depends only on which label emitted it.
    emit panel->RecordNew.value(0)->linkActivated(QString());
    panel->ReorderBttn->click();
    // The refusals appear in click order, and neither window opens.
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("You do not have access to ") + rightName(57),
                           QStringLiteral("You do not have access to ") + rightName(188)}));
    EXPECT_FALSE(WindowRegistry::instance().isOpen(QStringLiteral("PurchaseBillsSimple")));
    EXPECT_FALSE(WindowRegistry::instance().isOpen(QStringLiteral("InvBelowReorder")));

    // ViewRep 3 needs no refused right, so SaleReport opens.
    emit panel->ViewRep.value(3)->linkActivated(QString());
    EXPECT_TRUE(WindowRegistry::instance().isOpen(QStringLiteral("SaleReport")));
    // A link whose window is not built yet opens nothing.
    messages.clear();
    emit panel->RecordNew.value(10)->linkActivated(QString());
    EXPECT_TRUE(messages.empty());
}

TEST_F(NavigationTest, EnterInTheSearchBoxOpensTheItemSearchOnlyWithText)
{
    // SearchItem is registered with a bare QDialog, so the item search opens without building the
    // real form.
    WindowRegistry::instance().registerWindow(QStringLiteral("SearchItem"),
                                              [] { return new QDialog; });
    Navigation* panel = panelFor(1);
    ASSERT_NE(panel, nullptr);
    auto pressEnter = [panel] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(panel->SearchBox, &enter);
    };
    // Enter in an empty box opens nothing.
    pressEnter();
    EXPECT_TRUE(modals.isEmpty());
    panel->SearchBox->setText(QStringLiteral("bolt"));
    // A key other than Enter opens nothing, even with text in the box.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(panel->SearchBox, &letter);
    EXPECT_TRUE(modals.isEmpty());
    // Only Enter with text opens the search, and it does so exactly once.
    pressEnter();
    EXPECT_EQ(modals, QStringList{QStringLiteral("SearchItem")});
}

TEST_F(NavigationTest, TroubleshootingTopicsOpenTheirHelpText)
{
    Navigation* panel = panelFor(1);
    ASSERT_NE(panel, nullptr);
    QStringList headings;
    // The handler stands in for running each help dialog modally. It checks that the dialog is a
    // HelpForm titled Troubleshooting with body text, records its heading and returns Rejected so
    // each link returns at once.
    ModalRunner::setHandler([&headings](QDialog& dialog) {
        auto* help = qobject_cast<HelpForm*>(&dialog);
        EXPECT_NE(help, nullptr);
        if (help) {
            EXPECT_EQ(help->windowTitle(), QStringLiteral("Troubleshooting"));
            EXPECT_FALSE(help->RichTextBox1->toPlainText().isEmpty());
            headings << help->HeadingLbl->text();
        }
        return int(QDialog::Rejected);
    });
    for (int i = 0; i < 6; ++i) {
        emit panel->Trouble.value(i)->linkActivated(QString());
        // Link i sets HelpID to i + 1, so links 0 to 5 select help topics 1 to 6.
        EXPECT_EQ(AppState::instance().HelpID, i + 1);
    }
    ASSERT_EQ(headings.size(), 6);
    // Headings must match the helpindex rows in the same order, so link 3 shows the heading of
    // topic 4.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(headings[i],
                  scalar(QStringLiteral("SELECT Heading FROM helpindex WHERE ID = ?"), {i + 1})
                      .toString());
    EXPECT_EQ(panel->Trouble.value(3)->text().contains(QStringLiteral("Report width is larger")),
              true);
}

TEST_F(NavigationTest, HelpTopicWithoutARowShowsNothing)
{
    // With HelpID 42, which has no helpindex row, the form's constructor leaves both fields empty
    // and shows no message.
    AppState::instance().HelpID = 42;
    HelpForm help;
    EXPECT_TRUE(help.HeadingLbl->text().isEmpty());
    EXPECT_TRUE(help.RichTextBox1->toPlainText().isEmpty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(NavigationTest, EveryLinkShowsItsWholeTextInAMainWindowOfTheSmallestHeight)
{
    Navigation* panel = panelFor(1);
    ASSERT_NE(panel, nullptr);
    Parent* main = Parent::instance();
    // The main window is made normal at 1024 x 768, the height this test checks the links against.
    main->showNormal();
    main->resize(1024, 768);
    QApplication::processEvents();
    // All three link groups are checked together; an empty list means cutLabels reports no label.
    QList<QLabel*> links = panel->RecordNew.values() + panel->ViewRep.values();
    links += panel->Trouble.values();
    EXPECT_EQ(cutLabels(links), QStringList());
    // Nor does the panel run off the bottom of the work area.
    auto* frame = qobject_cast<QMdiSubWindow*>(panel->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_LE(frame->geometry().bottom(), frame->mdiArea()->viewport()->height());
}

TEST_F(NavigationTest, BothColumnsShowWholeAndTheWindowAreaIsUsed)
{
    Navigation* panel = panelFor(1);
    ASSERT_NE(panel, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(panel->parentWidget());
    ASSERT_NE(frame, nullptr);
    // The smallest screen the system supports, then a common laptop's.
    for (const QSize room : {QSize(1020, 745), QSize(1362, 745)}) {
        SCOPED_TRACE(testing::Message() << room.width() << " x " << room.height());
        QWidget* area = areaOf(room);
        ASSERT_EQ(area->size(), room);
        EXPECT_TRUE(area->rect().contains(frame->geometry()))
            << frame->x() << ", " << frame->y() << ", " << frame->width() << " x " << frame->height();
        // The frame must take at least half of each dimension: 510 x 372 in the 1020 x 745 area,
        // since integer division rounds 745 / 2 down.
        EXPECT_GE(frame->width(), room.width() / 2);
        EXPECT_GE(frame->height(), room.height() / 2);
        // Both lists must be empty: no visible widget clipped by an ancestor up to the area, and
        // no label reported by cutLabels.
        EXPECT_EQ(cutWidgets(panel, area), QStringList());
        EXPECT_EQ(cutLabels(panel->findChildren<QLabel*>()), QStringList());
    }
}

TEST_F(NavigationTest, FollowsTheWindowAreaUntilTheUserMovesIt)
{
    Navigation* panel = panelFor(1);
    ASSERT_NE(panel, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(panel->parentWidget());
    ASSERT_NE(frame, nullptr);
    QWidget* area = areaOf(QSize(1020, 745));
    // Until it is moved, the frame fills the area exactly.
    EXPECT_EQ(frame->geometry(), area->rect());
    // The main window maximised after the panel first showed.
    areaOf(QSize(1362, 745));
    // area is still the same viewport widget, now larger, and the frame has grown with it.
    EXPECT_EQ(frame->geometry(), area->rect());

    // The move stands for the user placing the frame; from then on, resizing the area leaves its
    // geometry alone.
    frame->move(40, 30);
    const QRect moved = frame->geometry();
    areaOf(QSize(1020, 745));
    EXPECT_EQ(frame->geometry(), moved);
}
