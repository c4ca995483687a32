/*
 * Checks the naming helpers for tree nodes, effect types, block parameters and path elements
 * against a real voice parameter tree. Beside the names found, the tests cover nodes that must be
 * turned down.
 */
#include "console/display/AssistantNames.h"

#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

using namespace ConsoleDisplay_vst_kelta_keltb;
using CMA_vst_kelta_keltb::VoiceModelSpec;
using CMA_vst_kelta_keltb::VoiceParameterModel;

namespace {

class AssistantNamesTest : public ::testing::Test {
protected:
    TreeTest::ServedTree<VoiceParameterModel> voice{uint16_t{0}, VoiceModelSpec{16, 2, 73}};
};

} // namespace

TEST_F(AssistantNamesTest, ElementsOfADrumVoiceAreNamedAfterTheirKeys)
{
    // The first argument selects the voice type: with 1 the elements are drum keys, with 0 further
    // down the same element has no key name.
    voice->initialize(1, false);
    struct Case {
        uint16_t element;
        const char* name;
    };
    // Twelve keys make an octave starting at C0, so 23 is 12 + 11, B1, and 72 is 6 * 12, C6.
    for (const Case& c : {Case{0, "Drum Key C0"}, Case{1, "Drum Key C#0"}, Case{23, "Drum Key B1"},
                          Case{72, "Drum Key C6"}}) {
        std::string name;
        EXPECT_TRUE(drumKeyNodeName(&voice->elements[c.element], name));
        EXPECT_EQ(name, c.name);
    }
    // The preset content shows that a failed lookup leaves name untouched, both for a node that is
    // no element and for an element of a normal voice.
    std::string name = "kept";
    EXPECT_FALSE(drumKeyNodeName(&voice->common, name));
    voice->initialize(0, false);
    EXPECT_FALSE(drumKeyNodeName(&voice->elements[0], name));
    EXPECT_EQ(name, "kept");
}

TEST_F(AssistantNamesTest, AWholeEffectBlockNamesItsTypes)
{
    // The index 0xFFFFFFFF addresses the whole block. Index 3 of the same block and a whole block
    // that is no effect must both fail below.
    TMemLeaf const block{&voice->insertion.param16, 0xFFFFFFFF};
    std::string first;
    std::string second;
    ASSERT_TRUE(effectTypeName(block, 0, first));
    ASSERT_TRUE(effectTypeName(block, 1, second));
    EXPECT_FALSE(second.empty());
    EXPECT_NE(first, second);
    std::string name;
    EXPECT_FALSE(effectTypeName(TMemLeaf{&voice->insertion.param16, 3}, 1, name));
    EXPECT_FALSE(effectTypeName(TMemLeaf{&voice->common, 0xFFFFFFFF}, 1, name));
}

TEST_F(AssistantNamesTest, BlockParametersAreNamedAndTellWhetherTheirChangesGoOut)
{
    std::string name;
    bool enabled = false;
    ASSERT_TRUE(blockParamName(TMemLeaf{&voice->common.param8, 1}, name, &enabled));
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(enabled);
    // The flag pointer may be null, here on a leaf that has no parameter name.
    EXPECT_FALSE(blockParamName(TMemLeaf{&voice->common, 0}, name, nullptr));
}

TEST(AssistantNodeNames, PathsShowCapitalisedNodeNamesWithoutTheArrayNames)
{
    struct Case {
        const char* own;
        const char* shown;
    };
    // The array nodes param8 and param16 vanish from a path, common and insertion get names of
    // their own, and other names only have their first letter raised, which leaves "" and "1st" as
    // they are.
    for (const Case& c : {Case{"param8", ""}, Case{"param16", ""}, Case{"common", "Master"},
                          Case{"insertion", "Common"}, Case{"FenlinkA", "FenlinkA"}, Case{"element", "Element"},
                          Case{"Part1", "Part1"}, Case{"", ""}, Case{"1st", "1st"}})
        EXPECT_EQ(pathNodeName(c.own), c.shown) << c.own;
}
