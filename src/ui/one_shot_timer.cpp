/*
 * Wraps a single-shot QTimer with an enabled flag. setEnabled and setInterval restart the QTimer.
 * fire either clears the flag or, when repeating, restarts the timer, then runs the callback and
 * then the Timer signal.
 */
#include "ui/one_shot_timer.h"

#include <QPointer>

OneShotTimer::OneShotTimer(int intervalMs, QObject* parent)
    : QObject(parent), m_interval(intervalMs)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &OneShotTimer::fire);
}

void OneShotTimer::setInterval(int ms)
{
    m_interval = ms;
    if (m_enabled)
        start();
}

void OneShotTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        start();
    else
        m_timer.stop();
}

void OneShotTimer::start()
{
    m_timer.stop();
    if (m_interval > 0)
        m_timer.start(m_interval);
}

void OneShotTimer::fire()
{
    if (!m_enabled)
        return;
    // Rearmed before the handlers run, so a handler that disables the timer stops the next shot.
    if (m_repeating)
        start();
    else
        m_enabled = false;
    const QPointer<OneShotTimer> alive(this); // a handler may close the timer's window
    if (m_callback)
        m_callback();
    if (alive)
        emit Timer();
}
