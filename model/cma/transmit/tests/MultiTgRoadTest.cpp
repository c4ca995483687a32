/*
 * Follows edits of the multi tree to the tone generator, next to the messages sent for the same
 * edits. The updater turns an edit into a record of four code bytes and four data bytes, and the
 * hub's recorder keeps records and messages in separate lists. The two can differ on purpose: the
 * message carries the stored value, while the record carries what should sound after common
 * settings, mute, solo or bypass are applied. Hub state decides which rules hold, so the tests set
 * it before the edit they check. Insertion units live in hub.models and are shared by the parts
 * and the audio-input parts.
 */
#include "model/cma/core/InsertionUnitManagementTool.h"
#include "model/cma/transmit/EffectTgiTables.h"
#include "model/cma/transmit/MultiParameterUpdater.h"
#include "model/cma/transmit/TgCodes.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

using namespace TransmitTest;
using TreeTest::ServedTree;

namespace {

namespace C = MultiCommonParam8;
namespace P = MultiPartParam8;
using Log = std::vector<std::string>;
using TgCommand = RecordingBridge::TgCommand;

class MultiTgRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hub gets plain pointers to trees owned by this fixture, so they are valid only as
        // long as the fixture lives.
        hub.models.multiModel = &*multi;
        hub.models.systemModel = &*system;
        hub.models.additionalModel = &*additional;
        hub.models.voices = {&*firstPartVoice};
    }

    std::vector<TgCommand>& tg() { return hub.recorder.tgCommands; }
    std::vector<Bytes>& sent() { return hub.recorder.messages; }

    // The record of part parameter index with value.
    static TgCommand partRecord(uint16_t part, uint16_t index, uint8_t value)
    {
        const TgCode& code = TG::MP_PARAMETERS[index];
        return {TgCommand_Multi | part, {code[0], code[1], code[2], code[3], 0, 0, 0, value}};
    }

    FakeHub hub;
    SysExMessageBuffer message{SysExMessageBuffer::SharedCapacity};
    TGInterfaceBuffer tgiBuffer{2052};
    ServedTree<MultiParameterModel> multi{MultiModelSpec{.partSum = 16, .audioInputPartSum = 2, .adInsertionBlockSum = 2}};
    ServedTree<VoiceParameterModel> firstPartVoice{uint16_t{0}, VoiceModelSpec{.partSum = 1, .insertionBlockSum = 2, .elementSum = 8}};
    ServedTree<SystemParameterModel> system{SystemModelSpec{0, 2, 2, 0, 6}};
    ServedTree<AdditionalParameterModel> additional;
    // Last, so that the trees and buffers it refers to exist before it and outlive it.
    MultiParameterUpdater updater{hub, tgiBuffer, message, *multi, &*firstPartVoice, *additional};
};

TEST_F(MultiTgRoad, PartRecordsFollowTheCommonSettingsWhileTheMessageCarriesThePartsValue)
{
    hub.state = StateTyp_GeneralPerformance;
    multi->common.param8.set(64, C::Volume, false);
    tg().clear();
    sent().clear();
    multi->parts[3].param8.set(100, P::Volume, false);
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x31, 0x03, 0x0E, {100})});
    // The record is scaled by the common volume: 100 * 64 / 127 is about 50. The message keeps
    // 100.
    EXPECT_EQ(tg(), std::vector<TgCommand>{partRecord(3, P::Volume, 50)});

    tg().clear();
    sent().clear();
    // A common volume change sends one message but has to record the parts again, since their
    // sounding volume depends on it. At 127 part 3 is back to its full 100.
    multi->common.param8.set(127, C::Volume, false);
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x30, 0x00, 0x38, {127})});
    ASSERT_EQ(tg().size(), 4u) << "the four performance parts replayed";
    EXPECT_EQ(tg()[3], partRecord(3, P::Volume, 100));

    tg().clear();
    hub.state = StateTyp_GeneralMulti;
    multi->parts[5].param8.set(40, P::Pan, false);
    EXPECT_EQ(tg(), std::vector<TgCommand>{partRecord(5, P::Pan, 40)}) << "common values count in performances only";
}

