/*
 * Checks the ring buffer's arithmetic on 16 bytes and then its use by two threads at once. Test
 * data are counting bytes, so a lost, repeated or misplaced byte shows as a wrong value. The
 * positions are checked along with the amounts, as equal positions can mean an empty or a full
 * buffer.
 */
#include "framework/utilities/CircularBuffer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>
#include <vector>

using NS_Utilities_vst_kelta_keltb::CircularBuffer;

namespace {

// Gives n bytes that count up from first: counting(12, 10) holds 10 to 21.
std::vector<unsigned char> counting(int n, int first = 0)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(n));
    std::iota(bytes.begin(), bytes.end(), static_cast<unsigned char>(first));
    return bytes;
}

// head is the write position and tail the read position; the free space must be whatever avail
// leaves of the size.
void expectState(const CircularBuffer& buffer, int avail, int head, int tail)
{
    EXPECT_EQ(buffer.avail(), avail);
    EXPECT_EQ(buffer.space(), buffer.size() - avail);
    EXPECT_EQ(buffer.head(), head);
    EXPECT_EQ(buffer.tail(), tail);
}

} // namespace

TEST(CircularBufferTest, ANewBufferIsEmpty)
{
    CircularBuffer buffer(16);
    EXPECT_EQ(buffer.size(), 16);
    expectState(buffer, 0, 0, 0);
}

TEST(CircularBufferTest, AWriteAcrossTheEndWrapsAndReadsComeBackInOrder)
{
    CircularBuffer buffer(16);
    const auto first = counting(10);
    ASSERT_EQ(buffer.write(first.data(), 10), 10);
    std::vector<unsigned char> out(16);
    ASSERT_EQ(buffer.read(out.data(), 8), 8);
    EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + 8), counting(8));

    // 2 bytes are left and 12 join them. The write position goes from 10 to 22 - 16 = 6, so 6
    // bytes go before the end and 6 to the start.
    const auto second = counting(12, 10);
    EXPECT_EQ(buffer.write(second.data(), 12), 12);
    expectState(buffer, 14, 6, 8);

    // From position 8 the read takes 8 bytes up to the end and 6 from the start, the values 8 to
    // 21.
    ASSERT_EQ(buffer.read(out.data(), 14), 14);
    EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + 14), counting(14, 8));
    expectState(buffer, 0, 6, 6);
}

TEST(CircularBufferTest, WritesTakeOnlyTheFreeSpaceAndReadsOnlyWhatIsStored)
{
    CircularBuffer buffer(16);
    const auto bytes = counting(20);
    EXPECT_EQ(buffer.write(bytes.data(), 20), 16);
    expectState(buffer, 16, 0, 0); // the write position wraps to exactly 0
    EXPECT_EQ(buffer.write(bytes.data(), 1), 0);
    expectState(buffer, 16, 0, 0);

    std::vector<unsigned char> out(32);
    // Head and tail are both 0 before and after this read; only avail tells full from empty.
    EXPECT_EQ(buffer.read(out.data(), 32), 16);
    EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + 16), counting(16));
    EXPECT_EQ(buffer.read(out.data(), 1), 0);
    expectState(buffer, 0, 0, 0);

    // A negative count moves nothing and gives 0.
    EXPECT_EQ(buffer.write(bytes.data(), -3), 0);
    EXPECT_EQ(buffer.read(out.data(), -3), 0);
    expectState(buffer, 0, 0, 0);
}

TEST(CircularBufferTest, ANullDestinationSkipsBytes)
{
    CircularBuffer buffer(16);
    const auto bytes = counting(6);
    buffer.write(bytes.data(), 6);
    // The values 0 to 3 are dropped, so the next read starts with 4.
    EXPECT_EQ(buffer.read(nullptr, 4), 4);
    unsigned char out[2] = {};
    EXPECT_EQ(buffer.read(out, 2), 2);
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(out[1], 5);
}

TEST(CircularBufferTest, ContiguousPointsAtUnwrappedBytesWithoutConsumingThem)
{
    CircularBuffer buffer(16);
    const auto bytes = counting(16);
    buffer.write(bytes.data(), 14);
    // Moves both positions to 14, so that the next write must wrap.
    buffer.read(nullptr, 14);
    buffer.write(bytes.data(), 4); // 2 bytes before the end, 2 from the start
    // 4 bytes are stored, but only 2 of them lie in one piece before the end.
    EXPECT_EQ(buffer.contiguous(4), nullptr);
    EXPECT_NE(buffer.contiguous(2), nullptr);
    buffer.read(nullptr, 2);

    unsigned char* at = buffer.contiguous(2);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at[0], 2);
    EXPECT_EQ(at[1], 3);
    EXPECT_EQ(buffer.avail(), 2);
    // Here the bytes do not wrap; 3 is refused because only 2 are stored.
    EXPECT_EQ(buffer.contiguous(3), nullptr);
}

TEST(CircularBufferTest, OneWriterAndOneReaderMoveRecordsWithoutALock)
{
    // The transport's use: 8-byte records through 16 KB.
    CircularBuffer buffer(16384);
    // 200000 records of 8 bytes pass through a buffer that holds 2048 of them, so the positions
    // wrap many times.
    constexpr uint64_t records = 200000;
    std::thread writer([&] {
        for (uint64_t i = 0; i < records;) {
            // Waiting for room for a whole record keeps write() from storing just part of one.
            if (buffer.space() >= 8) {
                ASSERT_EQ(buffer.write(reinterpret_cast<const unsigned char*>(&i), 8), 8);
                ++i;
            } else {
                std::this_thread::yield();
            }
        }
    });
    uint64_t expected = 0;
    while (expected < records) {
        uint64_t record = 0;
        if (buffer.avail() >= 8) {
            ASSERT_EQ(buffer.read(reinterpret_cast<unsigned char*>(&record), 8), 8);
            // The records are consecutive numbers, so a loss, a repetition or a torn record ends
            // the test here.
            ASSERT_EQ(record, expected);
            ++expected;
        } else {
            std::this_thread::yield();
        }
    }
    // The writer must have ended before the buffer and the captured variables go.
    writer.join();
    EXPECT_EQ(buffer.avail(), 0);
}
