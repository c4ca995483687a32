#pragma once

// The constant tables of the reverb model: parameter values by index and the
// reference envelope curves of the three reverb types.

namespace ReverbModel_vst_kelta_keltb {

// Seconds by reverb-time index 0 … 69.
extern const float ReverbTimeTable[70];
// Milliseconds by initial-delay index 0 … 127.
extern const float InitialDelayTable[128];
// Hertz by filter index 0 … 60.
extern const float FilterCutoffTable[61];
// Hertz of the high-ratio filter's cut-off by high ratio 0 … 10.
extern const float up_tHd2[11];

// The rise of a reference envelope: its length in samples and its level
// per sample.
struct AttackCurve {
    long length;
    float slope;
};

// One 4000-sample segment of a reference envelope's fall.
struct DecayCurve {
    long start;
    float rate; // natural-log change per sample
};

// The reference envelope of one reverb type and the parameter values at
// which it was measured.
struct ReferenceEnvelope {
    short roomSize;
    short reverbTime;
    short decay;
    const AttackCurve* attack;
    const DecayCurve* segments;
    short segmentCount;
};

extern const AttackCurve HallAttackCurve;
extern const DecayCurve HallReleaseCurve[19];
extern const AttackCurve RoomAttackCurve;
extern const DecayCurve RoomReleaseCurve[5];
extern const AttackCurve PlateAttackCurve;
extern const DecayCurve PlateReleaseCurve[23];

enum ReverbType : short { kReverbHall = 0, kReverbRoom = 1, kReverbPlate = 2 };

// The reference of a type: room and plate by their numbers, hall for every
// other value.
const ReferenceEnvelope& referenceEnvelope(short type);

} // namespace ReverbModel_vst_kelta_keltb
