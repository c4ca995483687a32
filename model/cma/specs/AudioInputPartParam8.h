#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The rows of an audio-input part, by parameter index: the multi's part holds
// them all, the system's stops before the insertion switch.
namespace AudioInputPartParam8 {
enum Index : uint16_t {
    Mode,
    Volume,
    Pan,
    ReverbSend,
    ChorusSend,
    DryLevel,
    USBAudioOutputSelect,
    InsertionSwitch,
    Sum
};
} // namespace AudioInputPartParam8

} // namespace CMA_vst_kelta_keltb
