/*
 * Checks where arrays from the allocator start, that a count too large in bytes throws, and that a
 * key map of 300000 entries still finds each of them.
 */
#include "framework/modelservice/HugePageAllocator.h"
#include "framework/modelservice/FlatKeyMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace ModelService_vst_kelta_keltb {
namespace {

constexpr std::uintptr_t TwoMiB = std::uintptr_t(2) << 20;

TEST(HugePageAllocator, ArraysOfTwoMiBOrMoreStartOnAHugePageBoundaryAndSmallerOnesNeedNot)
{
    struct Case {
        std::size_t entries;
        bool onBoundary;
    };
    // Entries are 8 bytes: 16 make 128 bytes, 262144 make exactly 2 MiB, and 786433 make 6 MiB and
    // 8 bytes, which is no whole number of huge pages.
    for (const Case& c : {Case{16, false}, Case{TwoMiB / 8, true}, Case{3 * TwoMiB / 8 + 1, true}}) {
        std::vector<uint64_t, HugePageAllocator<uint64_t>> array(c.entries, 7);
        if (c.onBoundary) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(array.data()) % TwoMiB, 0u) << c.entries;
        }
        EXPECT_EQ(array.back(), 7u);
    }
}

TEST(HugePageAllocator, ACountWhoseBytesOverflowIsRefusedNotWrappedToASmallArray)
{
    HugePageAllocator<uint64_t> allocator;
    // A quarter of the largest size_t, times 8 bytes, is about twice what size_t can hold.
    EXPECT_THROW(allocator.allocate(std::size_t(-1) / 4), std::bad_array_new_length);
}

TEST(HugePageAllocator, AKeyMapGrownFarPastTwoMiBFindsEveryKeyItWasGiven)
{
    FlatKeyMap<uint32_t> map;
    constexpr uint32_t Count = 300000;
    // The first key is 0, which must be stored and found like the others.
    for (uint32_t i = 0; i < Count; ++i)
        ASSERT_TRUE(map.tryEmplace(uint64_t(i) * 0x10001, i));
    for (uint32_t i = 0; i < Count; ++i) {
        const uint32_t* found = map.find(uint64_t(i) * 0x10001);
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(*found, i);
    }
    // Stored keys are multiples of 0x10001, so 3 is not among them.
    EXPECT_EQ(map.find(3), nullptr);
}

} // namespace
} // namespace ModelService_vst_kelta_keltb
