// What the audio thread hands the editor reaches the GUI thread in order,
// and a full queue drops what matters least.
#include "vst/vstserver/HostEventQueue.h"

#include "console/memapi/tests/MemAPIFixture.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using VstServer_vst_kelta_keltb::HostEventQueue;

// The values and the MIDI data lie in separate lists; `order` keeps how they were interleaved, one
// letter for each callback.
struct Received {
    std::vector<std::pair<unsigned int, double>> values;
    std::vector<QByteArray> midi;
    std::vector<char> order;
};

class AHostEventQueue : public testing::Test {
protected:
    Received received;
    // The callbacks write into `received`, which is declared first so that it exists before the
    // queue does and is destroyed after it.
    HostEventQueue queue{[this](unsigned int id, double value, std::uint64_t) {
                             received.values.emplace_back(id, value);
                             received.order.push_back('v');
                         },
                         [this](const unsigned char* data, unsigned int size) {
                             received.midi.emplace_back(reinterpret_cast<const char*>(data), int(size));
                             received.order.push_back('m');
                         }};
};

TEST_F(AHostEventQueue, WakesTheGuiThreadAndDeliversInOrderWhatAnotherThreadPushed)
{
    const unsigned char noteOn[] = {0x90, 60, 100};
    // Fifteen bytes arrive as two MIDI callbacks, which is why four pushes give five entries in
    // `order`.
    const unsigned char longer[] = {0xF0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0xF7};
    std::thread audio([&] {
        EXPECT_TRUE(queue.pushValue(37012000, 0.5, 1));
        EXPECT_TRUE(queue.pushMidi(noteOn, sizeof noteOn));
        EXPECT_TRUE(queue.pushValue(37013000, 1.0, 1));
        EXPECT_TRUE(queue.pushMidi(longer, sizeof longer));
    });
    audio.join();
    // The join only shows that the pushes are done; their delivery to this thread may still be
    // pending.
    ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return received.order.size() == 5; }, 5000));
    EXPECT_EQ(received.order, (std::vector<char>{'v', 'm', 'v', 'm', 'm'}));
    EXPECT_EQ(received.values, (std::vector<std::pair<unsigned int, double>>{{37012000, 0.5}, {37013000, 1.0}}));
    ASSERT_EQ(received.midi.size(), 3u);
    EXPECT_EQ(received.midi[0], QByteArray(reinterpret_cast<const char*>(noteOn), 3));
    // Only the joined pieces are compared, so the place where the queue splits a long message is
    // left open.
    EXPECT_EQ(received.midi[1] + received.midi[2], QByteArray(reinterpret_cast<const char*>(longer), sizeof longer));
}

TEST_F(AHostEventQueue, WhenNearlyFullDropsNoteOnsFirstAndCountsWhatItDrops)
{
    const unsigned char noteOn[] = {0x90, 60, 100};
    const unsigned char noteOff[] = {0x80, 60, 0};
    int pushed = 0;
    // The push that ends the loop is refused and counts as the one dropped record, while `pushed`
    // counts only the accepted ones.
    while (queue.pushValue(1, 0.0, 1))
        ++pushed;
    EXPECT_EQ(pushed, HostEventQueue::kRecordCount);
    EXPECT_EQ(queue.dropped(), 1);
    queue.drain();

    // The loop includes its limit, so it leaves one record more than three quarters in the queue:
    // with 1000 records it would push 751.
    for (int record = 0; record <= HostEventQueue::kRecordCount * 3 / 4; ++record)
        ASSERT_TRUE(queue.pushValue(2, 0.0, 1));
    EXPECT_FALSE(queue.pushMidi(noteOn, sizeof noteOn));
    EXPECT_TRUE(queue.pushMidi(noteOff, sizeof noteOff));
    // The count runs on across drain(): one value refused by the full queue and one note-on now.
    EXPECT_EQ(queue.dropped(), 2);
    // Forgets what the first drain delivered, so the checks below see the second one alone.
    received = {};
    queue.drain();
    ASSERT_EQ(received.midi.size(), 1u);
    EXPECT_EQ(received.midi[0], QByteArray(reinterpret_cast<const char*>(noteOff), 3));
}

} // namespace
