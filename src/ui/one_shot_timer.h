#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// The system's timers: enabling one starts it; it fires once and disables itself before its
// handler runs (so the handler may enable it again). Enabling a timer that is already enabled
// changes nothing: it does not start counting again, as with the old timers. Changing the
// interval of a running timer starts it again with the new interval. An interval of 0 never
// fires. A repeating timer (the look-up lists' hide timers) keeps firing every interval
// until it is disabled.
class OneShotTimer : public QObject {
    Q_OBJECT
public:
    explicit OneShotTimer(int intervalMs = 0, QObject* parent = nullptr);

    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setEnabled(bool enabled);
    bool enabled() const { return m_enabled; }
    void setRepeating(bool repeating) { m_repeating = repeating; }
    bool repeating() const { return m_repeating; }
    // Runs before the Timer() signal; for owners that prefer a callback to a connection.
    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }

signals:
    void Timer();

private:
    void fire();
    void start();

    QTimer m_timer;
    int m_interval;
    bool m_enabled = false;
    bool m_repeating = false;
    std::function<void()> m_callback;
};
