/*
 * Checks the work done after stored contents are loaded: applying the power-on mode, announcing
 * arpeggio types again and resetting selections. Each test puts the hub into a state, plants
 * values that the work should change or leave alone, calls one step directly and reads the trees
 * back. Where it matters whether a change was announced, and not just its value, a recording
 * updater is subscribed to the tree.
 */
#include "model/cma/hub/tests/HubTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

using namespace HubTest;

namespace {

class PostLoad : public testing::Test, public HubFixture {
protected:
    AdditionalParameterModel& additional() { return *hub->getCoreModel().additional(); }
    void setPowerOnMode(uint8_t mode)
    {
        hub->getCoreModel().system()->system.param8.set(mode, SystemParam8::PowerOnMode, false);
    }
};

} // namespace

TEST_F(PostLoad, VoicePowerOnOutsideVoiceStateSelectsItsBankWithoutForce)
{
    // The hub is in performance state although power-on mode 1 selects a voice, so the bank and
    // program below must be set without the voice state being active.
    hub->stateTool().changeState(StateTyp_GeneralPerformance);
    setPowerOnMode(1);
    std::vector<std::string> log;
    TreeTest::RecordingUpdater<unsigned char> watcher(log);
    additional().voice.param8.subscribe(&watcher, false, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    hub->contentsWork().execPowerOnMode(false);
    auto& voice = additional().voice.param8;
    EXPECT_EQ(voice.value(ADD::VoiceParam8::BankSelectMSB), 63);
    EXPECT_EQ(voice.value(ADD::VoiceParam8::BankSelectLSB), 9);
    EXPECT_EQ(voice.value(ADD::VoiceParam8::ProgramNumber), 0);
    log.clear();
    // Bank 63/9 and program 0 are already set, so an unforced second run must announce nothing to
    // the watcher.
    hub->contentsWork().execPowerOnMode(false);
    EXPECT_TRUE(log.empty());
    // The watcher is a local that dies before the fixture's hub, so it has to leave the tree
    // first.
    additional().voice.param8.unsubscribe(&watcher, false);
}

TEST_F(PostLoad, ArpeggioReloadReannouncesOnlyUserTypes)
{
    hub->stateTool().changeState(StateTyp_GeneralVoice);
    auto& types = hub->getCoreModel().arpeggio()->parts[0].param16;
    // 8191 and 8192 lie on either side of the border where user types begin. Both are set before
    // the watcher subscribes, so the log holds what the reload announces, and that is 8192 alone.
    types.set(8191, ArpeggioPartParam16::AssignTypeSF1, false);
    types.set(8192, ArpeggioPartParam16::AssignTypeSF2, false);
    std::vector<std::string> log;
    TreeTest::RecordingUpdater<unsigned short> watcher(log);
    types.subscribe(&watcher, false, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    hub->contentsWork().postLoadArpeggio();
    EXPECT_EQ(log, std::vector<std::string>{"8192@1"});
    types.unsubscribe(&watcher, false);
}

TEST_F(PostLoad, ASystemLoadOfAnotherTypeLeavesTheSelectionsAndAFullLoadResetsThem)
{
    hub->stateTool().changeState(StateTyp_GeneralVoice);
    auto& voice = additional().voice.param8;
    auto& bypass = additional().bypass.param8;
    voice.set(5, ADD::VoiceParam8::CurrentNumber, false);
    bypass.set(1, ADD::BypassParam8::ReverbEffectOnOff, false);
    // Both loads use the same path, so the type argument alone decides: 1 keeps the selections, 0
    // resets them.
    hub->contentsWork().postLoadSystem("/nowhere", 1);
    EXPECT_EQ(voice.value(ADD::VoiceParam8::CurrentNumber), 5);
    EXPECT_EQ(bypass.value(ADD::BypassParam8::ReverbEffectOnOff), 1);
    hub->contentsWork().postLoadSystem("/nowhere", 0);
    // initial() takes no index and answers for currentIndex, which therefore has to point at the
    // parameter being compared.
    voice.currentIndex = ADD::VoiceParam8::CurrentNumber;
    EXPECT_EQ(voice.value(ADD::VoiceParam8::CurrentNumber), voice.initial());
    bypass.currentIndex = ADD::BypassParam8::ReverbEffectOnOff;
    EXPECT_EQ(bypass.value(ADD::BypassParam8::ReverbEffectOnOff), bypass.initial());
}

TEST_F(PostLoad, MasterPowerOnAfterALoadWithMasterOnChangesNothing)
{
    hub->changeStateMaster(StateTyp_MasterOn, 0);
    setPowerOnMode(4);
    auto& master = additional().master.param8;
    master.set(7, ADD::MasterParam8::ProgramNumber, false);
    // With true, for a run after a load, master being on protects the chosen program 7; the same
    // call with false puts the program back to its initial value.
    hub->contentsWork().execPowerOnMode(true);
    EXPECT_EQ(master.value(ADD::MasterParam8::ProgramNumber), 7);
    hub->contentsWork().execPowerOnMode(false);
    master.currentIndex = ADD::MasterParam8::ProgramNumber;
    EXPECT_EQ(master.value(ADD::MasterParam8::ProgramNumber), master.initial());
}
