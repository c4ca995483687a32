/*
 * Compares the catalogue's named element ranges with the ranges worked out from the leaf address
 * sets, so a block added or moved in the sets without the catalogue following makes a test fail.
 * One stored parameter layout is pinned number by number.
 */
#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/AddressSets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>

using namespace ConsoleAddresses_vst_kelta_keltb;

namespace {

// The elements of the leaf blocks whose names begin with prefix.
NumberRange elementsNamed(std::string_view prefix)
{
    // Starts inverted so that the first match sets both ends. A prefix that matches no set leaves
    // first above last.
    NumberRange range{SHRT_MAX, SHRT_MIN};
    for (const AddressSet& set : leafAddressSets()) {
        if (std::string_view(set.name).starts_with(prefix)) {
            range.first = std::min(range.first, set.element);
            // The last element counts the set's own blocks: 73 blocks starting at element 54 end
            // at 126.
            range.last = std::max(range.last, static_cast<short>(set.element + set.blocks - 1));
        }
    }
    return range;
}

bool operator==(NumberRange a, NumberRange b)
{
    return a.first == b.first && a.last == b.last;
}

} // namespace

TEST(AddressCatalogueTest, TheRangesSpanTheBlocksTheyName)
{
    NumberRange const multiAndArpeggio{elementsNamed("kMulti").first, elementsNamed("kArpeggio").last};
    EXPECT_TRUE(multiElements == multiAndArpeggio);
    NumberRange const fromSwitchesToVoices{elementsNamed("kAssignableSwitch").first,
                                           elementsNamed("kVoice").last};
    EXPECT_TRUE(userElements == fromSwitchesToVoices);
    for (const AddressSet& set : leafAddressSets()) {
        // Ties membership to the name both ways: a kSystem set must begin outside userElements,
        // any other inside.
        bool const system = std::string_view(set.name).starts_with("kSystem");
        EXPECT_EQ(userElements.holds(set.element), !system) << set.name;
    }
    EXPECT_EQ(Block::Effect::blockParameters.count(), 16);
    EXPECT_EQ(Block::Effect::voiceInsertionParameters.count(), 32);
}

// The multi-with-voice record is a stored layout: its parameters and their
// order do not change.
TEST(AddressCatalogueTest, TheMultiWithVoiceRecordKeepsItsLayout)
{
    std::array<short, 18> const layout = {3,  8,  9,  18, 21, 22, 23, 44, 45,
                                          46, 47, 48, 49, 50, 51, 52, 53, 54};
    EXPECT_EQ(Block::MultiPartParam8::multiWithVoice, layout);
}
