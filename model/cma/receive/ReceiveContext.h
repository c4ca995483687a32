#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

class CoreModel;
class JobArguments;
class SendMessageBridge;

// Further message-source ids of received messages (MessageSourceRule.h
// holds those the transmission tests).
// The memory API's voice change that keeps the part's other settings.
inline constexpr uint16_t MessageSource_PartVoiceChange = 43;
// Sources the memory API passes with a received message.
inline constexpr uint16_t ReceiveSource_PartVoiceChange = 4;
inline constexpr uint16_t ReceiveSource_Editor = 12;
inline constexpr uint16_t ReceiveSource_Forwarded = 18;
inline constexpr uint16_t ReceiveSource_Local = 26;

// A bank select received ahead of the program change that uses it: a
// pending MSB and LSB, each "none" until set. The hub owns one per part and
// side (control changes, system-exclusive bytes) and one each for the voice
// and the performance.
class PendingBankSelect {
public:
    virtual ~PendingBankSelect() = default;
    virtual bool setMsb(unsigned char msb) = 0;
    virtual bool setLsb(unsigned char lsb) = 0;
    virtual unsigned char getMsb() = 0;
    virtual unsigned char getLsb() = 0;
    virtual bool isMsbEffective() = 0;
    virtual bool isLsbEffective() = 0;
    // Both halves back to "none".
    virtual void reset() = 0;
};

// The registered or non-registered parameter number selected on one
// channel by control changes 98 to 101; 127/127 deselects.
class RegisteredParameterSelection {
public:
    virtual ~RegisteredParameterSelection() = default;
    virtual void receivedRPNMsb(unsigned char value) = 0;
    virtual void receivedRPNLsb(unsigned char value) = 0;
    virtual void receivedNRPNMsb(unsigned char value) = 0;
    virtual void receivedNRPNLsb(unsigned char value) = 0;
    // True while a registered parameter is selected; number = MSB << 8 | LSB.
    virtual bool isRPN(uint16_t& number) = 0;
};

// What received messages need of the parameter model's hub. The handlers of
// received parameter changes, requests, control changes and physical
// controllers reach the models, the hub's tools, its jobs and its senders
// only through this; the hub implements it. Received messages arrive one at
// a time on the thread that delivers them, and every call is made there.
class ReceiveContext {
public:
    virtual ~ReceiveContext() = default;

    // The served parameter trees.
    virtual CoreModel& coreModel() = 0;

    // One of the StateTyp_General* values (TransmitHub.h).
    virtual uint32_t generalState() = 0;
    // The master mode is on.
    virtual bool isStateMaster() = 0;
    // Requests to the state machines (a state-machine result code); the
    // change itself arrives later through the hub's mode states.
    virtual uint32_t changeStateToManager(uint32_t generalState, bool wait) = 0;
    virtual uint32_t changeStateMasterOnToManager(bool wait) = 0;
    // Keeps `generalState` as the mode to enter once master is off.
    virtual uint32_t changeStateMasterOffToManager(uint32_t generalState, bool wait) = 0;

    // Action-state bits (TransmitHub.h's ActionStatus_*).
    virtual void actionOn(uint32_t mask) = 0;
    virtual void actionOff(uint32_t mask) = 0;

    // The message-source stack: every push is popped by the same caller.
    virtual void pushMessageSource(uint16_t id) = 0;
    virtual void popMessageSource() = 0;
    virtual uint16_t currentMessageSource() = 0;

    // The system's "Device Number" as stored: 0 to 15 one device, 16 all,
    // 17 off.
    virtual uint8_t deviceNumber() = 0;

    // The part that received voice blocks address outside the voice state.
    virtual uint8_t getPartSetControl() = 0;
    // Stored only when below the part count and different.
    virtual void setPartSetControl(uint8_t part) = 0;

    // Pending bank selects from control changes: the voice's in the voice
    // state, else the part's (`part` 0 to 15).
    virtual PendingBankSelect& midiBankSelect(uint8_t part) = 0;
    // Pending bank selects from system-exclusive bytes: the voice's in the
    // voice state, else the part's (`part` 0 to 15).
    virtual PendingBankSelect& sysExBankSelect(uint8_t part) = 0;
    virtual PendingBankSelect& performanceBankSelect() = 0;
    // The selection of MIDI channel `channel` (0 to 15).
    virtual RegisteredParameterSelection& registeredParameter(uint8_t channel) = 0;

    // Runs a job of the hub on this thread, as an event with the given id;
    // `arguments` may be null for a job that reads none. The job's result.
    virtual uint32_t runJob(uint32_t eventId, JobArguments* arguments) = 0;

    // Where TG-interface commands and editor messages go.
    virtual SendMessageBridge& bridge() = 0;
    // One-byte parameter change H M L d to the instrument (a name character
    // answered to a request), to its main or its remote port.
    virtual void sendSysEx(uint8_t high, uint8_t mid, uint8_t low, uint8_t data) = 0;
    virtual void sendSysExToRemotePort(uint8_t high, uint8_t mid, uint8_t low, uint8_t data) = 0;
    // Editor messages: mode confirmed (70 06 00 mode), compare mode
    // (0A 00 02 flag), part-set control (0D 00 00 part), the "keep power
    // on" notice around a store.
    virtual void sendSysExGeneralOperateModeChange(uint8_t mode) = 0;
    virtual void sendSysExCompareMode(uint8_t flag) = 0;
    virtual void sendSysExPartSetControl(uint8_t part) = 0;
    virtual void sendPopupPleaseKeepPowerOn(bool on) = 0;

    // Sets the favourite flag (0 to 3) of the stored voice at bank MSB/LSB
    // and program in the content server.
    virtual void setVoiceFavoriteFlag(uint8_t msb, uint8_t lsb, uint8_t program, uint8_t flag) = 0;
};

} // namespace CMA_vst_kelta_keltb
