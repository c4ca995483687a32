/*
 * Checks the recursive mutex through its return codes and its hold count, with a second thread as
 * the contender. That thread is joined at once, so its result can be read without further
 * synchronisation.
 */
#include "foundation/wstd/WThreadMutex.h"

#include <gtest/gtest.h>

#include <thread>

using namespace WSTD_vst_kelta_keltb;

TEST(WThreadMutex, IsRecursiveAndCountsItsHolds)
{
    WThreadMutex mutex(false);
    EXPECT_EQ(WSTD_Success, mutex.lock());
    EXPECT_EQ(WSTD_Success, mutex.lock());
    EXPECT_EQ(WSTD_Success, mutex.unlock());
    EXPECT_EQ(1, mutex.lockCount());

    uint32_t fromOtherThread = WSTD_Success;
    // The attempt has to come from another thread, since the holder's own tryLock() succeeds by
    // recursion. The refused attempt must leave the count at 1.
    std::thread([&] { fromOtherThread = mutex.tryLock(); }).join();
    EXPECT_EQ(WSTD_MutexBusy, fromOtherThread);
    EXPECT_EQ(1, mutex.lockCount());

    EXPECT_EQ(WSTD_Success, mutex.tryLock());
    EXPECT_EQ(2, mutex.lockCount());
    mutex.unlock();
    mutex.unlock();
    // Two unlocks took the count from 2 to 0, so the other thread now gets the mutex; it unlocks
    // before it ends, leaving nothing held.
    std::thread([&] {
        fromOtherThread = mutex.tryLock();
        mutex.unlock();
    }).join();
    EXPECT_EQ(WSTD_Success, fromOtherThread);
}

namespace {
// The NoHandle argument selects the base constructor that leaves the mutex unusable.
struct UnusableMutex : WThreadMutex {
    UnusableMutex() : WThreadMutex(false, NoHandle{}) {}
};
} // namespace

TEST(WThreadMutex, WithoutHandleRefusesEveryOperationWithoutBlocking)
{
    UnusableMutex mutex;
    EXPECT_FALSE(mutex.isUsable());
    EXPECT_EQ(WSTD_InvalidState, mutex.lock());
    EXPECT_EQ(WSTD_InvalidState, mutex.lock());
    EXPECT_EQ(WSTD_InvalidState, mutex.tryLock());
    EXPECT_EQ(WSTD_InvalidState, mutex.unlock());
    EXPECT_EQ(0, mutex.lockCount());
}

TEST(WThreadMutex, UnlockByAThreadThatDoesNotHoldItIsRefusedAndKeepsTheCount)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the thread sanitizer reports the refused unlock itself";
#endif
    WThreadMutex mutex(false);
    ASSERT_EQ(WSTD_Success, mutex.lock());
    uint32_t fromOtherThread = WSTD_Success;
    std::thread([&] { fromOtherThread = mutex.unlock(); }).join();
    EXPECT_EQ(WSTD_InvalidState, fromOtherThread);
    EXPECT_EQ(1, mutex.lockCount());
    // The holder can still unlock after the refusal, which takes the count from 1 to 0.
    EXPECT_EQ(WSTD_Success, mutex.unlock());
    EXPECT_EQ(0, mutex.lockCount());
}
