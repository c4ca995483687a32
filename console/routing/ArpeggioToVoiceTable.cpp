/*
 * Builds a voice for each arpeggio type at compile time and serves the whole table or a checked
 * lookup from that one constant, so the returned span stays valid for the whole run.
 */
#include "console/routing/ArpeggioToVoiceTable.h"

#include <array>

namespace ConsoleRouting_vst_kelta_keltb {

namespace {

constexpr int kPresetEntries = 7608;
constexpr int kGmEntries = 365;
constexpr int kEmptyEntries = 8;
static_assert(kPresetEntries + kGmEntries + kEmptyEntries == kArpeggioTypeCount);

constexpr int32_t kPresetMsb = 63;
constexpr int32_t kPresetBanks = 9; // PR1 to PR9: LSB 0 to 8
constexpr int32_t kGmMsb = 0;
constexpr int32_t kPrograms = 128;

using Table = std::array<ArpeggioVoice, kArpeggioTypeCount>;

constexpr Table makeTable()
{
    Table table{};
    for (int i = 0; i < kArpeggioTypeCount; ++i) {
        int32_t const program = i % kPrograms + 1;
        // Index 1300 gives program 1300 % 128 + 1 = 21 and, from 1300 / 128 = 10, bank LSB 10 % 9
        // = 1.
        if (i < kPresetEntries)
            table[i] = {kPresetMsb, (i / kPrograms) % kPresetBanks, program};
        else if (i < kPresetEntries + kGmEntries)
            table[i] = {kGmMsb, 0, program};
        else
            table[i] = {ArpeggioVoice::kNone, ArpeggioVoice::kNone, ArpeggioVoice::kNone};
    }
    // The first types play the second and then the first voice of PR1.
    for (int i = 0; i < 8; ++i)
        table[i] = {kPresetMsb, 0, 2};
    table[8] = {kPresetMsb, 0, 1};
    return table;
}

constexpr Table table = makeTable();

} // namespace

std::span<const ArpeggioVoice> arpeggioToVoiceTable()
{
    return table;
}

std::optional<ArpeggioVoice> voiceOfArpeggioType(int type)
{
    // The range is tested first, so the table is not indexed for a type outside it; type 1 reads
    // entry 0.
    if (type < 1 || type > kArpeggioTypeCount || !table[type - 1].namesVoice())
        return std::nullopt;
    return table[type - 1];
}

} // namespace ConsoleRouting_vst_kelta_keltb
