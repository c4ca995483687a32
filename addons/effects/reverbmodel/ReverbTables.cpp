/*
 * Holds the constants by which the reverb model turns parameter indexes into seconds, milliseconds
 * and hertz, and the curves from which it builds its reference envelope. A curve is a straight
 * rise followed by exponential segments of 4000 samples, with positions counted at 44100 Hz.
 * referenceEnvelope picks the curve set of a type, together with the parameter values at which
 * that set applies unstretched. Everything is static, so the returned reference and the pointers
 * in it stay valid.
 */
#include "addons/effects/reverbmodel/ReverbTables.h"

namespace ReverbModel_vst_kelta_keltb {

// The steps widen with the index: 0.1 s up to 5.0 s at index 47, 0.5 s up to 10.0 s at 57, 1 s up
// to 20.0 s at 67, then 25 and 30 s.
const float ReverbTimeTable[70] = {
    0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f,
    2.1f, 2.2f, 2.3f, 2.4f, 2.5f, 2.6f, 2.7f, 2.8f, 2.9f, 3.0f, 3.1f, 3.2f, 3.3f, 3.4f, 3.5f, 3.6f, 3.7f, 3.8f,
    3.9f, 4.0f, 4.1f, 4.2f, 4.3f, 4.4f, 4.5f, 4.6f, 4.7f, 4.8f, 4.9f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 8.0f,
    8.5f, 9.0f, 9.5f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f, 19.0f, 20.0f, 25.0f, 30.0f};

const float InitialDelayTable[128] = {
    0.1f, 1.7f, 3.2f, 4.8f, 6.4f, 8.0f, 9.5f, 11.1f, 12.7f, 14.3f, 15.8f, 17.4f,
    19.0f, 20.6f, 22.1f, 23.7f, 25.3f, 26.9f, 28.4f, 30.0f, 31.6f, 33.2f, 34.7f, 36.3f,
    37.9f, 39.5f, 41.0f, 42.6f, 44.2f, 45.7f, 47.3f, 48.9f, 50.5f, 52.0f, 53.6f, 55.2f,
    56.8f, 58.3f, 59.9f, 61.5f, 63.1f, 64.6f, 66.2f, 67.8f, 69.4f, 70.9f, 72.5f, 74.1f,
    75.7f, 77.2f, 78.8f, 80.4f, 81.9f, 83.5f, 85.1f, 86.7f, 88.2f, 89.8f, 91.4f, 93.0f,
    94.5f, 96.1f, 97.7f, 99.3f, 100.8f, 102.4f, 104.0f, 105.6f, 107.1f, 108.7f, 110.3f, 111.9f,
    113.4f, 115.0f, 116.6f, 118.2f, 119.7f, 121.3f, 122.9f, 124.4f, 126.0f, 127.6f, 129.2f, 130.7f,
    132.3f, 133.9f, 135.5f, 137.0f, 138.6f, 140.2f, 141.8f, 143.3f, 144.9f, 146.5f, 148.1f, 149.6f,
    151.2f, 152.8f, 154.4f, 155.9f, 157.5f, 159.1f, 160.6f, 162.2f, 163.8f, 165.4f, 166.9f, 168.5f,
    170.1f, 171.7f, 173.2f, 174.8f, 176.4f, 178.0f, 179.5f, 181.1f, 182.7f, 184.3f, 185.8f, 187.4f,
    189.0f, 190.6f, 192.1f, 193.7f, 195.3f, 196.9f, 198.4f, 200.0f
};

// With the ranges in SReverbParam, the high-pass (0 … 52) covers 20 to 8000 Hz and the low-pass
// (34 … 60) covers 1000 to 20000 Hz.
const float FilterCutoffTable[61] = {
    20.0f,   22.0f,   25.0f,   28.0f,   32.0f,   36.0f,   40.0f,    45.0f,    50.0f,    56.0f,    63.0f,
    70.0f,   80.0f,   90.0f,   100.0f,  110.0f,  125.0f,  140.0f,   160.0f,   180.0f,   200.0f,   225.0f,
    250.0f,  280.0f,  315.0f,  355.0f,  400.0f,  450.0f,  500.0f,   560.0f,   630.0f,   700.0f,   800.0f,
    900.0f,  1000.0f, 1100.0f, 1200.0f, 1400.0f, 1600.0f, 1800.0f,  2000.0f,  2200.0f,  2500.0f,  2800.0f,
    3200.0f, 3600.0f, 4000.0f, 4500.0f, 5000.0f, 5600.0f, 6300.0f,  7000.0f,  8000.0f,  9000.0f,  10000.0f,
    11000.0f, 12000.0f, 14000.0f, 16000.0f, 18000.0f, 20000.0f};

// Entry 0 lies below the range 1 … 10 to which the high-ratio setter clamps.
const float up_tHd2[11] = {20.0f,   1000.0f, 1400.0f, 1800.0f,  2200.0f, 2800.0f,
                           3200.0f, 3600.0f, 4000.0f, 10000.0f, 20000.0f};

// The rise must end where the fall starts: 8199 samples × 2.593975 ≈ 21268, the start of the first
// release segment. Changing one without the other puts a jump at the peak.
const AttackCurve HallAttackCurve{8199, 2.593975f};
// Each start is the level that the segment before it reaches after 4000 samples: 21268 ×
// exp(−8.585911e-05 × 4000) ≈ 15086. A changed rate therefore needs new starts in the segments
// that follow.
const DecayCurve HallReleaseCurve[19] = {
    {21268, -8.585911e-05f}, {15086, -5.561609e-05f}, {12077, -3.675003e-05f}, {10426, -2.859895e-05f},
    {9299, -9.654691e-05f},  {6320, -0.0001023373f},  {4197, -7.413425e-05f},  {3120, -0.000141996f},
    {1768, -0.0001444703f},  {992, -3.194689e-05f},   {873, -8.717215e-05f},   {616, -3.38471e-05f},
    {538, -6.976134e-05f},   {407, -6.090552e-05f},   {319, -2.296696e-05f},   {291, -5.450054e-05f},
    {234, -1.770651e-05f},   {218, -8.159232e-06f},   {211, -2.620852e-05f}};

const AttackCurve RoomAttackCurve{2808, 8.55235f};
const DecayCurve RoomReleaseCurve[5] = {
    {24015, -0.000244f}, {9051, -0.000323f}, {2489, -0.00032f}, {691, -0.000324f}, {189, -0.000318f}};

const AttackCurve PlateAttackCurve{1219, 16.21247f};
const DecayCurve PlateReleaseCurve[23] = {
    {19763, -9.93e-05f}, {13284, -9.64e-05f}, {9033, -7.37e-05f}, {6726, -6.61e-05f}, {5162, -8.21e-05f},
    {3716, -7.45e-05f},  {2757, -5.86e-05f},  {2180, -5.95e-05f}, {1717, -4.51e-05f}, {1433, -6.58e-05f},
    {1101, -5.76e-05f},  {874, -4.96e-05f},   {716, -5.45e-05f},  {575, -4.87e-05f},  {473, -6.03e-05f},
    {371, -3.59e-05f},   {321, -5.68e-05f},   {255, -3.09e-05f},  {225, -4.64e-05f},  {186, -1.49e-05f},
    {175, -1.62e-05f},   {163, -3.74e-05f},   {140, -2.2e-05f}};

namespace {

// The first three numbers are room size, reverb time and decay, in that order, so the hall's 26 is
// the index of 2.9 s. The last number must equal the length of the segment array, since the
// pointer does not carry it.
const ReferenceEnvelope hall{30, 26, 51, &HallAttackCurve, HallReleaseCurve, 19};
const ReferenceEnvelope room{19, 2, 26, &RoomAttackCurve, RoomReleaseCurve, 5};
const ReferenceEnvelope plate{15, 25, 0, &PlateAttackCurve, PlateReleaseCurve, 23};

} // namespace

const ReferenceEnvelope& referenceEnvelope(short type)
{
    switch (type) {
    case kReverbRoom:
        return room;
    case kReverbPlate:
        return plate;
    default:
        return hall;
    }
}

} // namespace ReverbModel_vst_kelta_keltb
