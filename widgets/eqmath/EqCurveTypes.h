#pragma once

// The records of the EQ response calculation: the curve a caller owns and
// the bands it draws. Curve values are 1/512 dB; band gains hundredths of a
// dB; frequencies indices on a logarithmic axis of 24 steps per octave.

#include <cstdint>

extern "C" {

// The curve: point p stands for frequency index
// firstStep + p x (lastStep - firstStep) / (pointCount - 1).
struct T_GAINGRAPH_AREA {
    std::int32_t* gains;     // the caller's array of pointCount values
    std::int32_t pointCount; // 2 to 571
    std::uint16_t firstStep;
    std::uint16_t lastStep; // above firstStep
};

// One band; the widgets copy whole records.
struct T_EQ_BAND {
    std::uint8_t group;     // parallel group, 0 to 15
    std::uint8_t type;      // 0 to 7, the entry of EqFuncTbl
    std::int32_t gain;      // hundredths of a dB
    std::uint16_t frequency;
    std::uint8_t q;         // row of the type's tables
    std::uint8_t kind;      // high/low-pass: order - 1; shelves: 1 the second table set
    std::uint8_t parallel;  // in a group: 1 adds the amplitude, 0 the amplitude minus 1
    std::uint8_t enable;    // 0: the band adds nothing
    std::uint8_t bypass;    // 1: the band adds nothing
};

inline constexpr int kMaxEqBands = 16;

struct T_EQ_BAND_LIST {
    std::uint8_t bandCount;    // bands used, at most 16
    std::uint8_t foldNegative; // 1: a group's sum at or below 0 is taken by its magnitude
    T_EQ_BAND bands[kMaxEqBands];
};

} // extern "C"

// The names the EQ curve widgets use for the same records.
using SEqCurve = T_GAINGRAPH_AREA;
using SEqBand = T_EQ_BAND;
using SEqBandBlock = T_EQ_BAND_LIST;
