#pragma once

#include "widgets_export.h"

#include <array>

namespace Widgets_vst_kelta_keltb::Lfo {

constexpr int kSamples = 256;
// One LFO cycle: 256 samples, full scale -256 to +256.
using Cycle = std::array<int, kSamples>;

// The waves an LFO graph shows, by the number the pages give.
enum Wave {
    kTriangle = 0,
    kHalfTriangle = 1,
    kSawUp = 2,
    kSawDown = 3,
    kSquare14 = 4,
    kSquare13 = 5,
    kSquare = 6,
    kSquare23 = 7,
    kSquare34 = 8,
    kTrapezoid = 9,
    kRandom1 = 10,
    kRandom2 = 11,
    kUser = 12,
    kElementSaw = 13,
    kElementTriangle = 14,
    kNoWave = 15,
};

// The fixed table of a wave; all zeros for the user wave and beyond the last.
WIDGETS_EXPORT const Cycle& waveTable(int wave);
// The extremes a wave reaches; false for the random and user waves, whose
// every level counts.
WIDGETS_EXPORT bool waveExtremes(int wave, int& lowest, int& highest);

inline bool isRandomWave(int wave)
{
    return wave == kRandom1 || wave == kRandom2;
}
inline bool isSquareWave(int wave)
{
    return wave >= kSquare14 && wave <= kSquare34;
}

} // namespace Widgets_vst_kelta_keltb::Lfo
