#pragma once

#include <QApplication>

class DbError;

// The program's application object. Every event passes through notify(), so every slot, timer,
// queued call and event handler runs under one guard: a database error is shown to the user
// and the program goes on, the window as it was (a failed write has rolled back by then).
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The message a database error gives: "Cannot Save" when a write failed, else "Cannot Open".
    static void report(const DbError& error, QObject* receiver);
};
