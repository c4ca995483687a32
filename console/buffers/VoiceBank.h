#pragma once

#include "console_export.h"

#include <optional>

// The seventeen voice banks as voices cross the memory API: (bank, program).
namespace VoiceBank_vst_kelta_keltb {

enum Bank {
    PR1 = 0,
    PR2,
    PR3,
    PR4,
    PR5,
    PR6,
    PR7,
    PR8,
    PR9,
    US1,
    US2,
    US3,
    GM,
    GD,
    PD,
    UD,
    MV,
    BankCount
};

// One row of the table of banks. programs: the programs a voice list walks;
// storeIndex: the bank number of the model library's store jobs (0-11 as
// here, then 12 PD, 13 UD, 14 GM, 15 GD, 16 MV), -1 for a bank that takes
// no stored voice.
struct BankInfo {
    Bank bank;
    const char* shortName;
    const char* longName;
    unsigned char msb;
    unsigned char lsb;
    int programs;
    bool drum;
    int storeIndex;
};

// The row of a bank; none for a value outside 0-16.
CONSOLE_EXPORT const BankInfo* bankInfo(int bank);
// The bank of a bank-select pair; none for a pair that names no bank.
CONSOLE_EXPORT std::optional<Bank> bankFromMsbLsb(unsigned int msb, unsigned int lsb);
// Whether a voice may be stored into the bank (US1-US3, UD, MV).
CONSOLE_EXPORT bool canStore(int bank);
// 1 for a drum bank (GD, PD, UD), 0 for any other value.
CONSOLE_EXPORT int bankType(int bank);
// The content number of a slot: MSB << 16 | LSB << 8 | program.
CONSOLE_EXPORT unsigned int contentNumber(unsigned char msb, unsigned char lsb, int program);

} // namespace VoiceBank_vst_kelta_keltb
