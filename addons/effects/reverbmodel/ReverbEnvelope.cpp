/*
 * Models a reverb's level over time by stretching a stored reference envelope. mSetSReverbParamAll
 * must run first: it tabulates the reference for the reverb type, one point in dB per millisecond.
 * The setters then clamp a value and recompute just what depends on it, either the time scaling or
 * one filter. mGetTimeEnvelope reads the stretched table, while the filters shape the reverb time
 * curve and the filter curve.
 */
#include "addons/effects/reverbmodel/ReverbEnvelope.h"

#include <algorithm>
#include <cmath>

namespace ReverbModel_vst_kelta_keltb {

namespace {

constexpr float kSampleRate = 44100.0f;
constexpr long kSegmentSamples = 4000;

// An index outside the table reads its nearest end: -1 gives the first entry, N the last.
template <typename T, std::size_t N> T tableAt(const T (&table)[N], short index)
{
    return table[std::clamp<long>(index, 0, static_cast<long>(N) - 1)];
}

// The reverb time in whole milliseconds that the room size makes of a
// reverb time index.
long wholeReverbTimeMs(short type, short roomSize, short reverbTime)
{
    // The factor is 1 at the type's reference room size and for types without one. For a hall
    // (30), size 20 gives 0.965^10, about 0.70, and size 31 gives 1.035.
    double factor = 1.0;
    if (type == kReverbHall || type == kReverbRoom || type == kReverbPlate) {
        double const reference = type == kReverbHall ? 30.0 : type == kReverbRoom ? 19.0 : 15.0;
        double const d = reference - roomSize;
        factor = d > 0.0 ? std::pow(0.965, d) : std::pow(1.035, -d);
    }
    float const seconds = static_cast<float>(tableAt(ReverbTimeTable, reverbTime) * factor);
    return static_cast<long>(std::trunc(seconds * 1000.0f + 0.5));
}

// Back to milliseconds by way of seconds in float, from the already rounded whole number.
float scaledReverbTimeMs(short type, short roomSize, short reverbTime)
{
    return static_cast<float>(wholeReverbTimeMs(type, roomSize, reverbTime) * 0.001) * 1000.0f;
}

float levelToAmplitude(float db)
{
    // -100 dB is this file's mark for silence and becomes exactly 0 instead of 0.00001.
    return db == -100.0f ? 0.0f : static_cast<float>(std::pow(10.0, db / 20.0));
}

} // namespace

// The reference level in dB at a whole millisecond: a straight rise in amplitude up to the
// attack's length, then exponential pieces of 4000 samples, each with its own start and rate.
float cSRevEnvelope::mCalcBasicEnvelope(const AttackCurve* attack, const DecayCurve* segments, short count, long ms)
{
    long const s = static_cast<long>(std::trunc(static_cast<float>(ms) * 0.001 * 44100.0));
    double x = 0.0;
    if (s > attack->length) {
        long const u = s - attack->length;
        long k = static_cast<long>(std::trunc(u * 0.00025));
        // Past the last piece its decay simply goes on. With 2 pieces, u = 9000 gives k = 1 and
        // 5000 samples within it.
        if (k >= count)
            k = count - 1;
        long const within = u - kSegmentSamples * k;
        x = std::exp(within * static_cast<double>(segments[k].rate)) * segments[k].start;
    } else {
        x = s * static_cast<double>(attack->slope);
    }
    return x > 0.0 ? static_cast<float>(20.0 * std::log10(x)) : -100.0f;
}

void cSRevEnvelope::mSetSReverbParamAll(const SReverbParam* param)
{
    m_param = *param;
    const ReferenceEnvelope& reference = referenceEnvelope(m_param.type);
    m_referenceRoomSize = reference.roomSize;
    m_referenceReverbTime = reference.reverbTime;
    m_referenceDecay = reference.decay;

    // One point per millisecond: a piece lasts 90.7 ms and a sample 0.022675 ms. Ten pieces after
    // an attack of 4410 samples make 1006 points.
    long const n = static_cast<long>(std::trunc(reference.segmentCount * 90.7 + reference.attack->length * 0.022675));
    std::vector<float> envelope(static_cast<std::size_t>(n));
    for (long i = 1; i < n; ++i)
        envelope[i] = mCalcBasicEnvelope(reference.attack, reference.segments, reference.segmentCount, i);
    // At 0 ms the amplitude is 0, which would read as -100 dB and put a cliff before point 1. The
    // line through points 1 and 2 is carried back instead: -40 and -34 give -46.
    if (n > 2)
        envelope[0] = envelope[1] - (envelope[2] - envelope[1]);
    m_envelope = std::move(envelope);

    m_attackTime = static_cast<float>(reference.attack->length * 0.022675);
    // The last piece's rate per sample turned into a rate per millisecond, for times beyond the
    // table.
    m_finalSlope = static_cast<float>(reference.segments[reference.segmentCount - 1].rate * 0.001 * 44100.0);
    m_referenceReverbTimeMs = scaledReverbTimeMs(m_param.type, m_referenceRoomSize, m_referenceReverbTime);
    m_attackRatio = m_attackTime / m_referenceReverbTimeMs;
    // Needs the reference times and the attack ratio set above.
    mCalcRatioForEnvelope();
    mSetLowRatio();
    mSetHiRatio();
    mSetHPF();
    mSetLPF();
}

// Works out two linear maps from real time to reference time, one for the attack and one for the
// decay. With the reference's own reverb time, room size and decay, and an attack ratio of at most
// 0.4, both leave time unchanged.
void cSRevEnvelope::mCalcRatioForEnvelope()
{
    float const r = scaledReverbTimeMs(m_param.type, m_param.roomSize, m_param.reverbTime);
    double const d = std::exp((m_param.decay - m_referenceDecay) * 0.044);
    // The attack takes at most 40 % of the reverb time, which also keeps 1 - a well above zero.
    // Ten decay steps above the reference lengthen its share by exp(0.44), about 1.55 times.
    float const a = static_cast<float>(std::min(d * m_attackRatio, 0.4));
    m_decayScale = (1.0f - m_attackRatio) * (m_referenceReverbTimeMs / r) / (1.0f - a);
    m_scaledAttackTime = a * r;
    m_attackScale = m_attackTime / m_scaledAttackTime;
    // Makes the maps meet: the scaled attack's end lands on the reference attack's end, and the
    // new reverb time on the reference reverb time.
    m_decayOffset = m_attackTime - m_scaledAttackTime * m_decayScale;
}

void cSRevEnvelope::mSetReverbTimeParam(short value)
{
    m_param.reverbTime = std::clamp<short>(value, 0, 69);
    mCalcRatioForEnvelope();
}

void cSRevEnvelope::mSetRoomSizeParam(short value)
{
    m_param.roomSize = std::clamp<short>(value, 0, 31);
    mCalcRatioForEnvelope();
}

void cSRevEnvelope::mSetDecayParam(short value)
{
    m_param.decay = std::clamp<short>(value, 0, 63);
    mCalcRatioForEnvelope();
}

void cSRevEnvelope::mSetHighRatioParam(short value)
{
    m_param.highRatio = std::clamp<short>(value, 1, 10);
    mSetHiRatio();
}

void cSRevEnvelope::mSetLowRatioParam(short value)
{
    m_param.lowRatio = std::clamp<short>(value, 1, 14);
    mSetLowRatio();
}

void cSRevEnvelope::mSetLowFreqParam(short value)
{
    m_param.lowFreq = std::clamp<short>(value, 1, 59);
    mSetLowRatio();
}

void cSRevEnvelope::mSetInitialDelayParam(short value)
{
    m_param.initialDelay = std::clamp<short>(value, 0, 127);
    m_initialDelay = InitialDelayTable[m_param.initialDelay];
}

void cSRevEnvelope::mSetHPFParam(short value)
{
    m_param.hpf = std::clamp<short>(value, 0, 52);
    mSetHPF();
}

void cSRevEnvelope::mSetLPFParam(short value)
{
    m_param.lpf = std::clamp<short>(value, 34, 60);
    mSetLPF();
}

void cSRevEnvelope::mSetHiRatio()
{
    m_highRatioFilter.mSetDcfLPF(tableAt(up_tHd2, m_param.highRatio), kSampleRate);
}

void cSRevEnvelope::mSetLowRatio()
{
    // The ratio is in tenths: 10 gives 0 dB, 14 about +2.9 dB and 1 gives -20 dB.
    double const g = m_param.lowRatio * 0.1;
    float const gain = g > 0.0 ? static_cast<float>(20.0 * std::log10(g)) : -100.0f;
    m_lowRatioFilter.mSetCoefLowShelv(800.0f, gain, kSampleRate);
}

void cSRevEnvelope::mSetHPF()
{
    m_hpfFilter.mSetDcfHPF(tableAt(FilterCutoffTable, m_param.hpf), kSampleRate);
}

void cSRevEnvelope::mSetLPF()
{
    m_lpfFilter.mSetDcfLPF(tableAt(FilterCutoffTable, m_param.lpf), kSampleRate);
}

// The level at t milliseconds after the initial delay. The two phases use different scales: the
// attack is an amplitude relative to the peak, the decay a position in dB.
float cSRevEnvelope::mGetEnvelope(float t) const
{
    long const n = pointCount();
    if (n == 0)
        return 0.0f;
    bool const decaying = t > m_scaledAttackTime;
    // Times before the envelope's start read its first point.
    float const u = std::max(decaying ? t * m_decayScale + m_decayOffset : t * m_attackScale, 0.0f);
    // Points are 1 ms apart, so the whole part of u is the index and the rest the weight of the
    // next point.
    long const i = static_cast<long>(u);
    float v = 0.0f;
    if (i < n - 1) {
        float const f = u - static_cast<float>(i);
        v = (1.0f - f) * m_envelope[i] + f * m_envelope[i + 1];
    } else {
        // 8.6859 is 20 / ln 10 and turns the natural-log slope into dB.
        v = static_cast<float>(m_envelope[n - 1] + (u - n) * m_finalSlope * 8.685889638);
    }
    if (decaying) {
        // 30 to 90 dB is spread over 0 to 1, so 60 dB gives 0.5.
        float const r = (v - 30.0f) / 60.0f;
        return r < 0.0f ? 0.0f : std::min(r, 1.0f);
    }
    long const peak = std::min(static_cast<long>(m_attackTime), n - 1);
    return levelToAmplitude(v) / levelToAmplitude(m_envelope[peak]);
}

void cSRevEnvelope::mGetTimeEnvelope(float* out, float step, short n) const
{
    if (n <= 0)
        return;
    float const end = m_scaledAttackTime + m_initialDelay;
    // Shifts the sampling so that a column hits the attack's end, whatever the delay. With an end
    // of 150 and a step of 66.67 the phase is 16.67, and column 2 falls on 150; without it the
    // peak could slip between two columns.
    float const phase = end - std::trunc(end / step) * step;
    for (short i = 0; i < n; ++i) {
        float const x = i * step - m_initialDelay + phase;
        // Negative times lie within the initial delay, where nothing sounds yet.
        out[i] = x < 0.0f ? 0.0f : mGetEnvelope(x);
    }
}

float cSRevEnvelope::mGetReverbTimeCurve(float* out, short n) const
{
    double const r = scaledReverbTimeMs(m_param.type, m_param.roomSize, m_param.reverbTime);
    // ln 1000 over n: the points run from 20 Hz towards 20 kHz in equal ratios.
    double const step = 6.907755279 / n;
    for (short i = 0; i < n; ++i) {
        float const f = static_cast<float>(std::exp(i * step) * 20.0);
        // The filters' dB add up and then scale the reverb time: 0 dB leaves it whole, -20 dB
        // leaves a tenth.
        float const p = m_highRatioFilter.mGetPower(f, kSampleRate) + m_lowRatioFilter.mGetPower(f, kSampleRate);
        double const g = p == -100.0f ? 0.0 : std::pow(10.0, p / 20.0);
        out[i] = static_cast<float>(m_initialDelay + g * r);
    }
    return m_initialDelay;
}

void cSRevEnvelope::mGetFilterCurve(float* out, long n) const
{
    if (n <= 0)
        return;
    // n equal ratios span three decades from 20 Hz; for n = 60 each step is about 1.122.
    float const q = static_cast<float>(std::pow(10.0, 3.0 / n));
    float f = 20.0f;
    for (long i = 0; i < n; ++i) {
        // Lifted by 30 dB so that 0 dB becomes 1, -15 dB 0.5, and -30 dB or less 0.
        float const p = m_lpfFilter.mGetPower(f, kSampleRate) + m_hpfFilter.mGetPower(f, kSampleRate) + 30.0f;
        out[i] = p < 0.0f ? 0.0f : p / 30.0f;
        f *= q;
    }
}

float cSRevEnvelope::GetActualReverbTime(short type, short roomSize, short reverbTime)
{
    return static_cast<float>(wholeReverbTimeMs(type, roomSize, reverbTime) * 0.001);
}

} // namespace ReverbModel_vst_kelta_keltb
