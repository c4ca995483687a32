#pragma once

// The band calculators: each adds (mode 1) or subtracts (mode 0) one band's
// table curve on a curve and answers 1, or 0 when the band's fields select
// no table (q, kind or gain outside the type's tables, or a row without a
// table), in which case nothing is drawn. A bypassed or disabled band, and a
// peaking, shelving or band-pass band of gain 0, draws nothing and answers 1.
// A negative gain turns adding into subtracting. A curve whose point count
// is not 2 to 571 or whose lastStep is not above firstStep is left alone
// (answer 0). Only points 0 to pointCount - 1 are written.
//
// No state: callable on any thread as long as the curve is the caller's.

#include "widgets/eqmath/EqCurveTypes.h"
#include "widgets_export.h"

#include <cstdint>

extern "C" {

using EqBandFunction = int (*)(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode);

// The calculators by band type: 0 CalcThru, 1 CalcPEQ, 2 CalcHPF, 3 CalcLPF,
// 4 CalcHShelf, 5 CalcLShelf, 6 CalcNotch, 7 CalcBPFParallel.
WIDGETS_EXPORT extern const EqBandFunction EqFuncTbl[8];

} // extern "C"

namespace EqMath_vst_kelta_keltb {

inline constexpr int kEqBandTypes = 8;
inline constexpr int kMaxCurvePoints = 571;

// Band type numbers, the index of EqFuncTbl.
enum EqBandType : std::uint8_t { Thru, Peaking, HighPass, LowPass, HighShelf, LowShelf, Notch, BandPass };

// Limits of the band gains, hundredths of a dB.
inline constexpr int kPeakingGainLimit = 3200;
inline constexpr int kBandPassGainLimit = 3200;
inline constexpr int kShelfGainLimit = 1800;
inline constexpr int kShelf2GainLimit = 3500;

// Whether a curve can be drawn: an array, 2 to 571 points, lastStep above firstStep.
bool isDrawableCurve(const T_GAINGRAPH_AREA& curve);

int CalcThru(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode);
int CalcPEQ(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode);
int CalcHPF(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode);
int CalcLPF(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode);
int CalcHShelf(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode);
int CalcLShelf(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode);
int CalcNotch(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode);
int CalcBPFParallel(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode);

} // namespace EqMath_vst_kelta_keltb
