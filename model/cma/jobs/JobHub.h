#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// What the jobs' toolbox needs of the parameter model's hub: its general
// state, action-status bits, message-source stack and the pending bulk
// target. The hub implements it; calls come one at a time on the thread that
// runs the job, under the caller's lock.
class JobHub {
public:
    virtual ~JobHub() = default;

    // The general state and its kinds.
    virtual uint32_t currentState() = 0;
    virtual bool isStateVoice() = 0;
    virtual bool isStatePerformance() = 0;
    virtual bool isStateMulti() = 0;
    virtual bool isStateDemo() = 0;
    virtual bool isStateMaster() = 0;
    virtual bool isStateRemote() = 0;

    // Action-status bits (ActionStatus_* of TransmitHub.h).
    virtual void actionOn(uint32_t bits) = 0;
    virtual void actionOff(uint32_t bits) = 0;
    virtual bool isActionStatus(uint32_t mask) = 0;

    // The message-source stack: setup makes an id current, returns goes back
    // to the one before.
    virtual void setupMessageSource(uint16_t id) = 0;
    virtual void returnMessageSource() = 0;
    virtual uint16_t currentMessageSource() = 0;

    // The target a bulk dump's header named, kept until its footer; false
    // when none is pending.
    virtual void setBulkCtrlTarget(uint8_t bank, uint8_t number) = 0;
    virtual bool bulkCtrlTarget(uint8_t& bank, uint8_t& number) = 0;
    virtual void clearBulkCtrlTarget() = 0;
};

// The messages the jobs have the hub's send tools build: general-operate
// messages to the instrument, the controller reset, the mixing-voice-full
// notice and the tone-generator road (inert outside the parameter model).
class JobMessages {
public:
    virtual ~JobMessages() = default;

    // True when a "send TGI" action bit is set.
    virtual bool storeTgBulkVoice(uint16_t part, uint8_t voiceType) = 0;
    // A preset wave for an element; the tone-generator road takes it.
    virtual void storeTgPresetWaveform(uint16_t /*part*/, uint16_t /*element*/, uint16_t /*wave*/) {}
    virtual void sendTgBulkCategoryEffect(uint16_t part) = 0;
    virtual void sendTgBulkCategoryVoice(uint16_t part) = 0;
    virtual void sendTgBulkCategoryInsertion(uint16_t part) = 0;
    // Empties the common and voice tone-generator buffers.
    virtual void clearTgBuffers() = 0;
    virtual void clearWaveformTgBuffer() = 0;
    virtual void sendCtrlChangeReset(uint16_t part) = 0;
    virtual void sendCtrlChangeReset() = 0;
    virtual void sendPopupMixingVoiceFull() = 0;

    virtual void sendSysExGeneralOperateStoreInformationMessage(uint8_t first, uint8_t second, uint8_t third) = 0;
    virtual void sendSysExGeneralOperateStoreSystem() = 0;
    virtual void sendSysExGeneralOperateStoreMultiCurrent() = 0;
    virtual void sendSysExGeneralOperateStoreMultiNumber(uint8_t number) = 0;
    virtual void sendSysExGeneralOperateCopyMixVoice(uint8_t part) = 0;
    virtual void sendSysExGeneralOperateChangeVoice() = 0;
    virtual void sendSysExGeneralOperateChangePerf() = 0;
    virtual void sendSysExGeneralOperateChangeMulti() = 0;
    virtual void sendSysExGeneralOperateChangeDemo() = 0;
    virtual void sendSysExGeneralOperateChangeMaster() = 0;
};

} // namespace CMA_vst_kelta_keltb
