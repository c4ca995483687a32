/*
 * Checks the model whose trees are built when first asked for: construction opens no ports, the
 * voice-type rule covers voices made afterwards, and insertion units follow the switches of the
 * model's own multi tree.
 */
#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/core/InsertionUnitManagementTool.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

using namespace CMA_vst_kelta_keltb;

TEST(TemporaryCoreModel, BuildsTreesOnFirstUse)
{
    auto manager = TreeTest::makeManager();
    unsigned int const ports = manager->getPortSum();
    TemporaryCoreModel temporary(manager.get());
    EXPECT_EQ(manager->getPortSum(), ports);
    MultiParameterModel* multi = temporary.multi();
    EXPECT_EQ(temporary.multi(), multi);
    EXPECT_EQ(multi->getPartSum(), 1);
    EXPECT_NE(temporary.metronome(), nullptr);
    EXPECT_NE(temporary.additional(), nullptr);
}

TEST(TemporaryCoreModel, VoiceTypeRuleRunsOnVoicesMadeLater)
{
    auto manager = TreeTest::makeManager();
    TemporaryCoreModelStateVoice temporary(manager.get());
    VoiceParameterModel* voice = temporary.voice(3);
    EXPECT_EQ(voice->getElementSum(), 73);
    // Asking for part 3 builds that one voice and not parts 0 to 2 before it.
    EXPECT_EQ(temporary.voice()->models().size(), 1u);
    voice->common.type.set(1, false);
    EXPECT_EQ(voice->common.param8.value(VoiceCommonParam8::NumberOfElement), 73);
    // Type 1 sets the element count to 73 and type 0 sets it to 8. Once the rule is switched off,
    // the last change to type 1 leaves the 8 standing.
    voice->common.type.set(0, false);
    EXPECT_EQ(voice->common.param8.value(VoiceCommonParam8::NumberOfElement), 8);
    temporary.enableVoiceTypeChange(false);
    voice->common.type.set(1, false);
    EXPECT_EQ(voice->common.param8.value(VoiceCommonParam8::NumberOfElement), 8);
}

TEST(TemporaryCoreModel, InsertionUnitsFollowTheSwitchesOfItsMulti)
{
    auto manager = TreeTest::makeManager();
    CoreModelSpec spec = TemporaryCoreModel::defaultSpec();
    // The default model has a single part, so the spec is widened before parts[2] can be used.
    spec.multi.partSum = 4;
    TemporaryCoreModel temporary(manager.get(), spec);
    temporary.multi()->parts[0].param8.set(1, MultiPartParam8::InsertionSwitch, false);
    temporary.multi()->parts[2].param8.set(1, MultiPartParam8::InsertionSwitch, false);
    // Units are packed without gaps for parts whose switch is off: part 0 holds unit 0, part 2
    // holds unit 1 and part 1 holds none.
    InsertionUnitManagementTool& units = *temporary.insUnitTool();
    uint8_t unit = 9;
    ASSERT_TRUE(units.seekUsed(0, unit));
    EXPECT_EQ(unit, 0);
    ASSERT_TRUE(units.seekUsed(2, unit));
    EXPECT_EQ(unit, 1);
    EXPECT_FALSE(units.seekUsed(1, unit));
    // The sub state is not part of what currentState returns: 5 with sub state 1 reads back as 5.
    temporary.changeState(5, 1);
    EXPECT_EQ(temporary.currentState(), 5u);
}
