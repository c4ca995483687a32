#pragma once

#include "orv_cma_export.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

class SendMessageBridge;

// The TG-interface command words of channel messages that received control
// changes hand on to the tone generator: the interface command with the
// owner of the message source, or with the physical controllers' owner.
inline constexpr uint32_t tgMidiInterfaceCommand = 0x01000000;

// The owner of message-source id 1 to 29; 8 for any other id.
ORV_CMA_EXPORT uint32_t ownerIdFromGroupId(uint16_t id);
ORV_CMA_EXPORT uint32_t tgiMidiCommand(uint16_t source);
inline constexpr uint32_t tgiMidiCommandOfPhyController()
{
    return tgMidiInterfaceCommand | 7;
}

// Hands the control change Bn controller value (n = channel & 15) to the
// bridge's TG command road, as the first bytes of a zeroed 8-byte record.
ORV_CMA_EXPORT void sendTgControlChange(SendMessageBridge& bridge, uint32_t command, uint8_t channel,
                                        uint8_t controller, uint8_t value);

} // namespace CMA_vst_kelta_keltb
