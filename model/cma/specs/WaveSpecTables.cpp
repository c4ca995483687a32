/*
 * Fills the constant tables that describe a wave's parameters, one row per index of the matching
 * enumeration. Reading a row is plain array indexing, so the rows have to stand in the order of
 * the enumerators. The header include also matters for linkage: its extern declarations keep these
 * constexpr arrays from becoming local to this translation unit.
 */
#include "model/cma/specs/WaveSpecTables.h"

#include "model/cma/specs/SpecRows.h"

namespace CMA_vst_kelta_keltb {

using namespace SpecRows;

namespace {

constexpr Param32Spec fullRange32(const char* name)
{
    // 4294967295 is the largest unsigned 32-bit value, and rows made here differ in their name
    // alone.
    return Param32Spec{name, 4294967295u, 4294967295u, 0, 0, 0, nullptr};
}

} // namespace

constexpr Param16Spec waveCommonParam16Spec[WaveCommonParam16::Sum] = {
    row16("KEYBANK TOTAL COUNT", 0, 65535, 0),
    row16("NOTE -> PITCH OFFSET TABLE NUMBER", 0, 16383, 0),
};

// Sum fixes the bound, so a surplus row fails to compile, while a missing one leaves the last row
// value-initialised. The position decides the meaning: Pan is enumerator 5, so "PAN" has to be the
// sixth row.
constexpr Param8Spec waveKeybankParam8Spec[WaveKeybankParam8::Sum] = {
    row8("NOTE LIMIT LOW", 0, 127, 0),
    row8("NOTE LIMIT HIGH", 0, 127, 0),
    row8("VELOCITY LIMIT LOW", 1, 127, 1, nullptr, 1),
    row8("VELOCITY LIMIT HIGH", 1, 127, 1, nullptr, 1),
    row8("VOLUME", 0, 255, 0),
    row8("PAN", 1, 127, 1, nullptr, 1),
    row8("PROTECT", 0, 127, 0),
    row8("PITCH FIXED", 0, 1, 0),
    row8("CENTER NOTE", 0, 127, 0),
    row8("TUNE COARSE ", 0, 127, 0),
    row8("TUNE FINE", 0, 127, 0),
    row8("SAMPLE BLOCK COUNT", 1, 2, 1, nullptr, 1),
    row8("LOOP TUNE", 0, 127, 0),
    row8("FORMAT", 0, 10, 0),
    row8("PLAY MODE", 0, 3, 0),
    row8("LOOP FRACTION", 0, 63, 0),
    row8("LPC COEF", 0, 31, 0),
    row8("PITCH UP LIMIT", 0, 1, 0),
    row8("WXC WAVE LOOP", 0, 127, 0),
};

constexpr Param16Spec waveKeybankParam16Spec[WaveKeybankParam16::Sum] = {
    row16("WXC Z-1", 0, 65535, 0),   row16("WXC Z-2", 0, 65535, 0),   row16("WXC Z-3", 0, 65535, 0),
    row16("WXC COEF1", 0, 65535, 0), row16("WXC COEF2", 0, 65535, 0), row16("WXC COEF3", 0, 65535, 0),
};

constexpr Param32Spec waveKeybankParam32Spec[WaveKeybankParam32::Sum] = {
    fullRange32("SAMPLE RATE"),
    fullRange32("START SAMPLE POINT"),
    fullRange32("LOOP START SAMPLE POINT"),
    fullRange32("LOOP END SAMPLE POINT"),
    fullRange32("SAMPLE LENGTH"),
    fullRange32("WAVE START ADDRESS MONO/STEREO L"),
    fullRange32("WAVE START ADDRESS STEREO R"),
    fullRange32("WMD ID START ADDRESS MONO/STEREO L"),
    fullRange32("WMD ID START ADDRESS STEREO R"),
};

// Each table holds a written row for every index of its enumeration.
static_assert(everyRowWritten(waveCommonParam16Spec));
static_assert(everyRowWritten(waveKeybankParam8Spec));
static_assert(everyRowWritten(waveKeybankParam16Spec));
static_assert(everyRowWritten(waveKeybankParam32Spec));

} // namespace CMA_vst_kelta_keltb
