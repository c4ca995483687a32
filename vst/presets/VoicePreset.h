#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VstPresets_vst_kelta_keltb {

// What a preset file's controller state names: a voice by bank and number,
// for a voice of a user bank also the voice's data bytes as the editor gave
// them. Written as int32 fields, little-endian:
//
//   kind 1 (voice select)  kind, bank, number
//   kind 2 (user voice)    kind, bank, number, data size S (>= 1), S bytes
struct VoicePreset {
    int bank = 0;
    int number = 0;
    // Empty for a voice-select preset.
    std::vector<char> userVoice;

    bool operator==(const VoicePreset&) const = default;
};

inline constexpr int kVoiceSelectKind = 1;
inline constexpr int kUserVoiceKind = 2;

// The voice banks a preset may name (preset banks 0-8 and 12-14, user banks
// 9-11 and 15), the voice numbers within a bank, and the most bytes one user
// voice may take (a voice is a few KiB; anything near this is no voice).
inline constexpr int kPresetBanks = 16;
inline constexpr int kVoicesPerBank = 128;
inline constexpr std::size_t kMaxUserVoiceBytes = 1u << 20;
// The most bytes the fields of a controller state take: four int32 fields
// and a user voice.
inline constexpr std::size_t kMaxControllerStateBytes = 4 * 4 + kMaxUserVoiceBytes;

// The user banks: 9, 10, 11 (voices) and 15 (drum voices).
bool isUserVoiceBank(int bank);

// The controller state of a preset; none when bank or number lie outside
// the banks, or a user voice is empty, above kMaxUserVoiceBytes or not in a
// user bank.
std::optional<std::string> writeControllerState(const VoicePreset& preset);

// The preset that controller state bytes name; none unless the whole state
// checks out (kind 1 or 2, bank and number as above, a user voice's size
// from 1 to kMaxUserVoiceBytes and all its bytes present). Bytes after the
// fields are ignored.
std::optional<VoicePreset> readControllerState(std::string_view state);

} // namespace VstPresets_vst_kelta_keltb
