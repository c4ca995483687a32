#pragma once

#include "console_export.h"

#include <cstdint>
#include <optional>
#include <span>

namespace ConsoleRouting_vst_kelta_keltb {

// The voice that an arpeggio type calls up: bank select MSB and LSB and the
// program number 1 to 128; 255 in any field names no voice.
struct ArpeggioVoice {
    int32_t bankMsb;
    int32_t bankLsb;
    int32_t program;

    static constexpr int32_t kNone = 255;
    constexpr bool namesVoice() const { return bankMsb != kNone && bankLsb != kNone && program != kNone; }
    friend constexpr bool operator==(const ArpeggioVoice&, const ArpeggioVoice&) = default;
};

// Arpeggio types 1 to kArpeggioTypeCount.
inline constexpr int kArpeggioTypeCount = 7981;

// The table of the voices of the arpeggio types, indexed by type − 1. The
// instrument's own table is not at hand: this one is laid out like it (the
// same size, the same first and last entries, preset banks for all but the
// last 373 types, of which 365 call GM voices and 8 none) with voices
// spread over the banks in type order.
CONSOLE_EXPORT std::span<const ArpeggioVoice> arpeggioToVoiceTable();

// The voice of an arpeggio type; nothing for a type outside 1 to
// kArpeggioTypeCount or an entry that names no voice.
CONSOLE_EXPORT std::optional<ArpeggioVoice> voiceOfArpeggioType(int type);

} // namespace ConsoleRouting_vst_kelta_keltb
