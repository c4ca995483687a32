/*
 * Feeds raw MIDI buffers to a transport and checks what its registered readers receive. Completed
 * system-exclusive messages reach the readers through the push thread, so most tests register
 * their readers, start the thread, feed buffers and wait for a reader before they compare. What is
 * not delivered shows up in the input counters, for broken or oversized messages, a full queue or
 * a missing thread. The last tests cover the transport's reference count and its lookup of port
 * names and numbers.
 */
#include "TransportTestSupport.h"

#include "framework/transport/TMIDIEventPushThread.h"
#include "framework/transport/TMIDITransport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using namespace TransportTest;

namespace {

struct SplitCase {
    const char* name;
    // Each element is one read() call. The borders matter: a system-exclusive message may run
    // across them, a channel message may not.
    std::vector<QByteArray> buffers;
    // Channel and system-exclusive messages are compared as two separate lists, so a case does not
    // tell how the two kinds are ordered among each other.
    std::vector<QByteArray> channel;
    std::vector<QByteArray> sysEx;
    // Number of system-exclusive messages given up because another status byte came before their
    // F7; real-time bytes do not count as such.
    uint64_t broken = 0;
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class TransportInputTest : public testing::TestWithParam<SplitCase> {
protected:
    InputOnlyTransport transport;
    RecordingReader reader;

    void SetUp() override
    {
        transport.registerMIDIobserver(&reader);
        transport.startPusherThread();
    }

    void feed(const QByteArray& buffer)
    {
        // The first flag is set, so data bytes without a status byte are dropped rather than taken
        // as the start of a message.
        transport.read(int(buffer.size()), buffer.constData(), true, false);
    }
};

// A message that ends every case: an F0 always starts a new message, so it
// comes through whatever state the case left behind, and once it is here
// everything before it has been delivered.
const QByteArray sentinel = bytes({0xF0, 0x7E, 0xF7});

TEST_P(TransportInputTest, SplitsBuffersIntoChannelAndSystemExclusiveMessages)
{
    const SplitCase& c = GetParam();
    for (const QByteArray& buffer : c.buffers)
        feed(buffer);
    feed(sentinel);
    // One more than the case expects, for the sentinel; without it a case that expects no
    // system-exclusive message would have nothing to wait for.
    ASSERT_TRUE(reader.waitForSysEx(c.sysEx.size() + 1));

    std::vector<QByteArray> expectedSysEx = c.sysEx;
    expectedSysEx.push_back(sentinel);
    EXPECT_EQ(reader.channelMessages(), c.channel);
    EXPECT_EQ(reader.sysExMessages(), expectedSysEx);
    EXPECT_EQ(transport.inputCounters().brokenSysEx, c.broken);
    // A message put together from several buffers still arrives as one delivery with its first
    // flag set.
    for (const RecordingReader::Delivery& delivery : reader.deliveries())
        EXPECT_TRUE(delivery.first);
}

// Some rules the cases fix: a real-time byte inside a message is delivered at once, so 90 3C F8 40
// gives F8 and then the whole note, while F0 01, F8, 02 FE F7 still gives F0 01 02 F7. A status
// byte that breaks a message is not lost: in F0 01 90 3C 40 the note arrives and broken becomes 1.
// A note cut off by the end of its buffer is not continued by the next one. Case names become
// parts of test names, so they must be unique and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Buffers, TransportInputTest,
    testing::Values(SplitCase{"WholeSysEx", {bytes({0xF0, 1, 2, 0xF7})}, {}, {bytes({0xF0, 1, 2, 0xF7})}},
                    SplitCase{"SysExOverThreeBuffers",
                              {bytes({0xF0, 1}), bytes({2, 3}), bytes({4, 0xF7})},
                              {},
                              {bytes({0xF0, 1, 2, 3, 4, 0xF7})}},
                    SplitCase{"NoteAfterSysEx",
                              {bytes({0xF0, 1, 0xF7, 0x90, 0x3C, 0x40})},
                              {bytes({0x90, 0x3C, 0x40})},
                              {bytes({0xF0, 1, 0xF7})}},
                    SplitCase{"SysExAfterNote",
                              {bytes({0x90, 0x3C, 0x40, 0xF0, 1, 0xF7})},
                              {bytes({0x90, 0x3C, 0x40})},
                              {bytes({0xF0, 1, 0xF7})}},
                    SplitCase{"RunningStatusExpanded",
                              {bytes({0x90, 0x3C, 0x40, 0x3E, 0x40})},
                              {bytes({0x90, 0x3C, 0x40}), bytes({0x90, 0x3E, 0x40})},
                              {}},
                    SplitCase{"RunningStatusOfTwoByteMessages",
                              {bytes({0xC0, 5, 6})},
                              {bytes({0xC0, 5}), bytes({0xC0, 6})},
                              {}},
                    SplitCase{
                        "RealTimeAlone", {bytes({0xFE}), bytes({0xF8})}, {bytes({0xFE}), bytes({0xF8})}, {}},
                    SplitCase{"RealTimeNeverEntersSysEx",
                              {bytes({0xF0, 1}), bytes({0xF8}), bytes({2, 0xFE, 0xF7})},
                              {bytes({0xF8}), bytes({0xFE})},
                              {bytes({0xF0, 1, 2, 0xF7})}},
                    SplitCase{"RealTimeInsideNote",
                              {bytes({0x90, 0x3C, 0xF8, 0x40})},
                              {bytes({0xF8}), bytes({0x90, 0x3C, 0x40})},
                              {}},
                    SplitCase{"F0InsideUnfinishedSysExStartsANewOne",
                              {bytes({0xF0, 1, 2}), bytes({0xF0, 3, 0xF7})},
                              {},
                              {bytes({0xF0, 3, 0xF7})},
                              1},
                    SplitCase{"StatusByteBreaksUnfinishedSysEx",
                              {bytes({0xF0, 1, 0x90, 0x3C, 0x40})},
                              {bytes({0x90, 0x3C, 0x40})},
                              {},
                              1},
                    SplitCase{"BytesAfterSysExProcessed",
                              {bytes({0xF0, 1, 0xF7, 0xFE, 0x90, 0x3C, 0x40, 0xF0, 2, 0xF7})},
                              {bytes({0xFE}), bytes({0x90, 0x3C, 0x40})},
                              {bytes({0xF0, 1, 0xF7}), bytes({0xF0, 2, 0xF7})}},
                    SplitCase{"CutShortAndStrayBytesDropped",
                              {bytes({0x90, 0x3C}), bytes({0x3C, 0x40}), bytes({0xF7}), bytes({0xF2, 1, 2})},
                              {bytes({0xF2})},
                              {}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

// Unlike TransportInputTest this registers no reader and starts no thread, so each test chooses
// its readers, their order and whether the push thread runs.
class TransportReadersTest : public testing::Test {
protected:
    InputOnlyTransport transport;
    RecordingReader first;
    RecordingReader second;

    void feed(const QByteArray& buffer, bool firstFlag = true)
    {
        transport.read(int(buffer.size()), buffer.constData(), firstFlag, false);
    }
};

TEST_F(TransportReadersTest, EveryReaderGetsEveryMessageInRegistrationOrder)
{
    std::vector<int> order;
    std::mutex orderMutex;
    struct Tagged : TMIDIReaderRefConInterface {
        Tagged(int t, std::vector<int>* o, std::mutex* m) : tag(t), order(o), mutex(m) {}
        int tag;
        std::vector<int>* order;
        std::mutex* mutex;
        int read(int length, const void*, bool, bool) override
        {
            // read() can run on the push thread while the test's own thread looks at order, so
            // both sides take the mutex.
            std::lock_guard lock(*mutex);
            order->push_back(tag);
            return length;
        }
    } one{1, &order, &orderMutex}, two{2, &order, &orderMutex};
    transport.registerMIDIobserver(&one);
    transport.registerMIDIobserver(&two);
    // Registering a reader a second time has no effect; otherwise its tag would appear twice for
    // each message.
    transport.registerMIDIobserver(&one);
    // Registered last, so once this reader has the system-exclusive message, the tagged ones have
    // had it before.
    transport.registerMIDIobserver(&first);
    transport.startPusherThread();

    feed(bytes({0x90, 0x3C, 0x40, 0xF0, 1, 0xF7}));
    ASSERT_TRUE(first.waitForSysEx(1));
    std::lock_guard lock(orderMutex);
    // Two messages for two tagged readers: the note gives 1, 2 and the system-exclusive message 1,
    // 2 again.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(TransportReadersTest, StrayBytesStartAMessageOnlyWhenTheFirstFlagIsClear)
{
    transport.registerMIDIobserver(&first);
    transport.startPusherThread();
    // With the flag clear the bytes pass as the rest of a message begun elsewhere and are
    // delivered up to F7, without an F0. The next buffer is alike but has the flag set, and it is
    // dropped.
    feed(bytes({1, 2, 0xF7}), false);
    feed(bytes({3, 4, 0xF7}), true);
    feed(sentinel);
    ASSERT_TRUE(first.waitForSysEx(2));
    EXPECT_EQ(first.sysExMessages(), (std::vector<QByteArray>{bytes({1, 2, 0xF7}), sentinel}));
}

TEST_F(TransportReadersTest, WithoutPushThreadCompleteSysExIsCountedNotDelivered)
{
    transport.registerMIDIobserver(&first);
    feed(bytes({0xF0, 1, 0xF7, 0x90, 0x3C, 0x40}));
    // No waiting is needed: without the thread, channel messages have reached the reader by the
    // time feed() returns.
    EXPECT_EQ(first.channelMessages(), std::vector<QByteArray>{bytes({0x90, 0x3C, 0x40})});
    EXPECT_TRUE(first.sysExMessages().empty());
    EXPECT_EQ(transport.inputCounters().noPushThread, 1u);
}

TEST_F(TransportReadersTest, OversizedSysExIsDroppedAndCountedAndTheNextOneComesThrough)
{
    transport.registerMIDIobserver(&first);
    transport.startPusherThread();
    // One byte over the limit. The message after it shows that the splitter has found its way back
    // to a clean start.
    feed(sysEx(MidiInputSplitter::maxSysExSize + 1));
    feed(sysEx(65536));
    ASSERT_TRUE(first.waitForSysEx(1));
    // Once the thread has stopped nothing more can arrive, so a count of 1 means that the large
    // message was dropped and is not merely late.
    transport.stopPusherThread();
    ASSERT_EQ(first.sysExMessages().size(), 1u);
    EXPECT_EQ(first.sysExMessages()[0], sysEx(65536));
    EXPECT_EQ(transport.inputCounters().oversizedSysEx, 1u);
}

// A reader that takes packets whole.
class PacketReader : public TMIDIReaderRefConInterface {
public:
    // Channel messages come in here and not through readPacket(); they are accepted without being
    // recorded.
    int read(int length, const void*, bool, bool) override { return length; }
    void readPacket(std::span<const QByteArray> messages) override
    {
        std::lock_guard lock(m_mutex);
        // The span does not own its messages, so they are copied into a packet that can be kept
        // after the call.
        m_packets.emplace_back(messages.begin(), messages.end());
        m_arrived.notify_all();
    }
    std::vector<std::vector<QByteArray>> waitForPackets(size_t count)
    {
        std::unique_lock lock(m_mutex);
        // After 20 seconds the wait gives up and the packets received so far are returned, so a
        // missing one shows as a failed comparison and not as a hang.
        m_arrived.wait_for(lock, std::chrono::seconds(20), [&] { return m_packets.size() >= count; });
        return m_packets;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<std::vector<QByteArray>> m_packets;
};

// The system-exclusive messages completed in one buffer reach a reader in
// one packet, in order (one begun in an earlier buffer among them); a
// buffer that completes none brings no packet. A reader that does not take
// packets gets the same messages one by one.
TEST_F(TransportReadersTest, TheMessagesCompletedInOneBufferReachAReaderAsOnePacket)
{
    PacketReader packets;
    transport.registerMIDIobserver(&packets);
    transport.registerMIDIobserver(&first);
    transport.startPusherThread();
    const QByteArray a = bytes({0xF0, 1, 0xF7});
    const QByteArray b = bytes({0xF0, 2, 3, 0xF7});
    const QByteArray c = bytes({0xF0, 4, 0xF7});
    feed(a + a);
    // Completes nothing, so it adds no packet; its message becomes the first one of the next
    // packet.
    feed(bytes({0xF0, 2}));
    // Ends b, carries a note and the whole of c, and begins another message: the packet is {b, c},
    // without the note. The message begun here goes out alone when the last buffer brings its F7.
    feed(bytes({3, 0xF7, 0x90, 0x3C, 0x40}) + c + bytes({0xF0, 5}));
    feed(bytes({0xF7}));
    const std::vector<std::vector<QByteArray>> expected = {{a, a}, {b, c}, {bytes({0xF0, 5, 0xF7})}};
    EXPECT_EQ(packets.waitForPackets(expected.size()), expected);
    // Two, two and one message from the three packets.
    ASSERT_TRUE(first.waitForSysEx(5));
    EXPECT_EQ(first.sysExMessages(), (std::vector<QByteArray>{a, a, b, c, bytes({0xF0, 5, 0xF7})}));
    EXPECT_EQ(first.channelMessages(), std::vector<QByteArray>{bytes({0x90, 0x3C, 0x40})});
}

// A reader that holds the push thread until it is let go.
class GateReader : public TMIDIReaderRefConInterface {
public:
    int read(int length, const void*, bool, bool channel) override
    {
        std::unique_lock lock(m_mutex);
        // Channel messages pass straight through; only system-exclusive ones are held.
        if (!channel) {
            ++m_entered;
            m_changed.notify_all();
            // Waiting gives up the mutex, so open() and waitEntered() can take it meanwhile. The
            // gate is never closed again, so later messages pass without a stop.
            m_changed.wait(lock, [&] { return m_open; });
            ++m_delivered;
        }
        return length;
    }
    void waitEntered()
    {
        std::unique_lock lock(m_mutex);
        // Has no time limit: it returns only once a system-exclusive message has reached read(),
        // so one must be fed and the push thread running.
        m_changed.wait(lock, [&] { return m_entered > 0; });
    }
    void open()
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so that the change cannot fall between a waiting thread's check and
        // its sleep and be missed.
        m_open = true;
        m_changed.notify_all();
    }
    bool waitDelivered(int count)
    {
        std::unique_lock lock(m_mutex);
        // Returns false if the count is not reached within 30 seconds.
        return m_changed.wait_for(lock, std::chrono::seconds(30), [&] { return m_delivered >= count; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    int m_entered = 0;
    int m_delivered = 0;
};

// A burst far beyond what a reader takes at once waits for a reader held
// up, and reaches it whole and in order.
TEST_F(TransportReadersTest, ABurstWaitsForASlowReaderAndArrivesWholeInOrder)
{
    GateReader gate;
    // The gate comes before the recording reader, so that one receives nothing until the gate is
    // opened.
    transport.registerMIDIobserver(&gate);
    transport.registerMIDIobserver(&first);
    transport.startPusherThread();
    std::vector<QByteArray> burst;
    // The number is split into two 7-bit halves, since a data byte must stay below 80: 9999
    // becomes 78 and 15, as 78 * 128 + 15 = 9999. Each message is thus different, and a lost or
    // swapped one shows.
    for (int i = 0; i < 10000; ++i)
        burst.push_back(bytes({0xF0, 0x43, (i >> 7) & 0x7F, i & 0x7F, 0xF7}));
    feed(burst.front());
    // The push thread is now held inside the first message, so the other 9999 have to wait in the
    // queue.
    gate.waitEntered();
    for (size_t i = 1; i < burst.size(); ++i)
        feed(burst[i]);
    gate.open();
    ASSERT_TRUE(first.waitForSysEx(burst.size()));
    EXPECT_EQ(first.sysExMessages(), burst);
    EXPECT_EQ(transport.inputCounters().queueFull, 0u);
}

// Only a reader stuck while the queue's memory fills loses messages, each
// one counted; what was queued before still arrives.
TEST_F(TransportReadersTest, AQueueAtItsMemoryLimitDropsTheNextMessageAndCountsIt)
{
    GateReader gate;
    transport.registerMIDIobserver(&gate);
    transport.startPusherThread();
    const QByteArray message = sysEx(MidiInputSplitter::maxSysExSize);
    // A message counts with its own size plus a fixed overhead, and the division rounds down, so
    // this many fit and one more does not.
    const int fits = int(TMIDIEventPushThread::queueLimit / (message.size() + TMIDIEventPushThread::messageOverhead));
    feed(message);
    gate.waitEntered(); // the reader holds the first one, which counts until it is delivered
    // Starts at 1, as the message held by the reader is still counted; after the loop exactly fits
    // messages are in.
    for (int i = 1; i < fits; ++i)
        feed(message);
    EXPECT_EQ(transport.inputCounters().queueFull, 0u);
    feed(message);
    // The drop happens while the buffer is being fed, so the counter can be checked straight away.
    EXPECT_EQ(transport.inputCounters().queueFull, 1u);
    gate.open();
    // The message that was dropped leaves the earlier ones untouched: all that fitted are
    // delivered once the gate is open.
    EXPECT_TRUE(gate.waitDelivered(fits));
}

TEST(TransportLifetimeTest, CountsReferencesAndEndsAtTheLastRelease)
{
    // Made with new because the last Release() ends the object. It starts with one reference, so
    // AddRef() gives 2.
    auto* transport = new InputOnlyTransport;
    EXPECT_EQ(transport->AddRef(), 2u);
    EXPECT_EQ(transport->Release(), 1u);
    transport->startPusherThread();
    EXPECT_EQ(transport->Release(), 0u); // stops the push thread; ASan sees a leak otherwise
}

TEST(TransportPortNamesTest, DisplayNamesAndNumbersComeFromTheAccessorsMaps)
{
    MapAccessor accessor;
    const QUuid in = QUuid::createUuid();
    const QUuid out = QUuid::createUuid();
    const QUuid unknown = QUuid::createUuid();
    accessor.inputs[in] = QStringLiteral("4;Device Port<[Inp]>");
    // The marker is cut out wherever it stands, so the name is "Synth Out", and the number is what
    // comes before the ';'.
    accessor.outputs[out] = QStringLiteral("12;Synth<[Out]> Out");
    // The transport gets only a pointer, so the accessor is declared first and outlives it.
    InputOnlyTransport transport(&accessor);

    EXPECT_EQ(transport.friendlyName(in), QStringLiteral("Device Port"));
    EXPECT_EQ(transport.friendlyName(out), QStringLiteral("Synth Out"));
    // An identity in neither map is shown as its own text.
    EXPECT_EQ(transport.friendlyName(unknown), unknown.toString());
    EXPECT_EQ(transport.getInpDescriptorPort(in), 4);
    // Each direction is looked up in its own map: an output's identity has no input number, which
    // gives 0, and input number 4 gives a null identity among the outputs.
    EXPECT_EQ(transport.getInpDescriptorPort(out), 0);
    EXPECT_EQ(transport.getOutDescriptorPort(out), 12);
    EXPECT_EQ(transport.getInpPortDescriptor(4), in);
    EXPECT_EQ(transport.getOutPortDescriptor(12), out);
    EXPECT_TRUE(transport.getOutPortDescriptor(4).isNull());
}

} // namespace
