#include "vst/plugin/BoundedQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

using VstPlugin_vst_kelta_keltb::BoundedQueue;

namespace {

using Queue = BoundedQueue<int>;
using Popped = Queue::Popped;

TEST(BoundedQueueTest, APopTellsAnEmptyQueueFromAValueClaimedButNotYetPublished)
{
    // A producer pre-empted between claiming its cell and publishing its
    // value: the queue counts the value, and a pop that gave only "nothing"
    // left the host's thread spinning until the producer ran again.
    Queue queue(4);
    int value = -1;
    EXPECT_EQ(queue.pop(value), Popped::kEmpty);

    auto first = queue.claim();
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(queue.push(2)) << "a later producer that was not pre-empted";
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.pop(value), Popped::kNotReady);
    EXPECT_EQ(queue.pop(value), Popped::kNotReady) << "the published value behind it waits its turn";
    EXPECT_FALSE(queue.pop().has_value());

    queue.publish(*first, 1);
    for (int expected : {1, 2}) {
        ASSERT_EQ(queue.pop(value), Popped::kValue);
        EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(queue.pop(value), Popped::kEmpty);
}

TEST(BoundedQueueTest, AFullQueueRefusesAClaimUntilAValueIsTaken)
{
    Queue queue(2);
    ASSERT_TRUE(queue.push(1));
    ASSERT_TRUE(queue.push(2));
    EXPECT_FALSE(queue.claim().has_value());
    EXPECT_FALSE(queue.push(3));
    EXPECT_EQ(queue.pop(), 1);
    auto claimed = queue.claim();
    ASSERT_TRUE(claimed.has_value());
    queue.publish(*claimed, 3);
    EXPECT_EQ(queue.pop(), 2);
    EXPECT_EQ(queue.pop(), 3);
}

TEST(BoundedQueueTest, ProducersAndAConsumerThatMeetsUnpublishedValuesLoseAndReorderNothing)
{
    // Each producer's values come out in its own order, all of them once,
    // whatever the consumer met on the way.
    constexpr int producers = 4;
    constexpr int each = 20000;
    BoundedQueue<std::uint32_t> queue(64);
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p)
        threads.emplace_back([&queue, p] {
            for (int i = 0; i < each; ++i)
                while (!queue.push(static_cast<std::uint32_t>(p) << 24 | static_cast<std::uint32_t>(i)))
                    std::this_thread::yield();
        });
    std::vector<int> next(producers, 0);
    int taken = 0;
    int wrong = 0;
    std::uint32_t value = 0;
    while (taken < producers * each) {
        if (queue.pop(value) != BoundedQueue<std::uint32_t>::Popped::kValue) {
            std::this_thread::yield();
            continue;
        }
        auto const producer = static_cast<std::size_t>(value >> 24);
        wrong += producer >= next.size() || static_cast<int>(value & 0xFFFFFF) != next[producer]++ ? 1 : 0;
        ++taken;
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(queue.pop(value), BoundedQueue<std::uint32_t>::Popped::kEmpty);
}

} // namespace
