/*
 * Opens windows by registered name in three ways: child windows through the window registry, modal
 * windows created fresh and deleted after the modal runner returns, and modeless windows kept one
 * per name in a static table of guarded pointers.
 */
#include "app/window_opening.h"

#include "app/admin_windows.h"

#include "ui/modal_runner.h"
#include "ui/window_registry.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

void openChildWindow(const QString& name)
{
    WindowRegistry& registry = WindowRegistry::instance();
    if (registry.isRegistered(name))
        registry.activate(name);
}

int showModalWindow(const QString& name, QWidget* owner)
{
    // Names from adminWindowNames go to showAdminWindow and never reach the registry.
    if (adminWindowNames().contains(name))
        return showAdminWindow(name, owner);
    QPointer<QWidget> window = WindowRegistry::instance().create(name);
    auto* dialog = qobject_cast<QDialog*>(window.data());
    if (!dialog) {
        delete window.data();
        return 0;
    }
    if (owner)
        dialog->setParent(owner, dialog->windowFlags() | Qt::Dialog);
    const int result = ModalRunner::exec(*dialog);
    delete window.data();  // gone already when it deleted itself on close
    return result;
}

void showModelessWindow(const QString& name, QWidget* owner)
{
    static QHash<QString, QPointer<QWidget>> open;
    QPointer<QWidget>& window = open[name];
    // A window that closed deleted itself, so its QPointer is null and a new one is created; the
    // owner is applied only then.
    if (!window) {
        window = WindowRegistry::instance().create(name);
        if (!window)
            return;
        window->setAttribute(Qt::WA_DeleteOnClose);
        if (owner)
            window->setParent(owner, window->windowFlags() | Qt::Window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}
