/*
 * Checks the updaters that the model server installs on its trees by setting a leaf and looking at
 * what follows: a job sent to the hub, a corrected value, a request for another state or a copy
 * into another tree. RecordingHub collects the jobs, FakeState says which mode is active and logs
 * requests to change it, and FakeMessageSource logs its pushes and pops. Tests assign state.state
 * between steps because several updaters act only in a certain mode. One test builds its own
 * server with just the correcting updaters.
 */
#include "model/cma/core/CoreModelServer.h"
#include "model/cma/core/tests/RecordingHub.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

using namespace CMA_vst_kelta_keltb;
using CoreTest::RecordingHub;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;

namespace {

// The instrument's trees with voices of eight elements, quicker to build.
CoreModelSpec instrumentSpecWithFewElements()
{
    CoreModelSpec spec = CoreModelSpec::instrument();
    spec.voice.elementSum = 8;
    return spec;
}

const CoreModelSpec fewElementsSpec = instrumentSpecWithFewElements();

class FakeState : public GeneralStateView {
public:
    enum State { voice, performance, multi };

    bool isStateVoice() override { return state == voice; }
    bool isStatePerformance() override { return state == performance; }
    bool isStateMulti() override { return state == multi; }
    uint32_t changeStateVoiceToManager(bool) override { return request(voice); }
    uint32_t changeStatePerformanceToManager(bool) override { return request(performance); }
    uint32_t changeStateMultiToManager(bool) override { return request(multi); }

    State state = voice;
    std::vector<State> requests;

private:
    // Logs the request but leaves state as it is, so a test that needs the new mode has to assign
    // it itself.
    uint32_t request(State wanted)
    {
        requests.push_back(wanted);
        return 0;
    }
};

class FakeMessageSource : public MessageSourceStack {
public:
    void setup(uint16_t id) override { log.push_back("push " + std::to_string(id)); }
    void returns() override { log.push_back("pop"); }
    std::vector<std::string> log;
};

class Updaters : public testing::Test {
protected:
    // The multi, performance and demo change updaters are left out here; the last test relies on
    // the multi one being absent.
    Updaters()
    {
        server.initParameterCorrect(&state, &messageSource);
        server.initProgramChange(EvtTyp_ReflectOfVoice, &state);
        server.initWaveSelectChange(EvtTyp_ReflectOfWaveform);
        server.initWaveNumberChange(EvtTyp_ReflectOfWaveform);
        server.initMetronomeChange(EvtTyp_ReflectOfMetronome);
        server.initMasterChange(EvtTyp_ReflectOfMaster, &state);
        server.initRemoteChange(EvtTyp_ReflectOfRemote, &state);
    }

    // Members are built in this order and destroyed in reverse: the manager outlives everything
    // else, and the state and message source exist before the server whose updaters are given
    // their addresses.
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager = TreeTest::makeManager();
    RecordingHub hub{manager.get()};
    FakeState state;
    FakeMessageSource messageSource;
    CoreModelServer server{manager.get(), fewElementsSpec};
};

} // namespace

TEST_F(Updaters, VoiceProgramReflectsOnlyInTheVoiceState)
{
    ModelParams<unsigned char>& voice = server.additional()->voice.param8;
    // A new bank alone sends nothing. The job goes out with the program number and carries the
    // bank set before it.
    voice.set(1, ADD::VoiceParam8::BankSelectLSB, false);
    EXPECT_TRUE(hub.jobs.empty());
    voice.set(10, ADD::VoiceParam8::ProgramNumber, false);
    ASSERT_EQ(hub.jobs.size(), 1u);
    EXPECT_EQ(hub.jobs[0].event, EvtTyp_ReflectOfVoice);
    // Bank MSB, bank LSB and program take one byte each: the starting MSB 63 (0x3F), LSB 1 and
    // program 10 give 0x3F010A.
    EXPECT_EQ(hub.jobs[0].slots[0], 0x3F010Au);
    EXPECT_EQ(voice.value(ADD::VoiceParam8::CurrentNumber), 10);

    // Outside the voice state the voice leaves no longer send a job. In the multi state the part
    // leaves do, with the part number in the second slot.
    state.state = FakeState::multi;
    voice.set(11, ADD::VoiceParam8::ProgramNumber, false);
    EXPECT_EQ(hub.jobs.size(), 1u);

    MultiParameterModel::PartNode& part = server.multi()->parts[3];
    part.voice.set(63, MultiPartVoice::BankSelectMsb, false);
    part.voice.set(5, MultiPartVoice::ProgramNumber, false);
    ASSERT_EQ(hub.jobs.size(), 2u);
    EXPECT_EQ(hub.jobs[1].slots[0], 0x3F0005u);
    EXPECT_EQ(hub.jobs[1].slots[1] & 0xFFFF, 3u);

    server.enableProgramChange(false);
    part.voice.set(6, MultiPartVoice::ProgramNumber, false);
    EXPECT_EQ(hub.jobs.size(), 2u);
}

