/*
 * Checks what a change in the system model sets off: a MIDI parameter change, a tone generator
 * record, the edit flag in the additional model, or a request to the send tools. Tests write to
 * leaves of the served model and then read the hub's recorder and tool log. Message source, action
 * state, device number and general state are plain fields of the hub, and they have to be set
 * before the write because they decide which of these effects follow. The recorder keeps adding
 * entries, so tests with several steps clear it in between.
 */
#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/transmit/EffectReplays.h"
#include "model/cma/transmit/SystemParameterUpdater.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TransmitTest;
using TreeTest::ServedTree;

namespace {

// The tests use audio-input part 0, insertion block 1 and quick setups 0 to 2, so each of these
// sums has to stay above the highest index used.
const SystemModelSpec systemSpec{
    .flag = 0, .audioInputPartSum = 2, .adInsertionBlockSum = 2, .microTuningSum = 0, .quickSetupSum = 6};

// Each test starts with fresh models and the hub's defaults: an editor edit in the voice state,
// with no action running and messages addressed to all devices.
class SystemTransmission : public ::testing::Test {
protected:
    bool editFlag() { return additional->utility.param8.value(ADD::UtilityParam8::ModeEdit) == 1; }
    // Lets one test check several changes in a row, since a flag raised by an earlier change would
    // otherwise be taken for the result of a later one.
    void clearEditFlag() { additional->utility.param8.set(0, ADD::UtilityParam8::ModeEdit, false); }
    void setVolume(unsigned char value) { system->system.param8.set(value, SystemParam8::MasterVolume, false); }

