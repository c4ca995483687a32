/*
 * Tests the voice bank table: the mapping between bank select pairs and banks in both directions,
 * and the type, storability and numbers of the banks. Pairs and bank numbers outside the table
 * must give an empty answer, not a neighbouring bank.
 */
#include "console/buffers/VoiceBank.h"

#include <gtest/gtest.h>

namespace VoiceBankTest {
namespace {

using namespace VoiceBank_vst_kelta_keltb;

TEST(VoiceBankTest, BankSelectPairsMapBothWaysThroughTheTable)
{
    struct Case {
        unsigned int msb;
        unsigned int lsb;
        // Empty for a pair that belongs to no bank; the way back is then skipped.
        std::optional<Bank> bank;
    };
    const Case cases[] = {
        {63, 0, PR1}, {63, 8, PR9}, {63, 10, US2},        {0, 0, GM},           {127, 0, GD},
        {63, 32, PD}, {63, 40, UD}, {63, 60, MV},         {63, 12, std::nullopt}, {63, 31, std::nullopt},
        {1, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bankFromMsbLsb(c.msb, c.lsb), c.bank) << c.msb << "/" << c.lsb;
        if (c.bank) {
            ASSERT_NE(bankInfo(*c.bank), nullptr);
            EXPECT_EQ(bankInfo(*c.bank)->msb, c.msb);
            EXPECT_EQ(bankInfo(*c.bank)->lsb, c.lsb);
        }
    }
    // Just past each end of the table.
    EXPECT_EQ(bankInfo(17), nullptr);
    EXPECT_EQ(bankInfo(-1), nullptr);
}

TEST(VoiceBankTest, TypesStorabilityAndContentNumbers)
{
    // Runs to 17, which has no entry, so both functions must also answer for a number without a
    // bank.
    for (int bank = 0; bank <= 17; ++bank) {
        const bool drum = bank == GD || bank == PD || bank == UD;
        const bool storable = bank == US1 || bank == US2 || bank == US3 || bank == UD || bank == MV;
        EXPECT_EQ(bankType(bank), drum ? 1 : 0) << bank;
        EXPECT_EQ(canStore(bank), storable) << bank;
    }
    // Store indexes differ from the bank numbers from 12 on.
    EXPECT_EQ(bankInfo(UD)->storeIndex, 13);
    EXPECT_EQ(bankInfo(MV)->storeIndex, 16);
    // One byte each: 63 is 3F, 10 is 0A and 5 is 05.
    EXPECT_EQ(contentNumber(63, 10, 5), 0x3F0A05u);
    EXPECT_EQ(bankInfo(PD)->programs, 72);
}

} // namespace
} // namespace VoiceBankTest
