/*
 * Checks changes of the model's mode, and two helpers that put settings back, against a full hub
 * built by the fixture. The `change` helper runs a mode change and records each name the change
 * hands out, keyed by node address, so a test can look at hub state and names together. GoogleTest
 * builds a new fixture for each test, so neither model values nor recorded names carry over.
 */
#include "console/modes/ModelModes.h"

#include "model/cma/hub/tests/HubTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace ConsoleModes_vst_kelta_keltb;
using namespace CMA_vst_kelta_keltb;

namespace {

class ModelModesTest : public ::testing::Test {
protected:
    bool change(int mode)
    {
        // A null name means that the node loses its name. It is stored as "(none)", so a removed
        // name can be told from a node that was never reported.
        return changeModelMode(*hub.hub, mode, [this](const ModelSrv_vst_kelta_keltb::ModelPart& node, const char* name) {
            names[&node] = name == nullptr ? "(none)" : name;
        });
    }
    CoreModelServer& models() { return hub.hub->getCoreModel(); }

    HubTest::HubFixture hub;
    std::map<const ModelSrv_vst_kelta_keltb::ModelPart*, std::string> names;
};

} // namespace

TEST_F(ModelModesTest, MultiModesNamePartOneAndVoiceModeTakesTheNamesAway)
{
    ASSERT_TRUE(change(3));
    EXPECT_EQ(hub.hub->currentState(), StateTyp_GeneralMulti);
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(names.at(models().multi()), "Multi");
    EXPECT_EQ(names.at(&models().arpeggio()->partsFlag[0]), "Part1");
    EXPECT_EQ(names.at(models().voice(0)), "Part1");

    ASSERT_TRUE(change(0));
    EXPECT_EQ(hub.hub->currentState(), StateTyp_GeneralVoice);
    // The map still holds the six entries from mode 3, so a node that mode 0 failed to report
    // would show its old name here.
    for (const auto& [node, name] : names)
        EXPECT_EQ(name, "(none)");

    names.clear();
    // Modes 1 and 4 are refused: the state stays as mode 0 left it and no name is reported.
    EXPECT_FALSE(change(1));
    EXPECT_FALSE(change(4));
    EXPECT_EQ(hub.hub->currentState(), StateTyp_GeneralVoice);
    EXPECT_TRUE(names.empty());
}

TEST_F(ModelModesTest, EveryPartIsUnmuted)
{
    AdditionalParameterModel& additional = *models().additional();
    // The first and the last part are muted, so a loop that misses either end is caught.
    additional.parts[0].param8.set(1, ADD::PartParam8::PartMuteSwitch, false);
    additional.parts[15].param8.set(1, ADD::PartParam8::PartMuteSwitch, false);
    unmuteAllParts(additional);
    for (uint16_t part = 0; part < 16; ++part)
        EXPECT_EQ(additional.parts[part].param8.value(ADD::PartParam8::PartMuteSwitch), 0) << part;
}

TEST_F(ModelModesTest, VoiceModeMasterSettingsGoBackToTheirInitialValuesAndNothingElse)
{
    SystemParameterModel& system = *models().system();
    struct Leaf {
        ModelParams<unsigned char>& params;
        uint16_t index;
    };
    const Leaf voiceModeLeaves[] = {{system.masterEq.param8, 0},
                                    {system.masterEffect.param8, 0},
                                    {system.audioInputParts[0].param8, 1},
                                    {system.audioInputParts[1].param8, 1}};
    std::vector<unsigned char> initial;
    for (const Leaf& leaf : voiceModeLeaves) {
        initial.push_back(leaf.params.value(leaf.index));
        // Flipping the lowest bit gives a value that surely differs from the initial one (0
        // becomes 1, 1 becomes 0).
        leaf.params.set(static_cast<unsigned char>(initial.back() ^ 1), leaf.index, true);
    }
    // This value lies outside the voice mode settings and serves as the control: its change has to
    // survive the call.
    const unsigned char global = system.system.param8.value(1);
    system.system.param8.set(static_cast<unsigned char>(global ^ 1), 1, true);

    initializeVoiceModeMaster(system);

    for (std::size_t i = 0; i < std::size(voiceModeLeaves); ++i)
        EXPECT_EQ(voiceModeLeaves[i].params.value(voiceModeLeaves[i].index), initial[i]) << i;
    EXPECT_EQ(system.system.param8.value(1), global ^ 1);
}
