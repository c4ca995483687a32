/*
 * Computes the wave tables at compile time and hands them out by wave number. The entries of
 * tables must stand in the order of the Wave values, with none in the user wave's slot, because
 * waveTable uses the number as the index. The extremes in waveExtremes must be levels the tables
 * really reach, since appendSample compares samples with them for equality.
 */
#include "widgets/graphs/LfoWaveTables.h"

namespace Widgets_vst_kelta_keltb::Lfo {

namespace {

template <class Sample> constexpr Cycle tabulate(Sample sample)
{
    Cycle cycle{};
    for (int i = 0; i < kSamples; ++i)
        cycle[i] = sample(i);
    return cycle;
}

constexpr Cycle negated(const Cycle& cycle)
{
    return tabulate([&](int i) { return -cycle[i]; });
}

constexpr Cycle square(int firstLow)
{
    // firstLow is also the number of high samples: 85 gives 256 at samples 0 to 84 and -256 from
    // 85 on.
    return tabulate([=](int i) { return i < firstLow ? 256 : -256; });
}

// Ends at -4, one step before the 0 it starts with, so repeated cycles join evenly.
constexpr Cycle triangle = tabulate([](int i) {
    if (i <= 64)
        return 4 * i;
    if (i <= 192)
        return 256 - 4 * (i - 64);
    return -256 + 4 * (i - 192);
});

// Leaving out level 45 lets sample 255 reach the full 256.
constexpr Cycle sawUp = tabulate([](int i) { return i < 45 ? i : i + 1; });

constexpr Cycle trapezoid = tabulate([](int i) {
    if (i <= 31)
        return 8 * i;
    if (i <= 96)
        return 256;
    if (i <= 159)
        return 248 - 8 * (i - 97);
    if (i <= 224)
        return -256;
    return -248 + 8 * (i - 225);
});

// The random levels: a fixed linear congruential series in -252..255 after
// the first eight levels of each set; the second set differs from the first
// in 82 samples (six of its first eight and every third from sample 8 to 233).
constexpr int kRandomLow = -252;
constexpr int kRandomSpan = 508;

constexpr unsigned nextSeed(unsigned seed)
{
    // Unsigned arithmetic wraps by definition; a signed overflow would not be allowed in a
    // constant expression.
    return seed * 1103515245u + 12345u;
}

constexpr int levelOf(unsigned seed)
{
    // The low bits of such a series repeat after short periods, so the upper ones are used. The
    // remainder 0..507 is moved to -252..255.
    return static_cast<int>((seed >> 16) % kRandomSpan) + kRandomLow;
}

constexpr Cycle random1 = [] {
    constexpr int first[] = {25, 111, 183, 76, 182, 25, -22, -219};
    Cycle cycle{};
    unsigned seed = 2026u;
    for (int i = 0; i < kSamples; ++i) {
        // The seed advances for the first eight samples too, so sample 8 takes the ninth number of
        // the series.
        seed = nextSeed(seed);
        cycle[i] = i < 8 ? first[i] : levelOf(seed);
    }
    return cycle;
}();

constexpr bool differsFromFirstSet(int i)
{
    return i >= 8 && i <= 233 && (i - 8) % 3 == 0;
}

constexpr Cycle random2 = [] {
    constexpr int first[] = {-177, 250, -183, 76, -182, 225, -122, -219};
    Cycle cycle{};
    unsigned seed = 1987u;
    for (int i = 0; i < kSamples; ++i) {
        seed = nextSeed(seed);
        if (i < 8) {
            cycle[i] = first[i];
        } else if (differsFromFirstSet(i)) {
            int const level = levelOf(seed);
            // A level equal to the first set's moves up by one, or from 255 to -252, so each of
            // these samples surely differs.
            cycle[i] = level != random1[i] ? level : (level == 255 ? kRandomLow : level + 1);
        } else {
            cycle[i] = random1[i];
        }
    }
    return cycle;
}();

constexpr Cycle elementSaw = tabulate([](int i) {
    if (i <= 127)
        return -2 * i;
    if (i == 128)
        return -256;
    return 254 - 2 * (i - 129);
});

// Also returned for numbers out of range, so waveTable always has a lasting object to refer to.
constexpr Cycle none{};

constexpr Cycle tables[] = {
    triangle,
    tabulate([](int i) { return i <= 128 ? 2 * i : 256 - 2 * (i - 128); }),
    sawUp,
    negated(sawUp),
    square(64),
    square(85),
    square(128),
    square(170),
    square(192),
    trapezoid,
    random1,
    random2,
    none,
    elementSaw,
    negated(triangle),
};

} // namespace

const Cycle& waveTable(int wave)
{
    if (wave < 0 || wave >= static_cast<int>(std::size(tables)))
        return none;
    return tables[wave];
}

bool waveExtremes(int wave, int& lowest, int& highest)
{
    switch (wave) {
    case kTriangle:
    case kSquare14:
    case kSquare13:
    case kSquare:
    case kSquare23:
    case kSquare34:
    case kTrapezoid:
    case kElementTriangle:
        lowest = -256;
        highest = 256;
        return true;
    case kHalfTriangle:
    case kSawUp:
        lowest = 0;
        highest = 256;
        return true;
    case kSawDown:
        lowest = -256;
        highest = 0;
        return true;
    case kElementSaw:
        lowest = -256;
        highest = 254;
        return true;
    default:
        return false;
    }
}

} // namespace Widgets_vst_kelta_keltb::Lfo