TEST_F(Updaters, UserWaveAboveTheLimitIsReflectedOnce)
{
    VoiceParameterModel::ElementNode& element = server.voice(2)->elements[1];
    // The 3000 is stored while WaveSelect still has its starting value. Clearing the jobs
    // afterwards keeps anything this step sent out of the count below.
    element.param16.set(3000, VoiceElementParam16::WaveNumber, false);
    hub.jobs.clear();
    // Selecting 1 also lowers the wave number to 2048, which is a second change on the same
    // element. Still just one job may go out, and it has to carry the corrected number.
    element.param8.set(1, VoiceElementParam8::WaveSelect, false);
    EXPECT_EQ(element.param16.value(VoiceElementParam16::WaveNumber), 2048);
    ASSERT_EQ(hub.jobs.size(), 1u);
    EXPECT_EQ(hub.jobs[0].event, EvtTyp_ReflectOfWaveform);
    // The slots hold part 2, element 1, wave number 2048 and wave selection 1, in that order.
    EXPECT_EQ(hub.jobs[0].slots[0] & 0xFFFF, 2u);
    EXPECT_EQ(hub.jobs[0].slots[1] & 0xFFFF, 1u);
    EXPECT_EQ(hub.jobs[0].slots[2] & 0xFFFF, 2048u);
    EXPECT_EQ(hub.jobs[0].slots[3] & 0xFF, 1u);
}

TEST_F(Updaters, MasterEqAndCreatorProgramsAreCorrected)
{
    for (MasterEqNode* eq : {&server.multi()->masterEq, &server.system()->masterEq}) {
        eq->param8.changeCorrectType(false);
        // The lowest frequency allowed depends on the shape: with shape 1 the 9 is raised to 10,
        // while with shape 0 the 4 stays.
        eq->param8.set(9, MasterEqParam8::EQLowFrequency, false);
        eq->param8.set(1, MasterEqParam8::EQLowShape, false);
        EXPECT_EQ(eq->param8.value(MasterEqParam8::EQLowFrequency), 10);
        eq->param8.set(0, MasterEqParam8::EQLowShape, false);
        eq->param8.set(4, MasterEqParam8::EQLowFrequency, false);
        eq->param8.set(0, MasterEqParam8::EQLowShape, true);
        EXPECT_EQ(eq->param8.value(MasterEqParam8::EQLowFrequency), 4);
    }
    ModelParams<unsigned char>& system = server.system()->system.param8;
    // The program is set before the bank, so it is the bank change that has to bring the stored
    // 100 down to 71.
    system.set(100, SystemParam8::PerformanceCreatorLayerVoiceProgram, false);
    system.set(12, SystemParam8::PerformanceCreatorLayerVoiceBank, false);
    EXPECT_EQ(system.value(SystemParam8::PerformanceCreatorLayerVoiceProgram), 71);
}

TEST(MultiPartCorrectUpdater, PartSendsReachTheVoiceUnderMessageSource40)
{
    auto manager = TreeTest::makeManager();
    CoreModelServer server(manager.get(), fewElementsSpec);
    FakeState state;
    FakeMessageSource messageSource;
    std::vector<std::string> log;
    ModelParams<unsigned char>& voiceCommon = server.voice(5)->common.param8;
    // Each entry reads value@index, so "100@35" is the value 100 at index 35 of the voice's common
    // leaves.
    voiceCommon.subscribe(new TreeTest::RecordingUpdater<unsigned char>(log), false, ModelPartIndex_All);
    server.initParameterCorrect(&state, &messageSource);

    // Still in the voice state, so this change adds no entry to the log checked below.
    server.multi()->common.param8.set(64, MultiCommonParam8::ReverbSend, false);
    state.state = FakeState::performance;
    server.multi()->parts[5].param8.set(100, MultiPartParam8::ReverbSend, false);
    // The part's send is announced to the voice's subscribers as 100 and then 50, with one push
    // and pop of message source 40, yet the voice's own leaf still reads 0: the values are passed
    // on, not stored.
    EXPECT_EQ(log, (std::vector<std::string>{"100@35", "50@35"}));
    EXPECT_EQ(messageSource.log, (std::vector<std::string>{"push 40", "pop"}));
    EXPECT_EQ(voiceCommon.value(VoiceCommonParam8::ReverbSend), 0);

    // The part mode reaches the voice in the voice state too, here as value 1 at index 25, unlike
    // the common send above.
    state.state = FakeState::voice;
    server.multi()->parts[5].param8.set(1, MultiPartParam8::PartMode, false);
    EXPECT_EQ(log.back(), "1@25");
}

