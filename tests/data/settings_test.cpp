/*
 * Checks InstallSettings: where its file lives, its default values, how relative working-folder
 * and database paths are resolved, that values persist across instances, and that
 * enterWorkingFolder creates and enters the folder. The fixture deletes the settings file before
 * and after each test and restores the process's current folder, because every test shares that
 * file and one of them changes the current folder.
 */
#include "data/settings.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class InstallSettingsTest : public ::testing::Test {
protected:
    QString startFolder = QDir::currentPath();
    QTemporaryDir dir;

    void SetUp() override { QFile::remove(InstallSettings().fileName()); }
    void TearDown() override
    {
        QDir::setCurrent(startFolder);
        QFile::remove(InstallSettings().fileName());
    }
};

TEST_F(InstallSettingsTest, LivesInTheUsersConfigFolder)
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The run must set XDG_CONFIG_HOME, or the test stops here.
    ASSERT_FALSE(config.isEmpty());
    EXPECT_EQ(InstallSettings().fileName(), config + "/Tarvix/Tarvix.conf");
}

TEST_F(InstallSettingsTest, DefaultsAndResolvedDatabasePath)
{
    InstallSettings settings;
    EXPECT_EQ(settings.workingFolder(),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    EXPECT_EQ(settings.databaseSetting(), "Uninstall/Uninstall.db");
    EXPECT_TRUE(settings.backupProgram().isEmpty());

    settings.setWorkingFolder("Firm");
    // A relative working folder is resolved against the home folder.
    EXPECT_EQ(settings.workingFolder(), QDir::home().filePath("Firm"));
    settings.setWorkingFolder(dir.path());
    EXPECT_EQ(settings.databasePath(), dir.path() + "/Uninstall/Uninstall.db");
    settings.setDatabasePath("Data/../Books.db");
    // A relative database path is resolved against the working folder and normalised:
    // "Data/../Books.db" becomes <folder>/Books.db; an absolute path is used as given.
    EXPECT_EQ(settings.databasePath(), dir.path() + "/Books.db");
    settings.setDatabasePath("/srv/tarvix/books.db");
    EXPECT_EQ(settings.databasePath(), "/srv/tarvix/books.db");
}

TEST_F(InstallSettingsTest, ValuesAreKeptInTheFile)
{
    {
        InstallSettings settings;
        settings.setWorkingFolder(dir.path());
        settings.setDatabasePath("Books/Firm.db");
        settings.setBackupProgram("/usr/bin/tarvix-backup");
        // Written before the scope ends, so the second instance reads the stored values.
        settings.sync();
    }
    InstallSettings again;
    EXPECT_EQ(again.workingFolder(), dir.path());
    EXPECT_EQ(again.databaseSetting(), "Books/Firm.db");
    EXPECT_EQ(again.backupProgram(), "/usr/bin/tarvix-backup");
}

TEST_F(InstallSettingsTest, EntersTheWorkingFolderMakingItWhenMissing)
{
    InstallSettings settings;
    const QString folder = dir.filePath("Firm/Working");
    settings.setWorkingFolder(folder);
    QString error;
    // The missing folders Firm and Working are created, and the process's current folder moves
    // there.
    ASSERT_TRUE(settings.enterWorkingFolder(&error)) << error.toStdString();
    EXPECT_EQ(QDir::currentPath(), folder);
    EXPECT_EQ(settings.databasePath(), folder + "/Uninstall/Uninstall.db");

    QFile blocker(dir.filePath("NotAFolder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    settings.setWorkingFolder(blocker.fileName());
    // A plain file in place of the folder makes entry fail with an error naming it, and the
    // current folder stays where the previous call left it.
    EXPECT_FALSE(settings.enterWorkingFolder(&error));
    EXPECT_TRUE(error.contains(blocker.fileName())) << error.toStdString();
    EXPECT_EQ(QDir::currentPath(), folder);
}

} // namespace
