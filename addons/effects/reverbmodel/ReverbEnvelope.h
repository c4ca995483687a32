#pragma once

#include "addons/effects/reverbmodel/ReverbFilter.h"
#include "addons/effects/reverbmodel/ReverbTables.h"

#include <vector>

namespace ReverbModel_vst_kelta_keltb {

// The reverb parameters as the instrument numbers them (indexes into the
// tables of ReverbTables.h where they name one).
struct SReverbParam {
    short type;
    short reverbTime;   // 0 … 69
    short initialDelay; // 0 … 127
    short diffusion;    // 0 … 10, not drawn
    short roomSize;     // 0 … 31
    short decay;        // 0 … 63
    short hpf;          // 0 … 52
    short lpf;          // 34 … 60
    short highRatio;    // 1 … 10
    short lowRatio;     // 1 … 14, gain ratio × 10
    short lowFreq;      // 1 … 59, not drawn
    short reserved;

    bool operator==(const SReverbParam&) const = default;
};

// The model that the reverb graphs draw: a reference envelope of the reverb
// type sampled once per millisecond in dB, stretched to the current reverb
// time, room size and decay, and four first-order filters (high ratio, low
// ratio, high-pass, low-pass). All arithmetic assumes 44100 Hz. The
// reference envelope is computed only by mSetSReverbParamAll; the setters
// recompute what depends on their value. Values that index a table are read
// within the table whatever was stored.
class cSRevEnvelope {
public:
    cSRevEnvelope() = default;
    cSRevEnvelope(const cSRevEnvelope&) = delete;
    cSRevEnvelope& operator=(const cSRevEnvelope&) = delete;

    // Takes all twelve values and rebuilds everything but the initial delay.
    void mSetSReverbParamAll(const SReverbParam* param);

    // Each clamps its value to the range given in SReverbParam.
    void mSetReverbTimeParam(short value);
    void mSetRoomSizeParam(short value);
    void mSetDecayParam(short value);
    void mSetHighRatioParam(short value);
    void mSetLowRatioParam(short value);
    void mSetLowFreqParam(short value);
    void mSetInitialDelayParam(short value);
    void mSetHPFParam(short value);
    void mSetLPFParam(short value);

    // Set one filter from the stored value.
    void mSetHiRatio();
    void mSetLowRatio();
    void mSetHPF();
    void mSetLPF();

    // The drawn level (0 … 1 in the decay, relative to the peak in the
    // attack) at t ms after the initial delay; 0 before the first rebuild.
    float mGetEnvelope(float t) const;
    // n levels on a grid of step ms whose points include the peak.
    void mGetTimeEnvelope(float* out, float step, short n) const;
    // n reverb times in ms (initial delay added) from 20 Hz up to just below
    // 20 kHz; returns the initial delay in ms.
    float mGetReverbTimeCurve(float* out, short n) const;
    // n normalized high-pass plus low-pass responses from 20 Hz up.
    void mGetFilterCurve(float* out, long n) const;

    // The reverb time in seconds that the room size makes of a reverb time
    // index, to whole milliseconds.
    static float GetActualReverbTime(short type, short roomSize, short reverbTime);

    const SReverbParam& param() const { return m_param; }
    long pointCount() const { return static_cast<long>(m_envelope.size()); }
    const std::vector<float>& envelope() const { return m_envelope; }
    float attackTime() const { return m_attackTime; }
    float scaledAttackTime() const { return m_scaledAttackTime; }
    float decayScale() const { return m_decayScale; }
    float decayOffset() const { return m_decayOffset; }
    float attackScale() const { return m_attackScale; }
    float initialDelay() const { return m_initialDelay; }
    const cSReverbFilter& lowRatioFilter() const { return m_lowRatioFilter; }

    static float mCalcBasicEnvelope(const AttackCurve* attack, const DecayCurve* segments, short count, long ms);

private:
    void mCalcRatioForEnvelope();

    SReverbParam m_param{};
    std::vector<float> m_envelope; // dB per millisecond of the reference
    short m_referenceRoomSize = 0;
    short m_referenceReverbTime = 0;
    short m_referenceDecay = 0;
    float m_referenceReverbTimeMs = 0.0f;
    float m_initialDelay = 0.0f;
    float m_attackTime = 0.0f;
    float m_finalSlope = 0.0f;
    float m_attackRatio = 0.0f;
    float m_decayScale = 0.0f;
    float m_decayOffset = 0.0f;
    float m_attackScale = 0.0f;
    float m_scaledAttackTime = 0.0f;
    cSReverbFilter m_highRatioFilter;
    cSReverbFilter m_lowRatioFilter;
    cSReverbFilter m_hpfFilter;
    cSReverbFilter m_lpfFilter;
};

} // namespace ReverbModel_vst_kelta_keltb
