/*
 * Checks that an effect type maps to its category only when the given address is that of an
 * insertion block, and that other parts of the voice and null get category 0.
 */
#include "console/names/EffectCategory.h"

#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

using CMA_vst_kelta_keltb::VoiceModelSpec;
using CMA_vst_kelta_keltb::VoiceParameterModel;

TEST(EffectCategoryTest, AnInsertionBlockFindsTheCategoryOfATypeAndOtherPartsFindNone)
{
    TreeTest::ServedTree<VoiceParameterModel> voice{uint16_t{0}, VoiceModelSpec{16, 2, 73}};
    void* block = &voice->insertion.blocks[0].param16;
    // Types 3 and 4 lie on either side of a border: 3 still belongs to category 1, 4 opens
    // category 2.
    struct Case {
        int type;
        unsigned short category;
    };
    // Reverbs from type 1, delays from 4, chorus from 12, … the miscellaneous ones from 48.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{3, 1}, Case{4, 2}, Case{12, 3}, Case{54, 12}})
        EXPECT_EQ(ConsoleNames_vst_kelta_keltb::effectCategoryOfType(block, c.type), c.category) << c.type;
    // The parameters of the insertion part itself are not those of a block.
    EXPECT_EQ(ConsoleNames_vst_kelta_keltb::effectCategoryOfType(&voice->insertion.param16, 1), 0);
    EXPECT_EQ(ConsoleNames_vst_kelta_keltb::effectCategoryOfType(&voice->common.param8, 1), 0);
    EXPECT_EQ(ConsoleNames_vst_kelta_keltb::effectCategoryOfType(nullptr, 1), 0);
}
