#pragma once

#include "widgets_export.h"

namespace Widgets_vst_kelta_keltb {

// The filter types of an element, by the number the instrument gives.
enum EFilterType : int {
    kLpf24D = 0,
    kLpf24A,
    kLpf18,
    kLpf18S,
    kLpf12,
    kLpf6,
    kHpf24D,
    kHpf12A,
    kBpf12D,
    kBpfw,
    kBpf6,
    kBef12,
    kBef6,
    kDualLpf,
    kDualHpf,
    kDualBpf,
    kDualBef,
    kLpf12Bpf6,
    kThru,
};

// A response curve: pointCount gains in 1/512 dB, one per pixel column,
// over the cutoff steps firstStep..lastStep (the caller owns gains).
struct T_GAINGRAPH_AREA_J7R {
    int* gains = nullptr;
    int pointCount = 0;
    short firstStep = -2;
    short lastStep = 258;
};

// The frequency of a cutoff step: 128 steps per five octaves from 0.88 Hz.
WIDGETS_EXPORT double filterStepFrequency(double step);
// The damping of a resonance: 1 at 16, 10^0.3 at 0.
WIDGETS_EXPORT double filterDamping(int resonance);
// How many cutoff steps the second cutoff of the dual types lies above (or
// below) the first: 75 cents a distance step from 128, 9600 cents at 255.
WIDGETS_EXPORT int filterDistanceSteps(int distance);

// The magnitude response of filter type at cutoff step, resonance and
// distance (the second cutoff of the dual types) as the instrument's
// digital filter sections have it at 44.1 kHz; gains of types beyond the
// table are 0. A level that no number holds (a cutoff far past the audible)
// counts as 0 dB. False, with nothing written, for no area or gains.
WIDGETS_EXPORT bool Calc_EQGain_J7R(T_GAINGRAPH_AREA_J7R* area, EFilterType type, unsigned short cutoff,
                                    unsigned char resonance, unsigned char distance);

} // namespace Widgets_vst_kelta_keltb
