/*
 * Builds outgoing messages in member buffers and passes them to the bridge. An editor command runs
 * through startSysEx, appendData and sendMIDICommonMessage in that order, and stops at the first
 * step when the device number is off. Channel messages overwrite one small array. Single tone
 * generator parameters go into the common buffer and leave at once, since sendTgCommand empties it
 * after sending. The voice and waveform buffers are filled from outside through their accessors
 * and flushed by sendTgBulk, which depends on the bulk status that startAsSendTgBulk and
 * finishAsSendTgBulk switch in the action state.
 */
#include "model/cma/hub/SendMessageTools.h"

#include "model/cma/hub/ActionStateManagementTool.h"
#include "model/cma/hub/DeviceIdManagementTool.h"
#include "model/cma/hub/IdentityReply.h"
#include "model/cma/receive/TgMidiCommand.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/transmit/EffectTgiTables.h"
#include "model/cma/transmit/SendMessageBridge.h"
#include "model/cma/transmit/TgiTable.h"
#include "model/cma/trees/MultiParameterModel.h"

#include <cstring>

namespace CMA_vst_kelta_keltb {

namespace {

constexpr unsigned char EditorCommandCapacity = 32;
// MIDI data bytes have seven bits, so a value of 0x80 or more can serve as the end mark of an
// argument list.
constexpr uint8_t DataEnd = 0x80;
constexpr uint16_t PopupMixingVoiceFull = 46;
constexpr uint16_t PopupPowerOn = 1;
constexpr uint16_t PopupPowerOff = 2;
constexpr uint32_t TgSetTempo = 0xF4200001;
constexpr uint32_t TgMeasureTiming = 0xF4200100;
constexpr uint32_t TgDamp = 0xF4000001;
constexpr uint32_t TgSetBoxControlValue = 0xF4000101;
constexpr uint32_t TgGetHvmValue = 0xF4308004;
constexpr uint32_t TgEffectEditorMessage = 0xF430030C;
// Bits 16 to 27 of this word and of the three after it are zero: sendTgBulk adds the record count
// there, while the low bits take a number.
constexpr uint32_t TgBulkWaveform = 0xF0000800;
constexpr uint32_t TgBulkVoice = 0xF0000700;
constexpr uint32_t TgBulkEffect = 0xF0000500;
constexpr uint32_t TgBulkInsertion = 0xF0000600;
constexpr uint32_t TgBulkUserWaveform = 0xF1880080;
constexpr TgCode emptyCode{0, 0, 0, 0};
// Audio-input part records: mute, volume in dB steps.
constexpr uint8_t AudioInputMute = 0;
constexpr uint8_t AudioInputVolumeDb = 1;
// The part voice's bank MSB, bank LSB and program records.
constexpr uint8_t PartVoiceBankMsb = 0;
constexpr uint8_t PartVoiceBankLsb = 1;
constexpr uint8_t PartVoiceProgram = 2;
constexpr uint8_t bulkTriggerBankMsb = 63;
constexpr uint8_t normalVoiceBankLsb = 0;
constexpr uint8_t drumVoiceBankLsb = 127;
// The voice store command and its normal and drum records.
constexpr uint32_t TgVoiceStore = 0xF4100001;
// Picked by the low bit of the voice type; storeTgBulkVoice writes the part over the second byte
// of its own copy.
constexpr TgCode voiceStoreCodes[2] = {{0, 0, 0, 0}, {0, 0, 0, 1}};

// The favourite mid byte of each of the first 16 voice banks.
constexpr uint8_t favoriteMidByte[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 32, 40, 9, 33};

// Bn 64 01, Bn 65 00, Bn 06 40, Bn 26 00, then the same for RPN 2.
constexpr uint8_t rpnReset[8][2] = {{0x64, 0x01}, {0x65, 0x00}, {0x06, 0x40}, {0x26, 0x00},
                                    {0x64, 0x02}, {0x65, 0x00}, {0x06, 0x40}, {0x26, 0x00}};

// The controllers a controller reset puts back, after expression.
constexpr uint8_t controllerResetValues[15][2] = {
    {0x00, 0x40}, {0x01, 0x00}, {0x02, 0x40}, {0x03, 0x00}, {0x04, 0x7F}, {0x05, 0x00}, {0x06, 0x40}, {0x07, 0x7F},
    {0x08, 0x40}, {0x09, 0x40}, {0x0A, 0x40}, {0x0B, 0x40}, {0x0C, 0x7F}, {0x0D, 0x00}, {0x0E, 0x00}};

} // namespace

// The three objects stay the caller's and must outlive this one, which keeps plain pointers to
// them. The waveform buffer has the small size because it is meant for one record, unlike the
// voice buffer.
SendMessageTools::SendMessageTools(SendMessageBridge* bridge, ActionStateManagementTool* action,
                                   DeviceIdManagementTool* deviceId)
    : m_bridge(bridge), m_action(action), m_deviceId(deviceId), m_commonTgi(CommonTgiSize),
      m_voiceTgi(VoiceTgiSize), m_waveformTgi(WaveformTgiSize), m_message(EditorCommandCapacity)
{
}

SendMessageTools::~SendMessageTools() = default;

// Expects an open buffer without its own F7: the end byte is appended here, before addMIDIData
// completes the message. Passing the same buffer twice without restarting it would append a second
// F7.
void SendMessageTools::sendMIDIChannelMessage(SysExMessageBuffer& buffer, uint16_t port)
{
    buffer.setData(static_cast<unsigned char>(0xF7));
    buffer.addMIDIData(SysExMessageBuffer::Kind_PartMessage);
    m_bridge->sendMIDIChannelMessage(buffer, port);
}

// Goes on to the overload with a port, using port 0, so an override of that overload also sees
// these messages.
void SendMessageTools::sendMIDICommonMessage(SysExMessageBuffer& buffer)
{
    sendMIDICommonMessage(buffer, 0);
}

void SendMessageTools::sendMIDICommonMessage(SysExMessageBuffer& buffer, uint16_t port)
{
    buffer.setData(static_cast<unsigned char>(0xF7));
    buffer.addMIDIData(SysExMessageBuffer::Kind_CommonMessage);
    m_bridge->sendMIDICommonMessage(buffer, port);
}

// Answers false before touching the message buffer when there is no device number to send under;
// callers must then send nothing. Device 2 gives the header byte 0x12.
bool SendMessageTools::startSysEx(uint8_t high, uint8_t mid, uint8_t low)
{
    uint8_t device = 0;
    if (!m_deviceId->checkAndGet(device))
        return false;
    m_message.setHeader(static_cast<unsigned char>(0x10 | device), high, mid, low);
    return true;
}

// The first end mark ends the whole list, not just its own place: 5, 0xFF, 7, 0xFF appends only
// the 5. A left-out argument can therefore only be a trailing one.
void SendMessageTools::appendData(uint8_t d1, uint8_t d2, uint8_t d3, uint8_t d4)
{
    for (uint8_t byte : {d1, d2, d3, d4}) {
        if (byte >= DataEnd)
            return;
        m_message.setData(byte);
    }
}

void SendMessageTools::sendSysEx(uint8_t high, uint8_t mid, uint8_t low, uint8_t d1, uint8_t d2, uint8_t d3,
                                 uint8_t d4)
{
    if (!startSysEx(high, mid, low))
        return;
    appendData(d1, d2, d3, d4);
    sendMIDICommonMessage(m_message);
}

// Differs from sendSysEx only in the port, 1 instead of 0.
void SendMessageTools::sendSysExToRemotePort(uint8_t high, uint8_t mid, uint8_t low, uint8_t d1, uint8_t d2,
                                             uint8_t d3, uint8_t d4)
{
    if (!startSysEx(high, mid, low))
        return;
    appendData(d1, d2, d3, d4);
    sendMIDICommonMessage(m_message, 1);
}

void SendMessageTools::sendSysExFavoriteOperateFavoriteFlag(uint8_t msb, uint8_t lsb, uint8_t program,
                                                            uint8_t flag)
{
    uint16_t index = 0;
    uint16_t count = 0;
    // The lookup has to succeed before index means anything, and the limit of 16 must hold before
    // index is used on the tables below.
    if (!MultiParameterModel::getBankSelectIndx(msb, lsb, index, count, false) || index >= std::size(favoriteMidByte))
        return;
    // Program numbers count from 0, so in a bank of 128 programs 127 is the last one accepted.
    if (program >= voiceProgramNumberSum[index])
        return;
    // The middle address byte is not the index itself: index 9 sends 10, and index 14 sends 9.
    sendSysEx(0x71, favoriteMidByte[index], program, flag);
}

// Needs only to know that a device number is set, not its value, hence check instead of
// checkAndGet. The message is laid out by hand and goes straight to the bridge, so no F7 is
// appended on the way.
void SendMessageTools::sendSysExIdentityReply(uint8_t model, uint8_t version)
{
    if (!m_deviceId->check())
        return;
    auto const reply = identityReply(model, version);
    // The buffer is shared with the editor commands, so what the last one left must go first.
    m_message.clear();
    uint32_t const length = identityReplySize + 2;
    uint16_t const kind = SysExMessageBuffer::Kind_CommonMessage;
    m_message.writeBytes(&length, sizeof length);
    m_message.writeBytes(&kind, sizeof kind);
    m_message.currentOffset(2);
    m_message.writeBytes(reply.data(), identityReplySize);
    m_bridge->sendMIDICommonMessage(m_message);
}

void SendMessageTools::sendPopupMixingVoiceFull()
{
    m_bridge->sendBdaMessage(PopupMixingVoiceFull);
}

void SendMessageTools::sendPopupPleaseKeepPowerOn(bool on)
{
    m_bridge->sendBdaMessage(on ? PopupPowerOn : PopupPowerOff);
}

// Only the first three bytes are written; the rest of the record keeps the zeros it was
// initialised with.
void SendMessageTools::sendChannelMessage(uint32_t command, uint8_t status, uint8_t data1, uint8_t data2)
{
    m_channelMessage[0] = status;
    m_channelMessage[1] = data1;
    m_channelMessage[2] = data2;
    m_bridge->sendTgCommand(command, m_channelMessage);
}

// Only the low four bits of the channel fit in the status byte: channel 0x12 gives 0x92. The upper
// bits select a port, which sendPort announces separately.
void SendMessageTools::sendNoteOn(uint8_t channel, uint8_t note, uint8_t velocity, uint16_t source)
{
    sendChannelMessage(tgiMidiCommand(source), static_cast<uint8_t>(0x90 | (channel & 0x0F)), note, velocity);
}

void SendMessageTools::sendNoteOff(uint8_t channel, uint8_t note, uint8_t velocity, uint16_t source)
{
    sendChannelMessage(tgiMidiCommand(source), static_cast<uint8_t>(0x80 | (channel & 0x0F)), note, velocity);
}

// A program change has one data byte, so the last byte is a zero filler.
void SendMessageTools::receiveProgramChange(uint8_t channel, uint8_t program, uint16_t source)
{
    sendChannelMessage(tgiMidiCommand(source), static_cast<uint8_t>(0xC0 | (channel & 0x0F)), program, 0);
}

void SendMessageTools::sendControlChange(uint8_t controller, uint8_t value, uint16_t source, uint8_t channel)
{
    sendChannelMessage(tgiMidiCommand(source), static_cast<uint8_t>(0xB0 | (channel & 0x0F)), controller, value);
}

void SendMessageTools::sendPortMessage(uint8_t port, uint16_t source)
{
    sendChannelMessage(tgiMidiCommand(source), 0xF5, port, 0);
}

// Channel 0x12 gives port 2. The remembered port starts at 0, which this sum never yields, so the
// first call always sends. A direct sendPortMessage does not update the remembered port.
void SendMessageTools::sendPort(uint8_t channel, uint16_t source)
{
    auto const port = static_cast<uint8_t>((channel >> 4) + 1);
    if (port == m_tgPort)
        return;
    m_tgPort = port;
    sendPortMessage(port, source);
}

// Sends controller 0x40, the MIDI hold pedal, with value 0. The source is ignored, and the command
// word goes out with no owner bits set.
void SendMessageTools::sendControlChangeSosutenutoPedal(uint8_t channel, uint16_t)
{
    sendChannelMessage(tgMidiInterfaceCommand, static_cast<uint8_t>(0xB0 | (channel & 0x0F)), 0x40, 0);
}

// Within each group of four the number (0x64, 0x65) must precede the data entry (0x06, 0x26),
// which acts on the number selected last. The value 0x40, 0x00 is 8192, the middle of the 14-bit
// range.
void SendMessageTools::sendRPNReset(uint8_t channel)
{
    auto const status = static_cast<uint8_t>(0xB0 | (channel & 0x0F));
    for (const auto& message : rpnReset)
        sendChannelMessage(SendMessageTools::ResetCommand, status, message[0], message[1]);
}

// Sends eight messages on each of the 16 channels, 128 in all.
void SendMessageTools::sendCtrlChangeReset()
{
    for (uint8_t channel = 0; channel < 16; ++channel)
        sendRPNReset(channel);
}

// Works under two command words: expression and pitch bend use the reset word, the table in
// between the word of the physical controllers. Number 0x0B thus goes out twice, as 0x7F under the
// first and as 0x40 under the second.
void SendMessageTools::sendControllerResetOn(uint8_t channel)
{
    auto const status = static_cast<uint8_t>(0xB0 | (channel & 0x0F));
    uint32_t const reset = SendMessageTools::ResetCommand;
    sendChannelMessage(reset, status, 0x0B, 0x7F);
    for (const auto& message : controllerResetValues)
        sendChannelMessage(tgiMidiCommandOfPhyController(), status, message[0], message[1]);
    // Pitch bend sends its low byte first, so 0x00, 0x40 is 8192, the centre position.
    sendChannelMessage(reset, static_cast<uint8_t>(0xE0 | (channel & 0x0F)), 0x00, 0x40);
}

void SendMessageTools::sendSetTempo(uint16_t tempo)
{
    m_commonTgi.addParameInterface(emptyCode, tempo);
    sendTgCommand(TgSetTempo, m_commonTgi);
}

void SendMessageTools::sendMeasureTiming()
{
    m_commonTgi.addParameInterface(emptyCode, uint8_t{0});
    sendTgCommand(TgMeasureTiming, m_commonTgi);
}

void SendMessageTools::sendDamp(uint8_t value)
{
    m_commonTgi.addParameInterface(emptyCode, value);
    sendTgCommand(TgDamp, m_commonTgi);
}

void SendMessageTools::sendSetBoxControlValue(uint8_t value)
{
    m_commonTgi.addParameInterface(emptyCode, value);
    sendTgCommand(TgSetBoxControlValue, m_commonTgi);
}

// The query array serves as both request and answer: the bridge gets its address, and the levels
// are read back from the same bytes. If nothing overwrites them, 1, 2, 3 yields 0x0102 and 0x0301.
void SendMessageTools::sendGetHvmValue(uint16_t& out1, uint16_t& out2, uint8_t a, uint8_t b, uint8_t c)
{
    unsigned char query[TGInterfaceBuffer::RecordSize] = {a, b, c, 1};
    m_bridge->sendTgCommand(TgGetHvmValue, query);
    out1 = static_cast<uint16_t>(query[0] << 8 | query[1]);
    out2 = static_cast<uint16_t>(query[2] << 8 | query[3]);
}

void SendMessageTools::sendSendEffectEditorMessage(uint32_t length, const unsigned char* bytes)
{
    // The message's length less its header and F7, big-endian, then where it lies.
    unsigned char event[2 * TGInterfaceBuffer::RecordSize] = {};
    // Lengths up to 5 count as 0 instead of wrapping around. A length of 300 gives 295, sent as
    // 0x01, 0x27.
    uint32_t const size = length > 5 ? length - 5 : 0;
    event[0] = static_cast<unsigned char>((size >> 8) & 0xFF);
    event[1] = static_cast<unsigned char>(size & 0xFF);
    // Copies the pointer, not the message, so the caller's bytes must stay in place while the
    // command is handled.
    std::memcpy(event + TGInterfaceBuffer::RecordSize, &bytes, sizeof bytes);
    m_bridge->sendTgCommand(TgEffectEditorMessage, event);
}

// The part goes into the low bits of the command word and the index into the last code byte.
// Audio-input volume step 5 for part 2 is code 0, 0, 0, 1 with value 5, under the command ORed
// with 2.
void SendMessageTools::sendPartRecord(uint32_t command, uint8_t part, uint8_t index, uint8_t value)
{
    m_commonTgi.addParameInterface(TgCode{0, 0, 0, index}, value);
    sendTgCommand(command | part, m_commonTgi);
}

void SendMessageTools::sendAudioInputPartMute(uint8_t part, uint8_t value)
{
    sendPartRecord(TgCommand_AudioInput, part, AudioInputMute, value);
}

void SendMessageTools::sendAudioInputVolumeDb(uint8_t part, uint8_t step)
{
    sendPartRecord(TgCommand_AudioInput, part, AudioInputVolumeDb, step);
}

void SendMessageTools::sendAudioInputParameter(uint8_t part, uint16_t index, uint8_t value)
{
    // The index is used as it comes, so it must lie within the table. A null entry means the
    // parameter has no code here, and nothing is sent.
    const TgCode* code = tgiAudioInputPartParam8Table.codes[index];
    if (code == nullptr)
        return;
    m_commonTgi.addParameInterface(*code, value);
    sendTgCommand(tgiAudioInputPartParam8Table.command | part, m_commonTgi);
}

void SendMessageTools::sendAudioInputPartOutputSelect(uint8_t part, uint8_t value)
{
    sendAudioInputParameter(part, AudioInputPartParam8::USBAudioOutputSelect, value);
}

void SendMessageTools::sendAudioInputVolume(uint8_t part, uint8_t value)
{
    sendAudioInputParameter(part, AudioInputPartParam8::Volume, value);
}

// Sends three separate commands, the bank before the program. Part 3 with the drum bank sends 63,
// 127 and 3; the program equals the part, cut to eight bits.
void SendMessageTools::sendBulkTrigger(uint16_t part, uint8_t bankLsb)
{
    auto const number = static_cast<uint8_t>(part);
    sendPartRecord(TgCommand_Multi, number, PartVoiceBankMsb, bulkTriggerBankMsb);
    sendPartRecord(TgCommand_Multi, number, PartVoiceBankLsb, bankLsb);
    sendPartRecord(TgCommand_Multi, number, PartVoiceProgram, number);
}

void SendMessageTools::sendBulkTriggerToNormalVoice(uint16_t part)
{
    sendBulkTrigger(part, normalVoiceBankLsb);
}

void SendMessageTools::sendBulkTriggerToDrumVoice(uint16_t part)
{
    sendBulkTrigger(part, drumVoiceBankLsb);
}

bool SendMessageTools::isTgBulkRunning() const
{
    return m_action->check(ActionStatus_Execut_SendTgiBulk | ActionStatus_Execut_SendTgiBulkWave);
}

// Returning early leaves the records in the buffer. Otherwise the count is read into the command
// word before sendTgCommand empties the buffer: three waveform records for number 5 go out under
// 0xF0030805.
void SendMessageTools::sendTgBulk(TGInterfaceBuffer& buffer, uint32_t low)
{
    if (buffer.recordCount() == 0 || !isTgBulkRunning())
        return;
    sendTgCommand((buffer.recordCount() << 16) + low, buffer);
}

void SendMessageTools::sendTgBulkWaveform(uint16_t number)
{
    sendTgBulk(m_waveformTgi, TgBulkWaveform | number);
}

void SendMessageTools::sendTgBulkVoice(uint32_t code, uint16_t number)
{
    sendTgBulk(m_voiceTgi, code | number);
}

void SendMessageTools::sendTgBulkCategoryVoice(uint16_t number)
{
    sendTgBulk(m_voiceTgi, TgBulkVoice | number);
}

void SendMessageTools::sendTgBulkCategoryEffect(uint16_t number)
{
    sendTgBulk(m_voiceTgi, TgBulkEffect | number);
}

void SendMessageTools::sendTgBulkCategoryInsertion(uint16_t number)
{
    sendTgBulk(m_voiceTgi, TgBulkInsertion | number);
}

// Skips the buffers and the check for a running bulk, and passes the caller's bytes directly. The
// masks keep eight bits of number and seven of index, so that neither spills into the fixed bits:
// number 3 and index 5 give 0xF1880385.
void SendMessageTools::sendTgBulkUserWaveform(uint16_t number, uint8_t index, const unsigned char* bytes)
{
    m_bridge->sendTgCommand(TgBulkUserWaveform | ((number << 8) & 0xFFFF) | (index & 0x7F), bytes);
}

bool SendMessageTools::storeTgBulkVoice(uint16_t part, uint8_t voiceType)
{
    if (!isTgBulkRunning())
        return false;
    // This is a copy, so writing the part leaves the table unchanged. Part 3 with voice type 1
    // becomes 0, 3, 0, 1.
    TgCode code = voiceStoreCodes[voiceType & 1];
    code[1] = static_cast<unsigned char>(part);
    m_commonTgi.addParameInterface(code, uint8_t{0});
    sendTgCommand(TgVoiceStore, m_commonTgi);
    return true;
}

// Leaves the waveform buffer alone, which has its own clearing method; resetTgiBuffers empties all
// three.
void SendMessageTools::clearTgBuffers()
{
    m_commonTgi.reset();
    m_voiceTgi.reset();
}

void SendMessageTools::resetTgiBuffers()
{
    m_commonTgi.reset();
    m_voiceTgi.reset();
    m_waveformTgi.reset();
}

// Records collected before the start are dropped, so the bulk begins with empty buffers.
void SendMessageTools::startAsSendTgBulk()
{
    m_action->on(ActionStatus_Execut_SendTgiBulk);
    resetTgiBuffers();
}

// Records not sent by now are discarded. Flush them first, because sendTgBulk sends nothing once
// the status is off, unless a waveform bulk is still running.
void SendMessageTools::finishAsSendTgBulk()
{
    m_action->off(ActionStatus_Execut_SendTgiBulk);
    resetTgiBuffers();
}

void SendMessageTools::sendTgCommand(uint32_t code, const unsigned char* bytes)
{
    m_bridge->sendTgCommand(code, bytes);
}

// Emptying the buffer after the send makes room for the next record; without it the common buffer,
// sized for one, would still hold the old one.
void SendMessageTools::sendTgCommand(uint32_t code, TGInterfaceBuffer& buffer)
{
    m_bridge->sendTgCommand(code, buffer.firstRecord());
    buffer.reset();
}

} // namespace CMA_vst_kelta_keltb