    FakeHub hub;
    SysExMessageBuffer message{SysExMessageBuffer::SharedCapacity};
    TGInterfaceBuffer tgiBuffer{12};
    ServedTree<SystemParameterModel> system{systemSpec};
    ServedTree<AdditionalParameterModel> additional;
    // Takes references to the hub, the buffers and both models, so it has to come after them here.
    // Members are destroyed in reverse order, which ends the updater first.
    SystemParameterUpdater updater{hub, tgiBuffer, message, *system, *additional};
};

TEST_F(SystemTransmission, EachLeafSendsToItsAddressWithItsDataBytes)
{
    // One edit and the complete list of messages it may cause. An empty list is a check too: the
    // leaf has no address and must stay silent.
    struct Case {
        const char* name;
        std::function<void(SystemParameterModel&)> edit;
        std::vector<Bytes> sent;
    };
    // The middle byte selects the block and the low byte the parameter, so quick setup 2 is found
    // at 0x50 + 2 = 0x52. Master tune 0x0123 travels as four data bytes with one hex digit in
    // each: 0, 1, 2, 3.
    const Case cases[] = {
        {"master volume", [](auto& s) { s.system.param8.set(100, SystemParam8::MasterVolume, false); },
         {parameterChange(0x00, 0x00, 0x00, {100})}},
        {"master tune as nibbles", [](auto& s) { s.system.param16.set(0x0123, SystemParam16::MasterTune, false); },
         {parameterChange(0x00, 0x00, 0x02, {0x00, 0x01, 0x02, 0x03})}},
        {"a parameter without an address",
         [](auto& s) { s.system.param8.set(1, SystemParam8::PanelLockSectionAll, false); }, {}},
        {"drum voice program", [](auto& s) { s.system.param8.set(5, SystemParam8::PerformanceCreatorDrumVoiceProgram, false); },
         {parameterChange(0x00, 0x00, 0x40, {5})}},
        {"audio-input part volume", [](auto& s) { s.audioInputParts[0].param8.set(90, AudioInputPartParam8::Volume, false); },
         {parameterChange(0x00, 0x40, 0x01, {90})}},
        {"audio-input part insertion switch",
         [](auto& s) { s.audioInputParts[0].param8.set(1, AudioInputPartParam8::InsertionSwitch, false); }, {}},
        {"quick setup 2", [](auto& s) { s.quickSetups[2].param8.set(3, SystemQuickSetupParam8::ConfigNumberMidi, false); },
         {parameterChange(0x00, 0x52, 0x09, {3})}},
        {"click type", [](auto& s) { s.sequencer.param8.set(4, SystemSeqParam8::ClickType, false); },
         {parameterChange(0x00, 0x05, 0x03, {4})}},
        {"remote slider mode", [](auto& s) { s.remote.param8.set(1, SystemRemoteParam8::SliderMode, false); },
         {parameterChange(0x00, 0x06, 0x03, {1})}},
        {"master EQ mid gain", [](auto& s) { s.masterEq.param8.set(70, MasterEqParam8::EQMidGain, false); },
         {parameterChange(0x00, 0x20, 0x08, {70})}},
        {"master EQ low-mid shape", [](auto& s) { s.masterEq.param8.set(1, MasterEqParam8::EQLowMidShape, false); }, {}},
        {"master effect switch", [](auto& s) { s.masterEffect.param8.set(1, EffectMasterParam8::MasterEffectOnOff, false); },
         {parameterChange(0x00, 0x21, 0x24, {1})}},
    };
    for (const Case& c : cases) {
        // All cases share one model and one recorder, so the messages of the case before must go
        // or the comparison would include them.
        hub.recorder.messages.clear();
        c.edit(*system);
        EXPECT_EQ(hub.recorder.messages, c.sent) << c.name;
    }
}

// Insertion category 1 type 2 is an effect with parameters.
TEST_F(SystemTransmission, EffectTypeGoesOutWithItsCategoryAndParametersInTwoBytes)
{
    // The arguments of set are value first, then index: category 1 goes to index 0 here, and type
    // 2 goes to index 1 further down.
    auto& blockB = system->adInsertion.blocks[1].param16;
    blockB.set(1, 0, false);
    // Drops whatever the category alone has sent, so that the first message below belongs to the
    // type change.
    hub.recorder.messages.clear();
    blockB.set(2, 1, false);
    // Stops the test here if nothing was sent, because front() on an empty vector is undefined.
    ASSERT_FALSE(hub.recorder.messages.empty());
    // Both numbers travel together, category 1 before type 2. Just the first message is compared,
    // as the parameters of the effect may follow it.
    EXPECT_EQ(hub.recorder.messages.front(), parameterChange(0x00, 0x04, 0x00, {0x01, 0x02}));

    hub.recorder.messages.clear();
    // Value 5 at index 5 goes to low address 0x04, in two data bytes with the high one first.
    blockB.set(5, 5, false);
    EXPECT_EQ(hub.recorder.messages, std::vector<Bytes>{parameterChange(0x00, 0x04, 0x04, {0x00, 0x05})});
}

TEST_F(SystemTransmission, QuickSetupNameGoesOutOnePaddedCharacterPerPosition)
{
    writeText(system->quickSetups[1].name, "AB", false);
    // The whole name field is sent and not just the two letters, so positions 2 to 7 carry zero
    // and overwrite a longer name that was there before.
    ASSERT_EQ(hub.recorder.messages.size(), 8u);
    EXPECT_EQ(hub.recorder.messages[0], parameterChange(0x00, 0x51, 0x00, {'A'}));
    EXPECT_EQ(hub.recorder.messages[1], parameterChange(0x00, 0x51, 0x01, {'B'}));
    for (uint8_t k = 2; k < 8; ++k)
        EXPECT_EQ(hub.recorder.messages[k], parameterChange(0x00, 0x51, k, {0}));
}

TEST_F(SystemTransmission, ToneGeneratorRecordsAreBuiltForTheBridgeThatIgnoresThem)
{
    setVolume(99);
    system->system.param16.set(0x0123, SystemParam16::MasterTune, false);
    system->sequencer.param8.set(1, SystemSeqParam8::ClickOutputSelect, false);
    ASSERT_EQ(hub.recorder.tgCommands.size(), 3u);
    EXPECT_EQ(hub.recorder.tgCommands[0].command, TgCommand_System);
    // The first four bytes of a record are its code and the last four its value. Volume 99 sits
    // whole in the last byte, while the tune 0x0123 below is spread over four bytes, one hex digit
    // each.
    EXPECT_EQ(Bytes(hub.recorder.tgCommands[0].record.begin() + 4, hub.recorder.tgCommands[0].record.end()),
              (Bytes{0, 0, 0, 99}));
    EXPECT_EQ(Bytes(hub.recorder.tgCommands[1].record.begin() + 4, hub.recorder.tgCommands[1].record.end()),
              (Bytes{0, 1, 2, 3}));
    EXPECT_EQ(hub.recorder.tgCommands[2].command, TgCommand_Multi | 0x10);
    // Outside a bulk the records go straight to the bridge, so the collecting buffer stays empty.
    EXPECT_EQ(tgiBuffer.recordCount(), 0u);
}

// Which roads one change takes, by message source and action state.
TEST_F(SystemTransmission, MessageSourceDecidesTheRoadsOfAChange)
{
    // The three outcomes are independent of each other, so each has its own column.
    struct Case {
        uint16_t source;
        uint32_t actionState;
        uint8_t device;
        bool sends;
        bool raisesFlag;
        bool recordsTg;
    };
    // A load, for instance, still makes a tone generator record but neither sends nor raises the
    // flag, and a request does just the reverse of that for sending and recording. Source 42
    // stands for a number without a rule of its own and behaves like an edit. Switching the device
    // off stops the message alone.
    const Case cases[] = {
        {MessageSource_Edit, ActionStatus_Void, DeviceNumber_All, true, true, true},
        {MessageSource_Instrument, ActionStatus_Void, DeviceNumber_All, false, true, true},
        {MessageSource_FirstSent, ActionStatus_Void, DeviceNumber_All, true, true, true},
        {MessageSource_JobWrite, ActionStatus_Void, DeviceNumber_All, false, true, true},
        {MessageSource_Load, ActionStatus_Void, DeviceNumber_All, false, false, true},
        {MessageSource_Request, ActionStatus_Void, DeviceNumber_All, true, false, false},
        {42, ActionStatus_Void, DeviceNumber_All, true, true, true},
        {MessageSource_Edit, ActionStatus_Execut_ReflectVoice, DeviceNumber_All, false, false, true},
        {MessageSource_Edit, ActionStatus_Execut_ReflectWave, DeviceNumber_All, false, false, true},
        {MessageSource_Edit, ActionStatus_Void, DeviceNumber_Off, false, true, true},
        {MessageSource_Edit, ActionStatus_Void, 3, true, true, true},
    };
    // Counted up before each write, so the cases set 11, 12 and so on, and none depends on how a
    // repeated value is treated.
    unsigned char volume = 10;
    for (const Case& c : cases) {
        hub.source = c.source;
        hub.actionState = c.actionState;
        hub.device = c.device;
        hub.recorder.messages.clear();
        hub.recorder.tgCommands.clear();
        // Lowered before the write, so a raised flag can come from this case alone.
        clearEditFlag();
        setVolume(++volume);
        SCOPED_TRACE(testing::Message() << "source " << c.source << ", action " << c.actionState << ", device "
                                        << int(c.device));
        // Has to be an ASSERT, since the next check reads the first message.
        ASSERT_EQ(hub.recorder.messages.size(), c.sends ? 1u : 0u);
        if (c.sends) {
            // The third byte carries the device in its low four bits: device 3 gives 0x13.
            EXPECT_EQ(hub.recorder.messages[0][2], 0x10 | (c.device & 0x0F));
        }
        EXPECT_EQ(editFlag(), c.raisesFlag);
        EXPECT_EQ(hub.recorder.tgCommands.size(), c.recordsTg ? 1u : 0u);
    }
}

TEST_F(SystemTransmission, AValueReceivedFromTheInstrumentIsNeverSentBack)
{
    // The source test above writes with false as last argument. Here it is true, and a parameter,
    // a name and a remote leaf all stay silent as well.
    hub.source = MessageSource_Instrument;
    system->system.param8.set(77, SystemParam8::MasterVolume, true);
    writeText(system->quickSetups[0].name, "Echo", true);
    system->remote.param8.set(1, SystemRemoteParam8::VelocityMeter, true);
    EXPECT_TRUE(hub.recorder.messages.empty());
}

TEST_F(SystemTransmission, AutoloadPathOnlyRaisesTheEditFlag)
{
    // The path has no message of its own, yet changing it still counts as an edit.
    writeText(system->system.autoloadPath, "/some/path", false);
    EXPECT_TRUE(hub.recorder.messages.empty());
    EXPECT_TRUE(editFlag());
}

TEST_F(SystemTransmission, MidiOnlyUpdatersDoNothingDuringAToneGeneratorBulk)
{
    hub.actionState = ActionStatus_Execut_SendTgiBulk;
    // Unlike the volume, which still makes a record while a voice is reflected, this leaf has no
    // effect at all that the test can see.
    system->remote.param8.set(1, SystemRemoteParam8::VelocityMeter, false);
    EXPECT_TRUE(hub.recorder.messages.empty());
    EXPECT_FALSE(editFlag());
}

} // namespace

