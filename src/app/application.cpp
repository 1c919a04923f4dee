/*
 * Starts the program. It makes the application object, enters the working folder and opens the
 * database, and it stops if the database cannot be written. It then registers every folder's
 * windows and shows the login form before running the event loop. Registration comes before the
 * login so that any window opened by name can be found. The database is closed only after deferred
 * deletions have run.
 */
#include "app/application.h"

#include "analysis/analysis_windows.h"
#include "app/about.h"
#include "app/help_form.h"
#include "app/login_form.h"
#include "app/navigation.h"
#include "app/user_rights.h"
#include "app/window_opening.h"
#include "catalogue/catalogue_windows.h"
#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"
#include "documents/document_form.h"
#include "production/production_windows.h"
#include "purchasing/purchasing_windows.h"
#include "sales/sales_windows.h"
#include "stock/stock_windows.h"
#include "ui/guarded_application.h"
#include "ui/message_service.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

const QString OpenTitle = QStringLiteral("Cannot Open Database");

// Both failure paths use this, so the message always names the file with the platform's own
// separators.
void cannotOpen(const QString& path, const QString& reason)
{
    Messages::information(QStringLiteral("Tarvix cannot open its database %1.\n\n%2")
                              .arg(QDir::toNativeSeparators(path), reason),
                          OpenTitle);
}

}  // namespace

bool openDatabaseAtStart(const QString& path)
{
    try {
        openTarvixDatabase(path);
    } catch (const DbError& error) {
        cannotOpen(path, error.message());
        return false;
    }
    // SQLite quietly opens a write-protected file read-only; the first save would fail then.
    // The rollback journal is written beside the file, so its folder must be writable too.
    Database& db = Database::instance();
    // sqlite3_db_readonly gives 1 for a read-only main database, 0 for a writable one and -1 for
    // an unknown name; only 1 counts. The folder test uses the absolute path of the file's
    // directory.
    const bool readOnly = sqlite3_db_readonly(db.handle(), "main") == 1
                          || !QFileInfo(QFileInfo(db.path()).absolutePath()).isWritable();
    if (readOnly) {
        // Closing here means no connection stays open behind the false that is returned.
        db.close();
        cannotOpen(path, QStringLiteral("The file or its folder cannot be written to."));
        return false;
    }
    return true;
}

void registerAllWindows(WindowRegistry& registry)
{
    registerAppWindows(registry);
    registerCatalogueWindows(registry);
    registerStockWindows(registry);
    registerPurchasingWindows(registry);
    registerProductionWindows(registry);
    registerSalesWindows(registry);
    registerAnalysisWindows(registry);
    // Documents cannot reach the catalogue; "New Item" is handed the editor from here.
    DocumentForm::setNewItemAction(
        [](QWidget* parent) { showModalWindow(QStringLiteral("ModifyInventory"), parent); });
}

void registerAppWindows(WindowRegistry& registry)
{
    // Each factory builds a fresh window only when the registry asks for one; registering creates
    // nothing.
    registry.registerWindow(QStringLiteral("Navigation"), [] { return new Navigation; });
    registry.registerWindow(QStringLiteral("HelpForm"), [] { return new HelpForm; });
    registry.registerWindow(QStringLiteral("UserRights"), [] { return new UserRights; });
    registry.registerWindow(QStringLiteral("About"), [] { return new About; });
}

int runTarvix(int argc, char* argv[])
{
    GuardedApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvix"));
    QApplication::setApplicationName(QStringLiteral("Tarvix"));

    // If the working folder cannot be entered or the database cannot be opened, the program ends
    // with exit code 1 before any window exists.
    InstallSettings settings;
    QString error;
    if (!settings.enterWorkingFolder(&error)) {
        Messages::information(error, QStringLiteral("Cannot Open Working Folder"));
        return 1;
    }
    if (!openDatabaseAtStart(settings.databasePath()))
        return 1;

    registerAllWindows(WindowRegistry::instance());

    auto* login = new LoginForm;
    // The login form deletes itself when closed, so no pointer to it is kept here.
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    const int result = app.exec();
    // The main window deletes itself on close; let that happen before the database goes.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Database::instance().close();
    return result;
}
