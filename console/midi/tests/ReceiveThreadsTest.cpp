#include "console/midi/AddressConstants.h"
#include "console/midi/CMidiReceiveThread.h"
#include "console/midi/CPreMidiReceiveThread.h"
#include "console/midi/tests/RecordingReceivePort.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <mutex>

namespace {

using namespace ReceiveTest;

Address volumeOf(int part)
{
    return {kPartVolumeAdrs.high, static_cast<unsigned char>(part), kPartVolumeAdrs.low};
}

Address voiceNumberOf(int part)
{
    return {kMultiModeVoiceNumberAdrs.high, static_cast<unsigned char>(part), kMultiModeVoiceNumberAdrs.low};
}

// A ready editor whose model holds the first message it receives until
// release(), so that everything after it queues behind a busy thread.
class ReceiveThreadsTest : public ::testing::Test {
protected:
    ReceiveThreadsTest()
    {
        port.dispatcher = &dispatcher;
        port.setOnline(2);
        port.onReceive = [this](int, const unsigned char*) {
            if (!m_held.exchange(true))
                m_release.get_future().wait();
        };
    }
    ~ReceiveThreadsTest() override
    {
        release();
        thread.stop();
    }

    void send(CMidiReceiveThreadSuper& thread, const std::vector<unsigned char>& m)
    {
        thread.enqueue(m.data(), int(m.size()));
    }
    // Blocks the thread in the model with a first message.
    void hold()
    {
        send(thread, parameterChange(kMasterVolumeAdrs, {1}));
        QElapsedTimer clock;
        clock.start();
        while (!m_held && clock.elapsed() < 20000)
            QThread::msleep(1);
    }
    void release()
    {
        if (!m_released.exchange(true))
            m_release.set_value();
    }
    // The data byte of each message the model took after the held one.
    std::vector<std::pair<int, int>> afterHeld() const
    {
        std::vector<std::pair<int, int>> out;
        auto all = port.receivedMessages();
        for (std::size_t i = 1; i < all.size(); ++i)
            out.emplace_back(all[i][7], all[i][9]);
        return out;
    }

