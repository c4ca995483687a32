#include "console/midi/ReceiveQueue.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <thread>
#include <vector>

namespace {

using J7REditorMidi_vst_kelta_keltb::ReceiveQueue;
using Message = std::vector<unsigned char>;

Message messageOf(std::size_t length, unsigned char fill)
{
    Message message(length, fill);
    message.front() = static_cast<unsigned char>(length);
    return message;
}

Message copyOf(std::span<const unsigned char> bytes)
{
    return {bytes.begin(), bytes.end()};
}

// The queued messages, oldest first, found by their tickets.
std::vector<Message> contentsOf(const ReceiveQueue& queue)
{
    std::vector<Message> all;
    if (queue.empty())
        return all;
    for (ReceiveQueue::Ticket ticket = queue.front(); ticket < queue.end(); ++ticket)
        if (queue.queued(ticket))
            all.push_back(copyOf(queue.at(ticket)));
    return all;
}

// Pushes, takes several, releases and removes at random, as the receive
// threads do, on storage small enough to wrap around thousands of times,
// and compares every step with a plain double-ended queue of the messages
// and their tickets. A push may be refused only while other messages are
// kept, and a refusal changes nothing.
TEST(ReceiveQueueTest, MessagesKeepTheirBytesAndOrderWhileTheStorageWrapsAround)
{
    constexpr std::size_t kBytes = 64;
    constexpr std::size_t kMessages = 8;
    ReceiveQueue queue(kBytes, kMessages);
    std::deque<std::pair<ReceiveQueue::Ticket, Message>> expected;
    // Every message taken since the last release, with where its bytes lie.
    std::vector<std::pair<Message, std::span<const unsigned char>>> taken;
    std::mt19937 random(31);
    int refused = 0;
    for (int step = 0; step < 20000; ++step) {
        int const action = static_cast<int>(random() % 10);
        if (action < 5) {
            Message const message = messageOf(1 + random() % 24, static_cast<unsigned char>(step));
            if (queue.push(message, step % 3 == 0)) {
                expected.emplace_back(queue.end() - 1, message);
            } else {
                ++refused;
                ASSERT_FALSE(expected.empty() && taken.empty()) << step;
            }
        } else if (action < 8 && !expected.empty()) {
            ASSERT_EQ(queue.front(), expected.front().first) << step;
            taken.emplace_back(expected.front().second, queue.takeFirst());
            expected.pop_front();
        } else if (action < 9) {
            queue.releaseTaken();
            taken.clear();
        } else if (!expected.empty()) {
            std::size_t const at = random() % expected.size();
            queue.remove(expected[at].first);
            EXPECT_FALSE(queue.queued(expected[at].first)) << step;
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
        }
        std::vector<Message> expectedMessages;
        for (const auto& [ticket, message] : expected)
            expectedMessages.push_back(message);
        ASSERT_EQ(contentsOf(queue), expectedMessages) << step;
        ASSERT_EQ(queue.size(), expected.size()) << step;
        // Taken messages stay intact however many come after them.
        for (const auto& [message, bytes] : taken)
            ASSERT_EQ(copyOf(bytes), message) << step;
    }
    EXPECT_GT(refused, 0);
}

TEST(ReceiveQueueTest, WhatDoesNotFitIsRefusedAndAnEmptyQueueTakesAnythingThatFits)
{
    struct Case {
        const char* name;
        std::vector<std::size_t> queued;
        std::size_t length;
        bool taken;
    };
    // Storage of 100 bytes for 4 messages.
    const Case cases[] = {
        {"empty, the whole storage", {}, 100, true},
        {"empty, larger than the storage", {}, 101, false},
        {"empty message", {}, 0, false},
        {"room after the last", {40, 40}, 20, true},
        {"no room left", {40, 40}, 21, false},
        {"four messages already", {10, 10, 10, 10}, 1, false},
    };
    for (const Case& c : cases) {
        ReceiveQueue queue(100, 4);
        for (std::size_t length : c.queued)
            ASSERT_TRUE(queue.push(messageOf(length, 1), false)) << c.name;
        EXPECT_EQ(queue.push(Message(c.length, 2), false), c.taken) << c.name;
        EXPECT_EQ(queue.size(), c.queued.size() + (c.taken ? 1 : 0)) << c.name;
    }
}

TEST(ReceiveQueueTest, BytesFreedAtTheFrontAreUsedAgainOnlyOnceTheTakenMessageIsReleased)
{
    ReceiveQueue queue(100, 8);
    ASSERT_TRUE(queue.push(messageOf(60, 1), false));
    ASSERT_TRUE(queue.push(messageOf(30, 2), true));
    std::span<const unsigned char> const taken = queue.takeFirst();
    EXPECT_FALSE(queue.push(messageOf(20, 3), false));
    queue.releaseTaken();
    ASSERT_TRUE(queue.push(messageOf(20, 3), false));
    EXPECT_EQ(contentsOf(queue), (std::vector<Message>{messageOf(30, 2), messageOf(20, 3)}));
    EXPECT_TRUE(queue.thinOutOk(queue.front()));
    EXPECT_FALSE(queue.thinOutOk(queue.end() - 1));
    (void)taken;
}

// A producer and a consumer on two threads, without a lock between them,
// on storage small enough to wrap around thousands of times: every message
// the consumer did not remove reaches it in order with its bytes, which stay
// intact until it releases them, and every refused push finds room once the
// consumer has caught up.
TEST(ReceiveQueueTest, AProducerAndAConsumerOnTwoThreadsPassEveryMessageInOrder)
{
    constexpr std::uint32_t kMessages = 100000;
    ReceiveQueue queue(256, 8);
    // A message's first four bytes are its number, the rest repeat its low byte.
    auto const messageNumbered = [](std::uint32_t n) {
        Message message(4 + n % 29, static_cast<unsigned char>(n));
        for (int i = 0; i < 4; ++i)
            message[std::size_t(i)] = static_cast<unsigned char>(n >> (8 * i));
        return message;
    };
    auto const numberOf = [](std::span<const unsigned char> bytes) {
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i)
            n |= std::uint32_t(bytes[std::size_t(i)]) << (8 * i);
        return n;
    };
    std::thread producer([&] {
        for (std::uint32_t n = 0; n < kMessages; ++n) {
            Message const message = messageNumbered(n);
            while (!queue.push(message, n % 5 == 0))
                std::this_thread::yield();
        }
    });
    std::vector<std::uint32_t> seen;
    std::vector<std::pair<std::uint32_t, std::span<const unsigned char>>> taken;
    std::mt19937 random(7);
    ReceiveQueue::Ticket looked = 0;
    while (looked < kMessages || !queue.empty()) {
        ReceiveQueue::Ticket const end = queue.end();
        // Every seventh message is removed where it lies once it is seen.
        for (; looked < end; ++looked)
            if (looked % 7 == 3)
                queue.remove(looked);
        while (queue.front() != end && taken.size() < 1 + random() % 4) {
            ASSERT_TRUE(queue.thinOutOk(queue.front()) == (queue.front() % 5 == 0));
            std::span<const unsigned char> const bytes = queue.takeFirst();
            taken.emplace_back(numberOf(bytes), bytes);
        }
        for (const auto& [n, bytes] : taken) {
            ASSERT_EQ(copyOf(bytes), messageNumbered(n));
            seen.push_back(n);
        }
        taken.clear();
        queue.releaseTaken();
        if (queue.front() == queue.end())
            std::this_thread::yield();
    }
    producer.join();
    std::vector<std::uint32_t> expected;
    for (std::uint32_t n = 0; n < kMessages; ++n)
        if (n % 7 != 3)
            expected.push_back(n);
    EXPECT_EQ(seen, expected);
}

} // namespace
