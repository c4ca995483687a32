#include "console/midi/AddressConstants.h"
#include "console/midi/CMidiReceiveThread.h"
#include "console/midi/tests/RecordingReceivePort.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>

namespace {

using namespace ReceiveTest;
using Message = std::vector<unsigned char>;
// The middle address byte (the part) and the first data byte of a message.
using Seen = std::pair<int, int>;

Message volume(int part, unsigned char value)
{
    return parameterChange({kPartVolumeAdrs.high, static_cast<unsigned char>(part), kPartVolumeAdrs.low}, {value});
}

Message voiceNumber(int part, unsigned char value)
{
    return parameterChange(
        {kMultiModeVoiceNumberAdrs.high, static_cast<unsigned char>(part), kMultiModeVoiceNumberAdrs.low}, {value});
}

// A part's pan: never thinned out, never replaced.
Message pan(int part, unsigned char value)
{
    return parameterChange({0x37, static_cast<unsigned char>(part), 0x0F}, {value});
}

std::vector<Message> pans(int count)
{
    std::vector<Message> all;
    for (int i = 0; i < count; ++i)
        all.push_back(pan(5, static_cast<unsigned char>(i % 128)));
    return all;
}

std::vector<Seen> seenOf(const std::vector<Message>& messages)
{
    std::vector<Seen> all;
    for (const Message& m : messages)
        all.emplace_back(m[7], m[9]);
    return all;
}

// Holds chosen messages in the model (counted from 1 as they reach it,
// from the last restart) until the test releases them, so that the test
// can queue messages while the thread hands on what it has taken.
class ModelGate {
public:
    void restart()
    {
        std::lock_guard lock(m_mutex);
        m_holds.clear();
        m_reached = 0;
        m_heldAt = 0;
    }
    void holdAt(int n)
    {
        std::lock_guard lock(m_mutex);
        m_holds.insert(n);
    }
    bool waitHeldAt(int n)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_heldAt == n; });
    }
    void release(int n)
    {
        std::lock_guard lock(m_mutex);
        m_holds.erase(n);
        m_changed.notify_all();
    }
    void releaseAll()
    {
        std::lock_guard lock(m_mutex);
        m_holds.clear();
        m_changed.notify_all();
    }
    // Called by the model for each message it takes.
    void reached()
    {
        std::unique_lock lock(m_mutex);
        int const n = ++m_reached;
        if (m_holds.count(n) == 0)
            return;
        m_heldAt = n;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_holds.count(n) == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::set<int> m_holds;
    int m_reached = 0;
    int m_heldAt = 0;
};

// A ready editor whose model the gate holds.
class ReceiveBatchTest : public ::testing::Test {
protected:
    ReceiveBatchTest()
    {
        port.dispatcher = &dispatcher;
        port.setOnline(2);
        port.onReceive = [this](int, const unsigned char*) { gate.reached(); };
    }
    ~ReceiveBatchTest() override
    {
        gate.releaseAll();
        thread.stop();
    }

    void send(const std::vector<Message>& messages)
    {
        for (const Message& m : messages)
            thread.enqueue(m.data(), int(m.size()));
    }
    // The thread takes `queued` behind a held first message, hands the
    // first of them to the model and is held there while `meanwhile`
    // arrives; then the model takes everything.
    void sendWhileTheThreadHandsOn(const std::vector<Message>& queued, const std::vector<Message>& meanwhile)
    {
        gate.restart();
        m_before = port.receivedMessages().size();
        gate.holdAt(1);
        send({pan(9, 0)});
        ASSERT_TRUE(gate.waitHeldAt(1));
        send(queued);
        gate.holdAt(2);
        gate.release(1);
        ASSERT_TRUE(gate.waitHeldAt(2));
        send(meanwhile);
        gate.releaseAll();
    }
    // What the model took after the first message, once the thread is idle.
    std::vector<Seen> afterTheFirst(std::size_t count)
    {
        EXPECT_TRUE(port.waitReceived(m_before + 1 + count));
        thread.allProcess();
        std::vector<Message> const all = port.receivedMessages();
        return seenOf({all.begin() + std::ptrdiff_t(m_before + 1), all.end()});
    }

