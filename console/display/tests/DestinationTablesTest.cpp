/*
 * Checks the destination names in two ways: that the tables agree with the model's effect tables,
 * and that lookups give the right text at and just beyond the limits of type and parameter.
 */
#include "console/display/DestinationTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ConsoleDisplay_vst_kelta_keltb;

namespace {

TEST(DestinationTablesTest, EveryNamedDestinationIsAParameterOfItsEffectType)
{
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // entries that found no match.
    EXPECT_EQ(unmatchedDestinations(), std::vector<std::string>{});
}

struct DestinationCase {
    const char* what;
    // A function pointer lets both lookups share one table of cases, as their signatures are the
    // same.
    std::string (*lookUp)(int type, int parameter);
    int type, parameter;
    const char* text;
};

TEST(DestinationTablesTest, ADestinationShowsItsNameOrItsNumberWithinItsEffectsRange)
{
    // The number in an unnamed text is the parameter minus 5, so 6 gives "prm 1", 21 gives "prm
    // 16" and 37 gives "prm 32". Parameters 5 and 22 and types -1 and 55 lie just outside an
    // insertion block's limits and give an empty text, not a numbered one.
    const DestinationCase cases[] = {
        {"first QVL type", insertionBlockDestination, 1, 9, "HPF Cutoff"},
        {"QVL type sharing the table, trailing blank kept", insertionBlockDestination, 3, 15, "Dry/Wet "},
        {"Tempo Flanger shares QVL Chorus's names", insertionBlockDestination, 19, 7, "LFO Depth"},
        {"QVL Chorus", insertionBlockDestination, 14, 7, "LFO Depth"},
        {"Delay LCR's own", insertionBlockDestination, 10, 11, "Level C"},
        {"last type, last parameter", insertionBlockDestination, 54, 21, "EQ MidWidth"},
        {"Thru names none", insertionBlockDestination, 0, 6, "--- (prm 1)"},
        {"unnamed last parameter", insertionBlockDestination, 1, 21, "--- (prm 16)"},
        {"below the type parameters", insertionBlockDestination, 1, 5, ""},
        {"above them", insertionBlockDestination, 1, 22, ""},
        {"no such type", insertionBlockDestination, 55, 9, ""},
        {"negative type", insertionBlockDestination, -1, 9, ""},
        {"vocoder", voiceInsertionDestination, 1, 7, "FrmOffs"},
        {"vocoder unnamed last", voiceInsertionDestination, 1, 37, "--- (prm 32)"},
        {"vocoder above its parameters", voiceInsertionDestination, 1, 38, ""},
        {"no such voice insertion type", voiceInsertionDestination, 2, 7, ""},
    };
    for (const DestinationCase& c : cases)
        EXPECT_EQ(c.lookUp(c.type, c.parameter), c.text) << c.what;
}

} // namespace
