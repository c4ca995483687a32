/*
 * Checks the filter response calculation by itself and then the editor that draws it. The first
 * group calls Calc_EQGain_J7R through response() and looks at the gains, or tests the helpers for
 * distance, damping and step frequency. The second group binds a CFilterEdit to resonance, cutoff
 * and distance, in that order, and checks which handles each type gets and where they land. Handle
 * positions and gains are read after grab(), since painting is what brings them up to date.
 */
#include "widgets/graphs/CFilterEdit.h"
#include "widgets/graphs/FilterResponse.h"
#include "widgets/graphs/tests/GraphTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace GraphTest;
using namespace Widgets_vst_kelta_keltb;

namespace {

// Runs the calculation over a buffer prefilled with 12345, about 24 dB, so that a column left
// unwritten stands out in the flat and passband checks. The area only points into the vector,
// which must therefore keep its size during the call. EXPECT is used because a fatal ASSERT can't
// be used in a function that returns a value.
std::vector<int> response(EFilterType type, int cutoff, int resonance, int distance, int points = 258)
{
    std::vector<int> gains(static_cast<size_t>(points), 12345);
    T_GAINGRAPH_AREA_J7R area;
    area.gains = gains.data();
    area.pointCount = points;
    EXPECT_TRUE(Calc_EQGain_J7R(&area, type, static_cast<unsigned short>(cutoff),
                                static_cast<unsigned char>(resonance), static_cast<unsigned char>(distance)));
    return gains;
}

// 512 units a dB.
double dB(int gain)
{
    return gain / 512.0;
}

} // namespace

TEST(FilterResponse, TheDistancePutsTheSecondCutoff205StepsAboveOrBelowAtItsEnds)
{
    // 128 is the neutral value. There are 128 values below it but only 127 above, yet both ends
    // reach the full 205 steps; 254 stops at 202.
    const int cases[][2] = {{255, 205}, {254, 202}, {128, 0}, {0, -205}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(c[1], filterDistanceSteps(c[0]));
    }
}

TEST(FilterResponse, Resonance16IsDampingOneAndResonance0TheFixedDamping)
{
    EXPECT_EQ(1.0, filterDamping(16));
    EXPECT_NEAR(1.9952623149688795, filterDamping(0), 1e-12);
    std::vector<int> const twin = response(kLpf24A, 100, 0, 0);
    std::vector<int> const doubled = response(kLpf24D, 100, 0, 0);
    // One unit is 1/512 dB, so the two types may differ only by rounding.
    for (size_t i = 0; i < twin.size(); ++i)
        ASSERT_NEAR(doubled[i], twin[i], 1) << i;
}

