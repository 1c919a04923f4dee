#include "documents/open_document.h"

#include "ui/app_state.h"
#include "ui/rights.h"

#include <QMdiArea>  // before the registry, whose header keeps a QPointer to one
#include "ui/window_registry.h"

#include <QMetaObject>
#include <QScopeGuard>
#include <QWidget>

QWidget* OpenDocumentWindow(const QString& windowName, qint64 tranNo, int browseRight)
{
    WindowRegistry& registry = WindowRegistry::instance();
    if (!registry.isRegistered(windowName))
        return nullptr;
    if (browseRight > 0 && !CheckUserRight(browseRight))
        return nullptr;
    AppState& state = AppState::instance();
    state.LedgerRef = tranNo;
    state.LOpen = true;
    // A window that fails to build must not leave later windows opening on this document.
    const auto opened = qScopeGuard([&state] { state.LOpen = false; });
    // A window made by this request loaded the document as it started; only one already
    // open is asked, so that a missing document is reported once.
    const bool wasOpen = registry.isOpen(windowName);
    QWidget* window = registry.activate(windowName);
    if (window && wasOpen)
        QMetaObject::invokeMethod(window, "LoadDocument", Qt::DirectConnection);
    return window;
}
