#include "framework/transport/JackRing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

using namespace Transport_vst_kelta_keltb;

namespace {

// libjack rounds the size up to a power of two and keeps one byte free.
constexpr size_t kRingBytes = 64;

std::vector<unsigned char> counting(size_t size, unsigned char from)
{
    std::vector<unsigned char> bytes(size);
    std::iota(bytes.begin(), bytes.end(), from);
    return bytes;
}

// Writes, peeks, reads and skips of every size the space allows, wrapping
// the buffer's end again and again, against a queue of the bytes written:
// what is peeked or read is always the oldest bytes in order.
TEST(JackRingTest, RandomCallsMoveTheBytesAsAQueueDoes)
{
    JackRing ring(kRingBytes);
    ASSERT_TRUE(ring.made());
    std::deque<unsigned char> model;
    std::mt19937 random(20261229);
    unsigned char next = 0;
    for (int step = 0; step < 5000; ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(ring.readSpace(), model.size());
        const size_t room = ring.writeSpace();
        switch (random() % 4) {
        case 0: {
            const std::vector<unsigned char> bytes = counting(random() % (room + 1), next);
            next = static_cast<unsigned char>(next + bytes.size());
            ring.write(bytes.data(), bytes.size());
            model.insert(model.end(), bytes.begin(), bytes.end());
            break;
        }
        case 1: {
            std::vector<unsigned char> peeked(random() % (model.size() + 1));
            ring.peek(peeked.data(), peeked.size());
            ASSERT_TRUE(std::equal(peeked.begin(), peeked.end(), model.begin()));
            break;
        }
        case 2: {
            std::vector<unsigned char> read(random() % (model.size() + 1));
            ring.read(read.data(), read.size());
            ASSERT_TRUE(std::equal(read.begin(), read.end(), model.begin()));
            model.erase(model.begin(), model.begin() + std::ptrdiff_t(read.size()));
            break;
        }
        default: {
            const size_t skipped = random() % (model.size() + 1);
            ring.skip(skipped);
            model.erase(model.begin(), model.begin() + std::ptrdiff_t(skipped));
            break;
        }
        }
    }
}

// A writer and a reader on threads of their own, as JACK's process thread
// and a link's other thread use it: every byte arrives in order, and the
// thread checker sees each copy ordered with the other side's (the
// reader's copy after the writer's, the writer's reuse of space after the
// reader's copy out of it).
TEST(JackRingTest, AWriterAndAReaderOnTwoThreadsPassEveryByteInOrder)
{
    JackRing ring(kRingBytes);
    ASSERT_TRUE(ring.made());
    constexpr size_t kTotal = 1 << 16;
    std::thread writer([&ring] {
        size_t written = 0;
        while (written < kTotal) {
            const size_t size = std::min({ring.writeSpace(), kTotal - written, size_t(23)});
            if (size == 0) {
                std::this_thread::yield();
                continue;
            }
            const std::vector<unsigned char> bytes = counting(size, static_cast<unsigned char>(written));
            ring.write(bytes.data(), size);
            written += size;
        }
    });
    std::vector<unsigned char> received;
    while (received.size() < kTotal) {
        const size_t size = std::min(ring.readSpace(), size_t(17));
        if (size == 0) {
            std::this_thread::yield();
            continue;
        }
        unsigned char header = 0;
        ring.peek(&header, 1);
        EXPECT_EQ(header, static_cast<unsigned char>(received.size()));
        const size_t at = received.size();
        received.resize(at + size);
        ring.read(received.data() + at, size);
    }
    writer.join();
    EXPECT_EQ(received, counting(kTotal, 0));
}

} // namespace
