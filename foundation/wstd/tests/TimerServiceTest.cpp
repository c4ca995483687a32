/*
 * Checks in which order a timer service runs its timers and when it deletes destroyed ones. Each
 * test timer appends its letter to a shared log when it runs, and the log, as destruction
 * observer, appends a tilde and the letter on deletion, so one string comparison covers the calls
 * and their order. The log is declared before the timers because they keep a reference to it.
 */
#include "foundation/wstd/TimerService.h"
#include "foundation/wstd/ITimerDestructionObserver.h"
#include "foundation/wstd/NullTimerInfo.h"
#include "foundation/wstd/TimerInfo.h"
#include "foundation/wstd/WResult.h"
#include "foundation/wstd/tests/FakeClock.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace WSTD_vst_kelta_keltb;

namespace {

// Records the names of the timers that run, and "~name" when one is deleted.
struct Log : ITimerDestructionObserver {
    std::string text;
    std::map<const TimerInfo*, char> names;
    // The address is looked up among those the constructor stored; at() throws for a timer that
    // never registered.
    void onTimerDestruction(TimerInfo& timer) override { (text += '~') += names.at(&timer); }
};

class LoggingTimer : public TimerInfo {
public:
    LoggingTimer(Log& log, char name) : TimerInfo(log, &FakeClock::read), m_log(log), m_name(name)
    {
        log.names[this] = name;
    }
    uint32_t run() override
    {
        m_log.text += m_name;
        return TimerInfo::run();
    }

private:
    Log& m_log;
    char m_name;
};

} // namespace

TEST(TimerService, RunsEveryTimerInOrderAndDeletesDestroyedOnesAfterTheirRun)
{
    Log log;
    LoggingTimer a(log, 'a');
    // On the heap, because the service deletes it once it is destroyed; the stack timers are never
    // destroyed that way.
    auto* b = new LoggingTimer(log, 'b');
    LoggingTimer c(log, 'c');
    TimerService service;
    service.subscribe(a);
    service.subscribe(*b);
    service.subscribe(c);

    service.run();
    // destroy() does not delete at once: b still runs in the second pass and is deleted before c
    // has its turn.
    b->destroy();
    service.run();
    service.run();
    EXPECT_EQ("abc"
              "ab~bc"
              "ac",
              log.text);
}

TEST(TimerService, DeletesATimerSubscribedTwiceOnceAndForgetsBothEntries)
{
    Log log;
    auto* twice = new LoggingTimer(log, 't');
    LoggingTimer other(log, 'o');
    TimerService service;
    service.subscribe(*twice);
    service.subscribe(other);
    service.subscribe(*twice);
    // The first entry runs and deletes the timer; the second must vanish with it, or the same pass
    // would run a deleted object.
    twice->destroy();
    service.run();
    service.run();
    EXPECT_EQ("t~to"
              "o",
              log.text);
}

TEST(TimerService, UnsubscribeRemovesTheFirstEntryOnly)
{
    Log log;
    LoggingTimer a(log, 'a');
    LoggingTimer b(log, 'b');
    TimerService service;
    service.subscribe(a);
    service.subscribe(b);
    service.subscribe(a);
    // From a, b, a the leading a goes, which leaves "ba".
    EXPECT_EQ(WSTD_Success, service.unsubscribe(a));
    service.run();
    EXPECT_EQ("ba", log.text);
    EXPECT_EQ(WSTD_Success, service.unsubscribeAll());
    service.run();
    EXPECT_EQ("ba", log.text);
}

TEST(TimerService, RefusesTheNullTimer)
{
    TimerService service;
    EXPECT_EQ(WSTD_NotApplicable, service.subscribe(NullTimerInfo::getInstance()));
    EXPECT_EQ(WSTD_NotApplicable, service.unsubscribe(NullTimerInfo::getInstance()));
}
