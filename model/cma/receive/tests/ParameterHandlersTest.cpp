/*
 * Sends parameter changes and requests to the model trees and reads the results back, taking most
 * addresses from the tables of the transmit side, where a parameter is named by its index. The
 * state or master flag set beforehand decides which blocks are accepted. The tests follow the way
 * from data bytes to stored values: halves are joined, numbers are limited to their range, and one
 * byte may be spread over several parameters.
 */
#include "model/cma/core/JobResults.h"
#include "model/cma/receive/tests/ReceiveTestSupport.h"
#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/transmit/MasterSysExTables.h"
#include "model/cma/transmit/MultiSysExTables.h"
#include "model/cma/transmit/SystemSysExTables.h"
#include "model/cma/transmit/VoiceSysExTables.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

using namespace ReceiveTest;

namespace {

namespace P = MultiPartParam8;

// The parameter change to parameter `index` of a table, at instance `mid`
// when one is given.
Bytes change(std::span<const SysExAddress> table, uint16_t index, Bytes data, int mid = -1)
{
    const SysExAddress& entry = table[index];
    // -1 selects the table's own middle byte, which is why mid is an int. An instance from 0 up
    // replaces that byte, while high and low stay as listed.
    return parameterChange(entry.high, mid < 0 ? entry.mid : static_cast<uint8_t>(mid), entry.low,
                           std::move(data));
}

Bytes request(std::span<const SysExAddress> table, uint16_t index)
{
    const SysExAddress& entry = table[index];
    return parameterRequest(entry.high, entry.mid, entry.low);
}

class ParameterHandlers : public ::testing::Test {
protected:
    MultiParameterModel& multi() { return *rig.models.multi(); }
    VoiceParameterModel& voice(uint16_t part) { return *rig.models.voice(part); }
    // A mismatch is reported at this line and not at the calling one, so a test with many calls
    // needs its other expectations to locate it.
    void handled(const Bytes& message) { EXPECT_EQ(rig.receive(message), ReceiveOutcome::Handled); }

