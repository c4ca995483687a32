/*
 * Tests how Calc_GEQGain keeps a graphic equaliser curve up to date, and how Calc_QforGEQ picks a
 * Q row from layout and gain. GeqCurve pairs a column buffer with the state it shows, so that a
 * call can work out what changed, while drawnFresh passes no shown state and yields the reference
 * curve. The update tests compare the two after a change and check the return value, 1 when
 * something was taken up and 0 when nothing was done.
 */
#include "widgets/eqmath/EqBandCalculators.h"
#include "widgets/eqmath/EqGain.h"
#include "widgets/eqmath/GeqGain.h"

#include <gtest/gtest.h>

#include <vector>

using namespace EqMath_vst_kelta_keltb;

namespace {

constexpr int kGeqColumns = 335;

// A curve of its own beside the state it shows.
struct GeqCurve {
    // area points into this vector, so values has to be declared, and thus built, before area, and
    // must not be resized afterwards. A copied GeqCurve would carry an area that still points at
    // the first one's buffer.
    std::vector<std::int32_t> values = std::vector<std::int32_t>(kGeqColumns, 0);
    T_GAINGRAPH_AREA area{values.data(), kGeqColumns, 0, 254};
    T_GEQ_DATA shown{};

    int update(const T_GEQ_DATA& current, std::uint8_t force = 0)
    {
        return Calc_GEQGain(&area, &shown, &current, force);
    }
};

// The curve of a state drawn from nothing.
std::vector<std::int32_t> drawnFresh(const T_GEQ_DATA& state)
{
    // The 7s play the part of leftovers: a column that the drawing skipped, or added to instead of
    // setting, would show up in the comparisons.
    std::vector<std::int32_t> values(kGeqColumns, 7);
    T_GAINGRAPH_AREA area{values.data(), kGeqColumns, 0, 254};
    EXPECT_EQ(Calc_GEQGain(&area, nullptr, &state, 0), 1);
    return values;
}

// A flat starting state: both filters are bypassed but already have frequencies, so a step that
// merely clears a bypass has something to draw with.
T_GEQ_DATA graphic(std::uint8_t layout)
{
    T_GEQ_DATA state{};
    state.layout = layout;
    state.hpfFrequency = 10;
    state.lpfFrequency = 250;
    state.hpfBypass = 1;
    state.lpfBypass = 1;
    return state;
}

} // namespace

TEST(GeqGain, QRowsFollowTheGainRangesOfEachLayout)
{
    struct Case {
        std::int32_t gain;
        int step;
    };
    // The gains sit on both sides of each edge, and the sign does not count: -600 is still step 2
    // while 601 is step 3. INT32_MIN has no positive 32-bit counterpart, yet it must land in the
    // last step like any other huge gain.
    Case const cases[] = {{0, 0},    {100, 0},  {-100, 0}, {101, 1},  {350, 1},  {351, 2},    {-600, 2},
                          {601, 3},  {850, 3},  {851, 4},  {1600, 4}, {1601, 5}, {1700, 5},   {1701, 6},
                          {-1800, 6}, {1801, 7}, {3200, 7}, {INT32_MIN, 7}};
    struct Layout {
        std::uint8_t layout;
        int first;
    };
    // Each step lies two rows further on: layout 15 with gain 851 gives 54 + 2 * 4 = 62. Layouts 0
    // and 16 are expected to share the rows of 31.
    for (Layout l : {Layout{7, 42}, Layout{15, 54}, Layout{31, 66}, Layout{0, 66}, Layout{16, 66}}) {
        for (Case c : cases)
            EXPECT_EQ(Calc_QforGEQ(l.layout, c.gain), l.first + 2 * c.step) << int(l.layout) << " " << c.gain;
    }
}

TEST(GeqGain, BandsPastThePeakingRowsDrawWithTheNarrowestRow)
{
    for (std::uint8_t layout : {15, 31}) {
        T_GEQ_DATA state = graphic(layout);
        int const band = 5;
        state.bandGain[band] = 1200;
        // Gain 1200 is step 4, so the row is 54 + 8 = 62 for 15 bands and 66 + 8 = 74 for 31. Both
        // are past 61, the row the expected band uses; without this check the test could pass
        // without reaching the case it is about.
        ASSERT_GT(Calc_QforGEQ(layout, 1200), 61);
        T_EQ_BAND_LIST list{};
        list.bandCount = 1;
        // Band 5 lands at (5 + 1) * 16 = 96 with 15 bands and at 6 * 8 = 48 with 31.
        list.bands[0] = T_EQ_BAND{0, Peaking, 1200, std::uint16_t((band + 1) * (layout == 15 ? 16 : 8)), 61, 0, 1, 1, 0};
        std::vector<std::int32_t> expected(kGeqColumns);
        T_GAINGRAPH_AREA area{expected.data(), kGeqColumns, 0, 254};
        Calc_EQGain(&area, &list);
        EXPECT_EQ(drawnFresh(state), expected) << int(layout);
    }
}

