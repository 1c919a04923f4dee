/*
 * Sets the clipboard, builds the box's standard context menu and triggers the first enabled action
 * whose text begins with "&Paste".
 */
#include "support/menu_paste.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <memory>

bool pasteFromMenu(QLineEdit* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    // The menu is never shown, and the unique_ptr deletes it on every return.
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (action->text().startsWith(QStringLiteral("&Paste")) && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}
