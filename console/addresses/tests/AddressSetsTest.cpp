/*
 * Pins the address vocabulary itself, with no memory API or model built: its totals, which
 * addresses are leaves, and the host id and drum key formulas. The marked sets and the inside
 * values are checked against isLeafAddress, the marked ones having to be leaves and the inside
 * values not.
 */
#include "console/addresses/AddressSets.h"

#include <gtest/gtest.h>

using namespace ConsoleAddresses_vst_kelta_keltb;

TEST(AddressSetsTest, TheVocabularyHoldsItsCountsOfAddressesAndMarks)
{
    EXPECT_EQ(addressCount(leafAddressSets()), 166027);
    EXPECT_EQ(insideValueCount(), 50);
    EXPECT_EQ(addressCount(indexUsedSets()), 2612);
    EXPECT_EQ(addressCount(forceUpdateSets()), 2480);
    EXPECT_EQ(addressCount(hostParameterSets()), 224);
}

TEST(AddressSetsTest, EveryMarkedAddressNamesALeaf)
{
    for (auto sets : {indexUsedSets(), forceUpdateSets(), hostParameterSets()}) {
        for (const AddressSet& set : sets) {
            for (int b = 0; b < set.blocks; ++b) {
                // Only the first parameter of each range is looked up, over each block and channel
                // of the set.
                for (const ParameterRange& range : set.parameters) {
                    for (int c = 0; c < set.channels; ++c)
                        EXPECT_TRUE(isLeafAddress(set.element + b, range.first, c)) << set.name;
                }
            }
        }
    }
}

TEST(AddressSetsTest, LeafAddressesFollowTheBlocksAndTheirGaps)
{
    struct Case {
        int element, parameter, channel;
        bool leaf;
    };
    // Pairs on either side of an edge show the limits: element 38, parameter 8 has channel 1 but
    // not 2, and element 1, parameter 22 has channel 0 only.
    const Case cases[] = {
        {54, 7, 15, true},   {126, 137, 0, true}, {127, 1, 3, true},   {11, 0, 0, true},  {11, 2, 0, false},
        {202, 13, 0, false}, {49, 18, 3, false},  {49, 90, 3, true},   {17, 1, 0, false}, {37, 55, 15, true},
        {37, 58, 0, false},  {38, 8, 1, true},    {38, 8, 2, false},   {25, 5, 0, false}, {25, 30, 0, true},
        {199, 1, 15, true},  {200, 1, 0, false},  {1, 22, 0, true},    {1, 22, 1, false}, {4, 2, 16, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isLeafAddress(c.element, c.parameter, c.channel), c.leaf)
            << c.element << "," << c.parameter << "," << c.channel;
}

TEST(AddressSetsTest, HostIdsJoinElementParameterAndChannel)
{
    // Decimal fields: 37 * 1000000 + 12 * 1000 + 3 = 37012003.
    EXPECT_EQ(hostParameterId(37, 12, 3), 37012003u);
    EXPECT_EQ(hostParameterId(201, 5, 0), 201005000u);
    EXPECT_EQ(hostParameterId(19, 2, 15), 19002015u);
}

TEST(AddressSetsTest, DrumKeysAreNamedByNoteAndOctave)
{
    struct Case {
        int key;
        const char* name;
    };
    // Twelve keys to an octave: 13 is 1 * 12 + 1, so "C# 1". Keys outside 0 to 72 get an empty
    // name.
    const Case cases[] = {{0, "C  0"}, {1, "C# 0"}, {13, "C# 1"}, {71, "B  5"}, {72, "C  6"}, {73, ""}, {-1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(getDrumKeyName(c.key), c.name) << c.key;
}

TEST(AddressSetsTest, InsideValuesStartInsideTheirRange)
{
    for (const InsideValue& value : insideValues()) {
        EXPECT_LE(value.minimum, value.def) << value.name;
        EXPECT_LE(value.def, value.maximum) << value.name;
        EXPECT_FALSE(isLeafAddress(value.element, value.parameter, 0)) << value.name;
    }
}
