#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

#include <QMdiArea>  // mdiArea() below converts the QPointer
class QMdiSubWindow;

// The child windows of the main window, by name. Each feature folder registers its windows
// at start (registerXxxWindows(WindowRegistry&)); ActivateWindow creates a window on first
// use as a child of the main window's work area, otherwise brings the open one to the front
// unchanged. There is one instance per window name. A closed window is deleted, so the next
// activation creates it anew. Without a work area (tests) windows are shown top-level.
class WindowRegistry {
public:
    using Factory = std::function<QWidget*()>;

    static WindowRegistry& instance();

    void registerWindow(const QString& name, Factory factory);
    bool isRegistered(const QString& name) const;
    QStringList registeredNames() const;

    void setMdiArea(QMdiArea* area);
    QMdiArea* mdiArea() const { return m_area; }

    // Creates (first use) or brings to the front; the window's objectName is its name.
    // Throws std::invalid_argument for a name nobody registered.
    QWidget* activate(const QString& name);
    template <class T>
    T* activate(const QString& name)
    {
        return qobject_cast<T*>(activate(name));
    }

    // A new instance from the registered factory, neither shown nor remembered: for the
    // windows shown modally. nullptr for a name nobody registered.
    QWidget* create(const QString& name) const;

    // The open instance, or nullptr.
    QWidget* find(const QString& name) const;
    template <class T>
    T* find(const QString& name) const
    {
        return qobject_cast<T*>(find(name));
    }
    bool isOpen(const QString& name) const { return find(name) != nullptr; }

    // Closes the open instance as the user would (its close event runs). False when the
    // window refused to close; true when it closed or was not open.
    bool close(const QString& name);
    // Closes the window and creates it again.
    QWidget* reopen(const QString& name);
    // Closes every open window; false when one refused.
    bool closeAll();

    // Forgets every registration and open window (tests).
    void reset();

private:
    WindowRegistry() = default;
    QMdiSubWindow* subWindowOf(QWidget* window) const;

    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_windows;
    QPointer<QMdiArea> m_area;
};

// The system's name for bringing a child window up.
inline QWidget* ActivateWindow(const QString& name)
{
    return WindowRegistry::instance().activate(name);
}
