/*
 * Pins single entries of the value name lists against literal text, checks that eight of the lists
 * repeat no name, and looks effect types up by kind and two bank bytes. Each name case goes
 * through checkName, which traces the value and the expected text so that a failing entry can be
 * told from its neighbours. The tests share no state and can run in any order.
 */
#include "model/cma/specs/ValueNameLists.h"
#include "model/cma/specs/EffectTypeSearch.h"

#include "SpecTableChecks.h"

using namespace CMA_vst_kelta_keltb;
using namespace SpecTableChecks;

namespace {

// The values the lists are generated from rules for, with their rounding.
TEST(ValueNameLists, RuleGeneratedNames)
{
    // Gain moves in steps of 12/32 = 0.375 dB around 64. Value 67 is 3 x 0.375 = 1.125 and must
    // read +1.13, and 61 must read -1.13, so halves round away from zero on both sides; rounding
    // halves to even would give 1.12. Key follow has 64 steps below its centre and 63 above, yet
    // both ends must reach 200%.
    const NameCase cases[] = {
        {&EqGainStrings, 32, "-12.00dB"},
        {&EqGainStrings, 63, "-0.38dB"},
        {&EqGainStrings, 64, "+0.00dB"},
        {&EqGainStrings, 65, "+0.38dB"},
        {&EqGainStrings, 67, "+1.13dB"},
        {&EqGainStrings, 61, "-1.13dB"},
        {&EqGainStrings, 96, "+12.00dB"},
        {&EqQStrings, 0, "0.7"},
        {&EqQStrings, 1, "1.0"},
        {&EqQStrings, 2, "1.3"},
        {&EqQStrings, 25, "8.5"},
        {&EqQStrings, 30, "10.0"},
        {&EqQStrings, 31, "10.3"},
        {&EqFrequencyStrings, 0, "14.1Hz"},
        {&EqFrequencyStrings, 26, "28.7Hz"},
        {&EqFrequencyStrings, 46, "50.1Hz"},
        {&EqFrequencyStrings, 51, "56.1Hz"},
        {&EqFrequencyStrings, 77, "114.0Hz"},
        {&EqFrequencyStrings, 83, "139.7Hz"},
        {&EqFrequencyStrings, 102, "222.8Hz"},
        {&EqFrequencyStrings, 128, "452.4Hz"},
        {&EqFrequencyStrings, 131, "503.8Hz"},
        {&EqFrequencyStrings, 153, "884.2Hz"},
        {&EqFrequencyStrings, 156, "987.0Hz"},
        {&EqFrequencyStrings, 157, "1.02kHz"},
        {&EqFrequencyStrings, 179, "1.80kHz"},
        {&EqFrequencyStrings, 182, "2.00kHz"},
        {&EqFrequencyStrings, 205, "3.65kHz"},
        {&EqFrequencyStrings, 230, "7.13kHz"},
        {&EqFrequencyStrings, 241, "10.1kHz"},
        {&EqFrequencyStrings, 251, "12.9kHz"},
        {&EqFrequencyStrings, 255, "14.0kHz"},
        {&PanValueStrings, 0, "L64"},
        {&PanValueStrings, 1, "L63"},
        {&PanValueStrings, 64, "C"},
        {&PanValueStrings, 127, "R63"},
        {&PanValueStrings, 128, "R64"},
        {&NoteNameStrings, 0, "C -2"},
        {&NoteNameStrings, 1, "C#-2"},
        {&NoteNameStrings, 23, "B -1"},
        {&NoteNameStrings, 24, "C  0"},
        {&NoteNameStrings, 127, "G  8"},
        {&ProgramNumberStrings, 0, "001"},
        {&ProgramNumberStrings, 299, "300"},
        {&ProgramNumberWithUnitStrings, 0, "001(A01)"},
        {&ProgramNumberWithUnitStrings, 16, "017(B01)"},
        {&ProgramNumberWithUnitStrings, 127, "128(H16)"},
        {&Value64Strings, 0, "-64"},
        {&Value64Strings, 64, "+0"},
        {&Value64Strings, 128, "+64"},
        {&Value128Strings, 0, "-128"},
        {&Value128Strings, 255, "+127"},
        {&KeyFollowPercentStrings, 0, "-200%"},
        {&KeyFollowPercentStrings, 64, "+0%"},
        {&KeyFollowPercentStrings, 127, "+200%"},
        {&ValueDivision10Strings, 0, "0.0"},
        {&ValueDivision10Strings, 255, "25.5"},
        {&BasicReceiveChannelStrings, 15, "16"},
        {&BasicReceiveChannelStrings, 17, "off"},
        {&MemoryModeChangeStrings, 3, ""},
        {&OffNumberStrings, 0, "off"},
        {&OffNumberStrings, 95, "95"},
    };
    for (const NameCase& c : cases)
        checkName(c);
}

TEST(ValueNameLists, ListsAreDistinctWhereTheyNameValues)
{
    for (const ValueNames* list :
         {&EqFrequencyStrings, &EqGainStrings, &EqQStrings, &PanValueStrings, &NoteNameStrings,
          &ProgramNumberStrings, &Value64Strings, &KeyFollowPercentStrings}) {
        // Compares an entry with all earlier ones, from 1 on because entry 0 has none. A duplicate
        // would make the way back from name to value ambiguous, and checkRoundTrips would not
        // notice, since it compares names and not values.
        for (uint32_t v = 1; v < list->size; ++v)
            for (uint32_t u = 0; u < v; ++u)
                ASSERT_STRNE(list->nameOf(u), list->nameOf(v)) << u << " " << v;
    }
}

TEST(ValueNameLists, EffectTypesAreFoundByBank)
{
    EXPECT_EQ(rsearchEffectIndex(EffectKind_Reverb, 0x01, 0x11), 5);
    EXPECT_EQ(rsearchEffectIndex(EffectKind_Chorus, 0x0D, 0x50), 22);
    EXPECT_EQ(rsearchEffectIndex(EffectKind_Insertion, 0x02, 0x48), 11);
    // A pair of bytes that the kind does not list gives 0, not a negative number.
    EXPECT_EQ(rsearchEffectIndex(EffectKind_Insertion, 0x7F, 0x7F), 0);
    EXPECT_EQ(rsearchEffectIndex(EffectKind_InsertionL, 0x0D, 0x60), 1);
    EXPECT_EQ(rsearchEffectIndex(EffectKind_InsertionL, 0x0D, 0x61), 0);
    EXPECT_EQ(rsearchEffectIndex(EffectKind_Master, 0x08, 0x20), 3);
    // The bytes that give 11 for an insertion effect give 0 here, because the search stays within
    // the kind asked for.
    EXPECT_EQ(rsearchEffectIndex(EffectKind_Master, 0x02, 0x48), 0);
    EXPECT_EQ(rsearchEffectIndex(5, 0x01, 0x11), 0);
}

} // namespace
