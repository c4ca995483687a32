/*
 * Follows voice changes to the tone generator and to the other places they can lead: the
 * parameters of a multi part, a control change or a bulk trigger. Four part voices, the multi,
 * system and additional models and a fake hub stand around one updater, and tests write to a voice
 * and then read the hub's recorder, its tool log or the log of the multi part. General state and
 * action state choose the way a change takes. Insertion changes also depend on which unit the part
 * holds in the hub's unit tool.
 */
#include "model/cma/transmit/EffectTgiTables.h"
#include "model/cma/transmit/ModeSpecInterfaces.h"
#include "model/cma/transmit/TgCodes.h"
#include "model/cma/transmit/VoiceParameterUpdater.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

using namespace TransmitTest;
using TreeTest::ServedTree;

namespace {

namespace VC = VoiceCommonParam8;
using Log = std::vector<std::string>;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;

// Part voices 0 to 3 with the multi, system and additional models behind the
// hub; a recorder stands first on multi part 1's parameters.
class VoiceTgRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* const unnamed[] = {"", "", "", ""};
        // The map has to be started before its part voices are fetched below, and the updater
        // comes last, when the hub can already reach each model.
        voices.startAsLocalServer(unnamed, false);
        hub.models.multiModel = &*multi;
        hub.models.systemModel = &*system;
        hub.models.additionalModel = &*additional;
        for (uint16_t p = 0; p < 4; ++p)
            hub.models.voices.push_back(voices.parts(p));
        multi->parts[1].param8.subscribe(&multiPart, false, ModelPartIndex_All);
        updater = std::make_unique<VoiceParameterUpdater>(hub, tgiBuffer, message, voices, *additional);
    }
    void TearDown() override
    {
        // The updater goes while the models it was built on still stand. The recorder must then be
        // unsubscribed, because it is destroyed before the multi model, which would be left
        // pointing at it.
        updater.reset();
        multi->parts[1].param8.unsubscribe(&multiPart, false);
    }

    VoiceParameterModel& voice(uint16_t part) { return *voices.parts(part); }
    // An effect type with parameters: category 1, type 2.
    void setEffectType(ModelParams<unsigned short>& block)
    {
        // Value first, then index: category 1 at index 0, then type 2 at index 1.
        block.set(1, 0, false);
        block.set(2, 1, false);
    }
    std::vector<RecordingBridge::TgCommand>& tg() { return hub.recorder.tgCommands; }

    FakeHub hub;
    SysExMessageBuffer message{SysExMessageBuffer::SharedCapacity};
    TGInterfaceBuffer tgiBuffer{2052};
    // Must stay above the voices, whose initializer already uses the pointer.
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager = TreeTest::makeManager();
    VoiceParameterModelMap voices{manager.get(), VoiceModelSpec{.partSum = 4, .insertionBlockSum = 2, .elementSum = 8},
                                  true};
    ServedTree<MultiParameterModel> multi{MultiModelSpec{.partSum = 16, .audioInputPartSum = 2, .adInsertionBlockSum = 2}};
    ServedTree<SystemParameterModel> system{SystemModelSpec{0, 2, 2, 0, 6}};
    ServedTree<AdditionalParameterModel> additional;
    Log multiPartLog;
    SourceRecordingUpdater<unsigned char> multiPart{hub, multiPartLog};
    // Held by pointer so that it can be built in SetUp, after the voices have started, and not
    // together with the members.
    std::unique_ptr<VoiceParameterUpdater> updater;
};

