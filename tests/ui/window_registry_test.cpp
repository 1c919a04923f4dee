/*
 * Tests WindowRegistry, the shared instance that maps a window name to a factory and keeps at most
 * one window of each name as a subwindow of a QMdiArea. ActivateWindow creates the named window
 * through its factory on first use, or brings the existing one to the front with its contents
 * unchanged. close, reopen and closeAll go through the window's own closeEvent, so a window that
 * ignores the close stays registered. The fixture resets the shared instance around each test
 * because its state outlives the fixture, and it counts factory calls in created.
 */
#include "ui/window_registry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class ProbeWindow : public QWidget {
public:
    // The refuse pointer is read at close time, not copied, so a test can flip the fixture's
    // refuseClose after the window exists; nullptr means the window always closes.
    explicit ProbeWindow(bool* refuse) : m_refuse(refuse)
    {
        auto* box = new QLineEdit(this);
        box->setObjectName("DocNo");
        (new QVBoxLayout(this))->addWidget(box);
    }

protected:
    // Leaving the event accepted lets the close go ahead, while ignore() makes the registry's
    // close report failure.
    void closeEvent(QCloseEvent* event) override
    {
        if (m_refuse && *m_refuse)
            event->ignore();
    }

private:
    bool* m_refuse;
};

class WindowRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry.reset();
        registry.setMdiArea(&area);
        registry.registerWindow("AddInventory", [this] {
            ++created;
            return new ProbeWindow(&refuseClose);
        });
        registry.registerWindow("ReduceInventory", [this] {
            ++created;
            return new ProbeWindow(nullptr);
        });
        area.resize(800, 600);
        area.show();
    }
    void TearDown() override
    {
        // This is cleared first so that closeAll is not blocked by a window the test told to
        // refuse.
        refuseClose = false;
        registry.closeAll();
        // Closed subwindows are deleted later; delivering DeferredDelete here frees them before
        // the registry is reset and before area goes out of scope.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        registry.reset();
    }

    WindowRegistry& registry = WindowRegistry::instance();
    QMdiArea area;
    int created = 0;
    bool refuseClose = false;
};

} // namespace

TEST_F(WindowRegistryTest, OneInstancePerWindowBroughtToTheFrontUnchanged)
{
    QWidget* first = ActivateWindow("AddInventory");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), "AddInventory");
    first->findChild<QLineEdit*>("DocNo")->setText("17");

    ActivateWindow("ReduceInventory");
    EXPECT_EQ(area.activeSubWindow()->widget()->objectName(), "ReduceInventory");

    QWidget* again = ActivateWindow("AddInventory");
    EXPECT_EQ(again, first);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(area.subWindowList().size(), 2);
    EXPECT_EQ(area.activeSubWindow()->widget(), first);
    EXPECT_EQ(again->findChild<QLineEdit*>("DocNo")->text(), "17");
    EXPECT_EQ(registry.find("AddInventory"), first);
}

TEST_F(WindowRegistryTest, AClosedWindowIsCreatedAnewOnTheNextActivation)
{
    QWidget* first = ActivateWindow("AddInventory");
    first->findChild<QLineEdit*>("DocNo")->setText("17");
    // The user closes the child window.
    qobject_cast<QMdiSubWindow*>(first->parentWidget())->close();
    EXPECT_FALSE(registry.isOpen("AddInventory"));
    // The closed window is deleted here, so the next activation cannot find it and must call the
    // factory again, which the empty DocNo confirms.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QWidget* second = ActivateWindow("AddInventory");
    EXPECT_EQ(created, 2);
    EXPECT_EQ(second->findChild<QLineEdit*>("DocNo")->text(), "");
    EXPECT_EQ(area.subWindowList().size(), 1);
}

TEST_F(WindowRegistryTest, ReopenClosesAndCreatesAgain)
{
    QWidget* first = ActivateWindow("AddInventory");
    QPointer<QWidget> watch(first);
    QWidget* second = registry.reopen("AddInventory");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // reopen closed the first window, so its deferred deletion clears the QPointer.
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(created, 2);
    EXPECT_EQ(registry.find("AddInventory"), second);
}

TEST_F(WindowRegistryTest, AWindowThatRefusesToCloseStaysOpen)
{
    QWidget* first = ActivateWindow("AddInventory");
    refuseClose = true;
    EXPECT_FALSE(registry.close("AddInventory"));
    EXPECT_EQ(registry.find("AddInventory"), first);
    // reopen cannot close a window that refuses, so it returns the same instance and no factory
    // runs.
    EXPECT_EQ(registry.reopen("AddInventory"), first);
    EXPECT_EQ(created, 1);
}

TEST_F(WindowRegistryTest, AnUnknownNameIsAnError)
{
    EXPECT_THROW(ActivateWindow("NoSuchWindow"), std::invalid_argument);
    EXPECT_EQ(registry.find("NoSuchWindow"), nullptr);
}
