#include "menu_table.h"

#include "ui/column_totals.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it
#include "ui/modal_runner.h"

#include <QDialog>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>

#include <utility>
#include <vector>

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
            // Measured in its frame: a window opens maximized only after one that was.
            sub->showNormal();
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

// The list windows, maximized at 1024 x 768: each grid's columns take its whole width, and each
// total box stands under the column it adds up, its caption just left of the box it names, also
// after a column was narrowed.
struct ListTotals {
    const char* entry;
    const char* frame;     // the total boxes' frame, nullptr when the window has none
    const char* captioned; // the box the frame's caption stands beside
    std::vector<std::pair<const char*, const char*>> boxes; // box, caption of its column
};

TEST_F(WindowFitTest, ListGridsTakeTheWholeWidthWithEachTotalUnderItsColumn)
{
    const std::vector<std::pair<const char*, const char*>> reportTotals = {
        {"TGr", "Amount"}, {"TD", "Discount"}, {"TEx", "Amount After Disc"},
        {"TFr", "Carriage / Fr."}, {"TIn", "Net Amount"}};
    const std::vector<std::pair<const char*, const char*>> analysisTotals = {
        {"QTtl", "Quantity"}, {"GTtl", "Gross Amount"}, {"DTtl", "Discount"},
        {"ExTtl", "Net Amount"}};
    const ListTotals windows[] = {
        {"Reports_150", "DetailTotals", "Balance",
         {{"TotalIn", "Qty In"}, {"TotalOut", "Qty Out"}, {"Balance", "Balance Qty"}}},
        {"Reports_170", "LedgerTotals", "InvValLbl", {{"InvValLbl", "Value"}}},
        {"Maintain_50", "Frame1", "TInc", {{"TInc", "Amount"}}},
        {"Reports_60", "DetailTotals", "TGr", reportTotals},
        {"Reports_80", "DetailTotals", "TGr", reportTotals},
        {"Reports_65", "DetailTotals", "QTtl", analysisTotals},
        {"Reports_85", "DetailTotals", "QTtl", analysisTotals},
        {"Reports_40", nullptr, nullptr, {}},
        {"Reports_50", nullptr, nullptr, {}},
        {"Reports_75", nullptr, nullptr, {}},
    };
    Parent* main = mainWindow();
    ASSERT_NE(main, nullptr);
    closeOpened();
    auto left = [](const QWidget* widget, int x) {
        return widget->mapTo(widget->window(), QPoint(x, 0)).x();
    };
    for (const ListTotals& row : windows) {
        SCOPED_TRACE(row.entry);
        choose(QString::fromLatin1(row.entry));
        QMdiSubWindow* sub = main->MDIArea->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        sub->showMaximized();
        QCoreApplication::processEvents();
        const auto grids = sub->widget()->findChildren<DataGrid*>();
        ASSERT_FALSE(grids.isEmpty());
        auto* frame = row.frame
                          ? sub->widget()->findChild<ColumnTotals*>(QString::fromLatin1(row.frame))
                          : nullptr;
        ASSERT_EQ(frame != nullptr, row.frame != nullptr);
        auto expectFitted = [&] {
            for (const DataGrid* grid : grids) {
                const QHeaderView* header = grid->horizontalHeader();
                int last = header->count() - 1;
                while (last > 0 && header->isSectionHidden(last))
                    --last;
                EXPECT_EQ(header->sectionViewportPosition(last) + header->sectionSize(last),
                          grid->viewport()->width())
                    << grid->objectName().toStdString();
            }
            if (!frame)
                return;
            const DataGrid* grid = grids.front();
            for (const auto& [name, caption] : row.boxes) {
                const auto* box = frame->findChild<QWidget*>(QString::fromLatin1(name));
                ASSERT_NE(box, nullptr) << name;
                int col = 0;
                while (col < grid->columnCount() &&
                       grid->column(col).caption.trimmed() != QLatin1String(caption))
                    ++col;
                ASSERT_LT(col, grid->columnCount()) << caption;
                const int x = grid->horizontalHeader()->sectionViewportPosition(col);
                EXPECT_EQ(left(box, 0), left(grid->viewport(), x)) << name;
                EXPECT_EQ(box->width(), grid->horizontalHeader()->sectionSize(col)) << name;
            }
            const auto* caption = frame->findChild<QLabel*>();
            const auto* named = frame->findChild<QWidget*>(QString::fromLatin1(row.captioned));
            ASSERT_TRUE(caption && named);
            const int gap = left(named, 0) - left(caption, caption->width());
            EXPECT_TRUE(gap >= 0 && gap <= 12)
                << caption->text().toStdString() << " stands " << gap;
        };
        expectFitted();
        // A user narrows the first column.
        QHeaderView* header = grids.front()->horizontalHeader();
        header->resizeSection(0, header->sectionSize(0) - 20);
        QCoreApplication::processEvents();
        expectFitted();
        closeOpened();
    }
}