    RecordingReceivePort port;
    CMidiReceive dispatcher{port};
    CMidiReceiveThread thread{dispatcher};
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_released{false};
    std::promise<void> m_release;
};

TEST_F(ReceiveThreadsTest, ATrailingRunOfPartVolumesKeepsTheNewestPerPart)
{
    hold();
    for (unsigned char v = 0; v < 10; ++v)
        send(thread, parameterChange(volumeOf(1), {v}));
    send(thread, parameterChange(volumeOf(2), {50}));
    release();
    ASSERT_TRUE(port.waitReceived(3));
    thread.allProcess();
    EXPECT_EQ(afterHeld(), (std::vector<std::pair<int, int>>{{1, 9}, {2, 50}}));
}

TEST_F(ReceiveThreadsTest, AnotherMessageBetweenTwoVolumesKeepsBoth)
{
    hold();
    send(thread, parameterChange(volumeOf(1), {1}));
    send(thread, parameterChange({0x37, 0x05, 0x10}, {7}));
    send(thread, parameterChange(volumeOf(1), {2}));
    release();
    ASSERT_TRUE(port.waitReceived(4));
    EXPECT_EQ(afterHeld(), (std::vector<std::pair<int, int>>{{1, 1}, {5, 7}, {1, 2}}));
}

TEST_F(ReceiveThreadsTest, ASecondVoiceNumberChangeOfAPartReplacesTheQueuedOne)
{
    port.executeVoiceChange = true;
    hold();
    send(thread, parameterChange(voiceNumberOf(4), {10}));
    send(thread, parameterChange(voiceNumberOf(5), {20}));
    send(thread, parameterChange(voiceNumberOf(4), {11}));
    release();
    ASSERT_TRUE(port.waitReceived(3));
    thread.allProcess();
    EXPECT_EQ(afterHeld(), (std::vector<std::pair<int, int>>{{5, 20}, {4, 11}}));
}

TEST_F(ReceiveThreadsTest, HeartbeatsGoToThePreReceiveThreadOnly)
{
    port.onReceive = nullptr;
    CPreMidiReceiveThread pre(dispatcher);
    auto heartbeat = parameterChange(kHeartBeatAdrs);
    send(thread, heartbeat);
    EXPECT_TRUE(thread.isQueueEmpty());
    EXPECT_FALSE(thread.isRunning());
    send(pre, heartbeat);
    pre.allProcess();
    EXPECT_TRUE(pre.isQueueEmpty());
    QElapsedTimer clock;
    clock.start();
    while (port.heartBeats == 0 && clock.elapsed() < 20000)
        QThread::msleep(1);
    EXPECT_EQ(port.heartBeats, 1);
}

// The pre-receive thread takes every message first and hands it on: the
// receive thread leaves out the heartbeats and thins what the pre-receive
// thread handed on while it was held, and the pre-receive thread's drain
// ends only once the receive thread's queue holds what it took.
TEST_F(ReceiveThreadsTest, ThePreReceiveThreadHandsWhatItTookOnToTheReceiveThread)
{
    hold();
    CPreMidiReceiveThread pre(dispatcher, &thread);
    send(pre, parameterChange(kHeartBeatAdrs));
    for (unsigned char v = 0; v < 10; ++v)
        send(pre, parameterChange(volumeOf(1), {v}));
    send(pre, parameterChange(volumeOf(2), {50}));
    send(pre, parameterChange(kActiveSenseAdrs));
    send(pre, parameterChange({0x37, 0x05, 0x10}, {7}));
    pre.allProcess();
    EXPECT_TRUE(pre.isQueueEmpty());
    EXPECT_FALSE(thread.isQueueEmpty());
    release();
    ASSERT_TRUE(port.waitReceived(4));
    thread.allProcess();
    EXPECT_EQ(afterHeld(), (std::vector<std::pair<int, int>>{{1, 9}, {2, 50}, {5, 7}}));
}

// A roused thread wakes and spins, then sleeps again when nothing comes:
// the next message still wakes it, and a drain still ends.
TEST_F(ReceiveThreadsTest, ARousedThreadStillTakesWhatComesLaterAndDrains)
{
    port.onReceive = nullptr;
    thread.rouse(); // not started: nothing
    send(thread, parameterChange({0x37, 0x05, 0x10}, {1}));
    ASSERT_TRUE(port.waitReceived(1));
    for (unsigned char v = 2; v < 5; ++v) {
        // Long past its spin: asleep.
        QThread::msleep(20);
        thread.rouse();
        QThread::msleep(20);
        send(thread, parameterChange({0x37, 0x05, 0x10}, {v}));
        ASSERT_TRUE(port.waitReceived(v));
    }
    thread.allProcess();
    EXPECT_EQ(port.receivedMessages().size(), 4u);
}

TEST_F(ReceiveThreadsTest, AllProcessWaitsForTheQueueAndHalfASecondOfQuiet)
{
    thread.allProcess(); // never started: returns at once
    hold();
    for (int i = 0; i < 20; ++i)
        send(thread, parameterChange({0x37, 0x06, static_cast<unsigned char>(i)}, {1}));
    auto drained = std::async(std::launch::async, [&] {
        QElapsedTimer clock;
        clock.start();
        thread.allProcess();
        return clock.elapsed();
    });
    // Queued but held: the drain must not end while messages wait.
    EXPECT_EQ(drained.wait_for(std::chrono::milliseconds(700)), std::future_status::timeout);
    release();
    qint64 const waited = drained.get();
    EXPECT_EQ(port.receivedMessages().size(), 21u);
    EXPECT_GE(waited, CMidiReceiveThreadSuper::kDrainQuietMs);

    QElapsedTimer idle;
    idle.start();
    thread.allProcess();
    EXPECT_LT(idle.elapsed(), CMidiReceiveThreadSuper::kDrainQuietMs);
}

// The drain begun without waiting ends as allProcess() would: once the
// queue is worked off and no system-exclusive message came for the quiet
// time; the caller is free meanwhile.
TEST_F(ReceiveThreadsTest, ADrainBegunWithoutWaitingEndsAfterTheQueueAndHalfASecondOfQuiet)
{
    EXPECT_FALSE(thread.beginDrain()); // never started: nothing to drain
    hold();
    for (int i = 0; i < 20; ++i)
        send(thread, parameterChange({0x37, 0x06, static_cast<unsigned char>(i)}, {1}));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(thread.beginDrain());
    EXPECT_LT(clock.elapsed(), 50);
    QThread::msleep(600);
    EXPECT_TRUE(thread.isDraining()) << "ended while messages were queued";
    // A message arriving starts the quiet time again.
    send(thread, parameterChange({0x37, 0x07, 0x00}, {1}));
    qint64 const arrived = clock.elapsed();
    QThread::msleep(100);
    release();
    while (thread.isDraining() && clock.elapsed() < 20000)
        QThread::msleep(1);
    EXPECT_FALSE(thread.isDraining());
    EXPECT_GE(clock.elapsed(), arrived + CMidiReceiveThreadSuper::kDrainQuietMs);
    EXPECT_EQ(port.receivedMessages().size(), 22u);
    EXPECT_FALSE(thread.beginDrain()) << "idle with an empty queue: nothing to drain";
}

// The turn's length the calling thread runs with, as the kernel reports it
// (struct sched_attr: after size, policy, flags, nice and priority); 0
// where it keeps none.
std::uint64_t ownTurnNs()
{
    std::uint64_t attributes[6] = {};
    if (syscall(SYS_sched_getattr, 0, attributes, sizeof attributes, 0) != 0)
        return 0;
    return attributes[3];
}

// A priority change under the fair policy moves nothing but resets the
// thread's turns: the messages handed on while a drain is awaited and
// after it run with the turns the thread asked for.
TEST_F(ReceiveThreadsTest, AThreadKeepsItsShortTurnsWhileADrainIsAwaitedAndAfter)
{
    std::mutex turnsMutex;
    std::vector<std::uint64_t> turns;
    port.onReceive = [&](int, const unsigned char*) {
        {
            std::lock_guard lock(turnsMutex);
            turns.push_back(ownTurnNs());
        }
        if (!m_held.exchange(true))
            m_release.get_future().wait();
    };
    hold();
    std::uint64_t const asked = std::chrono::nanoseconds(CMidiReceiveThreadSuper::kTurn).count();
    if (turns.front() != asked)
        GTEST_SKIP() << "this kernel keeps no turn's length";
    for (int i = 0; i < 5; ++i)
        send(thread, parameterChange({0x37, 0x06, static_cast<unsigned char>(i)}, {1}));
    auto drained = std::async(std::launch::async, [&] { thread.allProcess(); });
    // Held: the drain is awaited for as long as the model holds the thread.
    ASSERT_EQ(drained.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    release();
    drained.get();
    send(thread, parameterChange(kMasterVolumeAdrs, {2}));
    ASSERT_TRUE(port.waitReceived(7));
    std::lock_guard lock(turnsMutex);
    EXPECT_EQ(turns, std::vector<std::uint64_t>(7, asked));
}

// As the editor feeds them: into the pre-receive thread, which hands each
// message on to the receive thread.
TEST_F(ReceiveThreadsTest, ABurstOfTenThousandMessagesLosesNone)
{
    port.onReceive = nullptr;
    CPreMidiReceiveThread pre(dispatcher, &thread);
    constexpr int kBurst = 10000;
    for (int i = 0; i < kBurst; ++i)
        send(pre, parameterChange({0x37, static_cast<unsigned char>(i % 16), 0x20}, {static_cast<unsigned char>(i % 128)}));
    ASSERT_TRUE(port.waitReceived(kBurst));
    pre.allProcess();
    thread.allProcess();
    auto all = port.receivedMessages();
    ASSERT_EQ(all.size(), std::size_t(kBurst));
    for (int i = 0; i < kBurst; ++i)
        ASSERT_EQ(all[i][9], i % 128) << i;
}

// The preferences are read under the memory API's lock, which the model's
// writes and the pre-receive thread also take: a queued run reads them once
// for every kMessagesPerSenderCheck messages, not once a message.
TEST_F(ReceiveThreadsTest, AQueuedRunReadsThePreferencesOnceForEachSixtyFourMessages)
{
    constexpr int kRun = 10 * static_cast<int>(CMidiReceiveThreadSuper::kMessagesPerSenderCheck);
    hold();
    int const readsBefore = port.prefReads.load();
    for (int i = 0; i < kRun; ++i)
        send(thread, parameterChange({0x37, 0x06, 0x20}, {static_cast<unsigned char>(i % 128)}));
    release();
    ASSERT_TRUE(port.waitReceived(1 + kRun));
    thread.allProcess();
    EXPECT_EQ(afterHeld().size(), std::size_t(kRun));
    // Ten runs of sixty-four, and one more read when the thread wakes again.
    EXPECT_LE(port.prefReads.load() - readsBefore, 11);
}

TEST_F(ReceiveThreadsTest, AFullQueueDropsAndCountsNewMessagesWithoutWaitingForTheModel)
{
    hold();
    constexpr int kQueued = static_cast<int>(CMidiReceiveThreadSuper::kQueueMessages);
    constexpr int kDropped = 100;
    // The model holds the first message: a waiting enqueue would never return.
    for (int i = 0; i < kQueued + kDropped; ++i)
        send(thread, parameterChange({0x37, 0x06, 0x20}, {static_cast<unsigned char>(i % 128)}));
    EXPECT_EQ(thread.droppedCount(), std::uint64_t(kDropped));
    release();
    ASSERT_TRUE(port.waitReceived(1 + kQueued));
    thread.allProcess();
    std::vector<std::pair<int, int>> const taken = afterHeld();
    ASSERT_EQ(taken.size(), std::size_t(kQueued));
    for (int i = 0; i < kQueued; ++i)
        ASSERT_EQ(taken[std::size_t(i)].second, i % 128) << i;
}

TEST_F(ReceiveThreadsTest, StoppedThreadsDropNewMessagesAndUnstartedOnesDeleteAtOnce)
{
    port.onReceive = nullptr;
    {
        CPreMidiReceiveThread unused(dispatcher);
    }
    send(thread, parameterChange({0x37, 0x01, 0x20}, {1}));
    ASSERT_TRUE(port.waitReceived(1));
    thread.stop();
    EXPECT_TRUE(thread.isStop());
    send(thread, parameterChange({0x37, 0x01, 0x20}, {2}));
    EXPECT_TRUE(thread.isQueueEmpty());
    thread.allProcess();
    EXPECT_EQ(port.receivedMessages().size(), 1u);
}

} // namespace
