/*
 * Checks which message an edit of the multi tree sends, and whether it sends one at all, in the
 * voice, performance and multi states. The updater picks the address table from hub.state and, in
 * the voice state, from the type of the first part's voice. Switches that share a byte or mask are
 * gathered from the stored values of the whole group, so the tests prepare those first and then
 * clear the recorder. Some edits also raise an edit flag in the additional tree, and which flag
 * depends on the state too.
 */
#include "model/cma/transmit/MultiParameterUpdater.h"
#include "model/cma/transmit/ReceiveSwitches.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TransmitTest;
using TreeTest::ServedTree;

namespace {

namespace C = MultiCommonParam8;
namespace P = MultiPartParam8;
namespace Eq = MultiPartEqParam8;

class MultiTransmission : public ::testing::Test {
protected:
    std::vector<Bytes>& sent() { return hub.recorder.messages; }

    // The stored value of a part parameter set from outside the updaters.
    void store(uint16_t part, uint16_t index, unsigned char value)
    {
        // The source reads Load for this one set only and is then put back, so the edits under
        // test run with the hub's own source.
        const uint16_t source = hub.source;
        hub.source = MessageSource_Load;
        multi->parts[part].param8.set(value, index, false);
        hub.source = source;
    }

    FakeHub hub;
    SysExMessageBuffer message{SysExMessageBuffer::SharedCapacity};
    ServedTree<MultiParameterModel> multi{MultiModelSpec{.partSum = 16, .audioInputPartSum = 2, .adInsertionBlockSum = 2}};
    ServedTree<VoiceParameterModel> firstPartVoice{uint16_t{0}, VoiceModelSpec{.partSum = 1, .insertionBlockSum = 2, .elementSum = 8}};
    ServedTree<AdditionalParameterModel> additional;
    TGInterfaceBuffer tgiBuffer{2052};
    // Last, because it holds references to the trees and buffers above and must not outlive them.
    MultiParameterUpdater updater{hub, tgiBuffer, message, *multi, &*firstPartVoice, *additional};
};

TEST_F(MultiTransmission, EachStateSendsToItsOwnTable)
{
    struct Case {
        const char* name;
        uint32_t state;
        std::function<void(MultiParameterModel&)> edit;
        std::vector<Bytes> sent;
    };
    // An empty list means that the edit must send nothing in that state. Performances use 0x30 for
    // common values and 0x31 for parts, multis 0x36 and 0x37, with the part number in the middle
    // byte. Detune takes two bytes of one hex digit each: 149 is 0x95, sent as 0x09 0x05. The
    // trees keep their values from case to case, so a parameter edited twice gets a different
    // value the second time.
    const Case cases[] = {
        {"common pan, performance", StateTyp_GeneralPerformance, [](auto& m) { m.common.param8.set(70, C::Pan, false); },
         {parameterChange(0x30, 0x00, 0x1F, {70})}},
        {"common pan, multi", StateTyp_GeneralMulti, [](auto& m) { m.common.param8.set(71, C::Pan, false); }, {}},
        {"common pan, voice", StateTyp_GeneralVoice, [](auto& m) { m.common.param8.set(72, C::Pan, false); }, {}},
        {"A/D connect type, multi", StateTyp_GeneralMulti,
         [](auto& m) { m.common.param8.set(1, C::ADInputInsertionConnectType, false); },
         {parameterChange(0x36, 0x00, 0x4B, {1})}},
        {"part 3 volume, performance", StateTyp_GeneralPerformance, [](auto& m) { m.parts[3].param8.set(100, P::Volume, false); },
         {parameterChange(0x31, 0x03, 0x0E, {100})}},
        {"part 3 volume, multi", StateTyp_GeneralMulti, [](auto& m) { m.parts[3].param8.set(90, P::Volume, false); },
         {parameterChange(0x37, 0x03, 0x0E, {90})}},
        {"part 3 volume, voice", StateTyp_GeneralVoice, [](auto& m) { m.parts[3].param8.set(80, P::Volume, false); }, {}},
        {"part switch, multi", StateTyp_GeneralMulti, [](auto& m) { m.parts[1].param8.set(0, P::PartSwitch, false); }, {}},
        {"part switch, performance", StateTyp_GeneralPerformance,
         [](auto& m) { m.parts[1].param8.set(1, P::PartSwitch, false); }, {parameterChange(0x31, 0x01, 0x00, {1})}},
        {"detune as nibbles", StateTyp_GeneralMulti, [](auto& m) { m.parts[4].param8.set(149, P::Detune, false); },
         {parameterChange(0x37, 0x04, 0x10, {0x09, 0x05})}},
        {"part voice program", StateTyp_GeneralMulti,
         [](auto& m) { m.parts[15].voice.set(7, MultiPartVoice::ProgramNumber, false); },
         {parameterChange(0x37, 0x0F, 0x03, {7})}},
        {"audio-input part volume, performance", StateTyp_GeneralPerformance,
         [](auto& m) { m.audioInputParts[0].param8.set(50, AudioInputPartParam8::Volume, false); },
         {parameterChange(0x35, 0x40, 0x01, {50})}},
        {"audio-input part volume, voice", StateTyp_GeneralVoice,
         [](auto& m) { m.audioInputParts[0].param8.set(51, AudioInputPartParam8::Volume, false); },
         {parameterChange(0x00, 0x40, 0x01, {51})}},
        {"reverb return, voice with a normal voice", StateTyp_GeneralVoice,
         [](auto& m) { m.reverb.param8.set(33, EffectReverbParam8::ReverbReturn, false); },
         {parameterChange(0x40, 0x01, 0x24, {33})}},
        {"chorus to reverb, multi", StateTyp_GeneralMulti,
         [](auto& m) { m.chorus.param8.set(34, EffectChorusParam8::ChorusToReverb, false); },
         {parameterChange(0x36, 0x02, 0x26, {34})}},
        {"master EQ, voice", StateTyp_GeneralVoice, [](auto& m) { m.masterEq.param8.set(70, MasterEqParam8::EQMidGain, false); }, {}},
        {"master EQ, performance", StateTyp_GeneralPerformance,
         [](auto& m) { m.masterEq.param8.set(71, MasterEqParam8::EQMidGain, false); },
         {parameterChange(0x30, 0x10, 0x08, {71})}},
        {"master EQ low-mid shape", StateTyp_GeneralMulti,
         [](auto& m) { m.masterEq.param8.set(1, MasterEqParam8::EQLowMidShape, false); }, {}},
        {"master effect switch, multi", StateTyp_GeneralMulti,
         [](auto& m) { m.masterEffect.param8.set(1, EffectMasterParam8::MasterEffectOnOff, false); },
         {parameterChange(0x36, 0x11, 0x24, {1})}},
    };
    for (const Case& c : cases) {
        hub.state = c.state;
        sent().clear();
        c.edit(*multi);
        // The whole list is compared, so an extra message breaks a case just as a missing one
        // does.
        EXPECT_EQ(sent(), c.sent) << c.name;
    }
}

TEST_F(MultiTransmission, MultiNameGoesOutInTheMultiStateOnly)
{
    hub.state = StateTyp_GeneralPerformance;
    // The performance state sends no name characters from this tree; the same leaf sends all 20
    // once the state is multi.
    writeText(multi->common.name, "Perf", false);
    EXPECT_TRUE(sent().empty());
    hub.state = StateTyp_GeneralMulti;
    writeText(multi->common.name, "Mix", false);
    // Asserted, not merely expected, because the next line indexes the list.
    ASSERT_EQ(sent().size(), 20u);
    EXPECT_EQ(sent()[0], parameterChange(0x36, 0x00, 0x00, {'M'}));
}

TEST_F(MultiTransmission, KnobFunctionsShareOneByteInBothStates)
{
    multi->common.param8.set(2, C::KnobFunctionSelect1, false);
    for (auto [state, high] : {std::pair{StateTyp_GeneralPerformance, 0x30}, std::pair{StateTyp_GeneralMulti, 0x36}}) {
        hub.state = state;
        // The first round leaves Select2 at 1, so it goes back to 0 here to make the checked set a
        // real change; the recorder is cleared after it.
        multi->common.param8.set(0, C::KnobFunctionSelect2, false);
        sent().clear();
        multi->common.param8.set(1, C::KnobFunctionSelect2, false);
        // Select2 is the high nibble and Select1 the low one: 1 and 2 give 0x12. Only the first
        // address byte differs between the states.
        EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(static_cast<uint8_t>(high), 0x00, 0x1E, {0x12})});
    }
}

