#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/JobHub.h"
#include "model/cma/receive/TgMidiCommand.h"
#include "model/cma/transmit/SysExMessageBuffer.h"
#include "model/cma/transmit/TGInterfaceBuffer.h"
#include "model/cma/transmit/TransmitHub.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

class ActionStateManagementTool;
class DeviceIdManagementTool;
class SendMessageBridge;

// Everything the parameter model sends on its own initiative rather than as
// the parameter change of a served value: system-exclusive editor commands
// (F0, manufacturer ID, 1n, model ID, 00, address, data, F7; nothing while
// the device number is "off"), the identity reply, channel messages and
// commands for a tone generator, TG bulk blocks and message-box requests.
// Everything goes to the send bridge. One message buffer serves every
// system-exclusive command, so calls must not interleave.
class ORV_CMA_EXPORT SendMessageTools : public TransmitSendTools, public JobMessages {
public:
    // Room of the TG-interface buffers: one record, bulk records, one record.
    static constexpr unsigned int CommonTgiSize = 12;
    static constexpr unsigned int VoiceTgiSize = 2052;
    static constexpr unsigned int WaveformTgiSize = 12;
    // The command word of controller and registered-parameter resets.
    static constexpr uint32_t ResetCommand = tgMidiInterfaceCommand | 3;

    SendMessageTools(SendMessageBridge* bridge, ActionStateManagementTool* action,
                     DeviceIdManagementTool* deviceId);
    ~SendMessageTools() override;

    // Close the buffer (F7, length, kind 8 or 9) and hand it to the bridge.
    virtual void sendMIDIChannelMessage(SysExMessageBuffer& buffer, uint16_t port);
    virtual void sendMIDICommonMessage(SysExMessageBuffer& buffer);
    virtual void sendMIDICommonMessage(SysExMessageBuffer& buffer, uint16_t port);

    // Editor commands. The data bytes of sendSysEx end at the first byte of
    // 0x80 or more (0xFF leaves a byte out).
    void sendSysEx(uint8_t high, uint8_t mid, uint8_t low, uint8_t d1 = 0xFF, uint8_t d2 = 0xFF, uint8_t d3 = 0xFF,
                   uint8_t d4 = 0xFF);
    void sendSysExToRemotePort(uint8_t high, uint8_t mid, uint8_t low, uint8_t d1 = 0xFF, uint8_t d2 = 0xFF,
                               uint8_t d3 = 0xFF, uint8_t d4 = 0xFF);
    void sendSysExPartSetControl(uint8_t part) { sendSysEx(0x0D, 0x00, 0x00, part); }
    void sendSysExMasterNumberSelect(uint8_t number) { sendSysEx(0x0A, 0x00, 0x00, number); }
    void sendSysExCompareMode(uint8_t mode) override { sendSysEx(0x0A, 0x00, 0x02, mode); }
    void sendSysExSampleAuditionMode(uint8_t mode) { sendSysEx(0x0A, 0x00, 0x03, mode); }
    void sendSysExQuickSetupNumber(uint8_t number) override { sendSysEx(0x70, 0x02, 0x00, number); }
    void sendSysExGeneralOperateStoreInformationMessage(uint8_t a, uint8_t b, uint8_t c) override
    {
        sendSysEx(0x70, 0x00, 0x00, a, b, c);
    }
    void sendSysExGeneralOperateCopyMixVoice(uint8_t number) override { sendSysEx(0x70, 0x00, 0x03, number); }
    void sendSysExGeneralOperateChangeMulti() override { sendSysEx(0x70, 0x00, 0x04); }
    void sendSysExGeneralOperateChangeVoice() override { sendSysEx(0x70, 0x00, 0x05); }
    void sendSysExGeneralOperateStoreSystem() override { sendSysEx(0x70, 0x00, 0x07); }
    void sendSysExGeneralOperateStoreMultiCurrent() override { sendSysEx(0x70, 0x00, 0x08); }
    void sendSysExGeneralOperateStoreMultiNumber(uint8_t number) override { sendSysEx(0x70, 0x00, 0x09, number); }
    void sendSysExGeneralOperateModeChange(uint8_t mode) { sendSysEx(0x70, 0x06, 0x00, mode); }
    // The instrument learns of these changes otherwise: nothing is sent.
    void sendSysExGeneralOperateChangePerf() override {}
    void sendSysExGeneralOperateChangeDemo() override {}
    void sendSysExGeneralOperateChangeMaster() override {}
    // Nothing for a bank outside the first 16 voice banks or a program past
    // the bank's count.
    void sendSysExFavoriteOperateFavoriteFlag(uint8_t msb, uint8_t lsb, uint8_t program, uint8_t flag) override;
    // The universal identity reply of `model` (0 or 1) and `version`.
    void sendSysExIdentityReply(uint8_t model, uint8_t version);

    // Message-box requests.
    void sendPopupMixingVoiceFull() override;
    void sendPopupPleaseKeepPowerOn(bool on);

