#pragma once

#include "console/sync/SyncProtocolPort.h"

#include <functional>

namespace ConsoleSync_vst_kelta_keltb {

// The preference items of the synchronisation.
namespace SyncPreference {
inline constexpr int kDeviceNumber = 0;
// The three optional parts of the automatic synchronisation (on when not 0)
// and the direction of each.
inline constexpr std::array<int, 3> kPartOn = {560, 562, 564};
inline constexpr std::array<int, 3> kPartDirection = {561, 563, 565};
// The synchronisation when the instrument connects without an editor window.
inline constexpr int kNoScreenSync = 566;
} // namespace SyncPreference

// The options of the automatic start, read from the preferences.
inline AutoSyncOptions autoSyncOptions(const std::function<int(int)>& preference)
{
    AutoSyncOptions options;
    for (std::size_t i = 0; i < 3; ++i) {
        options.on[i] = preference(SyncPreference::kPartOn[i]) != 0;
        options.direction[i] = preference(SyncPreference::kPartDirection[i]) != 0;
    }
    options.deviceNumber = preference(SyncPreference::kDeviceNumber);
    return options;
}

} // namespace ConsoleSync_vst_kelta_keltb