TEST_F(MultiTransmission, ReceiveSwitchesGoOutAsTheirGroupsByte)
{
    hub.state = StateTyp_GeneralMulti;
    // Clears all three groups first, so that the expected bytes contain just the switches set
    // below.
    for (uint16_t index = P::ReceiveControlChange; index <= P::ReceiveAFunction2; ++index)
        store(2, index, 0);
    store(2, P::ReceiveControlChange, 1);
    store(2, P::ReceiveFootController2, 1);
    sent().clear();
    multi->parts[2].param8.set(1, P::ReceiveBankSelect, false);
    multi->parts[2].param8.set(1, P::ReceiveFootController1, false);
    multi->parts[2].param8.set(1, P::ReceiveAFunction2, false);
    // Each byte carries its group's stored switches along with the edited one. FootController1 is
    // 0x20 and the stored FootController2 0x40, giving 0x60; AFunction2 has no stored neighbour
    // set and goes out as 0x40 alone.
    EXPECT_EQ(sent(), (std::vector<Bytes>{parameterChange(0x37, 0x02, 0x1F, {0x0C}),
                                          parameterChange(0x37, 0x02, 0x20, {0x60}),
                                          parameterChange(0x37, 0x02, 0x21, {0x40})}));
}

// What goes out is read back by the receive side into the same switches.
TEST_F(MultiTransmission, ReceiveSwitchBytesUnpackIntoTheSwitchesTheyCameFrom)
{
    auto& from = multi->parts[5].param8;
    auto& to = multi->parts[6].param8;
    // 0x55 and 0x2A are complements within seven bits, so between them a switch is carried across
    // both on and off. Two switches swapped in packing or unpacking would show up in one of the
    // patterns.
    for (unsigned pattern : {0x00u, 0x7Fu, 0x55u, 0x2Au, 0x33u}) {
        for (uint16_t index = P::ReceiveControlChange; index <= P::ReceiveAFunction2; ++index)
            store(5, index, static_cast<unsigned char>((pattern >> (index % 7)) & 1));
        // One call per group, named by its first switch. Part 6 is not reset between patterns, so
        // unpacking has to clear switches as well as set them.
        for (uint16_t first : {P::ReceiveControlChange, P::ReceiveVolumeExpression, P::ReceiveFootSwitch})
            unpackReceiveSwitches(to, first, static_cast<uint8_t>(packReceiveSwitches(from, first)), false);
        for (uint16_t index = P::ReceiveControlChange; index <= P::ReceiveAFunction2; ++index)
            EXPECT_EQ(to.value(index), from.value(index)) << "pattern " << pattern << " index " << index;
    }
    store(5, P::ReceiveFootController1, 1);
    store(5, P::ReceiveFootController2, 0);
    // Fixes the bit positions, which a round trip alone cannot do, since packing and unpacking
    // could agree on a wrong order. FootController1 alone must be 0x20, with its neighbours in the
    // 0x70 mask clear.
    EXPECT_EQ(packReceiveSwitches(from, P::ReceiveFootController1) & 0x70u, 0x20u);
}

