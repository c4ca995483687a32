/*
 * Computes the level curve of a filter type over a row of frequency steps. Calc_EQGain_J7R turns
 * cutoff, resonance and distance into the coefficients held by Response, which evaluates first-
 * and second-order digital sections on the unit circle for each point. Sections in series add
 * their decibels, while sections side by side are summed as complex values first. The results are
 * stored as integers, 512 to the decibel.
 */
#include "widgets/graphs/FilterResponse.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace Widgets_vst_kelta_keltb {

namespace {

constexpr double kPi = 3.1415926535;
constexpr double kSampleRate = 44100.0;
constexpr double kNyquist = 22050.0;
// The damping of resonance 0.
constexpr double kFixedDamping = 1.9952623149688795;
// The second cutoff of "Lpf18S": 3965 cents above the first.
constexpr double kLpf18SRatio = 9.877641899176583;
// Levels past this many dB are no longer drawn apart.
constexpr double kLevelLimit = 4000.0;

using Complex = std::complex<double>;

// Rises from 0 at 0 Hz to 2 at half the sample rate and falls again beyond it, so a higher
// frequency there would act like a lower one.
double coefficient(double frequency)
{
    return 2.0 * std::sin(kPi * frequency / kSampleRate);
}

// A second-order section: numerator and denominator coefficients of z^0, z^-1, z^-2.
struct Section {
    double b0, b1, b2;
    double a0, a1, a2;

    Complex numerator(Complex z1) const { return b0 + b1 * z1 + b2 * z1 * z1; }
    Complex denominator(Complex z1) const { return a0 + a1 * z1 + a2 * z1 * z1; }
};

// The denominator coefficients add up to g * g, which is its value at 0 Hz. The low pass numerator
// g * g therefore gives exactly 0 dB there, whatever the damping.
Section resonant(double b0, double b1, double b2, double g, double q)
{
    return {b0, b1, b2, 1.0, g * g + q * g - 2.0, 1.0 - q * g};
}

Section lowPass(double g, double q)
{
    return resonant(g * g, 0, 0, g, q);
}
Section highPass(double g, double q)
{
    return resonant(1, -2, 1, g, q);
}
Section bandPass(double g, double q)
{
    return resonant(g, -g, 0, g, q);
}
// The numerator is zero where sin(omega / 2) = g / 2, which is the cutoff itself, so the notch
// stays on it for any damping.
Section bandEliminate(double g, double q)
{
    return resonant(1, g * g - 2.0, 1, g, q);
}
Section onePoleLowPass(double g)
{
    return {g, 0, 0, 1, g - 1.0, 0};
}

// The level of one section in dB: +20 on a zero denominator, -270 on a zero.
double level(const Section& s, Complex z1)
{
    // std::norm is the squared magnitude, so the decibels below take 10 * log10 rather than 20.
    double const den = std::norm(s.denominator(z1));
    if (den <= 0)
        return 20.0;
    double const ratio = std::norm(s.numerator(z1)) / den;
    return ratio <= 0 ? -270.0 : 10.0 * std::log10(ratio);
}

// Two sections side by side: -100 dB where they cancel.
double parallelLevel(const Section& first, const Section& second, Complex z1)
{
    Complex const d1 = first.denominator(z1);
    Complex const d2 = second.denominator(z1);
    if (std::norm(d1) <= 0 || std::norm(d2) <= 0)
        return 20.0;
    // Added before taking the magnitude, so the phase between the two sections counts and they can
    // cancel.
    double const sum = std::norm(first.numerator(z1) / d1 + second.numerator(z1) / d2);
    return sum <= 0 ? -100.0 : 10.0 * std::log10(sum);
}

// Types with a single cutoff ignore f2, and kLpf6 and kBpfw ignore q.
struct Response {
    EFilterType type;
    double f;  // coefficient of the first cutoff
    double f2; // coefficient of the second
    double q;

