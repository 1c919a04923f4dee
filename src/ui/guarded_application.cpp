/*
 * Runs every event under one catch for DbError: notify() forwards to QApplication::notify and,
 * when a database error escapes a handler, passes it to report() and marks the event handled.
 * report() titles the message by the failed statement's first keyword and shows it over the
 * receiver's top-level window.
 */
#include "ui/guarded_application.h"

#include "data/database.h"
#include "ui/message_service.h"

#include <QRegularExpression>
#include <QWidget>

namespace {

bool isWrite(const QString& sql)
{
    // Only the statement's first keyword counts, so a failed SELECT gives "Cannot Open"; the \b
    // keeps a word such as "ENDPOINT" from matching END.
    static const QRegularExpression write(
        QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|REPLACE|BEGIN|COMMIT|END|SAVEPOINT|RELEASE|"
                       "ROLLBACK|CREATE|DROP|ALTER)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return write.match(sql).hasMatch();
}

QWidget* windowOf(QObject* receiver)
{
    // Walks up the parents because the receiver may be a non-widget object owned by a widget;
    // nullptr when no ancestor is a widget.
    for (QObject* object = receiver; object; object = object->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(object))
            return widget->window();
    }
    return nullptr;
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const DbError& error) {
        report(error, receiver);
        return true;
    }
}

void GuardedApplication::report(const DbError& error, QObject* receiver)
{
    // A failure met again while its message is up (a repaint, a timer) is not shown twice.
    static bool reporting = false;
    if (reporting)
        return;
    reporting = true;
    Messages::information(error.message(),
                          isWrite(error.sql()) ? QStringLiteral("Cannot Save")
                                               : QStringLiteral("Cannot Open"),
                          windowOf(receiver));
    reporting = false;
}