TEST_F(MultiTransmission, InsertionSwitchGoesOutAsTheMaskOfEveryPart)
{
    hub.state = StateTyp_GeneralMulti;
    store(0, P::InsertionSwitch, 1);
    sent().clear();
    multi->parts[3].param8.set(1, P::InsertionSwitch, false);
    // One bit per part, gathered from the stored switches: part 0 gives 1 and part 3 gives 8,
    // together 0x09.
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x36, 0x00, 0x4C, {0x00, 0x00, 0x00, 0x09})});
    hub.state = StateTyp_GeneralPerformance;
    sent().clear();
    multi->audioInputParts[0].param8.set(1, AudioInputPartParam8::InsertionSwitch, false);
    // The audio-input part adds 0x20 in the second byte of the same mask, and parts 0 and 3 are
    // still in the last. The performance table keeps the mask at 0x4D, the multi table at 0x4C.
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x30, 0x00, 0x4D, {0x00, 0x20, 0x00, 0x09})});
}

TEST_F(MultiTransmission, PartEqGoesOutRelativeToTheCommonEqOutsideTheVoiceState)
{
    multi->common.param8.set(60, C::EQLowGain, false);
    hub.state = StateTyp_GeneralMulti;
    sent().clear();
    multi->parts[1].eq.param8.set(70, Eq::EQLowGain, false);
    // The common gain shifts the part's around a centre of 64: 70 + 60 - 64 = 66.
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x37, 0x01, 0x32, {66})});
    hub.state = StateTyp_GeneralVoice;
    sent().clear();
    multi->parts[1].eq.param8.set(71, Eq::EQLowGain, false);
    // The voice state sends the gain as it stands; with the common 60 applied it would have been
    // 67. The address carries no part number, although part 1 was edited.
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x40, 0x00, 0x2E, {71})});
    // The flag raised is that of part 0 in the additional tree, not that of the edited part 1.
    EXPECT_EQ(additional->parts[0].param8.value(ADD::PartParam8::ModeEditCompare), 1);
}

TEST_F(MultiTransmission, VoiceStateTablesFollowTheFirstPartsVoiceType)
{
    hub.state = StateTyp_GeneralVoice;
    // The voice changes type after the updater was built, so the type has to be looked up when the
    // message is sent. A drum voice uses 0x46 where a normal voice uses 0x40.
    firstPartVoice->initialize(VoiceType_Drum, true);
    multi->reverb.param8.set(20, EffectReverbParam8::ReverbReturn, false);
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x46, 0x01, 0x24, {20})});
}

TEST_F(MultiTransmission, CommonEditFlagIsLeftAloneInTheVoiceState)
{
    // Reads the flag afresh at each call, so one lambda serves before and after the edit.
    auto flag = [&] { return additional->common.param8.value(ADD::CommonParam8::ModeEditCompare); };
    hub.state = StateTyp_GeneralVoice;
    // The voice state is checked first, while the flag is still 0; nothing in this test lowers it
    // once the multi edit has raised it.
    multi->common.param8.set(30, C::Volume, false);
    EXPECT_EQ(flag(), 0);
    hub.state = StateTyp_GeneralMulti;
    multi->common.param8.set(31, C::Volume, false);
    EXPECT_EQ(flag(), 1);
}

} // namespace