TEST_F(VoiceTgRoad, CommonRecordsCarryThePartAndPanToResonanceGoToTheMultiPartInTheVoiceState)
{
    voice(1).common.param8.set(0, VC::MonoPolyMode, true);
    voice(1).common.param8.set(1, VC::MonoPolyMode, true);
    const TgCode& mono = TG::VC_PARAMETERS[VC::MonoPolyMode];
    // The mode is recorded inverted: writing 0 records 1, and writing 1 records 0. The part number
    // 1 travels in the command, and the code comes from the table unchanged.
    EXPECT_EQ(tg(), (std::vector<RecordingBridge::TgCommand>{
                        {TgCommand_Voice | 1, {mono[0], mono[1], mono[2], mono[3], 0, 0, 0, 1}},
                        {TgCommand_Voice | 1, {mono[0], mono[1], mono[2], mono[3], 0, 0, 0, 0}}}));

    tg().clear();
    voice(1).common.param8.set(90, VC::Pan, false);
    voice(1).common.param8.set(70, VC::AEGDecayTime, false);
    EXPECT_TRUE(tg().empty());
    // Each entry reads value@index/source. Pan 90 reaches the multi part at index 12, and the
    // source is 40 while it is being written.
    EXPECT_EQ(multiPartLog, (Log{"90@12/40", "70@44/40"}));
    // The source is switched just for the forwarded write. If it were not put back, later changes
    // would be judged by the wrong source.
    EXPECT_EQ(hub.source, MessageSource_Edit);

    voice(1).initialize(VoiceType_Drum);
    // Clears out anything the change to a drum voice may have passed on to the multi part.
    multiPartLog.clear();
    voice(1).common.param8.pushToUpdaters(30, VC::NoteShift, false);
    hub.state = StateTyp_GeneralMulti;
    voice(1).common.param8.pushToUpdaters(31, VC::NoteShift, false);
    // For the drum voice, note shift 30 arrives as 64. The 31 written in the multi state is not
    // forwarded at all, hence the single entry.
    EXPECT_EQ(multiPartLog, Log{"64@17/40"});
}

TEST_F(VoiceTgRoad, ABulkCollectsCommonAndElementRecordsAndSendsNothing)
{
    hub.actionState = ActionStatus_Execut_SendTgiBulk;
    voice(2).common.param8.set(100, VC::Volume, false);
    voice(2).elements[4].param8.set(1, VoiceElementParam8::ControllerSet1ElementSw, false);
    voice(2).elements[4].param8.set(1, VoiceElementParam8::ControllerSet6ElementSw, false);
    voice(2).elements[4].param16.set(300, VoiceElementParam16::WaveNumber, false);
    // Four writes give three records, because the two controller-set switches share one.
    EXPECT_EQ(tgiBuffer.recordCount(), 3u);
    EXPECT_TRUE(tg().empty());
    EXPECT_TRUE(hub.recorder.messages.empty());
}

TEST_F(VoiceTgRoad, ABulkDrawsUpRecordsOnlyForABridgeThatTakesToneGeneratorCommands)
{
    struct Case {
        const char* reason;
        bool taken;
        unsigned int records; // the common volume, the packed controller-set switches, the wave number
    };
    const Case cases[] = {
        {"the bulk goes out with its records", true, 3},
        {"the bridge would drop the bulk, so none is drawn up", false, 0},
    };
    hub.actionState = ActionStatus_Execut_SendTgiBulk;
    for (const Case& c : cases) {
        hub.recorder.tgCommandsTaken = c.taken;
        // The buffer keeps its records from case to case, so without this the second case would
        // still count the three of the first.
        tgiBuffer.reset();
        voice(2).common.param8.set(100, VC::Volume, true);
        voice(2).elements[4].param8.set(1, VoiceElementParam8::ControllerSet1ElementSw, true);
        voice(2).elements[4].param8.set(1, VoiceElementParam8::ControllerSet6ElementSw, true);
        voice(2).elements[4].param16.set(300, VoiceElementParam16::WaveNumber, true);
        EXPECT_EQ(tgiBuffer.recordCount(), c.records) << c.reason;
        EXPECT_TRUE(tg().empty()) << c.reason;
    }
}

TEST_F(VoiceTgRoad, AssignableKnobsTakeTheControlChangeRoadInTheVoiceStateAndTypeChangesTriggerABulk)
{
    // This is the controller number that knob 1 is expected to send under.
    system->system.param8.set(20, SystemParam8::Assign1ControlNumber, false);
    voice(2).common.param8.set(77, VC::AssignableKnob1Value, false);
    voice(2).common.param8.set(78, VC::AssignableKnob2Value, false);
    hub.state = StateTyp_GeneralMulti;
    voice(2).common.param8.set(79, VC::AssignableKnob1Value, false);
    hub.state = StateTyp_GeneralVoice;
    hub.actionState = ActionStatus_Execut_AsgnValFromCC;
    voice(2).common.param8.set(80, VC::AssignableKnob1Value, false);
    hub.actionState = ActionStatus_Void;
    voice(3).common.type.set(1, false);
    voice(3).common.type.set(0, false);
    // Of the four knob writes just 77 becomes a control change, with controller 20 and channel 2
    // for the part. The second knob's 78 causes no call, and neither does 79 in the multi state or
    // 80 during ActionStatus_Execut_AsgnValFromCC. Type 1 then triggers the drum bulk of part 3
    // and type 0 the normal one.
    EXPECT_EQ(hub.tools.calls, (Log{"controlChange(20,77,38,2)", "drumVoiceTrigger(3)", "normalVoiceTrigger(3)"}));
}