// Each step changes the state; the curve kept up to date band by band must
// equal the curve drawn from nothing.
TEST(GeqGain, IncrementalUpdatesEqualAFreshDrawing)
{
    using Change = void (*)(T_GEQ_DATA&);
    struct Step {
        const char* what;
        Change change;
    };
    // The steps build on one another because state is not reset between them, so their order
    // matters: the last step switches to 7 bands with gains still set at indexes 10, 14 and 30.
    Step const steps[] = {
        {"three bands boosted and cut",
         [](T_GEQ_DATA& s) {
             s.bandGain[0] = 600;
             s.bandGain[10] = -1200;
             s.bandGain[30] = 1850;
         }},
        {"a band bypassed", [](T_GEQ_DATA& s) { s.bandBypass[10] = 1; }},
        {"the bypassed band's gain changed", [](T_GEQ_DATA& s) { s.bandGain[10] = 300; }},
        {"the band back", [](T_GEQ_DATA& s) { s.bandBypass[10] = 0; }},
        {"high-pass on", [](T_GEQ_DATA& s) { s.hpfBypass = 0; }},
        {"high-pass moved", [](T_GEQ_DATA& s) { s.hpfFrequency = 40; }},
        {"low-pass on and moved", [](T_GEQ_DATA& s) {
             s.lpfBypass = 0;
             s.lpfFrequency = 200;
         }},
        {"two notches", [](T_GEQ_DATA& s) {
             s.notchCount = 2;
             s.notchFrequency[0] = 90;
             s.notchQ[0] = 40;
             s.notchFrequency[1] = 160;
             s.notchQ[1] = 100;
         }},
        {"a notch's Q", [](T_GEQ_DATA& s) { s.notchQ[1] = 20; }},
        {"one notch fewer", [](T_GEQ_DATA& s) { s.notchCount = 1; }},
        {"the notch back with a new frequency", [](T_GEQ_DATA& s) {
             s.notchCount = 2;
             s.notchFrequency[1] = 170;
         }},
        {"a notch bypassed", [](T_GEQ_DATA& s) { s.notchBypass[0] = 1; }},
        {"a notch row without a table", [](T_GEQ_DATA& s) { s.notchQ[0] = 113; }},
        {"a gain past the tables", [](T_GEQ_DATA& s) { s.bandGain[3] = 5000; }},
        {"more notches than there are", [](T_GEQ_DATA& s) { s.notchCount = 200; }},
        {"15 bands", [](T_GEQ_DATA& s) { s.layout = 15; }},
        {"a 15-band gain", [](T_GEQ_DATA& s) { s.bandGain[14] = -900; }},
        {"7 bands", [](T_GEQ_DATA& s) { s.layout = 7; }},
    };
    T_GEQ_DATA state = graphic(31);
    GeqCurve curve;
    EXPECT_EQ(curve.update(state, 1), 1);
    for (const Step& step : steps) {
        step.change(state);
        // Even a new gain on a bypassed band must be reported as a change. The repeated call
        // further down can give 0 only if this one also brought shown up to the current state.
        EXPECT_EQ(curve.update(state), 1) << step.what;
        EXPECT_EQ(curve.values, drawnFresh(state)) << step.what;
        EXPECT_EQ(curve.update(state), 0) << step.what << ", repeated";
    }
}

TEST(GeqGain, TheChangeMarkAloneReportsAChangeOfAnUnchangedCurve)
{
    T_GEQ_DATA state = graphic(31);
    state.bandGain[4] = 900;
    GeqCurve curve;
    curve.update(state, 1);
    std::vector<std::int32_t> const before = curve.values;
    state.changeMark = 1;
    // The mark makes the call return 1 though no column differs. The next call gives 0 with the
    // mark still set in state, so it is a difference from shown that counts, not the mark itself.
    EXPECT_EQ(curve.update(state), 1);
    EXPECT_EQ(curve.values, before);
    EXPECT_EQ(curve.update(state), 0);
}

TEST(GeqGain, ANewLayoutOrForceRedrawsFromNothing)
{
    T_GEQ_DATA state = graphic(31);
    state.bandGain[2] = 1200;
    GeqCurve curve;
    curve.update(state, 1);
    // Scribble on the curve: only a full drawing clears it.
    curve.values[0] += 1000;
    // With nothing changed the call must not touch the buffer, so the extra 1000 survives until
    // force clears it.
    EXPECT_EQ(curve.update(state), 0);
    EXPECT_EQ(curve.values[0], drawnFresh(state)[0] + 1000);
    EXPECT_EQ(curve.update(state, 1), 1);
    EXPECT_EQ(curve.values, drawnFresh(state));
    curve.values[0] += 1000;
    state.layout = 15;
    EXPECT_EQ(curve.update(state), 1);
    EXPECT_EQ(curve.values, drawnFresh(state));
    EXPECT_EQ(curve.shown.layout, 15);
}

TEST(GeqGain, ACurveThatCannotBeDrawnIsLeftAlone)
{
    T_GEQ_DATA state = graphic(31);
    state.bandGain[0] = 600;
    for (T_GAINGRAPH_AREA area : {T_GAINGRAPH_AREA{nullptr, 572, 0, 254}, T_GAINGRAPH_AREA{nullptr, 335, 9, 9},
                                  T_GAINGRAPH_AREA{nullptr, 1, 0, 254}}) {
        // 600 values are more than the largest column count tried, 572, so a stray write would
        // land inside the buffer and be noticed.
        std::vector<std::int32_t> values(600, 3);
        area.gains = values.data();
        T_GEQ_DATA shown{};
        EXPECT_EQ(Calc_GEQGain(&area, &shown, &state, 1), 0);
        EXPECT_EQ(values, std::vector<std::int32_t>(600, 3));
    }
    GeqCurve curve;
    EXPECT_EQ(Calc_GEQGain(&curve.area, &curve.shown, nullptr, 1), 0);
}