TEST_F(MultiTgRoad, TheEditorsMuteAndSoloSilenceAPartOnTheToneGeneratorOnly)
{
    hub.state = StateTyp_GeneralPerformance;
    additional->parts[2].param8.set(1, ADD::PartParam8::PartMuteSwitch, false);
    tg().clear();
    sent().clear();
    // The part is switched on but muted in the editor, so the record says 0 and its sounding notes
    // are damped, while the message still says 1.
    multi->parts[2].param8.set(1, P::PartSwitch, true);
    EXPECT_EQ(tg(), std::vector<TgCommand>{partRecord(2, P::PartSwitch, 0)});
    EXPECT_EQ(hub.tools.calls, Log{"damp(2)"});
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x31, 0x02, 0x00, {1})});

    hub.tools.calls.clear();
    tg().clear();
    // With solo on, the selected part 1 is the one left sounding; part 3 is recorded as off and
    // damped. The exact list below also shows that setting the solo values records nothing by
    // itself.
    additional->common.param8.set(1, ADD::CommonParam8::CurrentSelectPart, false);
    additional->common.param8.set(1, ADD::CommonParam8::PartSoloSwitch, false);
    multi->parts[1].param8.set(1, P::PartSwitch, true);
    multi->parts[3].param8.set(1, P::PartSwitch, true);
    EXPECT_EQ(tg(), (std::vector<TgCommand>{partRecord(1, P::PartSwitch, 1), partRecord(3, P::PartSwitch, 0)}));
    EXPECT_EQ(hub.tools.calls, Log{"damp(3)"});
}

TEST_F(MultiTgRoad, PartZeroTakesTheUnitOfCodeZeroAndItsHolderMovesToAnother)
{
    hub.state = StateTyp_GeneralMulti;
    multi->parts[3].param8.set(1, P::InsertionSwitch, false);
    // Part 3 holds unit 0 as the first to ask. Part 0 needs that very unit, so part 3 must be
    // moved to unit 1 before part 0 can have it.
    multi->parts[0].param8.set(1, P::InsertionSwitch, false);
    uint8_t unit = 0xFF;
    ASSERT_TRUE(hub.models.units.seekUsed(0, unit));
    EXPECT_EQ(unit, 0);
    ASSERT_TRUE(hub.models.units.seekUsed(3, unit));
    EXPECT_EQ(unit, 1);
    // The mask has one bit per part: 0x08 for part 3, then 0x09 once part 0 joins. Moving part 3
    // between units sends no message of its own.
    EXPECT_EQ(sent(), (std::vector<Bytes>{parameterChange(0x36, 0x00, 0x4C, {0, 0, 0, 0x08}),
                                          parameterChange(0x36, 0x00, 0x4C, {0, 0, 0, 0x09})}));
    // Unit 0 took part 3, gave it back (127), took part 0; unit 1 took part 3.
    std::vector<Bytes> switchData;
    // Byte 1 of the code holds the unit number, so it is left out of the match and collected with
    // the data byte instead.
    for (const TgCommand& command : tg())
        if (command.record[0] == TG::EI_INSERTION_SWITCH[0] && command.record[2] == TG::EI_INSERTION_SWITCH[2])
            switchData.push_back({command.record[1], command.record[7]});
    // The order matters: unit 0 is released and part 3 settled on unit 1 before unit 0 is given to
    // part 0.
    EXPECT_EQ(switchData, (std::vector<Bytes>{{0, 3}, {0, 127}, {1, 3}, {0, 0}}));

    tg().clear();
    multi->parts[3].param8.set(0, P::InsertionSwitch, false);
    EXPECT_FALSE(hub.models.units.seekUsed(3, unit));
}

TEST_F(MultiTgRoad, EffectsRecordTheirTypeUnlessBypassedAndTheMasterEqItsInitialValueWhenBypassed)
{
    hub.state = StateTyp_GeneralMulti;
    auto& reverb = multi->reverb.param16;
    // The value is the one already held; passing true still gets it recorded.
    reverb.set(reverb.value(4), 4, true);
    const TgCode& templateCode = TG::ER_PARAMETERS16[4];
    ASSERT_FALSE(tg().empty());
    EXPECT_EQ(Bytes(tg()[0].record.begin(), tg()[0].record.begin() + 4),
              Bytes(templateCode.begin(), templateCode.end()));
    // Only the flag bit is tested, because the low bits of this byte belong to the value.
    EXPECT_EQ(tg()[0].record[6] & 0x80, 0x80);

    additional->bypass.param8.set(1, ADD::BypassParam8::ReverbEffectOnOff, false);
    tg().clear();
    reverb.set(reverb.value(4), 4, true);
    ASSERT_FALSE(tg().empty());
    // Bypassed, the value is recorded as 0 with the flag kept, so the whole byte can be compared.
    EXPECT_EQ(tg()[0].record[6], 0x80);
    EXPECT_EQ(tg()[0].record[7], 0x00);

    additional->bypass.param8.set(1, ADD::BypassParam8::MasterEQOnOff, false);
    tg().clear();
    auto& eq = multi->masterEq.param8;
    // initial() takes no index and answers for currentIndex, which therefore has to be set first.
    eq.currentIndex = MasterEqParam8::EQLowGain;
    const unsigned char initial = eq.initial();
    eq.set(static_cast<unsigned char>(initial + 5), MasterEqParam8::EQLowGain, false);
    ASSERT_EQ(tg().size(), 1u);
    EXPECT_EQ(tg()[0].record[7], initial);
    hub.state = StateTyp_GeneralVoice;
    tg().clear();
    // One more than the value stored before, so the empty list comes from the voice state and not
    // from an unchanged value.
    eq.set(static_cast<unsigned char>(initial + 6), MasterEqParam8::EQLowGain, false);
    EXPECT_TRUE(tg().empty()) << "the multi master EQ records outside the voice state only";
}

