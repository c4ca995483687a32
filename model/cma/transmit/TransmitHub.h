#pragma once

#include "model/cma/core/HubTools.h"
#include "model/cma/transmit/DeviceNumbers.h"

#include <cstdint>
#include <optional>

namespace CMA_vst_kelta_keltb {

class CoreModel;
class SendMessageBridge;

// Action-state bits: what the hub is doing while a change arrives.
inline constexpr uint32_t ActionStatus_Void = 0;
inline constexpr uint32_t ActionStatus_Execut_SendTgiBulk = 0x01;
inline constexpr uint32_t ActionStatus_Execut_SendTgiBulkWave = 0x02;
inline constexpr uint32_t ActionStatus_Execut_ReflectMaster = 0x04;
inline constexpr uint32_t ActionStatus_Execut_ReflectRemote = 0x08;
inline constexpr uint32_t ActionStatus_Execut_ReflectMulti = 0x10;
inline constexpr uint32_t ActionStatus_Execut_ReflectVoice = 0x20;
inline constexpr uint32_t ActionStatus_Execut_ReflectWave = 0x40;
inline constexpr uint32_t ActionStatus_Execut_AsgnValFromPC = 0x80;
inline constexpr uint32_t ActionStatus_Execut_AsgnValFromCC = 0x100;
// Any content being loaded into the models.
inline constexpr uint32_t ActionStatus_Execut_Reflect =
    ActionStatus_Execut_ReflectMaster | ActionStatus_Execut_ReflectRemote | ActionStatus_Execut_ReflectMulti |
    ActionStatus_Execut_ReflectVoice | ActionStatus_Execut_ReflectWave;

// The instrument's general states.
inline constexpr uint32_t StateTyp_Void = 0;
inline constexpr uint32_t StateTyp_GeneralMain = 11;
inline constexpr uint32_t StateTyp_GeneralVoice = 13;
inline constexpr uint32_t StateTyp_GeneralPerformance = 14;
inline constexpr uint32_t StateTyp_GeneralMulti = 17;
inline constexpr uint32_t StateTyp_GeneralDemo = 18;

// The recall-and-compare jobs that an edit/compare mode change starts, and
// their two commands.
inline constexpr uint32_t EvtTyp_RecallCompareOfMulti = 54;
inline constexpr uint32_t EvtTyp_RecallCompareOfVoice = 55;
inline constexpr uint32_t EvtTyp_RecallCompareOfPerf = 56;
inline constexpr uint8_t CompareCommand_Recall = 2;
inline constexpr uint8_t CompareCommand_Escape = 3;

// The editor commands and tone-generator requests of the hub's send tools
// that the transmission updaters make. The tone-generator ones go to the
// bridge's sendTgCommand.
class TransmitSendTools {
public:
    virtual ~TransmitSendTools() = default;

    // Control change 64 with value 0 on channel, for the tone generator.
    virtual void sendControlChangeSosutenutoPedal(uint8_t channel, uint16_t source) = 0;
    virtual void sendDamp(uint8_t part) = 0;
    virtual void sendSetBoxControlValue(uint8_t part) = 0;
    virtual void sendAudioInputPartMute(uint8_t part, uint8_t value) = 0;
    virtual void sendAudioInputVolumeDb(uint8_t part, uint8_t step) = 0;
    virtual void sendSetTempo(uint16_t tempo) = 0;
    virtual void sendBulkTriggerToNormalVoice(uint16_t part) = 0;
    virtual void sendBulkTriggerToDrumVoice(uint16_t part) = 0;
    // Editor commands to the instrument.
    virtual void sendSysExQuickSetupNumber(uint8_t number) = 0;
    virtual void sendSysExCompareMode(uint8_t mode) = 0;
    virtual void sendSysExFavoriteOperateFavoriteFlag(uint8_t msb, uint8_t lsb, uint8_t program, uint8_t flag) = 0;
};

// What the transmission updaters need of the parameter model's hub: the
// action state, the source of the change being made (and a stack to make a
// replay's source current: setup() and returns() of MessageSourceStack), the
// device number, the general state, the bridge that takes the messages, the
// served models with their insertion units, the send tools, and the few jobs
// and entry points an edit starts. Changes of the parameter model come one at
// a time (the caller serialises them), and the updaters read these on that
// thread, inside the change.
class TransmitHub : public MessageSourceStack {
public:
    ~TransmitHub() override = default;

    // True when any bit of mask is set in the action state.
    virtual bool isActionStatus(uint32_t mask) = 0;
    // The message-source id on top of the stack (MessageSourceRule.h).
    virtual uint16_t currentMessageSource() = 0;
    virtual uint8_t deviceNumber() = 0;
    // One of the StateTyp_General* values.
    virtual uint32_t generalState() = 0;
    virtual SendMessageBridge& bridge() = 0;
    virtual CoreModel& coreModel() = 0;
    virtual TransmitSendTools& sendTools() = 0;

    // Runs a recall-and-compare job (EvtTyp_RecallCompareOf*) with a
    // CompareCommand_*; the voice job takes the part.
    virtual void runRecallCompare(uint32_t eventId, uint8_t command, std::optional<uint16_t> part) = 0;
    // Writes the additional model's Compare State Flag (a plain write).
    virtual void setCompareStateFlag(bool on) = 0;
    // A control change as if received from the instrument on channel.
    virtual void receiveControlChange(uint8_t controller, uint8_t value, uint16_t source, uint8_t channel) = 0;
};

// Makes a message-source id current for its lifetime.
class MessageSourceScope {
public:
    MessageSourceScope(TransmitHub& hub, uint16_t id) : m_hub(hub) { m_hub.setup(id); }
    ~MessageSourceScope() { m_hub.returns(); }
    MessageSourceScope(const MessageSourceScope&) = delete;
    MessageSourceScope& operator=(const MessageSourceScope&) = delete;

private:
    TransmitHub& m_hub;
};

} // namespace CMA_vst_kelta_keltb
