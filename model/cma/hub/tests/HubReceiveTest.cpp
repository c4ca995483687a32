/*
 * Feeds the hub with incoming MIDI and system-exclusive messages and checks what they change and
 * what goes out again. Messages enter through the receive methods together with a source id, which
 * takes part in deciding whether they are accepted and where they are routed. Effects are read
 * from the parameter trees, while the bridge separates replies and edits (messages) from tone
 * generator traffic (tgCommands). Tests clear the bridge's lists just before the step they
 * measure, because construction and state changes can send as well.
 */
#include "model/cma/hub/IdentityReply.h"
#include "model/cma/hub/tests/HubTestSupport.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "servers/modelsrv/ModelResults.h"

#include <gtest/gtest.h>

using namespace HubTest;
using ModelSrv_vst_kelta_keltb::ModelRes_DoNothing;
using ModelSrv_vst_kelta_keltb::ModelRes_Success;

namespace {

class Received : public testing::Test, public HubFixture {
protected:
    // Hands over the exact length and data of the message and returns the hub's result code; tests
    // name a source only when it is not the instrument.
    uint32_t receive(const Bytes& message, uint16_t source = MessageSource_Instrument)
    {
        return hub->receiveSystemExclusive(static_cast<uint32_t>(message.size()), message.data(), source, 255);
    }
    ModelParams<unsigned char>& system() { return hub->getCoreModel().system()->system.param8; }
    AdditionalParameterModel& additional() { return *hub->getCoreModel().additional(); }
    void setDevice(uint8_t device) { system().set(device, SystemParam8::DeviceNumber, false); }
    uint8_t masterVolume() { return system().value(SystemParam8::MasterVolume); }
};

} // namespace

TEST_F(Received, MasterVolumeSetsTheSystemVolumeIgnoringTheFinePart)
{
    EXPECT_EQ(receive({0xF0, 0x7F, 0x7F, 0x04, 0x01, 0x00, 0x55, 0xF7}), ModelRes_Success);
    EXPECT_EQ(masterVolume(), 0x55);
    // Neither message may move the volume from 0x55: the first carries 0x60 but ends in F6 instead
    // of F7, and the second stops after six of the eight bytes.
    receive({0xF0, 0x7F, 0x7F, 0x04, 0x01, 0x33, 0x60, 0xF6});
    receive({0xF0, 0x7F, 0x7F, 0x04, 0x01, 0x00});
    EXPECT_EQ(masterVolume(), 0x55);
}

TEST_F(Received, GmModeOnInitialisesTheMultiOnlyInMultiStateAndNotWhileComparing)
{
    const Bytes gmOn = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    auto& part = hub->getCoreModel().multi()->parts[3].param8;
    // Has to be set before initial() is called, since that answers for the current index.
    part.currentIndex = MultiPartParam8::Volume;
    uint8_t const initialVolume = part.initial();
    // Picks a volume that surely differs from the initial one, 5 or else 6, so that a reset and an
    // untouched edit cannot look alike.
    auto const edited = static_cast<uint8_t>(initialVolume == 5 ? 6 : 5);
    system().set(20, SystemParam8::MasterVolume, false);
    hub->changeState(StateTyp_GeneralVoice, StateTyp_GeneralMain);
    part.set(edited, MultiPartParam8::Volume, false);
    receive(gmOn);
    EXPECT_EQ(part.value(MultiPartParam8::Volume), edited);
    hub->changeState(StateTyp_GeneralMulti, StateTyp_GeneralMain);
    // Written again after the state change, so that the check does not rest on what the change did
    // to the part.
    part.set(edited, MultiPartParam8::Volume, false);
    // The compare flag alone must block the message here, since the state is already the right
    // one; clearing it further down lets the same bytes through.
    additional().common.param8.set(1, ADD::CommonParam8::CompareStateFlag, false);
    receive(gmOn);
    EXPECT_EQ(part.value(MultiPartParam8::Volume), edited);
    EXPECT_EQ(masterVolume(), 20);
    additional().common.param8.set(0, ADD::CommonParam8::CompareStateFlag, false);
    receive(gmOn);
    EXPECT_EQ(part.value(MultiPartParam8::Volume), initialVolume);
    // The message raises the master volume as well, from the marker 20 to 127.
    EXPECT_EQ(masterVolume(), 127);
}

