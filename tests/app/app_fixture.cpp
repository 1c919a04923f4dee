/*
 * Sets up and tears down the shared state that every application test runs in. The constructor
 * clears the window registry, registers the app's windows, fixes the screen width at 1024 and
 * installs a modal handler that rejects each dialog after recording its objectName. The destructor
 * reverses all of this: it deletes any main window, runs deferred deletions, removes the handler
 * and the width override, and resets the registry and the app state. The SQL helpers all go
 * through the Database singleton, so they act on the database the TempDatabase member provides.
 */
#include "app_fixture.h"

#include "app/application.h"
#include "app/login_form.h"
#include "app/parent.h"
#include "data/database.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/modal_runner.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

AppTest::AppTest()
{
    WindowRegistry::instance().reset();
    registerAppWindows(WindowRegistry::instance());
    Parent::setScreenWidthOverride(1024);
    // Dialogs are answered Rejected without waiting for input, so `modals` lists each one in the
    // order it came up.
    ModalRunner::setHandler([this](QDialog& dialog) {
        modals << dialog.objectName();
        return int(QDialog::Rejected);
    });
}

AppTest::~AppTest()
{
    if (Parent* main = Parent::instance()) {
        // ExitOpt is set before the delete so the main window goes without its exit question.
        main->ExitOpt = true;
        delete main;
    }
    // Windows closed with delete-on-close during the test are destroyed here, before the handler
    // and registry they may use are reset.
    flushDeletes();
    ModalRunner::setHandler(nullptr);
    Parent::setScreenWidthOverride(std::nullopt);
    WindowRegistry::instance().reset();
    AppState::instance().reset();
}

void AppTest::addUser(int userId, const QString& name, const QString& password)
{
    execute(QStringLiteral(
                "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (?, ?, ?, '')"),
            {userId, name, password});
}

void AppTest::setRefused(int rightId, int userId, bool refused)
{
    // The rights column is numbered from zero: user 3 writes Operator2, storing 1 to refuse and 0
    // to allow.
    execute(
        QStringLiteral("UPDATE userrights SET Operator%1 = ? WHERE RightID = ?").arg(userId - 1),
        {refused ? 1 : 0, rightId});
}

QString AppTest::rightName(int rightId)
{
    return scalar(QStringLiteral("SELECT RightType FROM userrights WHERE RightID = ?"), {rightId})
        .toString();
}

QVariant AppTest::scalar(const QString& sql, const QVariantList& params)
{
    return Database::instance().scalar(sql, params);
}

void AppTest::execute(const QString& sql, const QVariantList& params)
{
    Database::instance().execute(sql, params);
}

Parent* AppTest::logIn(int userId, const QString& password)
{
    LoginForm login;
    // The user is chosen by its bound value, as the combo would after a pick, and the OK click
    // runs the real login path.
    login.UserCombo->setBoundValue(userId);
    login.PWD->setText(password);
    login.OkBttn->click();
    return Parent::instance();
}

QAction* AppTest::entry(const QString& name)
{
    Parent* main = Parent::instance();
    return main ? main->findChild<QAction*>(name) : nullptr;
}

void AppTest::flushDeletes()
{
    // A null receiver makes every pending deleteLater run, not just those of one object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
