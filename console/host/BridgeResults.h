#pragma once

// Results of the bridge's int operations.
namespace BridgeResults_vst_kelta_keltb {
constexpr int kOk = 0;
// No memory API, no document, or refused in the current state.
constexpr int kFailed = static_cast<int>(0x80000008u);
} // namespace BridgeResults_vst_kelta_keltb