TEST(FilterResponse, PassAndStopBandsLieWhereTheTypesPutThem)
{
    struct Case {
        EFilterType type;
        int resonance;
        double lowDb, highDb; // first and last column
        double lowTolerance, highTolerance;
    };
    // Cutoff step 128 lies in the middle of the 258 columns.
    const Case cases[] = {
        {kLpf12, 16, 0, -60, 0.5, 40},
        {kHpf12A, 16, -150, 0, 100, 0.5},
        {kLpf6, 16, 0, -30, 0.5, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<int> const gains = response(c.type, 128, c.resonance, 128);
        EXPECT_NEAR(c.lowDb, dB(gains.front()), c.lowTolerance);
        EXPECT_NEAR(c.highDb, dB(gains.back()), c.highTolerance);
    }
    std::vector<int> const resonant = response(kLpf12, 128, 127, 128);
    EXPECT_GT(dB(*std::max_element(resonant.begin(), resonant.end())), 10.0) << "a resonant peak";
}

TEST(FilterResponse, ASecondCutoffAbove22050HzIsEvaluatedThere)
{
    EXPECT_GT(filterStepFrequency(250 + filterDistanceSteps(254)), 22050.0);
    // Distance 254 puts the second cutoff at step 250 + 202 = 452 and 255 at step 455. Both lie
    // above the limit, so equal curves show that both are held at the same frequency.
    EXPECT_EQ(response(kDualLpf, 250, 30, 254), response(kDualLpf, 250, 30, 255));
}

TEST(FilterResponse, TypesBeyondTheTableAndThruAreFlatAndNoAreaIsRefused)
{
    for (int type : {18, 19, 200}) {
        SCOPED_TRACE(type);
        std::vector<int> const gains = response(static_cast<EFilterType>(type), 100, 64, 128);
        EXPECT_TRUE(std::all_of(gains.begin(), gains.end(), [](int g) { return g == 0; }));
    }
    EXPECT_FALSE(Calc_EQGain_J7R(nullptr, kLpf12, 0, 0, 0));
    // The area keeps its default state, without a buffer for the gains, and is refused like a null
    // area.
    T_GAINGRAPH_AREA_J7R noGains;
    EXPECT_FALSE(Calc_EQGain_J7R(&noGains, kLpf12, 0, 0, 0));
}

TEST(FilterResponse, ACutoffFarPastTheAudibleGivesFiniteLevels)
{
    for (EFilterType type : {kLpf24D, kBpfw, kDualBpf, kLpf12Bpf6}) {
        SCOPED_TRACE(type);
        std::vector<int> const gains = response(type, 65535, 255, 255);
        // The limit is 4000 dB, or 2048000 units. An infinite level has no valid integer value, so
        // the calculation has to stay bounded before it converts.
        for (int g : gains)
            ASSERT_LE(std::abs(g), 4000 * 512);
    }
}

TEST(FilterEdit, EachTypeGetsItsHandlesFromTheResonanceCutoffAndDistanceNotifiers)
{
    GraphFakeMemAPI api;
    // Cutoff and distance run to 255 here, while resonance keeps the range the fake starts with.
    api.setRange(1, 0, 255);
    api.setRange(2, 0, 255);
    CFilterEdit filter;
    filter.resize(300, 121);
    bindGraph(api, filter, {"Resonance", "Cutoff", "Distance"});
    // Fetched once for the whole loop: changing the type rebuilds the points but leaves these
    // notifiers in place.
    const auto notifiers = filter.getSimpleNotifireList();
    using N = MemAPI_vst_kelta_keltb::CSimpleNotifier*;
    struct Case {
        int type;
        std::vector<std::pair<N, N>> handles;
    };
    // The first handle carries the cutoff across and the resonance up, or no vertical notifier for
    // kLpf6. Types with a second cutoff add a handle that moves only with the distance. Thru and a
    // number outside the types leave the list empty.
    const Case cases[] = {
        {kLpf24D, {{notifiers[1], notifiers[0]}}},
        {kBef6, {{notifiers[1], notifiers[0]}}},
        {kLpf6, {{notifiers[1], nullptr}}},
        {kDualBef, {{notifiers[1], notifiers[0]}, {notifiers[2], nullptr}}},
        {kLpf12Bpf6, {{notifiers[1], notifiers[0]}, {notifiers[2], nullptr}}},
        {kThru, {}},
        {77, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        filter.setType(c.type);
        std::vector<std::pair<N, N>> handles;
        for (const auto& point : filter.pointList())
            handles.emplace_back(point.xNotifier, point.yNotifier);
        EXPECT_EQ(c.handles, handles);
    }
}

TEST(FilterEdit, TheNotifiersFeedTheCurveAndTheHandlesSitOnFixedScales)
{
    GraphFakeMemAPI api;
    api.setRange(1, 0, 255);
    api.setRange(2, 0, 255);
    api.setValue(0, 127);
    api.setValue(1, 255);
    api.setValue(2, 200);
    CFilterEdit filter;
    filter.resize(300, 121);
    filter.setGraphRect(QRect(0, 0, 300, 121));
    bindGraph(api, filter, {"Resonance", "Cutoff", "Distance"});
    filter.setType(kDualLpf);
    filter.ensurePolished();
    EXPECT_EQ(127, filter.resonanceValue());
    EXPECT_EQ(255, filter.cutoffValue());
    EXPECT_EQ(200, filter.distanceValue());
    // Painting places the handles and computes the curve, so both are checked only after it.
    filter.grab();
    const auto& cutoff = filter.pointList()[0];
    const auto& distance = filter.pointList()[1];
    EXPECT_EQ(QPoint(296, 2), QPoint(cutoff.screenX, cutoff.screenY))
        << "cutoff 255 at W - 4, resonance 127 at 2";
    // The integer division gives 2 + 58800 / 255 = 2 + 230 = 232. The distance handle has no
    // vertical parameter and stays on the bottom line, 121 - 4 = 117.
    EXPECT_EQ(QPoint(2 + 294 * 200 / 255, 117), QPoint(distance.screenX, distance.screenY));
    EXPECT_EQ(301u, filter.gains().size()) << "one gain a column and one more";

    api.setValue(0, 0);
    // The notifier passes the changed value on to the editor; the handle's screen position then
    // follows with the next grab().
    filter.getSimpleNotifireList()[0]->process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 0);
    EXPECT_EQ(0, filter.resonanceValue());
    filter.grab();
    // Resonance uses only the upper half of the graph, from y = 60 at 0 up to y = 2 at 127.
    EXPECT_EQ(60, filter.pointList()[0].screenY) << "resonance 0 on the middle line";
}
