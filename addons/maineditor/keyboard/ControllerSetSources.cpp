/*
 * Turns a controller set's source number into its label by searching a table of number ranges. The
 * ranges cover 0 to 112 without gaps or overlaps, so each number in that span has exactly one
 * label. Numbers outside it give a null string.
 */
#include "addons/maineditor/keyboard/ControllerSetSources.h"

namespace MainEditor_vst_kelta_keltb {

namespace {

// Runs of sources with one label, first to last, in ascending order.
struct SourceRun {
    // Both ends belong to the run, so a single source has first equal to last.
    int first;
    int last;
    const char* name;
};

// Several numbers can share a label, such as 12 and 44 with "off", so a label can't be turned back
// into its number. A new entry must keep the runs apart, since the first match wins.
constexpr SourceRun sourceRuns[] = {
    {0, 0, "PB"},
    {1, 1, "MW"},
    {2, 2, "AT"},
    {3, 3, "FC"},
    {4, 4, "FS"},
    {5, 5, "RB"},
    {6, 6, "BC"},
    {7, 7, "AS1"},
    {8, 8, "AS2"},
    {9, 9, "FC2"},
    {10, 10, "AF1"},
    {11, 11, "AF2"},
    {12, 12, "off"},
    {13, 13, "Modulation Wheel"},
    {14, 14, "Breath Controller"},
    {15, 15, "---"},
    {16, 16, "Foot Controller"},
    {17, 17, "Portamento Time"},
    {18, 18, "Data Entry MSB"},
    {19, 19, "Channel Volume"},
    {20, 21, "---"},
    {22, 22, "Pan"},
    {23, 23, "Expression Controller"},
    {24, 27, "---"},
    {28, 28, "General Controller 1"},
    {29, 29, "General Controller 2"},
    {30, 30, "General Controller 3"},
    {31, 31, "General Controller 4"},
    {32, 43, "---"},
    {44, 44, "off"},
    {45, 49, "---"},
    {50, 50, "Data Entry LSB"},
    {51, 75, "---"},
    {76, 76, "Sustain Pedal"},
    {77, 77, "Portamento Switch"},
    {78, 78, "Sostenuto"},
    {79, 79, "Soft Pedal"},
    {80, 82, "---"},
    {83, 83, "Harmonic Content"},
    {84, 84, "Release Time"},
    {85, 85, "Attack Time"},
    {86, 86, "Brightness"},
    {87, 87, "Decay Time"},
    {88, 91, "---"},
    {92, 92, "General Controller 5"},
    {93, 93, "General Controller 6"},
    {94, 94, "General Controller 7"},
    {95, 95, "General Controller 8"},
    {96, 96, "Portamento Control"},
    {97, 102, "---"},
    {103, 103, "Effects 1 Depth"},
    {104, 104, "Effects 2 Depth"},
    {105, 105, "Effects 3 Depth"},
    {106, 106, "Effects 4 Depth"},
    {107, 107, "Effects 5 Depth"},
    {108, 108, "ARP Switch"},
    {109, 109, "Play/Stop"},
    {110, 110, "Program Change Inc"},
    {111, 111, "Program Change Dec"},
    {112, 112, "Octave Reset"},
};

} // namespace

QString controllerSetSourceName(int source)
{
    // Source 25, for example, passes the earlier runs and stops at 24 to 27, which gives "---".
    for (const SourceRun& run : sourceRuns)
        if (source >= run.first && source <= run.last)
            return QString::fromLatin1(run.name);
    // Reached for negative numbers and those above 112.
    return {};
}

} // namespace MainEditor_vst_kelta_keltb
