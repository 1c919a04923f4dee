#include "menu_table.h"
#include "ui/modal_runner.h"

#include <QDialog>
#include <QLayout>
#include <QScrollBar>

// Every window fits the smallest screen the system supports, 1024 x 768: a child window opens
// whole in the main window's area, a dialog on the screen.
class WindowFitTest : public MenuTableTest {
protected:
    static constexpr QSize Screen{1024, 768};
    // What the main window of that screen leaves to its windows, maximised, under a title bar.
    static constexpr QSize WindowArea{1020, 745};
    // A dialog's frame and title bar take this much of the screen.
    static constexpr QSize DialogFrame{8, 32};

    WindowFitTest()
    {
        ModalRunner::setHandler([this](QDialog& dialog) {
            modals << dialog.objectName();
            expectFits(dialog, Screen - DialogFrame,
                       QStringLiteral("dialog ") + dialog.objectName());
            // The document windows' find and print-settings dialogs are reached from their buttons.
            return int(QDialog::Rejected);
        });
    }

    static void expectFits(QWidget& window, const QSize& room, const QString& what)
    {
        if (window.layout())
            window.layout()->activate();
        const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize());
        const QSize preferred = window.sizeHint();
        EXPECT_TRUE(smallest.width() <= room.width() && smallest.height() <= room.height())
            << what.toStdString() << ": smallest " << smallest.width() << " x " << smallest.height()
            << " in " << room.width() << " x " << room.height();
        EXPECT_TRUE(preferred.width() <= room.width() && preferred.height() <= room.height())
            << what.toStdString() << ": preferred " << preferred.width() << " x "
            << preferred.height() << " in " << room.width() << " x " << room.height();
    }

    // The main window on a 1024 x 768 screen, its window area 1020 x 745.
    Parent* mainWindow()
    {
        Parent* main = logIn(1);
        if (!main)
            return nullptr;
        main->showNormal();
        main->setGeometry(QRect(QPoint(0, 0), Screen));
        QCoreApplication::processEvents();
        main->resize(main->size() + WindowArea - main->MDIArea->viewport()->size());
        QCoreApplication::processEvents();
        return main;
    }

    // The buttons of a document window that show a dialog of its own.
    void openDialogsOf(QWidget* window)
    {
        for (const char* name : {"EditBttn", "SetBttn"}) {
            if (auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
                button && button->isVisible() && button->isEnabled())
                button->click();
        }
    }
};

TEST_F(WindowFitTest, EveryWindowOpensWholeOnA1024By768Screen)
{
    Parent* main = mainWindow();
    ASSERT_NE(main, nullptr);
    closeOpened();
    QMdiArea* area = main->MDIArea;
    const QSize room = area->viewport()->size();
    ASSERT_EQ(room, WindowArea);
    QStringList seen;
    for (const QString& name : entryNames()) {
        const Opens* row = listed(name);
        if (!row || seen.contains(QString::fromLatin1(row->window)))
            continue;
        seen << QString::fromLatin1(row->window);
        SCOPED_TRACE(row->window);
        choose(name);
        if (row->how == How::Child) {
            QMdiSubWindow* sub = area->activeSubWindow();
            ASSERT_NE(sub, nullptr);
            ASSERT_EQ(sub->widget()->objectName(), QString::fromLatin1(row->window));
            expectFits(*sub, room, QString::fromLatin1(row->window));
            sub->showMaximized();
            QCoreApplication::processEvents();
            EXPECT_TRUE(area->viewport()->rect().contains(sub->geometry()))
                << row->window << " maximized: " << sub->width() << " x " << sub->height();
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << row->window;
            EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << row->window;
            openDialogsOf(sub->widget());
        } else if (row->how == How::Modeless) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() == QLatin1String(row->window))
                    expectFits(*window, Screen - DialogFrame, QString::fromLatin1(row->window));
            }
        }
        closeOpened();
    }
}

// A window larger than a shrunken main window's area can be scrolled to.
TEST_F(WindowFitTest, TheWindowAreaScrollsWhenTheMainWindowIsShrunk)
{
    Parent* main = mainWindow();
    ASSERT_NE(main, nullptr);
    closeOpened();
    choose(QStringLiteral("PurchMod_35"));
    QMdiSubWindow* sub = main->MDIArea->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    sub->showNormal();
    main->resize(600, 400);
    QCoreApplication::processEvents();
    EXPECT_TRUE(main->MDIArea->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(main->MDIArea->verticalScrollBar()->isVisible());
    main->resize(Screen);
    QCoreApplication::processEvents();
    EXPECT_FALSE(main->MDIArea->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(main->MDIArea->verticalScrollBar()->isVisible());
}
