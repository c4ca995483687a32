/*
 * Translates older category and arpeggio numbers through constant tables, without any state. Voice
 * categories are searched by their main and sub pair, performance categories are indexed directly,
 * and arpeggio types are first joined from two 7-bit bytes and then sorted by range. Input outside
 * the tables yields a fixed fallback value.
 */
#include "model/appcs/LegacyCategories.h"

#include "foundation/wstd/WDebug.h"

#include <iterator>

namespace ContSrv_vst_kelta_keltb {

using WSTD_vst_kelta_keltb::WDebug;

namespace {

struct VoiceCategoryRow {
    uint8_t oldMain;
    uint8_t oldSub;
    uint16_t category;
};

// Shortens the table rows; c(15, 1) is 1 << 8 | 15 = 271.
constexpr uint16_t c(uint8_t main, uint8_t sub)
{
    return LegacyCategories::category(main, sub);
}

constexpr uint16_t UnknownVoiceCategory = c(17, 0);

// The older main categories start at 1, the new ones at 0. Pairs must stay unique, since the
// search returns the first match.
constexpr VoiceCategoryRow VoiceCategoryTable[] = {
    {1, 0, c(0, 5)},   {1, 1, c(0, 0)},   {1, 2, c(0, 3)},   {1, 3, c(0, 2)},
    {2, 0, c(1, 5)},   {2, 1, c(1, 0)},   {2, 2, c(1, 2)},   {2, 3, c(1, 3)},
    {3, 0, c(2, 5)},   {3, 1, c(2, 0)},   {3, 2, c(2, 2)},   {3, 3, c(2, 3)},
    {4, 0, c(3, 5)},   {4, 1, c(3, 0)},   {4, 2, c(3, 2)},   {4, 3, c(15, 1)},
    {5, 0, c(4, 4)},   {5, 1, c(4, 0)},   {5, 2, c(4, 1)},   {5, 3, c(4, 2)},
    {6, 0, c(5, 5)},   {6, 1, c(5, 0)},   {6, 2, c(5, 1)},   {6, 3, c(5, 3)},
    {7, 0, c(6, 5)},   {7, 1, c(6, 0)},   {7, 2, c(6, 1)},   {7, 3, c(6, 3)},
    {8, 0, c(7, 5)},   {8, 1, c(7, 0)},   {8, 2, c(7, 1)},   {8, 3, c(7, 3)},
    {9, 0, c(8, 5)},   {9, 1, c(8, 1)},   {9, 2, c(8, 0)},
    {10, 0, c(9, 5)},  {10, 1, c(9, 2)},  {10, 2, c(9, 1)},  {10, 3, c(9, 3)},
    {11, 0, c(10, 5)}, {11, 1, c(10, 1)}, {11, 2, c(10, 0)},
    {12, 0, c(11, 5)}, {12, 1, c(11, 0)}, {12, 2, c(11, 1)}, {12, 3, c(11, 3)},
    {13, 0, c(12, 4)}, {13, 1, c(12, 0)}, {13, 2, c(12, 1)},
    {14, 0, c(13, 5)}, {14, 1, c(13, 0)}, {14, 2, c(13, 2)},
    {15, 0, c(14, 5)}, {15, 1, c(14, 0)}, {15, 2, c(14, 3)},
    {16, 0, c(17, 0)}, {16, 1, c(17, 0)}, {16, 2, c(14, 4)},
};
static_assert(std::size(VoiceCategoryTable) == 58);

// Indexed by the older category, so the order of entries is the mapping: category 2 gives c(5,
// 11).
constexpr uint16_t PerformanceCategoryTable[] = {
    c(7, 0), c(5, 0),  c(5, 11), c(5, 1), c(5, 7),  c(5, 8),  c(5, 4),  c(5, 6), c(5, 5),
    c(5, 2), c(5, 10), c(5, 2),  c(5, 9), c(5, 11), c(5, 3),  c(5, 11), c(7, 0),
};

// Older preset arpeggio types whose counterparts are known.
struct ArpeggioRow {
    uint16_t older;
    uint16_t type;
};
constexpr ArpeggioRow ArpeggioTypeTable[] = {{0, 6126}, {1786, 6463}};
constexpr uint16_t OlderPresetArpeggioSum = 1787;

} // namespace

uint16_t LegacyCategories::getVoiceCategory(uint8_t main, uint8_t sub)
{
    for (const VoiceCategoryRow& row : VoiceCategoryTable)
        if (row.oldMain == main && row.oldSub == sub)
            return row.category;
    return UnknownVoiceCategory;
}

uint16_t LegacyCategories::getPerformanceCategory(uint8_t category)
{
    return PerformanceCategoryTable[category < std::size(PerformanceCategoryTable) ? category : 0];
}

uint16_t LegacyCategories::getArpeggioTypeNumber(const uint8_t* typeBytes)
{
    // The masks keep seven bits of each byte: bytes 13 and 122 give 13 * 128 + 122 = 1786, which
    // the table maps to 6463.
    const uint32_t high = typeBytes[0] * 128u;
    const uint16_t number = static_cast<uint16_t>((high & 0x3F80) + (typeBytes[1] & 0x7F));
    if (number < OlderPresetArpeggioSum) {
        for (const ArpeggioRow& row : ArpeggioTypeTable)
            if (row.older == number)
                return row.type;
        WDebug::dumpError("LegacyCategories: older arpeggio type %u has no counterpart\n", number);
        return 0;
    }
    // `high >> 8` is half the first byte, so 64 and 65 both give 0x20. Bytes 64 and 5 return 8197;
    // a first byte of 20 gives 10 and therefore 0, without a log entry.
    return ((high >> 8) & 0x3F) == 0x20 ? number : 0;
}

} // namespace ContSrv_vst_kelta_keltb
