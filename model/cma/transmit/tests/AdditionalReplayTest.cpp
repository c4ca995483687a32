/*
 * Checks what an edit of the additional model sets off beyond its own message: part, element and
 * insertion leaves replayed to their updaters, models locked during a compare, and calls to the
 * send tools. The fixture puts a multi, an arpeggio and two voice models into the hub, where the
 * updater under test finds them. Recorders on the target leaves log each replay, while the fake
 * hub logs messages and tool calls. Each test edits a leaf and compares these logs, clearing them
 * between steps that must be told apart.
 */
#include "model/cma/transmit/AdditionalParameterUpdater.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TransmitTest;
using TreeTest::ServedTree;

namespace {

namespace AC = ADD::CommonParam8;
namespace AP = ADD::PartParam8;
namespace AB = ADD::BypassParam8;
using Log = std::vector<std::string>;

// Eight elements and two insertion blocks cover the indexes used below, element 3 and block 0.
constexpr VoiceModelSpec voiceSpec{.partSum = 4, .insertionBlockSum = 2, .elementSum = 8};

// The additional model with a multi and two part voices behind the hub;
// recorders stand first on the leaves a replay reaches.
class AdditionalReplay : public ::testing::Test {
protected:
    // The hub's pointers are set here, after the updater was constructed, so the updater has to
    // look the models up when an edit arrives. One recorder serves all sixteen parts, so its log
    // tells how many parts were replayed but not which.
    void SetUp() override
    {
        hub.models.multiModel = &*multi;
        hub.models.additionalModel = &*additional;
        hub.models.arpeggioModel = &*arpeggio;
        hub.models.voices = {&*voice0, &*voice1};
        for (uint16_t p = 0; p < 16; ++p)
            multi->parts[p].param8.subscribe(&partSwitches, false, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
        voice1->elements[3].param8.subscribe(&elementSwitches, false, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
        voice1->insertion.blocks[0].param16.subscribe(&insertionBlock, false,
                                                      ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    }

    // The recorders are declared last and so destroyed first, before the trees they hang on.
    // Unsubscribing here keeps the leaves from holding pointers to destroyed recorders.
    void TearDown() override
    {
        for (uint16_t p = 0; p < 16; ++p)
            multi->parts[p].param8.unsubscribe(&partSwitches, false);
        voice1->elements[3].param8.unsubscribe(&elementSwitches, false);
        voice1->insertion.blocks[0].param16.unsubscribe(&insertionBlock, false);
    }

    // The reference lets a test clear the recorded messages as well as read them.
    std::vector<Bytes>& sent() { return hub.recorder.messages; }

    FakeHub hub;
    SysExMessageBuffer message{SysExMessageBuffer::SharedCapacity};
    ServedTree<MultiParameterModel> multi{MultiModelSpec{.partSum = 16, .audioInputPartSum = 2, .adInsertionBlockSum = 2}};
    ServedTree<ArpeggioParameterModel> arpeggio;
    ServedTree<VoiceParameterModel> voice0{uint16_t{0}, voiceSpec};
    ServedTree<VoiceParameterModel> voice1{uint16_t{1}, voiceSpec};
    ServedTree<AdditionalParameterModel> additional;
    // The updater takes references to the hub, the message buffer and the model, so it stands
    // after them. As part voice it gets voice0, while the tests watch voice1, which can be reached
    // through the hub's list.
    AdditionalParameterUpdater updater{hub, message, *additional, &*voice0};
    Log partSwitchLog;
    Log elementSwitchLog;
    Log insertionLog;
    SourceRecordingUpdater<unsigned char> partSwitches{hub, partSwitchLog};
    SourceRecordingUpdater<unsigned char> elementSwitches{hub, elementSwitchLog};
    SourceRecordingUpdater<unsigned short> insertionBlock{hub, insertionLog};
};

TEST_F(AdditionalReplay, SoloAndMuteReplayThePartSwitchesUnderTheLoadSourceBeforeTheirMessage)
{
    hub.state = StateTyp_GeneralPerformance;
    // Solo concerns the parts together, so in the performance state it replays four of them,
    // although the multi has sixteen. The message carries the switch and the current part, here 1
    // and 0.
    additional->common.param8.set(1, AC::PartSoloSwitch, false);
    EXPECT_EQ(partSwitchLog, (Log{"0@0/40", "0@0/40", "0@0/40", "0@0/40"}));
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x64, 0x01, 0x00, {1, 0})});
    // The replay runs under another source, seen as /40 in the log. Afterwards the edit source
    // must be back, or later edits would pass for loaded data.
    EXPECT_EQ(hub.source, MessageSource_Edit);

