/*
 * Checks the envelope model through its public methods, with most tests starting from the
 * parameter set at which the hall reference maps to itself. A model is filled by
 * mSetSReverbParamAll before single setters are tried on it, because only that call computes the
 * reference envelope. The expected numbers follow from the curves and index tables of the reverb
 * model, so a change to those constants has to be carried over here.
 */
#include "addons/effects/reverbmodel/ReverbEnvelope.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ReverbModel_vst_kelta_keltb;

namespace {

// Room size 30, reverb time 26 and decay 51 are the values stored with the hall reference. High
// ratio 10, low ratio 10, high-pass 0 and low-pass 60 set the filters to an end of their range or
// to no gain.
SReverbParam hallReference()
{
    //      type rt  id  df  room decay hpf lpf hi lo  lf  reserved
    return {0, 26, 0, 5, 30, 51, 0, 60, 10, 10, 30, 64};
}

TEST(ReverbEnvelopeTest, ReferenceLengthIsOnePointPerMillisecondByType)
{
    struct Case {
        short type;
        long points;
    };
    // The count is the rise plus 4000 samples per segment, in whole milliseconds: the hall has
    // 8199 + 19 × 4000 = 84199 samples, and 84199 / 44.1 gives 1909. Type 7 has no curves of its
    // own and gets the hall's.
    for (Case c : {Case{0, 1909}, Case{1, 517}, Case{2, 2113}, Case{7, 1909}}) {
        SReverbParam param = hallReference();
        param.type = c.type;
        cSRevEnvelope model;
        model.mSetSReverbParamAll(&param);
        EXPECT_EQ(model.pointCount(), c.points) << "type " << c.type;
    }
}

TEST(ReverbEnvelopeTest, ActualReverbTimeScalesWithRoomSizeToWholeMilliseconds)
{
    struct Case {
        short type, roomSize, reverbTime;
        float seconds;
    };
    // Room size 30 leaves a hall time as the table has it. The unknown type 7 keeps 2.9 s even at
    // room size 0, where a hall shrinks to 0.996 s. Index 99 is read as the last one, 30 s.
    const Case cases[] = {{0, 30, 26, 2.900f}, {0, 31, 26, 3.002f}, {0, 0, 26, 0.996f},
                          {1, 31, 2, 0.756f},  {7, 0, 26, 2.900f},  {0, 30, 99, 30.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(cSRevEnvelope::GetActualReverbTime(c.type, c.roomSize, c.reverbTime), c.seconds)
            << c.type << " " << c.roomSize << " " << c.reverbTime;
}

TEST(ReverbEnvelopeTest, HallReferenceMapsToItselfAndPeaksOnTheThirdGridPoint)
{
    cSRevEnvelope model;
    SReverbParam param = hallReference();
    model.mSetSReverbParamAll(&param);
    EXPECT_NEAR(model.decayScale(), 1.0f, 1e-5);
    EXPECT_NEAR(model.decayOffset(), 0.0f, 1e-3);
    EXPECT_NEAR(model.attackScale(), 1.0f, 1e-5);
    // 8199 samples / 44.1 ≈ 185.9 ms.
    EXPECT_NEAR(model.scaledAttackTime(), 185.91f, 0.01);
    // The rise is linear in level, not in dB: about 44 samples × 2.594 ≈ 114, which is 41.1 dB.
    EXPECT_NEAR(model.envelope()[1], 41.1f, 0.1);
    EXPECT_NEAR(model.envelope()[185], 86.5f, 0.1);
    EXPECT_NEAR(model.envelope()[1908], 45.6f, 0.1);

    std::vector<float> levels(60);
    // The grid is shifted so that a point falls on the peak: 185.9 − 2 × 66.67 ≈ 52.6 ms is the
    // first point, with a level of 52.6 / 185.9 ≈ 0.28.
    model.mGetTimeEnvelope(levels.data(), 66.666664f, 60);
    EXPECT_NEAR(levels[0], 0.28f, 0.02);
    EXPECT_NEAR(levels[2], 1.0f, 0.01);
    // Point 40 lies at about 2719 ms, past the 1909 stored points, so the fall has to continue
    // beyond them.
    EXPECT_GT(levels[40], 0.0f);
    EXPECT_EQ(levels[55], 0.0f);
}

TEST(ReverbEnvelopeTest, InitialDelayZeroesTheGridPointsBeforeIt)
{
    cSRevEnvelope model;
    SReverbParam param = hallReference();
    model.mSetSReverbParamAll(&param);
    model.mSetInitialDelayParam(127);
    EXPECT_FLOAT_EQ(model.initialDelay(), 200.0f);
    std::vector<float> levels(60);
    model.mGetTimeEnvelope(levels.data(), 66.666664f, 60);
    // 200 ms is three grid steps, so the points stay where they were without a delay: 0 and 2 fall
    // at about 53 and 186 ms, before the sound starts, and 4 at about 319 ms, after it.
    EXPECT_EQ(levels[0], 0.0f);
    EXPECT_EQ(levels[2], 0.0f);
    EXPECT_GT(levels[4], 0.0f);
    std::vector<float> times(8);
    EXPECT_FLOAT_EQ(model.mGetReverbTimeCurve(times.data(), 8), 200.0f);
    EXPECT_GT(times[0], 200.0f);
}

TEST(ReverbEnvelopeTest, DecayBoundsTheAttackShare)
{
    cSRevEnvelope model;
    SReverbParam param = hallReference();
    model.mSetSReverbParamAll(&param);
    // The attack's share of the reverb time at decay 51, about 0.064; the two factors below are
    // relative to it.
    float const attackRatio = model.attackTime() / 2900.0f;
    model.mSetDecayParam(63);
    EXPECT_NEAR(model.scaledAttackTime() / 2900.0f, 1.695f * attackRatio, 1e-3);
    model.mSetDecayParam(0);
    EXPECT_NEAR(model.scaledAttackTime() / 2900.0f, 0.106f * attackRatio, 1e-3);
    // A long attack reaches at most 0.4 of the reverb time.
    param.type = 2; // plate: attack ratio is far larger after a big decay
    param.decay = 63;
    model.mSetSReverbParamAll(&param);
    // The factor 1.0001 leaves room for float rounding at the limit.
    EXPECT_LE(model.scaledAttackTime(), 0.4f * 2900.0f * 1.0001f);
}

TEST(ReverbEnvelopeTest, SettersClampToTheirRanges)
{
    cSRevEnvelope model;
    SReverbParam param = hallReference();
    model.mSetSReverbParamAll(&param);
    struct Case {
        void (cSRevEnvelope::*set)(short);
        short SReverbParam::*field;
        short given, stored;
    };
    const Case cases[] = {
        {&cSRevEnvelope::mSetReverbTimeParam, &SReverbParam::reverbTime, -5, 0},
        {&cSRevEnvelope::mSetReverbTimeParam, &SReverbParam::reverbTime, 99, 69},
        {&cSRevEnvelope::mSetRoomSizeParam, &SReverbParam::roomSize, 40, 31},
        {&cSRevEnvelope::mSetDecayParam, &SReverbParam::decay, -1, 0},
        {&cSRevEnvelope::mSetLPFParam, &SReverbParam::lpf, 10, 34},
        {&cSRevEnvelope::mSetHPFParam, &SReverbParam::hpf, 60, 52},
        {&cSRevEnvelope::mSetHighRatioParam, &SReverbParam::highRatio, 0, 1},
        {&cSRevEnvelope::mSetLowRatioParam, &SReverbParam::lowRatio, 20, 14},
        {&cSRevEnvelope::mSetLowFreqParam, &SReverbParam::lowFreq, 0, 1},
        {&cSRevEnvelope::mSetInitialDelayParam, &SReverbParam::initialDelay, 200, 127},
    };
    // The cases share one model, so each setter works on what the earlier ones left; only its own
    // field is compared.
    for (const Case& c : cases) {
        (model.*c.set)(c.given);
        EXPECT_EQ(model.param().*c.field, c.stored) << c.given;
    }
}

TEST(ReverbEnvelopeTest, LowRatioOfTenIsAFlatShelf)
{
    cSRevEnvelope model;
    SReverbParam param = hallReference();
    // The ratio is stored times ten, so 10 means a gain of 1, or 0 dB. Numerator and denominator
    // of the shelf are then equal, which is why b1 must be −a1.
    param.lowRatio = 10;
    model.mSetSReverbParamAll(&param);
    const cSReverbFilter& shelf = model.lowRatioFilter();
    EXPECT_FLOAT_EQ(shelf.b0(), 1.0f);
    EXPECT_FLOAT_EQ(shelf.b1(), -shelf.a1());
    for (float f : {20.0f, 800.0f, 15000.0f})
        EXPECT_NEAR(shelf.mGetPower(f, 44100.0f), 0.0f, 1e-3) << f;
}

TEST(ReverbEnvelopeTest, FilterCurveIsNormalizedAndCutsBelowTheHighPass)
{
    cSRevEnvelope model;
    SReverbParam param = hallReference();
    // Index 30 is 630 Hz, well above the curve's first point at 20 Hz, while low-pass 60 is the
    // highest cut-off, 20 kHz.
    param.hpf = 30;
    param.lpf = 60;
    model.mSetSReverbParamAll(&param);
    std::vector<float> curve(30);
    model.mGetFilterCurve(curve.data(), 30);
    for (float v : curve) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    EXPECT_LT(curve[0], curve[25]);
}

TEST(ReverbEnvelopeTest, StoredIndexesOutOfRangeReadWithinTheTables)
{
    cSRevEnvelope model;
    SReverbParam param = hallReference();
    param.reverbTime = 500;
    param.highRatio = 40;
    param.hpf = -3;
    param.lpf = 90;
    // This call stores the values without the clamping of the single setters, so the lookups
    // themselves have to limit the index.
    model.mSetSReverbParamAll(&param);
    std::vector<float> times(4);
    model.mGetReverbTimeCurve(times.data(), 4);
    EXPECT_GT(model.mGetEnvelope(1000.0f), 0.0f);
}

TEST(ReverbEnvelopeTest, EnvelopeBeforeTheFirstRebuildAndBeforeItsStartIsSafe)
{
    cSRevEnvelope model;
    EXPECT_EQ(model.mGetEnvelope(10.0f), 0.0f);
    SReverbParam param = hallReference();
    model.mSetSReverbParamAll(&param);
    // A time before the start reads as time 0.
    EXPECT_EQ(model.mGetEnvelope(-50.0f), model.mGetEnvelope(0.0f));
}

} // namespace
