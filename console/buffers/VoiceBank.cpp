/*
 * Keeps the banks in one constant table and answers lookups from it, by bank number or by
 * bank-select pair. The number lookup does the range check, and the store and drum queries build
 * on it, so an unknown bank gets a plain negative answer there.
 */
#include "console/buffers/VoiceBank.h"

#include <array>

namespace VoiceBank_vst_kelta_keltb {

namespace {

// clang-format off
constexpr std::array<BankInfo, BankCount> kBanks{{
    // bank  short   long name           MSB  LSB programs drum   store
    {PR1, "PR1", "Normal Preset 1",  63,  0, 128, false, -1},
    {PR2, "PR2", "Normal Preset 2",  63,  1, 128, false, -1},
    {PR3, "PR3", "Normal Preset 3",  63,  2, 128, false, -1},
    {PR4, "PR4", "Normal Preset 4",  63,  3, 128, false, -1},
    {PR5, "PR5", "Normal Preset 5",  63,  4, 128, false, -1},
    {PR6, "PR6", "Normal Preset 6",  63,  5, 128, false, -1},
    {PR7, "PR7", "Normal Preset 7",  63,  6, 128, false, -1},
    {PR8, "PR8", "Normal Preset 8",  63,  7, 128, false, -1},
    {PR9, "PR9", "Normal Preset 9",  63,  8, 128, false, -1},
    {US1, "US1", "Normal User 1",    63,  9, 128, false,  9},
    {US2, "US2", "Normal User 2",    63, 10, 128, false, 10},
    {US3, "US3", "Normal User 3",    63, 11, 128, false, 11},
    {GM,  "GM",  "Normal GM",         0,  0, 128, false, -1},
    {GD,  "GD",  "Drum GM",         127,  0,   1, true,  -1},
    {PD,  "PD",  "Drum Preset",      63, 32,  72, true,  -1},
    {UD,  "UD",  "Drum User",        63, 40,  32, true,  13},
    {MV,  "MV",  "Mixing",           63, 60,  16, false, 16},
}};
// clang-format on

} // namespace

const BankInfo* bankInfo(int bank)
{
    if (bank < 0 || bank >= BankCount)
        return nullptr;
    // The bank number is the row index, so the rows must stay in the order of the enum: GD is 13
    // and must be the fourteenth row.
    return &kBanks[static_cast<std::size_t>(bank)];
}

std::optional<Bank> bankFromMsbLsb(unsigned int msb, unsigned int lsb)
{
    // Both bytes must match: 63/40 gives UD, while 127/1 matches no row and gives nullopt.
    for (const BankInfo& info : kBanks)
        if (info.msb == msb && info.lsb == lsb)
            return info.bank;
    return std::nullopt;
}

bool canStore(int bank)
{
    const BankInfo* info = bankInfo(bank);
    // Only the sign counts here; the index itself can differ from the bank number, as for UD,
    // which is bank 15 with store index 13.
    return info != nullptr && info->storeIndex >= 0;
}

int bankType(int bank)
{
    const BankInfo* info = bankInfo(bank);
    return info != nullptr && info->drum ? 1 : 0;
}

unsigned int contentNumber(unsigned char msb, unsigned char lsb, int program)
{
    // The mask keeps the program within the low byte, so a negative or large value cannot spill
    // into the LSB. 63, 40 and 5 give 0x3F2805.
    return (static_cast<unsigned int>(msb) << 16) | (static_cast<unsigned int>(lsb) << 8) |
           (static_cast<unsigned int>(program) & 0xFF);
}

} // namespace VoiceBank_vst_kelta_keltb