TEST_F(VoiceTgRoad, InsertionRecordsGoToThePartsUnitAndAConnectionChangeReplaysTheConnectedEffect)
{
    auto& blockA = voice(1).insertion.blocks[0].param16;
    setEffectType(blockA);
    blockA.set(3, 5, true);
    EXPECT_TRUE(tg().empty()) << "no unit, no record";

    // Gives unit 3 to part 1. From here on the same kind of write makes a record, with the unit in
    // byte 1 in place of the table's code.
    hub.models.units.use(3, 1);
    blockA.set(4, 5, true);
    const TgCode& code = TG::EI_PARAMETERS_A[5];
    ASSERT_EQ(tg().size(), 1u);
    EXPECT_EQ(tg()[0], (RecordingBridge::TgCommand{TgCommand_Insertion | 1,
                                                   {code[0], 3, code[2], code[3], 0, 0, 0, uint8_t(blockA.value(5))}}));

    tg().clear();
    hub.recorder.messages.clear();
    voice(1).insertion.param8.set(3, VoiceEffectInsertionParam8::InsertionConnectType, false);
    EXPECT_EQ(hub.recorder.messages, std::vector<Bytes>{parameterChange(0x40, 0x00, 0x4D, {3})});
    ASSERT_FALSE(tg().empty());
    // Byte 1 is the unit, which here has the same number as the connection type just set.
    EXPECT_EQ(tg()[0].record[1], 3) << "connection type to the unit's code";
    EXPECT_EQ(tg().size(), 1u) << "the long insertion records only to the unit of code 0";

    tg().clear();
    voice(1).insertion.param8.set(0, VoiceEffectInsertionParam8::InsertionConnectType, false);
    EXPECT_GT(tg().size(), 1u) << "blocks A and B replayed";
    // One message for each of the two connection changes. The replay adds tone generator records
    // but no MIDI messages.
    EXPECT_EQ(hub.recorder.messages.size(), 2u);
}

TEST_F(VoiceTgRoad, TheTemplateRecordCarriesTheTypeWithBit15AndABypassedInsertionRecordsTypeZero)
{
    // Unit code 0, since the longer insertion records go to that unit alone.
    hub.models.units.use(0, 2);
    auto& blockB = voice(2).insertion.blocks[1].param16;
    setEffectType(blockB);
    const TgCode& code = TG::EI_PARAMETERS_B[4];
    const Bytes templateCode = {code[0], 0, code[2], code[3]};
    auto templateRecord = [&]() -> Bytes {
        // One write may cause several records, so the right one is found by its four code bytes.
        // If none matches, the result is empty and the comparison fails.
        for (const auto& command : tg())
            if (Bytes(command.record.begin(), command.record.begin() + 4) == templateCode)
                return Bytes(command.record.begin() + 4, command.record.end());
        return {};
    };
    tg().clear();
    // Writes the value already there, which is enough to make the record again without changing
    // the effect.
    blockB.set(blockB.value(4), 4, true);
    // Category 1 and type 2 form 0x0102, and with bit 15 set that is 0x8102.
    EXPECT_EQ(templateRecord(), (Bytes{0, 0, 0x81, 0x02}));

    additional->bypass.param8.set(1, ADD::BypassParam8::InsertionEffectOnOff, false);
    tg().clear();
    blockB.set(blockB.value(4), 4, true);
    // The bypass clears category and type but leaves bit 15 standing, so 0x8000 remains.
    EXPECT_EQ(templateRecord(), (Bytes{0, 0, 0x80, 0x00}));
}

} // namespace
