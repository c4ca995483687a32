#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The TG-interface command word of channel messages, ORed with the owner of
// the change: owners by message-source id 1 to 29, owner 8 for every other
// id. Physical controllers forward under owner 7.
inline constexpr uint32_t tgMidiInterfaceCommand = 0x01000000;
inline constexpr uint8_t tgiOwnerOfOtherSources = 8;
inline constexpr uint8_t tgiOwnerOfPhyController = 7;
inline constexpr uint8_t tgiOwnerOfReset = 3;

inline constexpr uint8_t tgiOwnerTable[29] = {2, 2, 0, 1, 8, 8, 8, 8, 8, 0, 3, 3, 8, 8, 8,
                                              8, 3, 3, 8, 8, 8, 8, 8, 8, 0, 0, 0, 8, 0};

constexpr uint8_t ownerIdFromGroupId(uint16_t id)
{
    return id >= 1 && id <= sizeof tgiOwnerTable ? tgiOwnerTable[id - 1] : tgiOwnerOfOtherSources;
}

constexpr uint32_t getTgiMidiCommand(uint16_t id)
{
    return tgMidiInterfaceCommand | ownerIdFromGroupId(id);
}

constexpr uint32_t tgiMidiCommandOfPhyController()
{
    return tgMidiInterfaceCommand | tgiOwnerOfPhyController;
}

} // namespace CMA_vst_kelta_keltb
