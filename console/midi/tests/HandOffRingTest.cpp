#include "console/midi/HandOffRing.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

using J7REditorMidi_vst_kelta_keltb::HandOffRing;
using Message = std::vector<unsigned char>;

// The n-th message: 1 to 29 bytes (so that records wrap at every place of
// the ring), its number in the first four, then a pattern of it.
Message numbered(std::uint32_t n)
{
    Message m(1 + n % 29);
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = i < 4 ? static_cast<unsigned char>(n >> (8 * i)) : static_cast<unsigned char>(n * 7 + i);
    return m;
}

std::vector<Message> readAll(HandOffRing& ring)
{
    std::array<std::span<const unsigned char>, 8> batch;
    std::vector<Message> out;
    while (std::size_t const count = ring.read(batch.data(), batch.size())) {
        for (std::size_t i = 0; i < count; ++i)
            out.emplace_back(batch[i].begin(), batch[i].end());
        ring.release(count);
    }
    return out;
}

// A pusher and a reader on their own threads, the reader taking batches of
// up to 64 and sometimes releasing a batch only after the pusher has gone
// on: every message arrives once, whole and in order, across batch
// boundaries and the ring's wrap, and whatever was refused was refused
// while the ring was full and pushed again.
TEST(HandOffRingTest, APusherAndAReaderOnTheirThreadsLoseAndReorderNothing)
{
    constexpr std::uint32_t kMessages = 200000;
    HandOffRing ring(512, 40);
    std::atomic<std::uint64_t> refused{0};
    std::thread pusher([&] {
        for (std::uint32_t n = 0; n < kMessages;) {
            Message const m = numbered(n);
            if (ring.push(m))
                ++n;
            else
                refused.fetch_add(1, std::memory_order_relaxed);
        }
    });
    std::array<std::span<const unsigned char>, 64> batch;
    std::uint32_t next = 0;
    while (next < kMessages) {
        std::size_t const count = ring.read(batch.data(), 1 + next % batch.size());
        for (std::size_t i = 0; i < count; ++i, ++next) {
            Message const expected = numbered(next);
            ASSERT_EQ(Message(batch[i].begin(), batch[i].end()), expected) << next;
        }
        if (next % 3 == 0)
            std::this_thread::yield();
        ring.release(count);
    }
    pusher.join();
    EXPECT_TRUE(ring.empty());
    // The ring is far smaller than the run: the pusher must have met it full.
    EXPECT_GT(refused.load(), 0u);
}

// A message is refused whole when the bytes or the message count would not
// fit, and the ring keeps what it holds; an emptied ring takes a message of
// half its bytes again, wherever its last message ended.
TEST(HandOffRingTest, WhatDoesNotFitIsRefusedAndAnEmptiedRingTakesHalfItsBytesAgain)
{
    struct Case {
        const char* why;
        std::size_t bytes;
        std::size_t messages;
        std::vector<std::size_t> lengths;
        std::vector<bool> taken;
    };
    const Case cases[] = {
        {"an empty message is no message", 64, 8, {0, 1}, {false, true}},
        {"the message count is reached", 64, 2, {1, 1, 1}, {true, true, false}},
        {"the bytes are used up (each message and its length word)", 32, 8, {12, 12, 1}, {true, true, false}},
        {"larger than the whole ring", 32, 8, {29, 28}, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HandOffRing ring(c.bytes, c.messages);
        std::vector<Message> expected;
        for (std::size_t i = 0; i < c.lengths.size(); ++i) {
            Message const m(c.lengths[i], static_cast<unsigned char>(i + 1));
            EXPECT_EQ(ring.push(m), bool(c.taken[i])) << i;
            if (c.taken[i])
                expected.push_back(m);
        }
        EXPECT_EQ(readAll(ring), expected);
    }
    HandOffRing ring(64, 8);
    // The messages before it end at every word of the ring in turn.
    for (std::size_t before = 1; before <= 28; ++before) {
        ASSERT_TRUE(ring.push(Message(before, 1)));
        EXPECT_EQ(readAll(ring).size(), 1u);
        // With its length word, half the ring.
        Message const largest(28, static_cast<unsigned char>(before));
        ASSERT_TRUE(ring.push(largest)) << before;
        EXPECT_EQ(readAll(ring), std::vector<Message>{largest});
    }
}

} // namespace
