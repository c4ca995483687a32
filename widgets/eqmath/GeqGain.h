#pragma once

// The response curve of a graphic EQ (31, 15 or 7 peaking bands on a fixed
// grid, a first-order high-pass and low-pass, up to four notches), kept up
// to date band by band.

#include "widgets/eqmath/EqCurveTypes.h"
#include "widgets_export.h"

#include <cstdint>

extern "C" {

inline constexpr int kGeqMaxBands = 31;
inline constexpr int kGeqMaxNotches = 4;

// One graphic-EQ state.
struct T_GEQ_DATA {
    std::uint8_t layout;      // 7 or 15 bands; anything else 31
    std::uint8_t notchCount;  // notches used, 0 to 4 (more count as 4)
    std::uint8_t bandBypass[kGeqMaxBands];
    std::int32_t bandGain[kGeqMaxBands]; // hundredths of a dB
    std::uint16_t notchFrequency[kGeqMaxNotches];
    std::uint8_t notchQ[kGeqMaxNotches];
    std::uint8_t notchBypass[kGeqMaxNotches];
    std::uint16_t hpfFrequency;
    std::uint16_t lpfFrequency;
    std::uint8_t hpfBypass;
    std::uint8_t lpfBypass;
    std::uint8_t changeMark; // any change of it reports the curve as changed
};

// The Q row of a graphic-EQ band of the layout (7, 15, else 31 bands) by the
// magnitude of its gain (hundredths of a dB). Rows from 62 on lie past the
// peaking tables; such bands are drawn with the narrowest row, 61.
WIDGETS_EXPORT int Calc_QforGEQ(std::uint8_t layout, std::int32_t gain);

// Brings the curve from the state `previous` (what it shows) to `current`:
// every band, filter or notch that changed is subtracted with its previous
// values and added with its current ones, and `previous` becomes `current`.
// With `force` 1, a new layout or a null `previous` (a cleared state of its
// own is used) the curve is cleared and drawn anew. A notch at or past the
// notch count counts as bypassed. Answers 1 when the curve or `changeMark`
// changed, else 0; a curve that cannot be drawn (see Calc_EQGain) is left
// alone with answer 0.
//
// GUI thread only: the working band and the fallback state are static.
WIDGETS_EXPORT int Calc_GEQGain(T_GAINGRAPH_AREA* curve, T_GEQ_DATA* previous, const T_GEQ_DATA* current,
                                std::uint8_t force);

} // extern "C"