    ModelGate gate;
    RecordingReceivePort port;
    CMidiReceive dispatcher{port};
    CMidiReceiveThread thread{dispatcher};

private:
    std::size_t m_before = 0;
};

// The thread takes several messages at once, but a message that arrives
// while it hands them on thins or replaces every message it did when the
// thread took one message at a time; and a run of part volumes that
// arrives whole meanwhile is thinned as it came, not only the trailing one.
TEST_F(ReceiveBatchTest, MessagesArrivingWhileTheThreadHandsOnThinAndReplaceAsOneAtATime)
{
    struct Case {
        const char* what;
        std::vector<Message> queued;
        std::vector<Message> meanwhile;
        std::vector<Message> expected;
    };
    std::vector<Message> manyThenAVolume = pans(100);
    manyThenAVolume.push_back(volume(1, 1));
    std::vector<Message> manyThenTheNewerVolume = pans(100);
    manyThenTheNewerVolume.push_back(volume(1, 2));
    const Case cases[] = {
        {"a queued part volume at the end is thinned by a newer one of its part",
         {pan(5, 7), pan(6, 8), volume(1, 1), volume(2, 5)},
         {volume(1, 2)},
         {pan(5, 7), pan(6, 8), volume(2, 5), volume(1, 2)}},
        {"so it is behind more messages than the thread takes at once",
         manyThenAVolume,
         {volume(1, 2)},
         manyThenTheNewerVolume},
        {"a part volume with another message after it stays",
         {volume(1, 1), pan(5, 7)},
         {volume(1, 2)},
         {volume(1, 1), pan(5, 7), volume(1, 2)}},
        {"a run that another message ended before the thread looked is thinned as it came",
         {volume(1, 1), volume(2, 5), volume(1, 2), pan(5, 7), volume(1, 3)},
         {},
         {volume(2, 5), volume(1, 2), pan(5, 7), volume(1, 3)}},
        {"a queued voice-number change is replaced by a newer one of its part",
         {pan(5, 7), voiceNumber(4, 10), pan(6, 8)},
         {voiceNumber(4, 11)},
         {pan(5, 7), pan(6, 8), voiceNumber(4, 11)}},
        {"part volumes behind a voice-number change are thinned, the change stays",
         {pan(5, 7), voiceNumber(4, 10), volume(1, 1)},
         {volume(1, 2)},
         {pan(5, 7), voiceNumber(4, 10), volume(1, 2)}},
        {"a voice-number change of another part replaces nothing",
         {pan(5, 7), voiceNumber(4, 10), pan(6, 8)},
         {voiceNumber(3, 11)},
         {pan(5, 7), voiceNumber(4, 10), pan(6, 8), voiceNumber(3, 11)}},
        {"a part byte that is no data byte names no voice number: nothing is replaced",
         {pan(5, 7), voiceNumber(0xFF, 10), voiceNumber(0x80, 11)},
         {voiceNumber(0xFF, 12)},
         {pan(5, 7), voiceNumber(0xFF, 10), voiceNumber(0x80, 11), voiceNumber(0xFF, 12)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sendWhileTheThreadHandsOn(c.queued, c.meanwhile);
        EXPECT_EQ(afterTheFirst(c.expected.size()), seenOf(c.expected));
    }
}

// Messages taken and not yet handed on keep their bytes while the queue
// fills up behind them: a full queue counts what it drops, and nothing
// taken or queued is lost or reordered.
TEST_F(ReceiveBatchTest, AQueueFilledWhileTheThreadHandsOnCountsWhatItDrops)
{
    constexpr int kQueued = static_cast<int>(CMidiReceiveThreadSuper::kQueueMessages);
    constexpr int kDropped = 100;
    std::vector<Message> const taken = pans(10);
    std::vector<Message> behind = pans(kQueued + kDropped);
    behind.front() = pan(6, 1);
    sendWhileTheThreadHandsOn(taken, behind);
    EXPECT_EQ(thread.droppedCount(), std::uint64_t(kDropped));
    std::vector<Message> expected = taken;
    expected.insert(expected.end(), behind.begin(), behind.begin() + kQueued);
    EXPECT_EQ(afterTheFirst(expected.size()), seenOf(expected));
}

} // namespace
