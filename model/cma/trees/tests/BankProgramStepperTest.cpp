/*
 * Checks how a bank and program pair is found in a table of banks and moved up or down from there.
 * A stepper is built on one table and gets the current pair with each call. Program steps answer
 * with a target pair and a changed flag, bank steps with an empty optional when no bank lies in
 * that direction. The expected values rest on how many programs each bank holds, since that
 * decides where a step crosses, stops or is cut back.
 */
#include "model/cma/trees/BankProgramStepper.h"

#include <gtest/gtest.h>

using namespace CMA_vst_kelta_keltb;

namespace {

// Reads the pair from the seventeen-bank table, while most steppers below use the sixteen-bank
// one; the indexes passed here name the same banks in both.
BankProgram voiceBank(uint16_t index, uint8_t program)
{
    BankTable const table = BankTable::voice(true);
    return {table.msbAt(index), table.lsbAt(index), program};
}

} // namespace

TEST(BankTable, SearchesSixteenOrSeventeenVoiceBanks)
{
    EXPECT_TRUE(BankTable::voice().contains(127, 0));
    EXPECT_FALSE(BankTable::voice().contains(63, 60));
    EXPECT_TRUE(BankTable::voice(true).contains(63, 60));
    EXPECT_EQ(BankTable::voice().firstIndexOf(63, 32), 12);
    EXPECT_EQ(BankTable::voice().lastIndexOf(0, 0), 14);
    EXPECT_FALSE(BankTable::voice().firstIndexOf(1, 2).has_value());
    // Bank 12 is (63, 32) with programs 0 to 71, the limit that the correction test relies on.
    EXPECT_EQ(BankTable::voice().programSumAt(12), 72);
    EXPECT_EQ(BankTable::performance().firstIndexOf(63, 67), 3);
    EXPECT_EQ(BankTable::performance().size, 4);
}

TEST(BankProgramStepper, IncrementProgramCrossesIntoTheNextBankOnlyWhenAsked)
{
    BankProgramStepper const stepper(BankTable::voice());
    // 120 + 10 = 130 passes the 128 programs of bank 11, so program 2 of bank 12 is reached;
    // without crossing, the step stops at 127.
    ProgramStep crossed = stepper.incrementProgram(voiceBank(11, 120), 10, true);
    EXPECT_EQ(crossed.target, (BankProgram{63, 32, 2}));
    EXPECT_TRUE(crossed.changed);

    ProgramStep clamped = stepper.incrementProgram(voiceBank(11, 120), 10, false);
    EXPECT_EQ(clamped.target, (BankProgram{63, 11, 127}));
    EXPECT_TRUE(clamped.changed);

    ProgramStep atEnd = stepper.incrementProgram(voiceBank(15, 0), 1, true);
    EXPECT_EQ(atEnd.target, (BankProgram{127, 0, 0}));
    EXPECT_FALSE(atEnd.changed);
}

TEST(BankProgramStepper, DecrementProgramBorrowsFromThePreviousBank)
{
    BankProgramStepper const stepper(BankTable::voice());
    // 5 - 10 = -5 borrows the 128 programs of bank 0, giving 123.
    ProgramStep borrowed = stepper.decrementProgram(voiceBank(1, 5), 10, true);
    EXPECT_EQ(borrowed.target, (BankProgram{63, 0, 123}));
    EXPECT_TRUE(borrowed.changed);

    // No bank lies before index 0, so the step stops at program 0; it still counts as a change
    // because 5 became 0.
    ProgramStep first = stepper.decrementProgram(voiceBank(0, 5), 10, true);
    EXPECT_EQ(first.target, (BankProgram{63, 0, 0}));
    EXPECT_TRUE(first.changed);

    EXPECT_FALSE(stepper.decrementProgram(voiceBank(0, 0), 3, true).changed);
    // Several small banks are crossed in one step.
    ProgramStep far = stepper.decrementProgram(voiceBank(16 - 1, 0), 20, true);
    EXPECT_EQ(far.target, (BankProgram{0, 0, 108}));
}

TEST(BankProgramStepper, UnknownBankStepsFromTheFirstBank)
{
    BankProgramStepper const stepper(BankTable::voice());
    EXPECT_EQ(stepper.currentBankIndex(5, 5), 0);
    ProgramStep step = stepper.incrementProgram({5, 5, 3}, 1, false);
    EXPECT_EQ(step.target, (BankProgram{63, 0, 4}));
    EXPECT_FALSE(stepper.incrementProgram({5, 5, 127}, 1, false).changed);
}

TEST(BankProgramStepper, BankStepsStopAtTheEndsOfTheTable)
{
    BankProgramStepper const voice(BankTable::voice());
    // An unknown pair counts as index 0, so the next bank is index 1 and there is no previous one.
    EXPECT_EQ(voice.nextBank({5, 5, 9}, false), (BankProgram{63, 1, 9}));
    EXPECT_FALSE(voice.nextBank(voiceBank(15, 0), false).has_value());
    EXPECT_FALSE(voice.previousBank({5, 5, 0}, false).has_value());
    EXPECT_FALSE(voice.previousBank(voiceBank(0, 0), false).has_value());
    // Bank 13 holds 32 programs, so program 100 arrives as 31 from either side.
    EXPECT_EQ(voice.nextBank(voiceBank(12, 100), true), (BankProgram{63, 40, 31}));
    EXPECT_EQ(voice.previousBank(voiceBank(14, 100), true), (BankProgram{63, 40, 31}));

    BankProgramStepper const performance(BankTable::performance());
    EXPECT_FALSE(performance.nextBank({63, 67, 0}, false).has_value());
    EXPECT_EQ(performance.nextBank({63, 66, 0}, false), (BankProgram{63, 67, 0}));
}

TEST(BankProgramStepper, CorrectFitsReceivedSelections)
{
    BankProgramStepper const stepper(BankTable::voice());
    EXPECT_EQ(stepper.correct({63, 32, 100}, 63, 0), (BankProgram{63, 32, 71}));
    // A pair missing from the table is replaced by the fallback bank, and the program is then
    // limited to that bank; a fallback that is missing too gives program 0.
    EXPECT_EQ(stepper.correct({1, 2, 100}, 63, 40), (BankProgram{63, 40, 31}));
    EXPECT_EQ(stepper.correct({1, 2, 100}, 9, 9), (BankProgram{9, 9, 0}));
    EXPECT_EQ(stepper.correct({63, 60, 5}, 63, 0), (BankProgram{63, 0, 5}));
    EXPECT_EQ(BankProgramStepper(BankTable::voice(true)).correct({63, 60, 50}, 63, 0),
              (BankProgram{63, 60, 15}));
}
