#pragma once

#include "support/message_double.h"
#include "support/temp_database.h"

#include <QStringList>
#include <gtest/gtest.h>

class LoginForm;
class Parent;
class QAction;
class QDialog;

// A fresh database with app's windows registered, the message double, a modal runner that
// records what it was asked to show and a screen wide enough for no warning. Whatever main
// window a test brought up is deleted at the end, without the back-up question.
class AppTest : public ::testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    // Adds operator `userId` (2..10) with a plain stored password.
    void addUser(int userId, const QString& name, const QString& password = QString());
    // Refuses (or allows) a right to an operator.
    void setRefused(int rightId, int userId, bool refused = true);
    QString rightName(int rightId);
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    void execute(const QString& sql, const QVariantList& params = {});

    // Logs in through the login window; the main window, or nullptr when the login failed.
    Parent* logIn(int userId, const QString& password = QString());
    QAction* entry(const QString& name);
    // Runs deferred deletions (windows closed with delete-on-close).
    static void flushDeletes();

    TempDatabase db;
    MessageDouble messages;
    QStringList modals;  // objectNames of the modal windows shown, in order
};
