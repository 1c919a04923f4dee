/*
 * Checks that a database error raised inside a Qt event is caught by the application's guard and
 * turned into exactly one recorded message with a title and SQLite's reason. The event can be a
 * button's slot, a timer, a key press or a queued call. GuardTest gives each test a temporary
 * database (db, temp) and a MessageDouble that records messages instead of showing them. The first
 * test runs each entry of Failures through a button click, taking a DatabaseLock first when the
 * entry asks for a locked database. It then checks that the slot stopped at the failing statement,
 * that the typed text and the window survived, and that no transaction was left open.
 */
#include "data/database.h"
#include "support/database_lock.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/guarded_application.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Every event runs under the application's guard: a database error from a slot, a timer or an
// event handler becomes a message, and the program and the window go on as they were.
class GuardTest : public TempDatabaseTest {
protected:
    MessageDouble messages;
};

struct Failure {
    const char* name;
    const char* sql;
    const char* title;
    const char* reason; // part of SQLite's own message
    bool locked;        // another connection holds the database
};

// Reads expect the title "Cannot Open" and writes "Cannot Save"; the two locked cases expect
// "database is locked" rather than "no such table", so the lock must be what stops them.
const Failure Failures[] = {
    {"a failing read", "SELECT * FROM NoSuchTable", "Cannot Open", "no such table", false},
    {"a failing write", "INSERT INTO NoSuchTable VALUES (1)", "Cannot Save", "no such table", false},
    {"a read of a locked database", "SELECT COUNT(*) FROM StockLevel3", "Cannot Open",
     "database is locked", true},
    {"a write to a locked database", "UPDATE businessinfo SET CoMemo = 'x'", "Cannot Save",
     "database is locked", true},
};

TEST_F(GuardTest, AButtonsSlotThatFailsShowsTheReasonAndTheWindowStays)
{
    for (const Failure& f : Failures) {
        SCOPED_TRACE(f.name);
        // One double serves every entry, so it is cleared first; otherwise count() would still
        // hold the previous entry's message.
        messages.clear();
        QWidget window;
        auto* typed = new QLineEdit(&window);
        typed->setText(QStringLiteral("typed"));
        auto* button = new QPushButton(QStringLiteral("Save"), &window);
        bool after = false;
        QObject::connect(button, &QPushButton::clicked, [&] {
            db.execute(QString::fromLatin1(f.sql));
            after = true;
        });
        window.show();
        // The lock is held only across the click and is released by reset() before the checks, so
        // nothing after the click finds the database locked.
        std::unique_ptr<DatabaseLock> lock;
        if (f.locked)
            lock = std::make_unique<DatabaseLock>(temp.path());
        QTest::mouseClick(button, Qt::LeftButton);
        lock.reset();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().title, QString::fromLatin1(f.title));
        EXPECT_TRUE(messages.last().text.contains(QString::fromLatin1(f.reason)))
            << messages.last().text.toStdString();
        // after stays false only if execute() did not return normally, so the line after it in the
        // slot never ran.
        EXPECT_FALSE(after);
        EXPECT_EQ(typed->text(), QStringLiteral("typed"));
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(db.inTransaction());
    }
}

TEST_F(GuardTest, TimersKeysAndQueuedCallsAreGuardedToo)
{
    QLineEdit box;
    box.show();
    QObject::connect(&box, &QLineEdit::returnPressed,
                     [this] { db.execute(QStringLiteral("SELECT * FROM NoSuchTable")); });
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a timer",
         [this] {
             QTimer::singleShot(0, [this] { db.execute(QStringLiteral("SELECT * FROM NoSuchTable")); });
             // qWait runs the event loop for 20 ms, so the zero-delay timer fires before the
             // message count is checked.
             QTest::qWait(20);
         }},
        {"a key", [&box] { QTest::keyClick(&box, Qt::Key_Return); }},
        {"a queued call",
         [this, &box] {
             QMetaObject::invokeMethod(
                 &box, [this] { db.execute(QStringLiteral("SELECT * FROM NoSuchTable")); },
                 Qt::QueuedConnection);
             // The queued call waits in the event queue until processEvents() dispatches it;
             // without this the count would still be zero.
             QCoreApplication::processEvents();
         }},
    };
    for (const auto& [name, act] : cases) {
        SCOPED_TRACE(name);
        messages.clear();
        act();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().title, QStringLiteral("Cannot Open"));
    }
}

} // namespace