    // Channel messages for a tone generator, under the owner of `source`.
    void sendNoteOn(uint8_t channel, uint8_t note, uint8_t velocity, uint16_t source);
    void sendNoteOff(uint8_t channel, uint8_t note, uint8_t velocity, uint16_t source);
    void receiveProgramChange(uint8_t channel, uint8_t program, uint16_t source);
    void sendControlChange(uint8_t controller, uint8_t value, uint16_t source, uint8_t channel);
    void sendPortMessage(uint8_t port, uint16_t source);
    // Port (channel >> 4) + 1, sent only when it differs from the last one.
    void sendPort(uint8_t channel, uint16_t source);
    void sendControlChangeSosutenutoPedal(uint8_t channel, uint16_t source) override;
    // RPN 1 and 2 set to their centre, with the null number between.
    void sendRPNReset(uint8_t channel);
    void sendCtrlChangeReset(uint16_t channel) override { sendRPNReset(static_cast<uint8_t>(channel)); }
    void sendCtrlChangeReset() override;
    void sendControllerResetOn(uint8_t channel);
    // A three-byte channel message with the given command word.
    void sendChannelMessage(uint32_t command, uint8_t status, uint8_t data1, uint8_t data2);

    // TG-interface parameter commands.
    void sendSetTempo(uint16_t tempo) override;
    void sendMeasureTiming();
    void sendDamp(uint8_t value) override;
    void sendSetBoxControlValue(uint8_t value) override;
    void sendAudioInputPartMute(uint8_t part, uint8_t value) override;
    void sendAudioInputVolumeDb(uint8_t part, uint8_t step) override;
    void sendAudioInputPartOutputSelect(uint8_t part, uint8_t value);
    void sendAudioInputVolume(uint8_t part, uint8_t value);
    // Bank 63/0 (normal) or 63/127 (drum) and program `part` for the part.
    void sendBulkTriggerToNormalVoice(uint16_t part) override;
    void sendBulkTriggerToDrumVoice(uint16_t part) override;
    // Asks for two 16-bit levels; without an answer they are the request bytes.
    void sendGetHvmValue(uint16_t& out1, uint16_t& out2, uint8_t a, uint8_t b, uint8_t c);
    void sendSendEffectEditorMessage(uint32_t length, const unsigned char* bytes);

    // TG bulk blocks: nothing while the buffer is empty or no TG bulk runs.
    void sendTgBulkWaveform(uint16_t number);
    void sendTgBulkVoice(uint32_t code, uint16_t number);
    void sendTgBulkCategoryVoice(uint16_t number) override;
    void sendTgBulkCategoryEffect(uint16_t number) override;
    void sendTgBulkCategoryInsertion(uint16_t number) override;
    // The store record of part's voice (normal or drum by the low bit of
    // voiceType); false, sending nothing, while no TG bulk runs.
    bool storeTgBulkVoice(uint16_t part, uint8_t voiceType) override;
    void clearTgBuffers() override;
    void clearWaveformTgBuffer() override { m_waveformTgi.reset(); }
    void sendTgBulkUserWaveform(uint16_t number, uint8_t index, const unsigned char* bytes);
    void startAsSendTgBulk();
    void finishAsSendTgBulk();
    // True while TG bulk sending (records or waveforms) runs.
    bool isTgBulkRunning() const;

    TGInterfaceBuffer& commonTgiBuffer() { return m_commonTgi; }
    TGInterfaceBuffer& voiceTgiBuffer() { return m_voiceTgi; }
    TGInterfaceBuffer& waveformTgiBuffer() { return m_waveformTgi; }
    void sendTgCommand(uint32_t code, const unsigned char* bytes);
    // Sends the buffer's records and empties it.
    void sendTgCommand(uint32_t code, TGInterfaceBuffer& buffer);
    // Sends the buffer's records under (record count << 16) | low, when the
    // buffer holds records and a TG bulk runs; empties it.
    void sendTgBulk(TGInterfaceBuffer& buffer, uint32_t low);

    SendMessageBridge& bridge() { return *m_bridge; }

private:
    bool startSysEx(uint8_t high, uint8_t mid, uint8_t low);
    void appendData(uint8_t d1, uint8_t d2, uint8_t d3, uint8_t d4);
    void resetTgiBuffers();
    void sendPartRecord(uint32_t command, uint8_t part, uint8_t index, uint8_t value);
    void sendAudioInputParameter(uint8_t part, uint16_t index, uint8_t value);
    void sendBulkTrigger(uint16_t part, uint8_t bankLsb);

    SendMessageBridge* m_bridge;
    ActionStateManagementTool* m_action;
    DeviceIdManagementTool* m_deviceId;
    TGInterfaceBuffer m_commonTgi;
    TGInterfaceBuffer m_voiceTgi;
    TGInterfaceBuffer m_waveformTgi;
    SysExMessageBuffer m_message;
    uint8_t m_tgPort = 0;
    // One channel message, padded to a whole TG record.
    unsigned char m_channelMessage[TGInterfaceBuffer::RecordSize] = {};
};

} // namespace CMA_vst_kelta_keltb