TEST_F(Updaters, MasterModeAndProgramFollowTheState)
{
    ModelParams<unsigned char>& master = server.master()->common.param8;
    // The two mode changes lead to a single request, for the multi state. FakeState only logs it,
    // so the test enters that state by hand before it sets the program number.
    master.set(3, MasterCommonParam8::ModeChange, false);
    master.set(2, MasterCommonParam8::ModeChange, false);
    EXPECT_EQ(state.requests, (std::vector<FakeState::State>{FakeState::multi}));
    state.state = FakeState::multi;
    master.set(7, MasterCommonParam8::ProgramNumber, false);
    // In the multi state the master's program is copied to both the program number and the current
    // number of the multi leaves.
    EXPECT_EQ(server.additional()->multi.param8.value(ADD::MultiParam8::ProgramNumber), 7);
    EXPECT_EQ(server.additional()->multi.param8.value(ADD::MultiParam8::CurrentNumber), 7);
}

TEST_F(Updaters, TypeChangeResetsTheElementCount)
{
    VoiceParameterModel& voice = *server.voice(0);
    // The count follows the type and not the size of the tree: it becomes 73 although this fixture
    // builds voices with eight elements.
    voice.common.type.set(1, false);
    EXPECT_EQ(voice.common.param8.value(VoiceCommonParam8::NumberOfElement), 73);
    server.enableVoiceTypeChange(false);
    voice.common.type.set(0, false);
    EXPECT_EQ(voice.common.param8.value(VoiceCommonParam8::NumberOfElement), 73);
}

TEST_F(Updaters, InitTwiceKeepsOneUpdaterAndSwitchesWithoutUpdaters)
{
    uint32_t const before = server.additional()->voice.param8.getUpdaterSum();
    // A second init must not leave two updaters subscribed, or each program change would send its
    // job twice.
    server.initProgramChange(EvtTyp_ReflectOfVoice, &state);
    EXPECT_EQ(server.additional()->voice.param8.getUpdaterSum(), before);
    // No multi change updater is installed, so the switch has nothing to act on and must still be
    // callable. The sub category then keeps its 11 when the main category goes back to 0.
    server.enableMultiChange(false);
    server.multi()->common.param8.set(5, MultiCommonParam8::PerformanceCategory1Main, false);
    server.multi()->common.param8.set(11, MultiCommonParam8::PerformanceCategory1Sub, false);
    server.multi()->common.param8.set(0, MultiCommonParam8::PerformanceCategory1Main, false);
    EXPECT_EQ(server.multi()->common.param8.value(MultiCommonParam8::PerformanceCategory1Sub), 11);

    hub.jobs.clear();
    server.system()->sequencer.param8.set(4, SystemSeqParam8::ClickType, false);
    server.additional()->remote.param8.set(2, ADD::RemoteParam8::ControlTemplateNumber, false);
    ASSERT_EQ(hub.jobs.size(), 2u);
    EXPECT_EQ(hub.jobs[0].event, EvtTyp_ReflectOfMetronome);
    // The click type travels as a change of part 16, the metronome voice, with the new type in the
    // fourth slot.
    EXPECT_EQ(hub.jobs[0].slots[0] & 0xFFFF, 16u);
    EXPECT_EQ(hub.jobs[0].slots[3] & 0xFF, 4u);
    EXPECT_EQ(hub.jobs[1].event, EvtTyp_ReflectOfRemote);
    EXPECT_EQ(hub.jobs[1].slots[0] & 0xFF, 2u);
}
