/*
 * Runs two timer classes against the real clock and counts their signals. The handlers are
 * connected directly and run on the emitting thread, so the counter they share with the test is
 * guarded by a mutex. A firing that must come is awaited for up to 20 seconds; one that must not
 * come is looked for after a fixed sleep. The 20000 ms limits on elapsed time lie far below the
 * 60000 ms periods, so sitting out a period cannot pass for a slow machine.
 */
#include "console/midi/CTimer.h"
#include "console/midi/CTimerThread.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Counts a timer's signals on the timer thread and lets the test wait for
// a count with a generous limit.
class FiringCounter {
public:
    void fire()
    {
        std::lock_guard lock(m_mutex);
        ++m_count;
        m_changed.notify_all();
    }
    // The predicate is checked before the first wait, so a count reached earlier returns true at
    // once. A higher count satisfies it too, which is why the tests compare count() afterwards.
    bool waitFor(int count, std::chrono::milliseconds limit = 20s)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, limit, [&] { return m_count >= count; });
    }
    int count()
    {
        std::lock_guard lock(m_mutex);
        return m_count;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_count = 0;
};

class WatchdogTest : public testing::Test {
protected:
    void watch(CTimerThread_vst_kelta_keltb& timer)
    {
        // Direct, because the tests run no event loop that could deliver a queued signal.
        // Connected before start(), so no signal can come ahead of its handler.
        QObject::connect(&timer, &CTimerThread_vst_kelta_keltb::timeOut, &timer, [this] { fired.fire(); },
                         Qt::DirectConnection);
        timer.start();
    }
    FiringCounter fired;
};

class TimerTest : public testing::Test {
protected:
    void watch(CTimer_vst_kelta_keltb& timer)
    {
        QObject::connect(
            &timer, &CTimer_vst_kelta_keltb::timeout, &timer, [this] { fired.fire(); }, Qt::DirectConnection);
    }
    FiringCounter fired;
};

} // namespace

TEST_F(WatchdogTest, ArmedOnceFiresOnceNoSoonerThanOnePeriod)
{
    CTimerThread_vst_kelta_keltb timer(200);
    watch(timer);
    QElapsedTimer elapsed;
    elapsed.start();
    timer.startTimer();
    ASSERT_TRUE(fired.waitFor(1));
    // The clock was started before the timer, so a full period of 200 ms cannot measure as less.
    EXPECT_GE(elapsed.elapsed(), 200);
    // Three and a half periods: a timer that repeated would have raised the count by now.
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(fired.count(), 1);

    timer.startTimer();
    EXPECT_TRUE(fired.waitFor(2));
}

TEST_F(WatchdogTest, ReArmedWithinEachPeriodNeverFires)
{
    CTimerThread_vst_kelta_keltb timer(2000);
    watch(timer);
    // 40 rounds of 50 ms last at least 2000 ms, so a period still counted from the first
    // startTimer() would end within the loop.
    for (int i = 0; i < 40; ++i) {
        timer.startTimer();
        std::this_thread::sleep_for(50ms);
    }
    timer.stopTimer();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(fired.count(), 0);
}

TEST_F(WatchdogTest, StoppedBeforeItsPeriodEndsStaysQuietAndDeletesPromptly)
{
    auto timer = std::make_unique<CTimerThread_vst_kelta_keltb>(60000);
    watch(*timer);
    timer->startTimer();
    timer->stopTimer();
    QElapsedTimer elapsed;
    elapsed.start();
    timer.reset();
    EXPECT_LT(elapsed.elapsed(), 20000);
    EXPECT_EQ(fired.count(), 0);
}

TEST_F(TimerTest, SingleShotFiresOnceAndGoesIdle)
{
    CTimer_vst_kelta_keltb timer(nullptr, QThread::NormalPriority);
    watch(timer);
    timer.setSingleShot(true);
    timer.start(100);
    ASSERT_TRUE(fired.waitFor(1));
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(fired.count(), 1);
    EXPECT_FALSE(timer.isActive());

    timer.expire(); // idle: nothing
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(fired.count(), 1);
}

TEST_F(TimerTest, ExpireWhileTimingFiresAtOnce)
{
    CTimer_vst_kelta_keltb timer(nullptr, QThread::NormalPriority);
    watch(timer);
    timer.setSingleShot(true);
    timer.start(60000);
    // The thread takes the start up before expire finds it timing.
    QElapsedTimer elapsed;
    elapsed.start();
    while (fired.count() == 0 && elapsed.elapsed() < 20000) {
        // Repeated because a call that comes too early does nothing. Calls after the firing find a
        // single-shot timer idle, so the count stays at 1.
        timer.expire();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(fired.count(), 1);
    EXPECT_LT(elapsed.elapsed(), 20000);
}

namespace {

// Handed to the timer as the callback's object. Its own counter keeps callbacks apart from the
// signals counted in fired.
struct CallbackProbe : QObject {
    CTimer_vst_kelta_keltb* timer = nullptr;
    FiringCounter calls;
    bool restart = false;
};

void stopFromCallback(QObject* object)
{
    // Valid only because the tests register this callback with a CallbackProbe and nothing else.
    auto* probe = static_cast<CallbackProbe*>(object);
    probe->calls.fire();
    if (probe->restart)
        probe->timer->start();
    else
        probe->timer->stop();
}

} // namespace

TEST_F(TimerTest, CallbackStoppingThePeriodicTimerStillSignalsThatFiring)
{
    CTimer_vst_kelta_keltb timer(nullptr, QThread::NormalPriority);
    CallbackProbe probe;
    probe.timer = &timer;
    watch(timer);
    timer.setTimeoutCallback(stopFromCallback, &probe);
    timer.start(50);
    ASSERT_TRUE(fired.waitFor(1));
    // Eight periods of 50 ms, in which a timer that ignored the stop would fire again.
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(probe.calls.count(), 1);
    EXPECT_EQ(fired.count(), 1);
    EXPECT_FALSE(timer.isActive());
}

TEST_F(TimerTest, CallbackRestartingThePeriodicTimerKeepsItFiring)
{
    CTimer_vst_kelta_keltb timer(nullptr, QThread::NormalPriority);
    CallbackProbe probe;
    probe.timer = &timer;
    probe.restart = true;
    watch(timer);
    timer.setTimeoutCallback(stopFromCallback, &probe);
    timer.start(30);
    // Three firings, since the first comes before any restart and would prove nothing about it.
    EXPECT_TRUE(fired.waitFor(3));
    EXPECT_TRUE(timer.isActive());
    timer.stop();
}

TEST_F(TimerTest, DeletingAWaitingTimerReturnsPromptlyWithoutFiring)
{
    // First a timer that was never started, then one early in a 60000 ms period.
    for (bool timing : {false, true}) {
        auto timer = std::make_unique<CTimer_vst_kelta_keltb>(nullptr, QThread::NormalPriority);
        watch(*timer);
        if (timing)
            timer->start(60000);
        QElapsedTimer elapsed;
        elapsed.start();
        timer.reset();
        EXPECT_LT(elapsed.elapsed(), 20000);
    }
    EXPECT_EQ(fired.count(), 0);
}
