#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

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

// Device numbers 0 to 15 address one device, 16 every device; 17 and above
// switch system-exclusive output off.
inline constexpr uint8_t DeviceNumber_All = 16;
inline constexpr uint8_t DeviceNumber_Off = 17;

// What the transmission updaters need of the parameter model's hub: the
// action state, the source of the change being made, the device number, the
// general state, and the bridge that takes the messages. Changes of the
// parameter model come one at a time (the caller serialises them), and the
// updaters read these on that thread, inside the change.
class TransmitHub {
public:
    virtual ~TransmitHub() = default;

    // True when any bit of mask is set in the action state.
    virtual bool isActionStatus(uint32_t mask) = 0;
    // The message-source id on top of the stack (MessageSourceRule.h).
    virtual uint16_t currentMessageSource() = 0;
    virtual uint8_t deviceNumber() = 0;
    // One of the StateTyp_General* values.
    virtual uint32_t generalState() = 0;
    virtual SendMessageBridge& bridge() = 0;
};

} // namespace CMA_vst_kelta_keltb