    partSwitchLog.clear();
    sent().clear();
    hub.state = StateTyp_GeneralMulti;
    // A mute concerns one part: a single replay entry, and a message with the switch value and
    // part number 2.
    additional->parts[2].param8.set(1, AP::PartMuteSwitch, false);
    EXPECT_EQ(partSwitchLog, Log{"0@0/40"});
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x64, 0x00, 0x00, {1, 2})});
}

TEST_F(AdditionalReplay, ElementMuteAndSoloReplayThePartVoicesElementSwitchesAndSendNothing)
{
    // The recorder hangs on element 3 of voice1, so the edit has to name part 1 and element 3 to
    // be seen.
    additional->parts[1].elements[3].param8.set(1, ADD::ElementParam8::ElementMuteSwitch, false);
    EXPECT_EQ(elementSwitchLog, Log{"0@0/40"});
    // The log is not cleared here: solo adds one entry and the change of the selected element
    // another, which makes three with the mute above. Choosing another element must replay because
    // solo then favours a different one.
    additional->parts[1].param8.set(1, AP::ElementSoloSwitch, false);
    additional->parts[1].param8.set(2, AP::CurrentSelectElement, false);
    EXPECT_EQ(elementSwitchLog, (Log{"0@0/40", "0@0/40", "0@0/40"}));
    EXPECT_TRUE(sent().empty());
}

TEST_F(AdditionalReplay, InsertionBypassReplaysTheBlocksOfEachPartHoldingAUnit)
{
    hub.state = StateTyp_GeneralMulti;
    hub.models.units.use(2, 1);
    // Gives the block a value before the bypass. Clearing the log afterwards leaves just what the
    // bypass itself replays.
    voice1->insertion.blocks[0].param16.set(5, 2, false);
    insertionLog.clear();
    additional->bypass.param8.set(1, AB::InsertionEffectOnOff, false);
    // Needed before the loop, which would pass on an empty log. The number of entries is left
    // open; what counts is that each carries the load source.
    EXPECT_FALSE(insertionLog.empty());
    for (const std::string& entry : insertionLog)
        EXPECT_TRUE(entry.ends_with("/40")) << entry;
    EXPECT_EQ(hub.tools.calls, Log{"boxControl(1)"});
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x70, 0x03, 0x00, {0x01})});
}

TEST_F(AdditionalReplay, EditCompareRunsTheStatesCompareAndLocksTheModelsMeanwhile)
{
    hub.state = StateTyp_GeneralMulti;
    // Value 1 marks the model as edited and calls no tool; going on to 2 starts the compare. So
    // the two edits together give one job and one state flag.
    additional->common.param8.set(1, AC::ModeEditCompare, false);
    additional->common.param8.set(2, AC::ModeEditCompare, false);
    EXPECT_EQ(hub.tools.calls, (Log{"compareJob(54,3)", "compareStateFlag(1)"}));
    // While the compare runs, the multi, the part voice and the additional model's multi leaf
    // refuse updates.
    EXPECT_FALSE(multi->parts[0].param8.isUpdateEnabled());
    EXPECT_FALSE(voice1->common.param8.isUpdateEnabled());
    EXPECT_FALSE(additional->multi.param8.isUpdateEnabled());

    hub.tools.calls.clear();
    // Going from 2 back to 1 ends the compare: the job's second argument changes from 3 to 2, the
    // flag drops to 0 and the same three leaves are open again.
    additional->common.param8.set(1, AC::ModeEditCompare, false);
    EXPECT_EQ(hub.tools.calls, (Log{"compareJob(54,2)", "compareStateFlag(0)"}));
    EXPECT_TRUE(multi->parts[0].param8.isUpdateEnabled());
    EXPECT_TRUE(voice1->common.param8.isUpdateEnabled());
    EXPECT_TRUE(additional->multi.param8.isUpdateEnabled());

    hub.tools.calls.clear();
    // A part's own compare uses job 55 with the part number as last argument. It locks that part
    // and its voice, while part 0 of the multi stays open.
    additional->parts[1].param8.set(1, AP::ModeEditCompare, false);
    additional->parts[1].param8.set(2, AP::ModeEditCompare, false);
    EXPECT_EQ(hub.tools.calls, (Log{"compareJob(55,3,1)", "compareStateFlag(1)"}));
    EXPECT_FALSE(multi->parts[1].voice.isUpdateEnabled());
    EXPECT_TRUE(multi->parts[0].param8.isUpdateEnabled());
    EXPECT_FALSE(voice1->common.param8.isUpdateEnabled());
}

