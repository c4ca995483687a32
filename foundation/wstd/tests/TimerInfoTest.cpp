/*
 * Drives TimerInfo with a clock set by hand and compares the notices its observer receives. The
 * fixture connects a Recorder and FakeClock to a timer; a test sets the durations, starts the
 * timer and moves the clock, and run delivers what is due. The clock is a static shared by all
 * tests, so SetUp puts it back to zero. The last tests do without the fixture and cover a timer
 * with no observer, destruction and the shared null timer.
 */
#include "foundation/wstd/TimerInfo.h"
#include "foundation/wstd/ITimerDestructionObserver.h"
#include "foundation/wstd/ITimerObserver.h"
#include "foundation/wstd/NullTimerInfo.h"
#include "foundation/wstd/WResult.h"
#include "foundation/wstd/tests/CapturedErrors.h"
#include "foundation/wstd/tests/FakeClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace WSTD_vst_kelta_keltb;
using testing::Each;
using testing::ElementsAre;
using testing::Field;

namespace {

constexpr auto Msec = WTime::WTIME_UNIT_MSEC;

struct Notice {
    unsigned int at;
    int round;
    int percent;
    bool operator==(const Notice&) const = default;
};

// Lets a failed comparison print readable values, such as "{300 ms, round 1, 30%}".
std::ostream& operator<<(std::ostream& out, const Notice& n)
{
    return out << "{" << n.at << " ms, round " << n.round << ", " << n.percent << "%}";
}

struct Recorder : ITimerObserver {
    std::vector<Notice> notices;
    void onTimer(int round, int percent, TimerInfo&) override
    {
        // Stamps the notice with the test clock, which shows in which run it arrived.
        notices.push_back({FakeClock::now, round, percent});
    }
};

class TimerInfoTest : public testing::Test {
protected:
    void SetUp() override { FakeClock::now = 0; }

    // Advances the clock in steps, running the timer after each.
    void runUntil(unsigned int end, unsigned int step)
    {
        while (FakeClock::now < end) {
            FakeClock::now += step;
            timer.run();
        }
    }

    // Declared before the timer, so it is built first and destroyed last and the timer's observer
    // stays valid throughout.
    Recorder recorder;
    TimerInfo timer{recorder, &FakeClock::read};
};

} // namespace

TEST_F(TimerInfoTest, TicksAndRoundsCarryTheOvershootAndStopAfterTheCount)
{
    ASSERT_EQ(WSTD_Success, timer.set(WTime(1000, Msec), WTime(250, Msec), 2));
    ASSERT_EQ(WSTD_Success, timer.start(false));
    runUntil(2500, 100);
    // A tick is due once more than 250 ms have passed, so 500 brings none. The tick at 300 counts
    // from 250 on, which makes 600 the next, and then 800. At 1100 both the tick and the end of
    // the round are reported. The second round counts from 1000, so 1300 is 30 percent of it.
    EXPECT_THAT(recorder.notices,
                ElementsAre(Notice{300, 1, 30}, Notice{600, 1, 60}, Notice{800, 1, 80}, Notice{1100, 1, 110},
                            Notice{1100, 1, 110}, Notice{1300, 2, 30}, Notice{1600, 2, 60},
                            Notice{1800, 2, 80}, Notice{2100, 2, 110}, Notice{2100, 2, 110}));

    EXPECT_EQ(WSTD_InvalidState, timer.stop()); // stopped itself
    recorder.notices.clear();
    EXPECT_EQ(WSTD_Success, timer.start(true));
    // Starting with true reports at once, as round 0 with 0 percent.
    EXPECT_THAT(recorder.notices, ElementsAre(Notice{2500, 0, 0}));
}

TEST_F(TimerInfoTest, WithCountZeroTheRoundsNeverEnd)
{
    timer.set(WTime(100, Msec), WTime(100, Msec), 0);
    timer.start(false);
    runUntil(3000, 60);
    ASSERT_FALSE(recorder.notices.empty());
    // About 30 rounds of 100 ms fit into 3000 ms; a lower bound is enough to show that they go on.
    EXPECT_GE(recorder.notices.back().round, 20);
    EXPECT_EQ(WSTD_Success, timer.stop());
}

TEST_F(TimerInfoTest, ZeroDurationAlwaysReportsFullRounds)
{
    timer.set(WTime(0, Msec), WTime(0, Msec), 0);
    timer.start(false);
    runUntil(50, 10);
    // Five runs, each reporting a tick and the end of a round.
    EXPECT_EQ(10u, recorder.notices.size());
    EXPECT_THAT(recorder.notices, Each(Field(&Notice::percent, 100)));
}

