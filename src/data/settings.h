#pragma once

#include <QSettings>
#include <QString>

// The installation's own settings, kept outside the database in
// ~/.config/Tarvix/Tarvix.conf (XDG_CONFIG_HOME): where the database file is, which external
// back-up program to start, and the working folder (logo, item pictures, the database).
class InstallSettings {
public:
    InstallSettings();

    QString fileName() const;

    // The working folder; by default the application's data folder. A relative setting is
    // taken under the home folder.
    QString workingFolder() const;
    void setWorkingFolder(const QString& folder);

    // The database file as stored (default "Uninstall/Uninstall.db"), and as an absolute path:
    // a relative path is taken under the working folder.
    QString databaseSetting() const;
    QString databasePath() const;
    void setDatabasePath(const QString& path);

    // The external back-up program; empty when none is set.
    QString backupProgram() const;
    void setBackupProgram(const QString& program);

    // Makes the working folder when missing and makes it the current folder. On failure
    // returns false with the reason in *error (when given).
    bool enterWorkingFolder(QString* error = nullptr) const;

    void sync();

private:
    QSettings m_settings;
};