TEST_F(Received, IdentityRequestToADeviceIsAnsweredButOneToAllIsNot)
{
    bridge.messages.clear();
    // Clearing the low nibble of the device byte turns 0x7F into 0x70, which does not match the
    // pattern's 0x00, so a request to all devices gets no reply. The 0x03 sent next becomes 0x00
    // and matches.
    receive({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
    EXPECT_TRUE(bridge.messages.empty());
    receive({0xF0, 0x7E, 0x03, 0x06, 0x01, 0xF7});
    ASSERT_EQ(bridge.messages.size(), 1u);
    auto const reply = identityReply(0, 0);
    EXPECT_EQ(bridge.messages[0], Bytes(reply.begin(), reply.end()));
}

TEST_F(Received, DeviceNumberOffDropsTheInstrumentsChangesUnlessTheyComeFromTheEditorItself)
{
    hub->changeState(StateTyp_GeneralMulti, StateTyp_GeneralMain);
    setDevice(DeviceNumber_Off);
    bridge.messages.clear();
    receive(TransmitTest::parameterChange(0x00, 0x00, 0x00, {0x40}));
    EXPECT_NE(masterVolume(), 0x40);
    // The same bytes are accepted from the local source, which shows that the first message was
    // dropped because of where it came from and not because of its content.
    receive(TransmitTest::parameterChange(0x00, 0x00, 0x00, {0x40}), ReceiveSource_Local);
    EXPECT_EQ(masterVolume(), 0x40);
    EXPECT_TRUE(bridge.messages.empty());
}

TEST_F(Received, AChangeIsAppliedWithoutEchoAndARequestIsAnsweredOnTheTransmissionPath)
{
    hub->changeState(StateTyp_GeneralMulti, StateTyp_GeneralMain);
    bridge.messages.clear();
    receive(TransmitTest::parameterChange(0x00, 0x00, 0x00, {0x31}));
    EXPECT_EQ(masterVolume(), 0x31);
    // A change that came from outside must not be sent back, or the two sides could keep answering
    // each other.
    EXPECT_TRUE(bridge.messages.empty());
    // A request is laid out like a change without data and differs from it in byte 2 alone.
    Bytes request = TransmitTest::parameterChange(0x00, 0x00, 0x00, {});
    request[2] = 0x30;
    receive(request);
    ASSERT_EQ(bridge.messages.size(), 1u);
    // The answer is an ordinary parameter change that carries the value now held, the 0x31
    // received just before.
    EXPECT_EQ(bridge.messages[0], TransmitTest::parameterChange(0x00, 0x00, 0x00, {0x31}));
    EXPECT_EQ(hub->currentMessageSource(), MessageSource_Edit);
}

TEST_F(Received, MessagesShorterThanTheirLayoutAreDroppedUnread)
{
    hub->changeState(StateTyp_GeneralMulti, StateTyp_GeneralMain);
    const Bytes cases[] = {{0xF0}, {0xF0, sysExManufacturerId, 0x10}, {0xF0, sysExManufacturerId, 0x10, 0x00, 0x00, 0x00, 0x00}};
    for (const Bytes& message : cases) {
        // The copy is exactly as long as the message, so a read past the end would leave the
        // allocation, where a memory checker can notice it.
        std::vector<uint8_t> exact(message.begin(), message.end());
        EXPECT_EQ(hub->receiveSystemExclusive(static_cast<uint32_t>(exact.size()), exact.data(), 7, 255),
                  ModelRes_DoNothing);
    }
    // With a length of zero the pointer is null, so the length has to be checked before the first
    // byte is looked at.
    EXPECT_EQ(hub->receiveSystemExclusive(0, nullptr, 7, 255), ModelRes_DoNothing);
}

TEST_F(Received, ProgramChangeInVoiceStateTakesThePendingBankOnChannelZeroAndClipsTheProgram)
{
    hub->changeState(StateTyp_GeneralVoice, StateTyp_GeneralMain);
    auto& voice = additional().voice.param8;
    // The two bank halves are only stored for the part; the voice selection takes them over when
    // the program change arrives.
    hub->setPartBankSelectMsb(0, 0x3F);
    hub->setPartBankSelectLsb(0, 0x05);
    hub->receiveProgramChange(0, 10, 38);
    EXPECT_EQ(voice.value(ADD::VoiceParam8::BankSelectMSB), 0x3F);
    EXPECT_EQ(voice.value(ADD::VoiceParam8::BankSelectLSB), 0x05);
    EXPECT_EQ(voice.value(ADD::VoiceParam8::ProgramNumber), 10);

    hub->setPartBankSelectMsb(2, 0x3F);
    hub->setPartBankSelectLsb(2, 0x20);
    // On channel 2 the program still reaches the voice, but the bank pending for that channel does
    // not: the LSB stays at 5 and not 0x20.
    hub->receiveProgramChange(2, 100, 38);
    EXPECT_EQ(voice.value(ADD::VoiceParam8::BankSelectLSB), 0x05);
    EXPECT_EQ(voice.value(ADD::VoiceParam8::ProgramNumber), 100);

    hub->setPartBankSelectMsb(0, 0x3F);
    hub->setPartBankSelectLsb(0, 0x20);
    // Bank 0x3F/0x20 accepts programs up to 71, so 100 is clipped to 71, whereas bank 0x3F/0x05
    // took 100 unchanged.
    hub->receiveProgramChange(0, 100, 38);
    EXPECT_EQ(voice.value(ADD::VoiceParam8::ProgramNumber), 71);
    // Channels run from 0 to 15, so 16 is ignored and the 71 stays.
    hub->receiveProgramChange(16, 3, 38);
    EXPECT_EQ(voice.value(ADD::VoiceParam8::ProgramNumber), 71);
}

TEST_F(Received, PerformanceProgramChangesFromThePartVoiceSourceGoToThePart)
{
    hub->changeState(StateTyp_GeneralPerformance, StateTyp_GeneralMain);
    auto& part = hub->getCoreModel().multi()->parts[1];
    part.param8.set(1, MultiPartParam8::ReceiveProgramChange, false);
    uint8_t const before = additional().performance.param8.value(ADD::PerfParam8::ProgramNumber);
    // The source id chooses the route here: the program lands in the voice of part 1, and the
    // performance number read beforehand must not move.
    hub->receiveProgramChange(1, 12, ReceiveSource_PartVoiceChange);
    EXPECT_EQ(part.voice.value(MultiPartVoice::ProgramNumber), 12);
    EXPECT_EQ(additional().performance.param8.value(ADD::PerfParam8::ProgramNumber), before);
    part.param8.set(0, MultiPartParam8::ReceiveProgramChange, false);
    // With the part's receive switch off, 13 is dropped and the 12 from before remains.
    hub->receiveProgramChange(1, 13, ReceiveSource_PartVoiceChange);
    EXPECT_EQ(part.voice.value(MultiPartVoice::ProgramNumber), 12);
}

TEST_F(Received, AControlChangeWritesThePartAndGoesOutAsAnEdit)
{
    hub->changeState(StateTyp_GeneralMulti, StateTyp_GeneralMain);
    auto& part = hub->getCoreModel().multi()->parts[2].param8;
    // The part, its control changes and its volume all have to be switched on, so that none of
    // these filters holds the controller back.
    for (uint16_t p : {MultiPartParam8::PartSwitch, MultiPartParam8::ReceiveControlChange,
                       MultiPartParam8::ReceiveVolumeExpression})
        part.set(1, p, false);
    bridge.messages.clear();
    // Controller 7 is the MIDI channel volume. Unlike a parameter change by system exclusive, the
    // new value is also sent out, as if it had been edited here.
    hub->receiveControlChange(7, 100, MessageSource_Instrument, 2);
    EXPECT_EQ(part.value(MultiPartParam8::Volume), 100);
    EXPECT_FALSE(bridge.messages.empty());
    EXPECT_EQ(hub->currentMessageSource(), MessageSource_Edit);
}

TEST_F(Received, NotesOfTheSecondPortAreForwardedBetweenPortSelects)
{
    bridge.tgCommands.clear();
    EXPECT_EQ(hub->receiveNoteOn(3, 60, 100, 38), ModelRes_DoNothing);
    EXPECT_TRUE(bridge.tgCommands.empty());
    // Channel 19 is channel 3 of the second port (16 + 3), so the status byte becomes 0x93. The F5
    // messages select port 2 before the note and port 1 after it; without the second one, later
    // traffic would still go to port 2.
    EXPECT_EQ(hub->receiveNoteOn(19, 60, 100, 38), ModelRes_Success);
    ASSERT_EQ(bridge.tgCommands.size(), 3u);
    const Bytes expected[] = {{0xF5, 2, 0}, {0x93, 0x3C, 0x64}, {0xF5, 1, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bridge.tgCommands[i].command, 0x01000008u);
        // Only the first three bytes of each record are part of the message and are compared.
        EXPECT_EQ(Bytes(bridge.tgCommands[i].record.begin(), bridge.tgCommands[i].record.begin() + 3), expected[i]);
    }
}

TEST_F(Received, AChangeByAddressReadsNoMoreDataThanItIsGiven)
{
    hub->changeState(StateTyp_GeneralMulti, StateTyp_GeneralMain);
    const uint8_t address[] = {0x00, 0x00, 0x00};
    const uint8_t data[] = {0x22};
    system().set(0x10, SystemParam8::MasterVolume, false);
    // The pointer is valid but the length is 0, so the 0x22 behind it must not be used and the
    // volume keeps its 0x10.
    hub->receiveSysExParameterChange(address, data, 0);
    EXPECT_EQ(masterVolume(), 0x10);
    EXPECT_EQ(hub->receiveSysExParameterChange(address, data, 1), JOB::Result_Success);
    EXPECT_EQ(masterVolume(), 0x22);
}

TEST_F(Received, ToneGeneratorBulksGoOnlyWhileABulkRunsAndCountTheirRecords)
{
    TGInterfaceBuffer& voice = hub->sendTools().voiceTgiBuffer();
    // A finish without a start must leave the bulk flag off.
    hub->finishAsSendTgBulk();
    EXPECT_FALSE(hub->isActionStatus(ActionStatus_Execut_SendTgiBulk));
    bridge.tgCommands.clear();
    // Sent before the bulk starts, this is dropped; the same call after the start sends nothing
    // either, because no records have been collected.
    hub->sendTgBulk(0xF0000700, 1);
    hub->startAsSendTgBulk();
    hub->sendTgBulk(0xF0000700, 1);
    EXPECT_TRUE(bridge.tgCommands.empty());
    for (int record = 0; record < 3; ++record)
        voice.addParameInterface(TgCode{7, 0, 0, 1}, uint8_t{1});
    hub->sendTgBulkOfVoice(2);
    ASSERT_EQ(bridge.tgCommands.size(), 1u);
    // The word holds the number of records and the argument: three records give the 03 in
    // 0xF0030702, and the 2 passed in is its low byte. Sending also empties the buffer.
    EXPECT_EQ(bridge.tgCommands[0].command, 0xF0030702u);
    EXPECT_EQ(voice.recordCount(), 0u);
    hub->finishAsSendTgBulk();
}

TEST_F(Received, AMultiEffectChangeDuringAVoiceBulkLeavesTheBulksRecordsAlone)
{
    hub->changeState(StateTyp_GeneralMulti, StateTyp_GeneralMain);
    TGInterfaceBuffer& voice = hub->sendTools().voiceTgiBuffer();
    hub->startAsSendTgBulk();
    for (int record = 0; record < 3; ++record)
        voice.addParameInterface(TgCode{7, 0, 0, 1}, uint8_t{1});
    auto& reverb = hub->getCoreModel().multi()->reverb.param8;
    // The new value has to differ from the current one, so that setting it is a real change.
    const auto edited = static_cast<uint8_t>(reverb.value(EffectReverbParam8::ReverbReturn) == 5 ? 6 : 5);
    bridge.tgCommands.clear();
    reverb.set(edited, EffectReverbParam8::ReverbReturn, true);
    EXPECT_FALSE(bridge.tgCommands.empty());
    // The effect change went out at once without flushing or adding to the voice buffer, so the
    // bulk still holds its own three records.
    EXPECT_EQ(voice.recordCount(), 3u);
    hub->finishAsSendTgBulk();
}
