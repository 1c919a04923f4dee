/*
 * Tests OneShotTimer, which is built with an interval in milliseconds and emits Timer and runs its
 * callback once, then turns itself off unless it is set to repeat. setEnabled starts or stops it,
 * and a Timer handler may enable it again.
 */
#include "ui/one_shot_timer.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(OneShotTimer, FiresOnceAndDisablesItself)
{
    OneShotTimer timer(10);
    QSignalSpy fired(&timer, &OneShotTimer::Timer);
    bool enabledInHandler = true;
    timer.setCallback([&] { enabledInHandler = timer.enabled(); });

    timer.setEnabled(true);
    timer.setEnabled(true); // already enabled: nothing more
    ASSERT_TRUE(fired.wait(2000));
    // The callback saw enabled() as false, so the timer is switched off before the handler runs;
    // this is what lets a handler re-enable it.
    EXPECT_FALSE(enabledInHandler);
    EXPECT_FALSE(timer.enabled());
    // Waiting 60 ms, six intervals, shows there is no second firing.
    EXPECT_FALSE(fired.wait(60));
    EXPECT_EQ(fired.count(), 1);
}

TEST(OneShotTimer, AHandlerMayEnableItAgain)
{
    OneShotTimer timer(5);
    QSignalSpy fired(&timer, &OneShotTimer::Timer);
    QObject::connect(&timer, &OneShotTimer::Timer, [&] {
        if (fired.count() < 2)
            timer.setEnabled(true);
    });
    timer.setEnabled(true);
    ASSERT_TRUE(fired.wait(2000));
    // The second firing may already have been delivered during the first wait, so the test waits
    // again only if it has not.
    if (fired.count() < 2) {
        ASSERT_TRUE(fired.wait(2000));
    }
    EXPECT_EQ(fired.count(), 2);
    EXPECT_FALSE(timer.enabled());
}

TEST(OneShotTimer, DisabledBeforeItsTimeItNeverFires)
{
    OneShotTimer timer(20);
    QSignalSpy fired(&timer, &OneShotTimer::Timer);
    timer.setEnabled(true);
    timer.setEnabled(false);
    EXPECT_FALSE(fired.wait(80));
}

TEST(OneShotTimer, ARepeatingTimerTicksUntilDisabled)
{
    OneShotTimer timer(5);
    timer.setRepeating(true);
    QSignalSpy fired(&timer, &OneShotTimer::Timer);
    QObject::connect(&timer, &OneShotTimer::Timer, [&] {
        // Disabling inside the third handler must stop the repeat; the 40 ms wait afterwards
        // proves there is no fourth tick.
        if (fired.count() == 3)
            timer.setEnabled(false);
    });
    timer.setEnabled(true);
    for (int i = 0; i < 3 && fired.count() < 3; ++i)
        ASSERT_TRUE(fired.wait(2000));
    EXPECT_FALSE(fired.wait(40));
    EXPECT_EQ(fired.count(), 3);
}