TEST_F(TimerInfoTest, PauseThenStartContinuesTheRoundWithoutThePausedTime)
{
    timer.set(WTime(1000, Msec), WTime(250, Msec), 0);
    timer.start(false);
    runUntil(200, 100);
    // The clock moves without a run, so the pause itself has to account for the last 40 ms.
    FakeClock::now = 240;
    EXPECT_EQ(WSTD_Success, timer.pause());
    EXPECT_EQ(WSTD_InvalidState, timer.pause());
    FakeClock::now = 9000;
    timer.run(); // paused: nothing happens
    EXPECT_EQ(WSTD_Success, timer.start(false));
    EXPECT_EQ(WSTD_InvalidState, timer.start(false));
    FakeClock::now = 9020;
    timer.run();
    // The 240 ms before the pause and the 20 ms after it make 260, just past the interval, which
    // is 26 percent of 1000.
    EXPECT_THAT(recorder.notices, ElementsAre(Notice{9020, 1, 26}));
}

TEST_F(TimerInfoTest, StopResetsTheRound)
{
    EXPECT_EQ(WSTD_InvalidState, timer.stop());
    timer.set(WTime(1000, Msec), WTime(250, Msec), 0);
    timer.start(false);
    runUntil(200, 100);
    EXPECT_EQ(WSTD_Success, timer.stop());
    FakeClock::now = 5000;
    timer.start(true);
    runUntil(5300, 100);
    // Had the 200 ms before the stop been kept, the first tick would have come at 5100.
    EXPECT_THAT(recorder.notices, ElementsAre(Notice{5000, 0, 0}, Notice{5300, 0, 30}));
}

TEST_F(TimerInfoTest, SetRefusesMixedUnitsAndAnIntervalLongerThanTheDuration)
{
    struct Case {
        WTime duration;
        WTime interval;
        uint32_t result;
    };
    // The first case has equal numbers, so only the units can cause its refusal. The last shows
    // that an interval as long as the duration is accepted.
    const Case cases[] = {
        {WTime(1000, Msec), WTime(1000, WTime::WTIME_UNIT_SEC), WSTD_IllegalValue},
        {WTime(100, Msec), WTime(250, Msec), WSTD_IllegalValue},
        {WTime(250, Msec), WTime(250, Msec), WSTD_Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration.getString() + " / " + c.interval.getString());
        uint32_t result = 0;
        const std::string errors = errorsOf([&] { result = timer.set(c.duration, c.interval, 1); });
        EXPECT_EQ(c.result, result);
        if (result == WSTD_Success)
            EXPECT_EQ("", errors);
        else
            EXPECT_TRUE(
                testing::internal::RE::FullMatch(errors, "\\[TimerInfo\\] Illegal value : adr=[0-9A-F]+\n"))
                << errors;
    }
}

TEST(TimerInfo, WithoutObserverOrClockItRunsSilently)
{
    TimerInfo timer(nullptr);
    EXPECT_EQ(0u, timer.GetNowTime());
    // Called directly, the notification reports the lack of an observer, while start and run below
    // still succeed.
    EXPECT_EQ(WSTD_InvalidState, timer.onTimer(0, 0));
    timer.set(WTime(0, Msec), WTime(0, Msec), 0);
    EXPECT_EQ(WSTD_Success, timer.start(true));
    EXPECT_EQ(WSTD_Success, timer.run());
}

TEST(TimerInfo, TellsItsDestructionObserverWhenDeleted)
{
    struct Watcher : ITimerDestructionObserver {
        TimerInfo* destroyed = nullptr;
        void onTimerDestruction(TimerInfo& timer) override { destroyed = &timer; }
    } watcher;
    auto* timer = new TimerInfo(watcher, &FakeClock::read);
    EXPECT_FALSE(timer->isDestroyed());
    // Only marks the timer; the observer hears of it when the object is deleted. TimerService::run
    // relies on this mark to decide what to delete.
    timer->destroy();
    EXPECT_TRUE(timer->isDestroyed());
    delete timer;
    EXPECT_EQ(timer, watcher.destroyed);
}

TEST(NullTimerInfo, IsOneSharedInstanceThatRefusesEveryChange)
{
    NullTimerInfo& null = NullTimerInfo::getInstance();
    // Identity matters: TimerService recognises the null timer by its address.
    EXPECT_EQ(&null, &NullTimerInfo::getInstance());
    Recorder recorder;
    EXPECT_EQ(WSTD_NotApplicable, null.setObserver(recorder));
    EXPECT_EQ(WSTD_NotApplicable, null.set(WTime(1, Msec), WTime(1, Msec), 0));
    EXPECT_EQ(WSTD_NotApplicable, null.start(true));
    EXPECT_EQ(WSTD_NotApplicable, null.stop());
    EXPECT_EQ(WSTD_NotApplicable, null.pause());
    EXPECT_EQ(WSTD_NotApplicable, null.run());
    EXPECT_EQ(WSTD_NotApplicable, null.destroy());
    // The mark must stay unset even after destroy, since the instance is shared and must not be
    // deleted as a finished timer.
    EXPECT_FALSE(null.isDestroyed());
    EXPECT_TRUE(recorder.notices.empty());
}
