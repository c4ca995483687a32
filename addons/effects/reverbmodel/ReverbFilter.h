#pragma once

namespace ReverbModel_vst_kelta_keltb {

// A first-order filter H(z) = (b0 + b1·z⁻¹) / (1 − a1·z⁻¹) whose power
// response the reverb graphs draw; it filters no audio. A new filter is flat
// (b0 1, b1 0, a1 0).
class cSReverbFilter {
public:
    void mSetDcfLPF(float fc, float fs);
    void mSetDcfHPF(float fc, float fs);
    void mSetCoefLowShelv(float fc, float gainDb, float fs);
    void mSetCoefHighShelv(float fc, float gainDb, float fs);
    // The power response at f in dB; −100.0 where it is 0 or below.
    float mGetPower(float f, float fs) const;

    float b0() const { return m_b0; }
    float b1() const { return m_b1; }
    float a1() const { return m_a1; }

private:
    float m_b0 = 1.0f;
    float m_b1 = 0.0f;
    float m_a1 = 0.0f;
};

} // namespace ReverbModel_vst_kelta_keltb
