/*
 * Turns a cut-off in hertz, and for the shelves a gain in dB, into the three coefficients of a
 * first-order filter, and evaluates its response in closed form. Each setter overwrites all three
 * coefficients, so the last one called decides the shape. The sampling rate is not kept: mGetPower
 * must get the rate the setter got, or the curve shifts in frequency.
 */
#include "addons/effects/reverbmodel/ReverbFilter.h"

#include <cmath>
#include <numbers>

namespace ReverbModel_vst_kelta_keltb {

namespace {

double decayFactor(float fc, float fs)
{
    return std::exp(-2.0 * std::numbers::pi * fc / fs);
}

double warped(float fc, float fs)
{
    // fc must stay below fs / 2, where the tangent has its pole; fc = fs / 4 gives 1.
    return std::tan(std::numbers::pi * fc / fs);
}

} // namespace

void cSReverbFilter::mSetDcfLPF(float fc, float fs)
{
    double const b0 = 1.0 - decayFactor(fc, fs);
    m_b0 = static_cast<float>(b0);
    m_b1 = 0.0f;
    m_a1 = static_cast<float>(1.0 - b0);
}

void cSReverbFilter::mSetDcfHPF(float fc, float fs)
{
    double const c = 1.0 - 0.5 * (1.0 - decayFactor(fc, fs));
    m_b0 = static_cast<float>(c);
    m_b1 = static_cast<float>(-c);
    m_a1 = static_cast<float>(c);
}

void cSReverbFilter::mSetCoefLowShelv(float fc, float gainDb, float fs)
{
    // The magnitude is taken because the cut branch divides by it: −6 dB gives a ≈ 2 and a gain of
    // 1 / a at 0 Hz, the exact inverse of a +6 dB boost.
    double const a = std::pow(10.0, std::fabs(gainDb) / 20.0);
    double const t = warped(fc, fs);
    if (gainDb >= 0.0f) {
        m_b0 = static_cast<float>((1.0 + a * t) / (1.0 + t));
        m_b1 = static_cast<float>((a * t - 1.0) / (1.0 + t));
        m_a1 = static_cast<float>((1.0 - t) / (1.0 + t));
    } else {
        m_b0 = static_cast<float>((1.0 + t) / (1.0 + a * t));
        m_b1 = static_cast<float>((t - 1.0) / (1.0 + a * t));
        m_a1 = static_cast<float>((1.0 - a * t) / (1.0 + a * t));
    }
}

void cSReverbFilter::mSetCoefHighShelv(float fc, float gainDb, float fs)
{
    // The sign is kept here, so a cut has a below 1; both branches give gain 1 at 0 Hz and a at fs
    // / 2.
    double const a = std::pow(10.0, gainDb / 20.0);
    double const t = warped(fc, fs);
    if (gainDb >= 0.0f) {
        m_b0 = static_cast<float>((a + t) / (1.0 + t));
        m_b1 = static_cast<float>((t - a) / (1.0 + t));
        m_a1 = static_cast<float>((1.0 - t) / (1.0 + t));
    } else {
        m_b0 = static_cast<float>(a * (1.0 + t) / (1.0 + a * t));
        m_b1 = static_cast<float>(-a * (1.0 - t) / (1.0 + a * t));
        m_a1 = static_cast<float>((1.0 - a * t) / (1.0 + a * t));
    }
}

float cSReverbFilter::mGetPower(float f, float fs) const
{
    float const w = static_cast<float>(2.0 * std::numbers::pi * f / fs);
    double const c = 2.0 * std::cos(static_cast<double>(w));
    float const num = static_cast<float>(double(m_b0) * m_b0 + double(m_b1) * m_b1 + double(m_b0) * m_b1 * c);
    float const den = static_cast<float>(1.0 + double(m_a1) * m_a1 - double(m_a1) * c);
    double const r = static_cast<double>(num) / den;
    // The high-pass has num 0 at 0 Hz, where the logarithm would be minus infinity.
    return r > 0.0 ? static_cast<float>(10.0 * std::log10(r)) : -100.0f;
}

} // namespace ReverbModel_vst_kelta_keltb
