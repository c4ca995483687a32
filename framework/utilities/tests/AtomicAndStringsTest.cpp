/*
 * Checks the atomic addition, the memory layout of W_GUID and the copying of 16-bit strings, with
 * no state shared between the tests.
 */
#include "framework/utilities/Atomic.h"
#include "framework/utilities/WGuid.h"
#include "framework/utilities/WideString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

using namespace NS_Utilities_vst_kelta_keltb;

TEST(AtomicTest, ExchangeAddReturnsTheOldValue)
{
    int x = 5;
    EXPECT_EQ(InterlockedExchangeAdd(&x, 1), 5);
    EXPECT_EQ(x, 6);
    // Adding 0 reads the value and leaves it as it is.
    EXPECT_EQ(InterlockedExchangeAdd(&x, 0), 6);
    EXPECT_EQ(InterlockedExchangeAdd(&x, -6), 6);
    EXPECT_EQ(x, 0);
}

TEST(AtomicTest, ConcurrentAddsLoseNoCount)
{
    int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // Were the read and the write not one step, two threads could store the same sum and
            // the total would fall short of 4 * 50000.
            for (int i = 0; i < 50000; ++i)
                InterlockedExchangeAdd(&counter, 1);
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(counter, 200000);
}

TEST(WGuidTest, FieldsLieInMemoryInTheirOrder)
{
    const W_GUID id(0xE3D8C25A, 0xD22E, 0x4F31, 0xBC, 0x92, 0xEB, 0x36, 0x64, 0x5B, 0x1D, 0x80);
    // The numbers lie lowest byte first on a little-endian machine, so 0xD22E becomes 2E D2; the
    // eight single bytes keep their order.
    const unsigned char expected[16] = {0x5A, 0xC2, 0xD8, 0xE3, 0x2E, 0xD2, 0x31, 0x4F,
                                        0xBC, 0x92, 0xEB, 0x36, 0x64, 0x5B, 0x1D, 0x80};
    EXPECT_EQ(std::memcmp(&id, expected, 16), 0);
    EXPECT_EQ(id, W_GUID(0xE3D8C25A, 0xD22E, 0x4F31, 0xBC, 0x92, 0xEB, 0x36, 0x64, 0x5B, 0x1D, 0x80));
    EXPECT_FALSE(id == W_GUID());
}

TEST(WideStringTest, LengthCountsUnitsBeforeTheFirstZero)
{
    // The unit behind the first zero must not be counted: 2, not 4.
    const unsigned short text[] = {'a', 'b', 0, 'c', 0};
    const unsigned short empty[] = {0};
    EXPECT_EQ(wideStrLen(nullptr), 0);
    EXPECT_EQ(wideStrLen(empty), 0);
    EXPECT_EQ(wideStrLen(text), 2);
}

TEST(WideStringTest, OleStringsAreTerminatedCopiesTheReceiverFrees)
{
    const unsigned short text[] = {'P', 0x00FC, 'r', 0};
    // The last text's UTF-8 sequences of two and three bytes must each become one unit, 0x00FC and
    // 0x20AC.
    struct Case {
        unsigned short* copy;
        std::vector<unsigned short> expected;
    } cases[] = {
        {CreateOLEString(static_cast<const unsigned short*>(nullptr)), {0}},
        {CreateOLEString(QString()), {0}},
        {CreateOLEString(text), {'P', 0x00FC, 'r', 0}},
        {CreateOLEString(QString::fromUtf8("P\xC3\xBCr \xE2\x82\xAC")), {'P', 0x00FC, 'r', ' ', 0x20AC, 0}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.copy, nullptr);
        // The expected size includes the terminator, so a missing zero unit is noticed.
        EXPECT_EQ(std::vector<unsigned short>(c.copy, c.copy + c.expected.size()), c.expected);
        std::free(c.copy);
    }
}
