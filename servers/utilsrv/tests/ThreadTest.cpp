/*
 * Tests the thread wrapper, its translation of scheduling policies and priority bands, and the
 * lock and timed wait that go with it. Most tests work on threads of this process, but the request
 * for real-time scheduling runs in a child process, because it gives up its user id for good and
 * reports through its exit code. The priority arithmetic is checked on given ranges, so it does
 * not depend on the limits of the system.
 */
#include "servers/utilsrv/Thread.h"
#include "servers/utilsrv/ThreadPriorityBands.h"
#include "servers/utilsrv/ThreadSynchronization.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <thread>
#include <unistd.h>

using namespace UtilSrv_vst_kelta_keltb;

namespace {
void* exitWith(void* code)
{
    // The code travels in the pointer value itself; the pointer is never followed.
    Thread::exit(static_cast<unsigned int>(reinterpret_cast<uintptr_t>(code)));
}

void* returnAtOnce(void*)
{
    return nullptr;
}
} // namespace

TEST(Thread, JoinHandsBackTheExitCodeOnce)
{
    Thread thread(exitWith, reinterpret_cast<void*>(5));
    ASSERT_TRUE(thread.isActive());
    unsigned int status = 0;
    EXPECT_EQ(ThreadResult_Success, thread.join(&status));
    EXPECT_EQ(5u, status);
    // The first join leaves the object without a thread. Later calls have to answer from that
    // state, because joining or cancelling a pthread that was already joined is undefined.
    EXPECT_EQ(ThreadResult_NotActive, thread.join(nullptr));
    EXPECT_EQ(ThreadResult_NotActive, thread.cancel());
}