    ReceiveRig rig;
};

TEST_F(ParameterHandlers, ReceiveSwitchBytesSetTheirWholeGroupAndThePerformanceAlwaysTakesBankAndProgram)
{
    auto switches = [&] {
        std::string bits;
        // The end is included, and the loop relies on the five receive switches having consecutive
        // indices.
        for (uint16_t index = P::ReceiveControlChange; index <= P::ReceivePitchBend; ++index)
            bits += std::to_string(multi().parts[3].param8.value(index));
        return bits;
    };
    rig.context.state = StateTyp_GeneralMulti;
    // 0x7C is binary 1111100, and its five set bits turn on all five switches.
    handled(change(sysExMultiPartParam8AddrTable, P::ReceiveControlChange, {0x7C}, 3));
    EXPECT_EQ(switches(), "11111");
    handled(change(sysExMultiPartParam8AddrTable, P::ReceiveControlChange, {0x00}, 3));
    EXPECT_EQ(switches(), "00000");
    rig.context.state = StateTyp_GeneralPerformance;
    handled(change(sysExPerfPartParam8AddrTable, P::ReceiveControlChange, {0x00}, 3));
    // Even a zero byte leaves the second and third switches on in the performance state.
    EXPECT_EQ(switches(), "01100");
    // The fake starts with this source, so finding it again means that whatever was pushed during
    // the messages has been popped.
    EXPECT_EQ(rig.context.source, MessageSource_Edit);
}

TEST_F(ParameterHandlers, PackedAndSplitValuesAreTakenApart)
{
    rig.context.state = StateTyp_GeneralMulti;
    // Two nibbles are joined: 2 * 16 + 15 = 0x2F.
    handled(change(sysExMultiPartParam8AddrTable, P::Detune, {0x02, 0x0F}, 4));
    EXPECT_EQ(multi().parts[4].param8.value(P::Detune), 0x2F);

    auto& eq = multi().parts[1].eq.param8;
    // Here the halves have 7 bits: 1 * 128 + 16 = 0x90. The {0x02, 0x10} below makes 272, more
    // than a byte can hold, and must end at the parameter's maximum instead of wrapping to 16.
    handled(change(sysExMultiPartEqParam8AddrTable, MultiPartEqParam8::EQLowFrequency, {0x01, 0x10}, 1));
    EXPECT_EQ(eq.value(MultiPartEqParam8::EQLowFrequency), 0x90);
    handled(change(sysExMultiPartEqParam8AddrTable, MultiPartEqParam8::EQLowFrequency, {0x02, 0x10}, 1));
    EXPECT_EQ(eq.value(MultiPartEqParam8::EQLowFrequency),
              eq.spec.maximum(MultiPartEqParam8::EQLowFrequency));

    rig.context.state = StateTyp_GeneralVoice;
    // One byte carries two parameters: the low nibble of 0x21 sets the first knob select to 1, the
    // high nibble sets the second to 2.
    handled(change(sysExNormalVoiceCommonParam8AddrTable, VoiceCommonParam8::KnobFunctionSelect1, {0x21}));
    EXPECT_EQ(voice(0).common.param8.value(VoiceCommonParam8::KnobFunctionSelect1), 1);
    EXPECT_EQ(voice(0).common.param8.value(VoiceCommonParam8::KnobFunctionSelect2), 2);
    handled(change(sysExNormalVoiceCommonParam8AddrTable, VoiceCommonParam8::ControllerSet1Destination,
                   {0x00, 0x05}));
    EXPECT_EQ(voice(0).common.param8.value(VoiceCommonParam8::ControllerSet1Destination), 5);

    rig.context.master = true;
    handled(change(sysExMasterCommonParam8AddrTable, MasterCommonParam8::KnobFunctionSelect1, {0x21}));
    EXPECT_EQ(rig.models.master()->common.param8.value(MasterCommonParam8::KnobFunctionSelect1), 1);
    EXPECT_EQ(rig.models.master()->common.param8.value(MasterCommonParam8::KnobFunctionSelect2), 2);
}

TEST_F(ParameterHandlers, TheInsertionSwitchesOfEveryPartArriveInOneMessage)
{
    rig.context.state = StateTyp_GeneralMulti;
    // Each byte holds seven switches, with the lowest parts in the last byte. 0x3F turns on parts
    // 0 to 5, the 0x00 before it covers parts 7 to 13, and 0x21 reaches part 14 with bit 0 and the
    // first audio input part with bit 5.
    handled(change(sysExMultiPartParam8AddrTable, P::InsertionSwitch, {0x00, 0x21, 0x00, 0x3F}));
    std::string on;
    for (uint16_t part = 0; part < 16; ++part)
        on += std::to_string(multi().parts[part].param8.value(P::InsertionSwitch));
    EXPECT_EQ(on, "1111110000000010");
    EXPECT_EQ(multi().audioInputParts[0].param8.value(AudioInputPartParam8::InsertionSwitch), 1);
}

TEST_F(ParameterHandlers, AUserWaveNumberStopsAtTheLastUserWave)
{
    namespace E = VoiceElementParam8;
    rig.context.state = StateTyp_GeneralVoice;
    auto& element = voice(0).elements[2];
    // 0x10 * 128 + 1 = 2049, which is stored as it is. Once WaveSelect is 1, the same bytes stop
    // at 2048.
    handled(
        change(sysExNormalVoiceElementParam16AddrTable, VoiceElementParam16::WaveNumber, {0x10, 0x01}, 2));
    EXPECT_EQ(element.param16.value(VoiceElementParam16::WaveNumber), 2049);
    handled(change(sysExNormalVoiceElementParam8AddrTable, E::WaveSelect, {0x01}, 2));
    handled(
        change(sysExNormalVoiceElementParam16AddrTable, VoiceElementParam16::WaveNumber, {0x10, 0x01}, 2));
    EXPECT_EQ(element.param16.value(VoiceElementParam16::WaveNumber), 2048);
}

TEST_F(ParameterHandlers, NamesTakeOneCharacterAtATime)
{
    rig.context.state = StateTyp_GeneralMulti;
    // The zero goes to position 7 first, so the name ends after the seven letters written next,
    // whatever stood behind them.
    handled(change(sysExMultiNameAddrTable, 7, {0x00}));
    for (uint8_t position = 0; position < 7; ++position)
        handled(change(sysExMultiNameAddrTable, position, {static_cast<uint8_t>("Strings"[position])}));
    EXPECT_EQ(storedText(multi().common.name), "Strings");
    // Position 3 holds the "i". This name turns a colon into a space, whereas the quick setup name
    // below keeps it.
    handled(change(sysExMultiNameAddrTable, 3, {':'}));
    EXPECT_EQ(storedText(multi().common.name), "Str ngs");
    handled(change(sysExMultiNameAddrTable, 5, {0x00}));
    EXPECT_EQ(storedText(multi().common.name), "Str n");

    // Middle byte 0x53 reaches the entry with index 3. The check on entry 0 shows that the others
    // are not written along with it.
    handled(change(sysExQuickSetupNameAddrTable, 2, {':'}, 0x53));
    EXPECT_EQ(storedText(rig.models.system()->quickSetups[3].name).substr(2, 1), ":");
    EXPECT_NE(storedText(rig.models.system()->quickSetups[0].name).substr(2, 1), ":");
}

TEST_F(ParameterHandlers, APerformanceNameArrivesOneCharacterAtATimeInThePerformanceStateOnly)
{
    const std::string name = "Orchestra: Tutti 20!";
    ASSERT_EQ(name.size(), 20u);
    rig.context.state = StateTyp_GeneralMulti;
    const std::string before = storedText(multi().common.name);
    for (uint8_t position = 0; position < 20; ++position) {
        const uint8_t data = static_cast<uint8_t>(name[position]);
        // Calls the holder directly because the error code is wanted here, and receive() returns a
        // ReceiveOutcome instead. The message points at the local data byte, which lives until the
        // call is over.
        EXPECT_EQ(rig.receiver.holder().receivedParameterChange(rig.context, {0x30, 0x00, position, &data, 1}),
                  JOB::Result_CurrentStateError);
    }
    EXPECT_EQ(storedText(multi().common.name), before);

    rig.context.state = StateTyp_GeneralPerformance;
    for (uint8_t position = 0; position < 20; ++position)
        handled(parameterChange(0x30, 0x00, position, {static_cast<uint8_t>(name[position])}));
    // The colon at position 9 has become a space, hence two spaces in a row.
    EXPECT_EQ(storedText(multi().common.name), "Orchestra  Tutti 20!");
    EXPECT_TRUE(rig.sent().empty());
    EXPECT_TRUE(rig.context.events.empty());

    EXPECT_EQ(rig.receive(parameterRequest(0x30, 0x00, 0x05)), ReceiveOutcome::Handled);
    // Position 5 of "Orchestra" is "s", 0x73.
    EXPECT_EQ(rig.context.events, (std::vector<std::string>{"sysex 30 00 05 73"}));
}

TEST_F(ParameterHandlers, ANameRequestIsAnsweredOneCharacterAtATimeFromTheFirstPartsVoice)
{
    rig.context.state = StateTyp_GeneralMulti;
    rig.context.partSetControl = 3;
    // The name is written to the voice of part 0 while the part set control points at 3. The
    // answers, "n" (6E) for position 3 and 00 past the end of the text, therefore show that part 0
    // was read.
    writeText(voice(0).common.name, "Piano", false);
    rig.receive(request(sysExNormalVoiceNameAddrTable, 3));
    rig.receive(request(sysExNormalVoiceNameAddrTable, 9));
    EXPECT_EQ(rig.context.events, (std::vector<std::string>{"sysex 40 00 03 6E", "sysex 40 00 09 00"}));
}

TEST_F(ParameterHandlers, APartVoiceWaitsForItsProgramAndStaysInAKnownBank)
{
    rig.context.state = StateTyp_GeneralMulti;
    auto& selection = multi().parts[6].voice;
    handled(change(sysExMultiPartVoiceAddrTable, MultiPartVoice::BankSelectMsb, {0x3F}, 6));
    handled(change(sysExMultiPartVoiceAddrTable, MultiPartVoice::BankSelectLsb, {0x05}, 6));
    // The bank bytes are held back until a program number arrives. The check relies on the initial
    // LSB not being 0x05.
    EXPECT_NE(selection.value(MultiPartVoice::BankSelectLsb), 0x05);
    handled(change(sysExMultiPartVoiceAddrTable, MultiPartVoice::ProgramNumber, {0x10}, 6));
    EXPECT_EQ(hex({selection.value(0), selection.value(1), selection.value(2)}), "3F 05 10");

    handled(change(sysExMultiPartVoiceAddrTable, MultiPartVoice::BankSelectLsb, {0x20}, 6));
    handled(change(sysExMultiPartVoiceAddrTable, MultiPartVoice::ProgramNumber, {0x7F}, 6));
    EXPECT_EQ(hex({selection.value(0), selection.value(1), selection.value(2)}), "3F 20 47");

    // 0x55 is not a known bank, so 3F 20 stays in force, but the program that follows is still
    // applied.
    handled(change(sysExMultiPartVoiceAddrTable, MultiPartVoice::BankSelectMsb, {0x55}, 6));
    handled(change(sysExMultiPartVoiceAddrTable, MultiPartVoice::ProgramNumber, {0x02}, 6));
    EXPECT_EQ(hex({selection.value(0), selection.value(1), selection.value(2)}), "3F 20 02");
}

TEST_F(ParameterHandlers, APerformanceCreatorProgramStaysWithinItsBank)
{
    namespace S = SystemParam8;
    auto& system = rig.models.system()->system.param8;
    constexpr unsigned char userDrumBank = 13;
    // The bank has to be set first because it decides the limit: 0x40 is 64, and in bank 13 the
    // program stops at 31.
    system.set(userDrumBank, S::PerformanceCreatorLayerVoiceBank, false);
    handled(change(sysExSystemParam8AddrTable, S::PerformanceCreatorLayerVoiceProgram, {0x40}));
    EXPECT_EQ(system.value(S::PerformanceCreatorLayerVoiceProgram), 31);
}

TEST_F(ParameterHandlers, AnEffectTypeReplayLeavesTheEffectsParametersAlone)
{
    rig.context.state = StateTyp_GeneralMulti;
    auto& reverb = multi().reverb.param16;
    handled(change(sysExMultiReverbParam16AddrTable, 1, {0x01, 0x01}));
    handled(change(sysExMultiReverbParam16AddrTable, 5, {0x00, 0x21}));
    ASSERT_EQ(reverb.value(5), 0x21);
    // Drops whatever the two changes sent, so that the count below belongs to the request alone.
    rig.sent().clear();
    EXPECT_EQ(rig.receive(request(sysExMultiReverbParam16AddrTable, 1)), ReceiveOutcome::Handled);
    EXPECT_EQ(reverb.value(5), 0x21);
    ASSERT_EQ(rig.sent().size(), 1u);
    // Offset 8 is the low address byte, as in parameterRequest(): it follows F0, the manufacturer,
    // the device, two model bytes, a zero, high and mid.
    EXPECT_EQ(rig.sent()[0][8], sysExMultiReverbParam16AddrTable[1].low);
}

TEST_F(ParameterHandlers, BlocksOnlyTheVoiceStateReceivesRefuseOtherStates)
{
    rig.context.state = StateTyp_GeneralMulti;
    // The voice reverb address writes into the multi's reverb block, as the last check shows, so a
    // message wrongly accepted in multi state would change this value.
    const unsigned char before = multi().reverb.param8.value(EffectReverbParam8::ReverbReturn);
    EXPECT_EQ(
        rig.receive(change(sysExNormalVoiceReverbParam8AddrTable, EffectReverbParam8::ReverbReturn, {0x12})),
        ReceiveOutcome::Ignored);
    EXPECT_EQ(multi().reverb.param8.value(EffectReverbParam8::ReverbReturn), before);
    rig.context.state = StateTyp_GeneralVoice;
    handled(change(sysExNormalVoiceReverbParam8AddrTable, EffectReverbParam8::ReverbReturn, {0x12}));
    EXPECT_EQ(multi().reverb.param8.value(EffectReverbParam8::ReverbReturn), 0x12);
}

} // namespace
