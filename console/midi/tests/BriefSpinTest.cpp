/*
 * Runs spinBriefly with predicates that count their own calls, once to success and once until the
 * budget runs out.
 */
#include "console/midi/BriefSpin.h"

#include <gtest/gtest.h>

namespace {

using J7REditorMidi_vst_kelta_keltb::spinBriefly;
using namespace std::chrono_literals;

TEST(BriefSpinTest, ASpinEndsAtTheFirstPollThatSucceedsOrOnceItsBudgetIsSpent)
{
    int polls = 0;
    EXPECT_TRUE(spinBriefly(1s, [&] { return ++polls == 40; }));
    // Exactly 40 means no poll follows the successful one.
    EXPECT_EQ(polls, 40);

    polls = 0;
    auto const start = std::chrono::steady_clock::now();
    // The count rises from 0, so this never succeeds.
    EXPECT_FALSE(spinBriefly(2ms, [&] { return ++polls < 0; }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 2ms);
    EXPECT_GT(polls, 16);
}

} // namespace
