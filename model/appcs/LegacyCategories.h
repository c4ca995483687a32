#pragma once

#include "orv_appcs_export.h"

#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

// Categories and arpeggio types of older instruments' records in this
// instrument's numbering. A category value holds the main category in its
// low byte and the sub category in its high byte.
class ORV_APPCS_EXPORT LegacyCategories {
public:
    static constexpr uint16_t category(uint8_t main, uint8_t sub) { return static_cast<uint16_t>(sub << 8 | main); }

    // (17, 0) for a pair without a row.
    static uint16_t getVoiceCategory(uint8_t main, uint8_t sub);
    // Row 0 for a category of 17 or more.
    static uint16_t getPerformanceCategory(uint8_t category);
    // An older preset arpeggio type (two 7-bit bytes) in this instrument's
    // numbering; a user arpeggio (first byte 64 or 65) keeps its number. A
    // preset type whose counterpart is not known here is logged and gives 0.
    static uint16_t getArpeggioTypeNumber(const uint8_t* typeBytes);
};

} // namespace ContSrv_vst_kelta_keltb
