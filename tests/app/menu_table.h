#pragma once

#include "app/application.h"
#include "app/navigation.h"
#include "app/parent.h"
#include "app_fixture.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <span>

// What every menu entry, welcome link and the welcome panel's button opens, and a fixture that
// drives them with every window registered.

enum class How { Child, Modal, Modeless };

constexpr int Admin = -1;   // the administrator only
constexpr int Everyone = 0; // no right asked

struct Opens {
    const char* entry;  // a menu entry, a welcome link or the welcome panel's button
    const char* window; // the registered window it brings up
    How how;
    int right;                     // a right of the rights table, Admin or Everyone
    const char* refusal = nullptr; // the refusal when it is not the right's own
};

// One row per entry whose window is built; an entry not listed must open nothing.
std::span<const Opens> menuEntries();
// Entries that open no window of their own.
extern const QStringList NoWindow;
// The row of an entry, nullptr when it is not listed.
const Opens* listed(const QString& entry);

class MenuTableTest : public AppTest {
protected:
    MenuTableTest() { registerAllWindows(WindowRegistry::instance()); }

    Navigation* panel() const { return Parent::instance()->findChild<Navigation*>(); }

    // Every entry and link by name: menu entries, the panel's links and its button.
    QStringList entryNames() const
    {
        QStringList names;
        for (const QAction* action : Parent::instance()->menuBar()->findChildren<QAction*>()) {
            if (!action->isSeparator() && action->objectName().contains(QLatin1Char('_')) &&
                !NoWindow.contains(action->objectName()))
                names << action->objectName();
        }
        for (const QLabel* link : panel()->findChildren<QLabel*>()) {
            if (link->objectName().contains(QLatin1Char('_')))
                names << link->objectName();
        }
        names << QStringLiteral("ReorderBttn");
        return names;
    }

    void choose(const QString& name)
    {
        if (QAction* action = entry(name))
            action->trigger();
        else if (auto* link = panel()->findChild<QLabel*>(name))
            emit link->linkActivated(QStringLiteral("#"));
        else if (auto* button = panel()->findChild<QPushButton*>(name))
            button->click();
        else
            ADD_FAILURE() << "no entry " << name.toStdString();
    }

    // What is up besides the main window: child windows by name, then modeless windows.
    QStringList shown() const
    {
        QStringList names;
        for (const QMdiSubWindow* sub : Parent::instance()->MDIArea->subWindowList()) {
            if (sub->isVisible() && sub->widget())
                names << QStringLiteral("child ") + sub->widget()->objectName();
        }
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != Parent::instance())
                names << QStringLiteral("modeless ") + window->objectName();
        }
        for (const QString& modal : modals)
            names << QStringLiteral("modal ") + modal;
        names.sort();
        return names;
    }

    // Back to the main window alone with its welcome panel.
    void closeOpened()
    {
        modals.clear();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != Parent::instance())
                window->close();
        }
        for (QMdiSubWindow* sub : Parent::instance()->MDIArea->subWindowList()) {
            if (sub->widget() != panel())
                sub->close();
        }
        flushDeletes();
        messages.clear();
    }
};