TEST(Thread, ObjectWithoutThreadAnswersNotActiveSilently)
{
    testing::internal::CaptureStderr();
    Thread thread;
    EXPECT_EQ(ThreadResult_NotActive, thread.join(nullptr));
    EXPECT_EQ(ThreadResult_NotActive, thread.cancel());
    EXPECT_EQ(ThreadResult_NotActive, thread.change(Policy_Other, Priority_Lowest, 0));
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

TEST(Thread, InheritedSchedulingIsReadBack)
{
    Thread thread(returnAtOnce, nullptr);
    // No policy was asked for, so the thread takes its creator's; the check holds as long as the
    // tests themselves run under normal scheduling.
    EXPECT_EQ(Policy_Other, thread.m_policy);
    EXPECT_EQ(ThreadResult_Success, thread.join(nullptr));
}

TEST(Thread, AttachReadsTheCallersSchedulingAndDetachLeavesItAlone)
{
    Thread thread;
    // Ties the object to the calling thread and starts none, so the change below acts on the
    // test's own thread. It stays with the normal policy, which needs no privilege.
    thread.attach();
    EXPECT_TRUE(thread.isActive());
    EXPECT_EQ(Policy_Other, thread.m_policy);
    EXPECT_EQ(ThreadResult_Success, thread.change(Policy_Other, Priority_Lowest, 0));
    thread.detach();
    EXPECT_FALSE(thread.isActive());
}

namespace {
// Runs in a child process that gives up any privilege first.
void askForRealTimeWithoutPrivilege()
{
    // Root may be granted real-time scheduling, so the child has to become an ordinary user first.
    // Each exit code names the step that went wrong: 2 for this one, 3 for creating the thread, 4
    // for changing a running one.
    if (geteuid() == 0 && setuid(65534) != 0)
        _exit(2);
    Thread thread(returnAtOnce, nullptr, Policy_Fifo, Priority_Highest, 0);
    if (thread.isActive() || thread.join(nullptr) != ThreadResult_NotActive)
        _exit(3);
    Thread self;
    self.attach();
    bool const refused = self.change(Policy_RoundRobin, Priority_Middle, 0) == ThreadResult_UnknownError;
    // The object keeps the policy that was asked for even though the system refused it.
    bool const kept = self.m_policy == Policy_RoundRobin;
    self.detach();
    _exit(refused && kept ? 0 : 4);
}
} // namespace

TEST(ThreadDeathTest, RealTimeSchedulingWithoutPrivilegeFailsCleanly)
{
    // This style starts the test program afresh for the child instead of only forking, which
    // matters in a program that has run threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The middle of the pattern also matches line breaks, so both messages must appear, the one
    // about creation first.
    EXPECT_EXIT(
        askForRealTimeWithoutPrivilege(), testing::ExitedWithCode(0),
        "utilsrv/Thread:[0-9]+ \\[\\] pthread_create failed\\.(.|\n)*pthread_setschedparam failed\\.");
}

TEST(Thread, CancelStopsABlockedThread)
{
#ifdef __SANITIZE_THREAD__
    // The thread checker cannot follow a thread cancelled inside a blocking
    // call: the cancellation unwinds it while the checker's interceptor of
    // that call has its ignores on, and the checker ends the program with
    // "thread finished with ignores enabled", which no suppression matches.
    GTEST_SKIP() << "the thread checker cannot follow a cancelled thread";
#endif
    Thread thread(
        [](void*) -> void* {
            // pause is a cancellation point, so the request takes effect there; the loop goes back
            // to waiting if a signal handler makes pause return.
            for (;;)
                pause();
        },
        nullptr);
    EXPECT_EQ(ThreadResult_Success, thread.cancel());
    EXPECT_FALSE(thread.isActive());
    EXPECT_EQ(ThreadResult_NotActive, thread.cancel());
}

TEST(ThreadPolicy, KindsMapBothWays)
{
    EXPECT_EQ(SCHED_FIFO, Thread::getThreadPolicy(Policy_Fifo));
    EXPECT_EQ(SCHED_RR, Thread::getThreadPolicy(Policy_RoundRobin));
    // 7 is none of the known kinds and falls back to the normal policy, just as SCHED_BATCH does
    // in the other direction.
    EXPECT_EQ(SCHED_OTHER, Thread::getThreadPolicy(static_cast<_PolicyType>(7)));
    EXPECT_EQ(Policy_Fifo, Thread::getPolicy(SCHED_FIFO));
    EXPECT_EQ(Policy_RoundRobin, Thread::getPolicy(SCHED_RR));
    EXPECT_EQ(Policy_Other, Thread::getPolicy(SCHED_BATCH));
}

TEST(ThreadPriority, BandsAndOffsetsAreClampedIntoTheRange)
{
    // In 1 to 99 the bands lie 98 / 4 = 24 apart: 1, 25, 49, 73 and 97. High with offset 2 gives
    // 75; highest with 5 would be 102 and is cut to 99; lowest with -3 would be -2 and is raised
    // to 1. Bands 0 and 6 do not exist and count as the middle one.
    struct Case {
        int band;
        int offset;
        int expected;
    } const cases[] = {
        {Priority_Lowest, 0, 1},
        {Priority_Low, 0, 25},
        {Priority_Middle, 0, 49},
        {Priority_High, 2, 75},
        {Priority_Highest, 0, 97},
        {Priority_Highest, 5, 99},
        {Priority_Lowest, -3, 1},
        {0, 0, 49},
        {6, 1, 50},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.expected, priorityInRange(1, 99, static_cast<_PriorityType>(c.band), c.offset)) << c.band;
}

TEST(ThreadPriority, PriorityReadsBackAsBandAndOffset)
{
    // A priority belongs to the first band at or above it, with the distance as offset: 2 is low
    // (25) less 23, and 75 is highest (97) less 22. Above the highest band the offset is positive,
    // so 99 gives 2. In 0 to 2 the step is 2 / 4 = 0 and all bands fall on 0, so 1 and 2 count as
    // highest.
    struct Case {
        int min, max, priority;
        _PriorityType band;
        int offset;
    } const cases[] = {
        {1, 99, 1, Priority_Lowest, 0}, {1, 99, 2, Priority_Low, -23},    {1, 99, 49, Priority_Middle, 0},
        {1, 99, 73, Priority_High, 0},  {1, 99, 99, Priority_Highest, 2}, {1, 99, 75, Priority_Highest, -22},
        {0, 2, 0, Priority_Lowest, 0},  {0, 2, 1, Priority_Highest, 1},   {0, 2, 2, Priority_Highest, 2},
    };
    for (Case const& c : cases) {
        // No case expects -100, so an offset that was never written shows up.
        int offset = -100;
        EXPECT_EQ(c.band, bandInRange(c.min, c.max, c.priority, offset)) << c.priority;
        EXPECT_EQ(c.offset, offset) << c.priority;
    }
}

TEST(ThreadSynchronization, DeadlineCarriesWholeSeconds)
{
    // 10.6 s plus 1.5 s is 12.1 s. The full second must move to tv_sec, because a timed wait
    // rejects a tv_nsec of 1000000000 or more.
    timespec d = deadlineAfter(timeval{10, 600000}, 1500);
    EXPECT_EQ(12, d.tv_sec);
    EXPECT_EQ(100000000, d.tv_nsec);
    d = deadlineAfter(timeval{10, 0}, 0);
    EXPECT_EQ(10, d.tv_sec);
    EXPECT_EQ(0, d.tv_nsec);
}

TEST(ThreadSynchronization, TimedWaitTimesOutOrIsSignalled)
{
    ThreadSynchronization sync;
    sync.lock();
    EXPECT_EQ(ThreadResult_TimeOut, sync.timedWait(0));

    bool ready = false;
    std::thread signaller([&] {
        // The lock comes free only when the main thread waits or unlocks, so the signal cannot
        // fall between its look at ready and its wait.
        sync.lock();
        ready = true;
        sync.signal();
        sync.unlock();
    });
    _ResultType result = ThreadResult_Success;
    // Looks at ready again after each wake-up, since a wait may end without a signal. A timeout
    // just waits again; only an error gives up.
    while (!ready && result != ThreadResult_UnknownError)
        result = sync.timedWait(2000);
    EXPECT_TRUE(ready);
    // Must come before the join: after an error the signaller may still be waiting for this lock.
    sync.unlock();
    signaller.join();
}

TEST(ThreadMutex, TryLockFailsWhileAnotherThreadHoldsIt)
{
    ThreadMutex mutex;
    mutex.lock();
    bool taken = true;
    // Tried from a second thread, because the holder's own attempt could turn out differently
    // depending on the kind of mutex. The join comes before taken is read.
    std::thread([&] { taken = mutex.tryLock(); }).join();
    EXPECT_FALSE(taken);
    mutex.unlock();
    EXPECT_TRUE(mutex.tryLock());
    mutex.unlock();
}
