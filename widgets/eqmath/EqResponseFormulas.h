#pragma once

// The responses that the EQ curve tables hold, as formulas over the table
// position. Shared by the build-time table generator and the checks of the
// generated tables; nothing here runs while a curve is drawn.
//
// Positions are frequency-index units (24 per octave); position 240 of every
// table is the band's centre or corner frequency, so a table position t
// stands for the frequency ratio w = 2^((t - 240) / 24). Values are curve
// units: 512 per dB, where the peaking and band-pass tables count 6 dB per
// doubling of amplitude (3072 x log2) and the others count true decibels.

#include <array>
#include <cmath>

namespace EqMath_vst_kelta_keltb {

inline constexpr int kTableCentre = 240;
inline constexpr int kUnitsPerDb = 512;

// The Q of each peaking row (62 rows).
inline constexpr std::array<double, 62> kPeakingQ{
    0.1, 0.11, 0.12, 0.14, 0.16, 0.18, 0.2, 0.22, 0.25, 0.28, 0.32, 0.35, 0.4, 0.45, 0.5, 0.56,
    0.63, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.5, 2.8, 3.2, 3.5,
    4.0, 4.5, 5.0, 5.6, 6.3, 7.0, 8.0, 9.0, 10, 11, 12, 13, 14, 15, 16, 17,
    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

// The Q series that the notch, band-pass and second-order high-pass tables
// share; rows 2k and 2k + 1 of those sets use entry k.
inline constexpr std::array<double, 57> kPairedQ{
    0.1, 0.11, 0.125, 0.14, 0.16, 0.18, 0.2, 0.22, 0.25, 0.28, 0.32, 0.35, 0.4, 0.45, 0.5,
    0.56, 0.63, 0.7, 0.8, 0.9, 1.0, 1.1, 1.25, 1.4, 1.6, 1.8, 2.0, 2.2, 2.5, 2.8,
    3.2, 3.5, 4.0, 4.5, 5.0, 5.6, 6.3, 7.0, 8.0, 9.0, 10, 11, 12.5, 14, 16,
    18, 20, 22, 25, 28, 32, 35, 40, 45, 50, 56, 63};

// Entries of kPairedQ that the band-pass and high-pass sets use (Q up to 16).
inline constexpr int kBandPassQCount = 45;

inline constexpr int kPeakingSteps = 32;     // boosts of 1 to 32 dB
inline constexpr int kShelfSteps = 36;       // 0.5 to 18 dB in 0.5 dB steps
inline constexpr int kShelf2Steps = 70;      // 0.5 to 35 dB in 0.5 dB steps
inline constexpr int kNotchFloor = -32768;   // the notch centre and the high-pass floor

inline double ratioAt(int position)
{
    return std::exp2(double(position - kTableCentre) / 24.0);
}

// Peaking section of quality q boosting by (step + 1) dB, 6 dB per doubling:
// 1536 x log2 |H|^2, exactly 512 x (step + 1) at the centre.
inline double peakingResponse(int position, double q, int step)
{
    double const w = ratioAt(position);
    double const k = std::exp2(double(step + 1) / 6.0);
    double const off = (1.0 - w * w) * (1.0 - w * w);
    double const width = (w / q) * (w / q);
    return 1536.0 * std::log2((off + k * k * width) / (off + width));
}

// Band-pass magnitude |B| per dB of gain: 512 x log2(1 + |B|), 512 at the centre.
inline double bandPassResponse(int position, double q)
{
    double const w = ratioAt(position);
    double const magnitude = (w / q) / std::sqrt((1.0 - w * w) * (1.0 - w * w) + (w / q) * (w / q));
    return 512.0 * std::log2(1.0 + magnitude);
}

// Second-order notch in decibels, held at the floor where it is infinitely deep.
inline double notchResponse(int position, double q)
{
    double const w = ratioAt(position);
    double const off = (1.0 - w * w) * (1.0 - w * w);
    if (off == 0.0)
        return kNotchFloor;
    return std::fmax(kNotchFloor, 5120.0 * std::log10(off / (off + (w / q) * (w / q))));
}

// High-pass responses in decibels. Above the corner they are the exact
// first-order w^2 / (1 + w^2) and second-order w^4 / ((1 - w^2)^2 + (w/q)^2);
// below it the asymptote counts 6 dB per octave and order, as the curves of
// the instrument fall (3072 or 6144 per 24 positions), and only the bend
// near the corner comes from the formula. Both meet at the corner, where the
// first order is -3 dB and the second order 20 log10 q. The second order is
// held at the floor.
inline double firstOrderHighPass(int position)
{
    double const w = ratioAt(position);
    if (position >= kTableCentre)
        return 5120.0 * std::log10(w * w / (1.0 + w * w));
    return 128.0 * (position - kTableCentre) - 5120.0 * std::log10(1.0 + w * w);
}

inline double secondOrderHighPass(int position, double q)
{
    double const w = ratioAt(position);
    double const denominator = (1.0 - w * w) * (1.0 - w * w) + (w / q) * (w / q);
    double const value = position >= kTableCentre ? 5120.0 * std::log10(w * w * w * w / denominator)
                                                  : 256.0 * (position - kTableCentre) - 5120.0 * std::log10(denominator);
    return std::fmax(kNotchFloor, value);
}

// Shelf gain in dB of a shelving step: (step + 1) x 0.5 dB.
inline double shelfDb(int step)
{
    return 0.5 * (step + 1);
}

// First-order low shelf: 10 log10((K^2 + w^2) / (1 + w^2)), K = 10^(G / 20).
inline double firstOrderLowShelf(int position, int step)
{
    double const w = ratioAt(position);
    double const k = std::pow(10.0, shelfDb(step) / 20.0);
    return 5120.0 * std::log10((k * k + w * w) / (1.0 + w * w));
}

// Second-order low shelf with two coincident poles: 20 log10((K + w^2) / (1 + w^2)).
inline double secondOrderLowShelf(int position, int step)
{
    double const w = ratioAt(position);
    double const k = std::pow(10.0, shelfDb(step) / 20.0);
    return 10240.0 * std::log10((k + w * w) / (1.0 + w * w));
}

} // namespace EqMath_vst_kelta_keltb