TEST_F(AdditionalReplay, EditorSwitchesAndTheCompareStateGoToTheSendTools)
{
    // A case holds the state to set, the edit to make and the tool calls expected from it, in
    // order.
    struct Case {
        const char* name;
        uint32_t state;
        std::function<void(AdditionalParameterModel&)> edit;
        Log calls;
    };
    // The rows share one model and build on each other. The unchanged row counts on the row before
    // having left the flag at 1: setting 1 again, with the last argument true, must call nothing.
    // The performance row shows that the compare state reaches the tools in the multi state but
    // not there.
    const Case cases[] = {
        {"compare state, performance", StateTyp_GeneralPerformance,
         [](auto& a) { a.common.param8.set(1, AC::CompareStateFlag, false); }, {}},
        {"compare state off and on, multi", StateTyp_GeneralMulti,
         [](auto& a) { a.common.param8.set(0, AC::CompareStateFlag, false); a.common.param8.set(1, AC::CompareStateFlag, false); },
         {"compareMode(0)", "compareMode(1)"}},
        {"compare state unchanged", StateTyp_GeneralMulti, [](auto& a) { a.common.param8.set(1, AC::CompareStateFlag, true); }, {}},
        {"A/D input switch", StateTyp_GeneralVoice,
         [](auto& a) { a.system.param8.set(1, ADD::SystemParam8::ADInputSwitch, false); }, {"audioMute(0,1)"}},
        {"audio volume", StateTyp_GeneralVoice, [](auto& a) { a.system.param8.set(9, ADD::SystemParam8::AudioVolume, false); },
         {"audioVolumeDb(1,9)"}},
        {"quick setup", StateTyp_GeneralVoice,
         [](auto& a) { a.utility.param8.set(2, ADD::UtilityParam8::QuickSetupNumber, false); }, {"quickSetup(2)"}},
        {"internal tempo", StateTyp_GeneralVoice,
         [](auto& a) { a.tempo.param16.set(1400, ADD::TempoParam16::InternalTempo, false); }, {"tempo(1400)"}},
        {"favourite flag", StateTyp_GeneralVoice,
         [](auto& a) {
             // Bank and program numbers call nothing by themselves. They are stored until the flag
             // is set, which then passes all four values in one call, so the flag has to come
             // last.
             a.favorite.param8.set(63, ADD::FavoriteParam8::BankSelectMsb, false);
             a.favorite.param8.set(2, ADD::FavoriteParam8::BankSelectLsb, false);
             a.favorite.param8.set(17, ADD::FavoriteParam8::ProgramNumber, false);
             a.favorite.param8.set(1, ADD::FavoriteParam8::FavoriteFlag, false);
         },
         {"favorite(63,2,17,1)"}},
    };
    for (const Case& c : cases) {
        hub.state = c.state;
        hub.tools.calls.clear();
        c.edit(*additional);
        EXPECT_EQ(hub.tools.calls, c.calls) << c.name;
    }
    // Checked once after the loop, since the messages are not cleared between rows: none of these
    // edits may send a parameter change.
    EXPECT_TRUE(sent().empty());
}

} // namespace
