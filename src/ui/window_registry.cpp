/*
 * Keeps a factory per name and a QPointer per open window, so a deleted window drops out of find
 * by itself. activate reuses the open window or builds one, marks it delete-on-close and adds it
 * to the MDI area when one is set. close, reopen and closeAll go through find and the wrapping
 * sub-window.
 */
#include "ui/window_registry.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>

WindowRegistry& WindowRegistry::instance()
{
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::registerWindow(const QString& name, Factory factory)
{
    // Registering a name again replaces its factory; an open window stays as it is.
    m_factories.insert(name, std::move(factory));
}

bool WindowRegistry::isRegistered(const QString& name) const
{
    return m_factories.contains(name);
}

QStringList WindowRegistry::registeredNames() const
{
    QStringList names = m_factories.keys();
    // Sorted, since QHash keys come in no fixed order.
    names.sort();
    return names;
}

void WindowRegistry::setMdiArea(QMdiArea* area)
{
    m_area = area;
}

QMdiSubWindow* WindowRegistry::subWindowOf(QWidget* window) const
{
    // A widget inside the MDI area has a QMdiSubWindow as parent; any other parent gives nullptr.
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

QWidget* WindowRegistry::activate(const QString& name)
{
    if (QWidget* open = find(name)) {
        if (QMdiSubWindow* sub = subWindowOf(open)) {
            if (sub->isMinimized())
                sub->showNormal();
            if (m_area)
                m_area->setActiveSubWindow(sub);
            sub->raise();
        } else {
            open->raise();
            open->activateWindow();
        }
        return open;
    }
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd())
        throw std::invalid_argument("no window is registered as " + name.toStdString());
    QWidget* window = (*factory)();
    // A factory may return nullptr, and nothing is remembered then.
    if (!window)
        return nullptr;
    if (window->objectName().isEmpty())
        window->setObjectName(name);
    // When the window is deleted, its QPointer in m_windows turns null and the next activate
    // builds a new one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_windows.insert(name, window);
    if (m_area) {
        QMdiSubWindow* sub = m_area->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        sub->move(0, 0);  // a child window opens at the top left of the work area
        m_area->setActiveSubWindow(sub);
    } else {
        window->show();
        window->raise();
        window->activateWindow();
    }
    return window;
}

QWidget* WindowRegistry::create(const QString& name) const
{
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd())
        return nullptr;
    QWidget* window = (*factory)();
    if (window && window->objectName().isEmpty())
        window->setObjectName(name);
    return window;
}

QWidget* WindowRegistry::find(const QString& name) const
{
    const QPointer<QWidget> window = m_windows.value(name);
    // A window that exists but is hidden counts as not open.
    return window && !window->testAttribute(Qt::WA_WState_Hidden) ? window.data() : nullptr;
}

bool WindowRegistry::close(const QString& name)
{
    QWidget* window = find(name);
    if (!window)
        return true;
    QMdiSubWindow* sub = subWindowOf(window);
    // Closing the sub-window closes the widget inside it, whose close event may refuse.
    const bool closed = sub ? sub->close() : window->close();
    if (closed)
        m_windows.remove(name);
    return closed;
}

QWidget* WindowRegistry::reopen(const QString& name)
{
    if (!close(name))
        return find(name);
    return activate(name);
}

bool WindowRegistry::closeAll()
{
    bool all = true;
    // keys() is a copy, so removals by close do not disturb the loop; close comes before &&, so
    // every window is still tried after a refusal.
    for (const QString& name : m_windows.keys())
        all = close(name) && all;
    return all;
}

void WindowRegistry::reset()
{
    m_factories.clear();
    m_windows.clear();
    m_area = nullptr;
}