namespace {

TEST_F(SystemTransmission, SustainAssignmentsReleaseTheSostenutoOnEachChannelOfTheState)
{
    struct Case {
        uint32_t state;
        uint16_t index;
        unsigned char value;
        std::size_t releases;
    };
    // Value 64 brings one release per channel: one in the voice state, four in the performance
    // state and sixteen in the multi state. Value 65 on the same leaf brings none, and neither
    // does 64 on FC1ControlNumber.
    const Case cases[] = {
        {StateTyp_GeneralVoice, SystemParam8::Assign1ControlNumber, 64, 1},
        {StateTyp_GeneralPerformance, SystemParam8::AssignableSwitch2Assign, 64, 4},
        {StateTyp_GeneralMulti, SystemParam8::RBControlNumber, 64, 16},
        {StateTyp_GeneralMulti, SystemParam8::RBControlNumber, 65, 0},
        {StateTyp_GeneralMulti, SystemParam8::FC1ControlNumber, 64, 0},
    };
    for (const Case& c : cases) {
        hub.state = c.state;
        hub.tools.calls.clear();
        system->system.param8.set(c.value, c.index, true);
        EXPECT_EQ(hub.tools.calls.size(), c.releases) << c.index << " in " << c.state;
        // The log is empty when no release is due, and back() must not be called on it then.
        if (c.releases > 0) {
            // Channels count from zero, so sixteen releases end with channel 15.
            EXPECT_EQ(hub.tools.calls.back(), "sostenuto(" + std::to_string(c.releases - 1) + ",10)");
        }
    }
}

TEST_F(SystemTransmission, VoiceStateRecordsGoToTheAudioInputUnitAndTheSustainSelectionInverted)
{
    // Gives unit 5 to the audio-input part. The record below must name this unit in byte 1, with
    // the value 2 in its last byte.
    hub.models.units.use(5, InsertionUnit_AudioInputPart);
    system->system.param8.set(2, SystemParam8::ADInputInsertionConnectType, false);
    ASSERT_EQ(hub.recorder.tgCommands.size(), 1u);
    EXPECT_EQ(hub.recorder.tgCommands[0].command, TgCommand_Insertion | 0x40);
    EXPECT_EQ(hub.recorder.tgCommands[0].record[1], 5);
    EXPECT_EQ(hub.recorder.tgCommands[0].record[7], 2);

    hub.recorder.tgCommands.clear();
    system->system.param8.set(1, SystemParam8::FootSwitchSustainPedalSelect, false);
    ASSERT_EQ(hub.recorder.tgCommands.size(), 1u);
    // The leaf was set to 1 and the record carries 0.
    EXPECT_EQ(hub.recorder.tgCommands[0].record[7], 0);

    hub.recorder.tgCommands.clear();
    hub.state = StateTyp_GeneralMulti;
    system->system.param8.set(3, SystemParam8::ADInputInsertionConnectType, false);
    system->masterEq.param8.set(70, MasterEqParam8::EQLowGain, false);
    EXPECT_TRUE(hub.recorder.tgCommands.empty()) << "the voice state's blocks record in the voice state only";
    hub.state = StateTyp_GeneralVoice;
    // The same leaf that made no record in the multi state makes one again, which shows that the
    // state decided it and not the leaf.
    system->masterEq.param8.set(71, MasterEqParam8::EQLowGain, false);
    EXPECT_EQ(hub.recorder.tgCommands.size(), 1u);
}

} // namespace
