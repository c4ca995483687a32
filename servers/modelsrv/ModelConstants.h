/*
 * Shared numeric codes of the model: kinds, statuses, reserved ids and indexes, policies and text
 * format, plus the rounding used for memory slices. The 16-bit ids and indexes reserve their
 * topmost values as markers.
 */
#pragma once

#include <cstdint>

namespace ModelSrv_vst_kelta_keltb {

inline constexpr uint8_t ModelPartClass_Part = 0;
inline constexpr uint8_t ModelPartClass_Node = 1;
inline constexpr uint8_t ModelPartClass_Root = 2;

inline constexpr uint16_t ModelPartId_Void = 0xFFFF;

// The nonzero values are separate bits, so they can be combined in one byte.
inline constexpr uint8_t ModelPartStatus_Void = 0;
inline constexpr uint8_t ModelPartStatus_InProcessUnsubscribe = 1;
inline constexpr uint8_t ModelPartStatus_InProcessSubscribe = 2;
inline constexpr uint8_t ModelPartStatus_SentCheckUpdate = 4;

// Element indexes have to stay below 0xFFFE to remain distinct from both markers.
inline constexpr uint16_t ModelPartIndex_Void = 0xFFFF;
inline constexpr uint16_t ModelPartIndex_All = 0xFFFE;

inline constexpr uint16_t SubscriberId_Void = 0xFFFF;
inline constexpr uint16_t SubscriberId_Server = 0xFFFE;

inline constexpr uint8_t SubscribeBehave_Void = 0;
inline constexpr uint8_t SubscribeBehave_CheckUpdate = 1;
inline constexpr uint8_t SubscribeBehave_NotifyComplete = 2;

inline constexpr uint8_t PartTagTyp_Void = 0;
inline constexpr uint8_t PartTagTyp_Name = 1;
inline constexpr uint8_t PartTagTyp_Id = 2;

inline constexpr uint8_t ModelLimitPolicy_Limit = 0;
inline constexpr uint8_t ModelLimitPolicy_Cut = 1;

inline constexpr char delmtr = '\n';

inline constexpr uint8_t StringFormat_Void = 0;
inline constexpr uint8_t StringFormat_WithUnit = 1;

inline constexpr int32_t standardMaxNodeDepth = 8;

// Slices of the memory image start 4-aligned.
inline constexpr uint32_t roundUpTo4(uint32_t size)
{
    // Adding 3 and clearing the low two bits turns 5 into 8 and leaves 8 as it is.
    return (size + 3u) & ~3u;
}

} // namespace ModelSrv_vst_kelta_keltb
