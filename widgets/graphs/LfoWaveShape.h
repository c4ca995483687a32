#pragma once

#include "widgets/graphs/LfoWaveTables.h"

#include <QPolygon>

#include <array>
#include <vector>

namespace Widgets_vst_kelta_keltb::Lfo {

constexpr int kUserSteps = 16;

// The user's step wave: stepCount steps of the levels in values, joined by
// slopes: 0 none, 1 on rising steps, 2 on falling steps, 3 on every step.
struct UserWave {
    int stepCount = 0;
    int slopeMode = 0;
    std::array<int, kUserSteps> values{};
    bool operator==(const UserWave&) const = default;
};

// What shapes the drawn wave besides its cycle.
struct WaveShape {
    int wave = kNoWave;
    // Samples per pixel column times two; 0 draws no wave.
    float interval = 1.0F;
    // 1: one cycle, then the hold level.
    int playMode = 0;
    int slopeMode = 0;
    bool operator==(const WaveShape&) const = default;
};

// The user wave's cycle: 256 / stepCount samples a step, the last step the
// rest (three steps: 85, 85, 86); all zeros without steps.
WIDGETS_EXPORT Cycle userTable(const UserWave& user);
// One cycle of the wave from sample phase on; zeros for no wave.
WIDGETS_EXPORT Cycle cycleArray(int wave, int phase, const Cycle& user);
// The level held after the first cycle in play mode 1 (the first sample of
// the triangle, half triangle and trapezoid, the last of the others);
// zeros in play mode 0.
WIDGETS_EXPORT Cycle holdArray(int wave, int playMode, const Cycle& cycle);

// The y of level v around the centre line: 20 pixels for full scale.
WIDGETS_EXPORT int levelY(int centre, int v);
// Appends the sample at x unless the column has that y already or, for a
// wave with extremes, the level is neither.
WIDGETS_EXPORT void appendSample(QPolygon& polygon, int wave, int x, int v, int centre);
// The wave from x = 2 across width: cycles repeating (or the hold level
// after the first in play mode 1), interval / 2 samples a column at least,
// square edges and the user wave's step edges vertical.
WIDGETS_EXPORT QPolygon wavePolygon(const WaveShape& shape, const Cycle& cycle, const Cycle& hold, int width,
                                    int centre);
// The wave under the envelope whose stage ends lie at handleX (delay,
// fade-in, hold, fade-out): nothing before the delay, growing through the
// fade-in, full during the hold, shrinking through the fade-out (only with
// four stages, and the wave ends there).
WIDGETS_EXPORT QPolygon envelopePolygon(const QPolygon& wave, const std::vector<int>& handleX, int centre);

} // namespace Widgets_vst_kelta_keltb::Lfo