TEST_F(MultiTgRoad, PartEqRecordsItsRelativeValueAndKnobsTakeTheControlChangeRoad)
{
    hub.state = StateTyp_GeneralMulti;
    multi->common.param8.set(60, C::EQLowGain, false);
    tg().clear();
    multi->parts[4].eq.param8.set(70, MultiPartEqParam8::EQLowGain, false);
    ASSERT_EQ(tg().size(), 1u);
    EXPECT_EQ(tg()[0].command, TgCommand_Multi | 4);
    // Both gains count from a centre of 64: 70 + (60 - 64) = 66.
    EXPECT_EQ(tg()[0].record[7], 66);

    system->system.param8.set(21, SystemParam8::Assign2ControlNumber, false);
    multi->parts[6].param8.set(99, P::AssignableKnob2Value, false);
    hub.state = StateTyp_GeneralVoice;
    // The same knob in the voice state adds no call, so the log holds only the first one:
    // controller 21 with value 99 for part 6.
    multi->parts[6].param8.set(98, P::AssignableKnob2Value, false);
    EXPECT_EQ(hub.tools.calls, Log{"controlChange(21,99,38,6)"});
}

TEST_F(MultiTgRoad, TheAudioInputPartsSwitchTakesAUnitAndReplaysTheConnectionToIt)
{
    hub.state = StateTyp_GeneralMulti;
    // The connection type is stored, but with no unit to address there is nothing to record until
    // the switch below takes one.
    multi->common.param8.set(2, C::ADInputInsertionConnectType, false);
    EXPECT_TRUE(tg().empty()) << "no unit for the audio-input part yet";
    sent().clear();
    multi->audioInputParts[0].param8.set(1, AudioInputPartParam8::InsertionSwitch, false);
    uint8_t unit = 0xFF;
    // The first audio-input part is known to the units as part 64, which also gives the 0x40 in
    // the command.
    ASSERT_TRUE(hub.models.units.seekUsed(64, unit));
    ASSERT_GE(tg().size(), 2u);
    EXPECT_EQ(tg()[0].record[7], 64) << "the unit's switch records the part number";
    EXPECT_EQ(tg()[1].command, TgCommand_Insertion | 0x40);
    EXPECT_EQ(tg()[1].record[1], unit);
    EXPECT_EQ(tg()[1].record[7], 2) << "the connection type replayed to the unit";
    // Read as seven-bit groups, 0x20 in the second byte is bit 19 of the mask, clear of the bits
    // used by the ordinary parts.
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x36, 0x00, 0x4C, {0, 0x20, 0, 0})});

    tg().clear();
    multi->audioInputParts[0].param8.set(0, AudioInputPartParam8::InsertionSwitch, false);
    EXPECT_FALSE(hub.models.units.seekUsed(64, unit));
    // Releasing the unit records 127 as its part and does not replay the connection.
    ASSERT_EQ(tg().size(), 1u);
    EXPECT_EQ(tg()[0].record[7], 127);
}

TEST_F(MultiTgRoad, APresetChangeFlagsTheEffectParametersUntilTheLeafIsInitialised)
{
    hub.state = StateTyp_GeneralMulti;
    auto& reverb = multi->reverb.param16;
    const TgCode& templateCode = TG::ER_PARAMETERS16[4];
    // Looks at the newest record when called, so at least one record must be in the list.
    auto flagOfLastRecord = [&] { return (tg().back().record[6] & 0x80) != 0; };
    // Index 4 selects the template. Once it has been pushed, later parameters carry the flag until
    // sendInitialize closes the change.
    reverb.pushToUpdaters(reverb.value(4), 4, false);
    reverb.pushToUpdaters(10, 5, false);
    EXPECT_TRUE(flagOfLastRecord());

    tg().clear();
    reverb.sendInitialize(reverb.getRoot());
    ASSERT_EQ(tg().size(), 1u) << "the template again";
    EXPECT_EQ(Bytes(tg()[0].record.begin(), tg()[0].record.begin() + 4), Bytes(templateCode.begin(), templateCode.end()));
    reverb.pushToUpdaters(11, 5, false);
    EXPECT_FALSE(flagOfLastRecord());
    tg().clear();
    // The first call used up the pending change, so a second one has nothing to repeat.
    reverb.sendInitialize(reverb.getRoot());
    EXPECT_TRUE(tg().empty()) << "nothing pending";
}

} // namespace
