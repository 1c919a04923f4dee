/*
 * Keeps the installation's settings in a per-user QSettings store under the organisation and
 * application name "Tarvix", and turns them into absolute paths. The working folder is worked out
 * first: a stored relative value is taken under the home folder, and an empty one falls back to
 * the application's writable data folder. The database path is then taken under that folder, so
 * moving the working folder also moves a relative database path. The setters only write into
 * QSettings, and enterWorkingFolder() creates the folder and makes it current.
 */
#include "data/settings.h"

#include <QDir>
#include <QStandardPaths>

namespace {
// These are the key names in the settings file; renaming one leaves values written under the old
// name unread.
const QString DatabaseKey = QStringLiteral("databasePath");
const QString BackupKey = QStringLiteral("backupProgram");
const QString WorkingFolderKey = QStringLiteral("workingFolder");
}  // namespace

// The native format on Linux is an INI file named .conf; IniFormat would name it .ini.
InstallSettings::InstallSettings()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvix"),
                 QStringLiteral("Tarvix"))
{
}

QString InstallSettings::fileName() const
{
    return m_settings.fileName();
}

QString InstallSettings::workingFolder() const
{
    const QString folder = m_settings.value(WorkingFolderKey).toString();
    // A relative folder is taken under the home folder, never under the current folder, which
    // is the working folder itself once entered.
    if (!folder.isEmpty())
        return QDir::cleanPath(QDir::home().absoluteFilePath(folder));
    // QStandardPaths returns an empty string when it cannot find a location; enterWorkingFolder()
    // reports that case.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void InstallSettings::setWorkingFolder(const QString& folder)
{
    m_settings.setValue(WorkingFolderKey, folder);
}

QString InstallSettings::databaseSetting() const
{
    const QString path = m_settings.value(DatabaseKey).toString();
    // An unset or empty value gives the default, so storing an empty path restores it.
    return path.isEmpty() ? QStringLiteral("Uninstall/Uninstall.db") : path;
}

QString InstallSettings::databasePath() const
{
    // A setting of Uninstall/Uninstall.db under working folder /w gives /w/Uninstall/Uninstall.db;
    // an absolute setting is kept as it is, and cleanPath removes "." and ".." segments.
    return QDir::cleanPath(QDir(workingFolder()).absoluteFilePath(databaseSetting()));
}

void InstallSettings::setDatabasePath(const QString& path)
{
    m_settings.setValue(DatabaseKey, path);
}

QString InstallSettings::backupProgram() const
{
    return m_settings.value(BackupKey).toString();
}

void InstallSettings::setBackupProgram(const QString& program)
{
    m_settings.setValue(BackupKey, program);
}

bool InstallSettings::enterWorkingFolder(QString* error) const
{
    const QString folder = workingFolder();
    auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (folder.isEmpty())
        return fail(QStringLiteral("No working folder is set."));
    // mkpath creates any missing parent folders, and it also returns true when the folder already
    // exists.
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("The working folder %1 cannot be created.").arg(folder));
    // The current folder is set for the whole process, so relative paths opened after this are
    // taken inside the working folder.
    if (!QDir::setCurrent(folder))
        return fail(QStringLiteral("The working folder %1 cannot be entered.").arg(folder));
    return true;
}

void InstallSettings::sync()
{
    m_settings.sync();
}
