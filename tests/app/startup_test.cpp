/*
 * Checks openDatabaseAtStart on two kinds of path. A file that is not a database, or a path
 * beneath such a file, is refused with one information message naming it, and the file's bytes are
 * left as they were; a path in a missing folder gets the folder and a new database with its single
 * user.
 */
#include "app/application.h"
#include "data/database.h"
#include "support/message_double.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString& path)
{
    // Returns an empty array when the file cannot be opened.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(StartupTest, DatabaseThatCannotBeOpenedIsNamedAndLeftAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = dir.filePath(QStringLiteral("notes.db"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("These are not the rows you are looking for.\n").repeated(40));
    }
    const QByteArray before = contents(text);
    // Treats the text file as if it were a folder, so the folder this path needs cannot be made.
    const QString underAFile = dir.filePath(QStringLiteral("notes.db/Uninstall/Uninstall.db"));

    for (const QString& path : {text, underAFile}) {
        SCOPED_TRACE(path.toStdString());
        MessageDouble messages;
        EXPECT_FALSE(openDatabaseAtStart(path));
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().title, QStringLiteral("Cannot Open Database"));
        EXPECT_EQ(messages.last().kind, Messages::Information);
        EXPECT_TRUE(messages.last().text.contains(path));
        EXPECT_FALSE(Database::instance().isOpen());
    }
    // Neither attempt changed the text file's bytes.
    EXPECT_EQ(contents(text), before);
}

TEST(StartupTest, NewDatabaseIsMadeInAMissingFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Uninstall/Uninstall.db"));
    MessageDouble messages;
    ASSERT_TRUE(openDatabaseAtStart(path));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Database::instance().scalar(QStringLiteral("SELECT COUNT(*) FROM Users")).toInt(), 1);
    // Closed so the shared database is not left open for later tests.
    Database::instance().close();
}