    double at(Complex z1) const
    {
        switch (type) {
        case kLpf24D:
            return 2 * level(lowPass(f, q), z1);
        case kLpf24A:
            return level(lowPass(f, q), z1) + level(lowPass(f, kFixedDamping), z1);
        case kLpf18:
            return level(lowPass(f, q), z1) + level(onePoleLowPass(f), z1);
        case kLpf18S:
            return level(lowPass(f2, q), z1) + level(onePoleLowPass(f), z1);
        case kLpf12:
            return level(lowPass(f, q), z1);
        case kLpf6:
            return level(onePoleLowPass(f), z1);
        case kHpf24D:
            return 2 * level(highPass(f, q), z1);
        case kHpf12A:
            return level(highPass(f, q), z1);
        case kBpf12D:
            return 2 * level(bandPass(f, q), z1);
        case kBpfw:
            return level(highPass(f, kFixedDamping), z1) + level(lowPass(f2, kFixedDamping), z1);
        case kBpf6:
            return level(bandPass(f, q), z1);
        case kBef12:
            return 2 * level(bandEliminate(f, q), z1);
        case kBef6:
            return level(bandEliminate(f, q), z1);
        case kDualLpf:
            return parallelLevel(lowPass(f, q), lowPass(f2, q), z1);
        case kDualHpf:
            return parallelLevel(highPass(f, q), highPass(f2, q), z1);
        case kDualBpf:
            return parallelLevel(bandPass(f, q), bandPass(f2, q), z1);
        case kDualBef:
            return level(bandEliminate(f, q), z1) + level(bandEliminate(f2, q), z1);
        case kLpf12Bpf6:
            return parallelLevel(lowPass(f, q), bandPass(f2, q), z1);
        default:
            return 0;
        }
    }
};

// A level of -270 dB becomes -138240. The clamp keeps the product within 2048000, which fits an
// int, and a non-finite level becomes 0.
int toGain(double level)
{
    if (!std::isfinite(level))
        return 0;
    return static_cast<int>(std::clamp(level, -kLevelLimit, kLevelLimit) * 512.0);
}

} // namespace

// 128 steps span five octaves: step 0 is about 0.88 Hz and step 128 about 28.3 Hz.
double filterStepFrequency(double step)
{
    return 0.88355125 * std::pow(2.0, 5.0 * step / 128.0);
}

// Each resonance unit lowers the damping by 0.375 dB: 0 gives about 1.995, the value of
// kFixedDamping, and 16 gives 1.
double filterDamping(int resonance)
{
    return std::pow(10.0, (16 - resonance) * 0.375 / 20.0);
}

// 128 means no distance, and 140 is 900 cents, or 19.2 steps, rounded to 19. 255 counts as 9600
// cents instead of 9525, mirroring the -9600 of 0.
int filterDistanceSteps(int distance)
{
    double const cents = distance == 255 ? 9600.0 : (distance - 128) * 75.0;
    return static_cast<int>(std::floor(cents / 1200.0 * 128.0 / 5.0 + 0.5));
}

bool Calc_EQGain_J7R(T_GAINGRAPH_AREA_J7R* area, EFilterType type, unsigned short cutoff,
                     unsigned char resonance, unsigned char distance)
{
    if (area == nullptr || area->gains == nullptr)
        return false;
    int const n = std::max(area->pointCount, 0);
    std::fill_n(area->gains, n, 0);

    double const first = filterStepFrequency(cutoff);
    Response response{type, coefficient(first), 0, filterDamping(resonance)};
    double second = 0;
    if (type == kLpf18S) {
        second = first * kLpf18SRatio;
    } else if (type == kBpfw) {
        // Here resonance sets the bandwidth: 0 gives a factor of 1 and 127 a factor of 4, applied
        // downwards for the high pass and upwards for the low pass.
        double const width = std::pow(2.0, resonance * 2400.0 / 127.0 / 1200.0);
        second = first * width;
        response.f = coefficient(first / width);
    } else {
        second = filterStepFrequency(cutoff + filterDistanceSteps(distance));
    }
    // Capped because the coefficient would start to fall again above this frequency.
    response.f2 = coefficient(std::min(second, kNyquist));

    for (int i = 0; i < n; ++i) {
        // Dividing by n leaves the last point one increment short of lastStep: steps 0..256 over
        // 128 points end at 254. With n = 0 the loop, and so the division, never runs.
        double const step = std::floor(static_cast<double>(i) * (area->lastStep - area->firstStep) / n +
                                       area->firstStep + 0.5);
        double const omega = kPi * 2.0 * filterStepFrequency(step) / kSampleRate;
        // The sections take z^-1, hence the negative angle.
        area->gains[i] = toGain(response.at(std::polar(1.0, -omega)));
    }
    return true;
}

} // namespace Widgets_vst_kelta_keltb
