/*
 * Drives timers by calling tick by hand, so no real time passes. RecordingTimer notes the elapsed
 * time of each expiry and then runs an optional callback, which lets a test stop or delete a timer
 * in the middle of a tick.
 */
#include "servers/utilsrv/Timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace UtilSrv_vst_kelta_keltb;

namespace {

class RecordingTimer : public Timer {
public:
    using Timer::Timer;
    void expire(int elapsed) override
    {
        // Noted before the callback, which may delete this timer; no member may be used after it.
        expired.push_back(elapsed);
        if (onExpire)
            onExpire(*this);
    }
    std::vector<int> expired;
    std::function<void(RecordingTimer&)> onExpire;
};

} // namespace

TEST(Timer, ExpiresWhenTheAddedTimeReachesItsPeriod)
{
    TimerManager manager;
    RecordingTimer timer(&manager, 100);
    EXPECT_FALSE(timer.isRunning());
    timer.start();
    for (int i = 0; i < 4; ++i)
        manager.tick(30);
    // Three ticks make 90, short of 100; the fourth makes 120, which is what expire gets. The
    // count then restarts at 0 and does not keep the 20 left over.
    EXPECT_EQ(timer.expired, std::vector<int>{120});
    EXPECT_EQ(timer.getCount(), 0);
    timer.stop();
    EXPECT_EQ(timer.getCount(), Timer::Time_Stop);
    manager.tick(500);
    EXPECT_EQ(timer.expired.size(), 1u);
}

TEST(TimerManager, TimersMayStopOrDeleteThemselvesAndOthersGoOn)
{
    TimerManager manager;
    auto* stopping = new RecordingTimer(&manager, 10);
    auto* deleting = new RecordingTimer(&manager, 10);
    auto* twice = new RecordingTimer(&manager, 10);
    RecordingTimer* after = new RecordingTimer(&manager, 10);
    stopping->onExpire = [](RecordingTimer& t) { t.stop(); };
    deleting->onExpire = [](RecordingTimer& t) { delete &t; };
    for (Timer* t : {static_cast<Timer*>(stopping), static_cast<Timer*>(deleting), static_cast<Timer*>(twice),
                     static_cast<Timer*>(after)})
        t->start();
    // A second start lists the timer again: five entries for four timers. One tick of 10 reaches
    // the period once per entry, so this one expires twice.
    twice->start();
    EXPECT_EQ(manager.getTimerSum(), 5u);
    manager.tick(10);
    EXPECT_EQ(stopping->expired.size(), 1u);
    EXPECT_EQ(twice->expired.size(), 2u);
    EXPECT_EQ(after->expired.size(), 1u);
    // The stopped and the deleted timer are gone; left are the two entries of twice and the one of
    // after.
    EXPECT_EQ(manager.getTimerSum(), 3u);
    // No longer listed once stopped, so the manager will not delete it.
    delete stopping;
    // Destroying the manager deletes the running timers, the one listed twice once.
}
