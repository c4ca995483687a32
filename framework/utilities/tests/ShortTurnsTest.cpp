#include "framework/utilities/ShortTurns.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <thread>

using NS_Utilities_vst_kelta_keltb::requestShortTurns;

namespace {

// What a thread's scheduling is after it asked for short turns.
struct Scheduling {
    bool taken = false;
    int policy = -1;
    int nice = 0;
    // The turn's length as the kernel reports it; 0 where it keeps none.
    std::uint64_t turnNs = 0;
};

Scheduling afterAsking(int policy, int nice)
{
    Scheduling result;
    std::thread([&] {
        sched_param none{};
        ASSERT_EQ(0, sched_setscheduler(0, policy, &none));
        pid_t const self = static_cast<pid_t>(syscall(SYS_gettid));
        ASSERT_EQ(0, setpriority(PRIO_PROCESS, static_cast<id_t>(self), nice));
        result.taken = requestShortTurns(std::chrono::microseconds(100));
        result.policy = sched_getscheduler(0);
        result.nice = getpriority(PRIO_PROCESS, static_cast<id_t>(self));
        // struct sched_attr: the turn's length follows size, policy, flags,
        // nice and priority.
        std::uint64_t attributes[6] = {};
        if (syscall(SYS_sched_getattr, 0, attributes, sizeof attributes, 0) == 0)
            result.turnNs = attributes[3];
    }).join();
    return result;
}

} // namespace

TEST(ShortTurnsTest, AFairThreadTakesThemAndKeepsItsPolicyAndNiceness)
{
    struct Case {
        const char* reason;
        int policy;
        int nice;
    };
    const Case cases[] = {
        {"a normal thread", SCHED_OTHER, 0},
        {"a thread made nicer keeps its niceness: raising it again would be refused", SCHED_OTHER, 5},
        {"a batch thread stays one", SCHED_BATCH, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Scheduling const s = afterAsking(c.policy, c.nice);
        EXPECT_TRUE(s.taken);
        EXPECT_EQ(c.policy, s.policy);
        EXPECT_EQ(c.nice, s.nice);
        // Kernels before 6.12 keep no turn length for these policies.
        if (s.turnNs != 0)
            EXPECT_EQ(100000u, s.turnNs);
    }
}

TEST(ShortTurnsTest, AnIdleThreadRefusesThemAndStaysIdle)
{
    Scheduling const s = afterAsking(SCHED_IDLE, 0);
    EXPECT_FALSE(s.taken);
    EXPECT_EQ(SCHED_IDLE, s.policy);
}
