/*
 * Builds the constant parameter tables for the effect returns, the master effect switch and the
 * master EQ. Small helper functions fix the range and text list that the EQ bands have in common,
 * so a band's row states just what differs. A row is found by its position, which has to match the
 * enumeration in the header, and the assertions at the end stop the build when a row is left out.
 */
#include "model/cma/specs/EffectNodeSpecTables.h"

#include "model/cma/specs/SpecRows.h"
#include "model/cma/specs/ValueNameLists.h"

namespace CMA_vst_kelta_keltb {

using namespace SpecRows;

namespace {

// The frequency limits further down are positions in this list, from 0 for "Thru" to 58 for
// "16kHz". Adding or removing an entry shifts what they all mean.
constexpr const char* masterEqFrequency[] = {
    "Thru",   "22Hz",   "25Hz",   "28Hz",   "32Hz",   "36Hz",   "40Hz",   "45Hz",   "50Hz",   "56Hz",
    "63Hz",   "70Hz",   "80Hz",   "90Hz",   "100Hz",  "110Hz",  "125Hz",  "140Hz",  "160Hz",  "180Hz",
    "200Hz",  "225Hz",  "250Hz",  "280Hz",  "315Hz",  "355Hz",  "400Hz",  "450Hz",  "500Hz",  "560Hz",
    "630Hz",  "700Hz",  "800Hz",  "900Hz",  "1.0kHz", "1.1kHz", "1.2kHz", "1.4kHz", "1.6kHz", "1.8kHz",
    "2.0kHz", "2.2kHz", "2.5kHz", "2.8kHz", "3.2kHz", "3.6kHz", "4.0kHz", "4.5kHz", "5.0kHz", "5.6kHz",
    "6.3kHz", "7.0kHz", "8.0kHz", "9.0kHz", "10kHz",  "11kHz",  "12kHz",  "14kHz",  "16kHz"};

constexpr const char* eqShape[] = {"shelv", "peak"};
constexpr ValueNames eqShapeStrings = valueNames(eqShape);

// The range 52 to 76 reaches 12 steps to either side of the initial 64.
constexpr Param8Spec eqGain(const char* name)
{
    return row8(name, 52, 76, 64, &Value64DbStrings, 52);
}

constexpr Param8Spec eqFrequency(const char* name, uint32_t minimum, uint32_t maximum, uint32_t initial)
{
    return row8(name, minimum, maximum, initial, &MasterEqFrequencyStrings, minimum);
}

constexpr Param8Spec eqQ(const char* name)
{
    return row8(name, 1, 120, 7, &ValueDivision10Strings, 1);
}

} // namespace

// The header's extern declaration gives this const object external linkage and lets eqFrequency
// take its address before this definition.
constinit const ValueNames MasterEqFrequencyStrings = valueNames(masterEqFrequency);

constexpr Param8Spec effectReverbParam8Spec[EffectReverbParam8::Sum] = {
    row8("Reverb Return", 0, 127, 64),
    row8("Reverb Pan", 1, 127, 64, &PanValueStrings, 64),
};

constexpr Param8Spec effectChorusParam8Spec[EffectChorusParam8::Sum] = {
    row8("Chorus Return", 0, 127, 96),
    row8("Chorus Pan", 1, 127, 64, &PanValueStrings, 64),
    row8("Chorus To Reverb", 0, 127, 0),
};

constexpr Param8Spec effectMasterParam8Spec[EffectMasterParam8::Sum] = {
    row8("Master Effect ON/OFF", 0, 1, 0, &OffOnSwitchStrings),
};

// Rows must keep the order of MasterEqParam8. Read against masterEqFrequency, the low band's 4 to
// 40 is 32Hz to 2.0kHz and its initial 12 is 80Hz. The low-mid shape runs from 1 to 1, so it stays
// at "peak", and the mid and high-mid bands have no shape row.
constexpr Param8Spec masterEqParam8Spec[MasterEqParam8::Sum] = {
    eqGain("EQ Low Gain"),
    eqFrequency("EQ Low Frequency", 4, 40, 12),
    eqQ("EQ Low Q"),
    row8("EQ Low Shape", 0, 1, 0, &eqShapeStrings),
    eqGain("EQ Low-Mid Gain"),
    eqFrequency("EQ Low-Mid Frequency", 14, 54, 20),
    eqQ("EQ Low-Mid Q"),
    row8("EQ Low-Mid Shape", 1, 1, 1, &eqShapeStrings, 1),
    eqGain("EQ Mid Gain"),
    eqFrequency("EQ Mid Frequency", 14, 54, 28),
    eqQ("EQ Mid Q"),
    eqGain("EQ High-Mid Gain"),
    eqFrequency("EQ High-Mid Frequency", 14, 54, 44),
    eqQ("EQ High-Mid Q"),
    eqGain("EQ High Gain"),
    eqFrequency("EQ High Frequency", 28, 58, 52),
    eqQ("EQ High Q"),
    row8("EQ High Shape", 0, 1, 0, &eqShapeStrings),
};

// Each table holds a written row for every index of its enumeration.
static_assert(everyRowWritten(effectReverbParam8Spec));
static_assert(everyRowWritten(effectChorusParam8Spec));
static_assert(everyRowWritten(effectMasterParam8Spec));
static_assert(everyRowWritten(masterEqParam8Spec));

} // namespace CMA_vst_kelta_keltb
