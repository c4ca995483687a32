/*
 * Computes an equaliser's response by clearing the curve, sorting the bands into groups and adding
 * one group after another. A lone band goes through its EqFuncTbl calculator straight onto the
 * curve. Larger groups are drawn member by member into a static scratch curve, summed as linear
 * amplitudes in a second one, and added to the curve after conversion back to logarithmic units.
 * The scratch arrays hold kMaxCurvePoints values, so isDrawableCurve must pass before any group is
 * drawn.
 */
#include "widgets/eqmath/EqGain.h"

#include "widgets/eqmath/EqBandCalculators.h"
#include "widgets/eqmath/EqTables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace EqMath_vst_kelta_keltb;

inline constexpr int kGroupCount = 16;

// Scratch of the parallel groups: one member's curve and the linear sum.
std::int32_t gEQTblDB[kMaxCurvePoints];
float gEQTblLN[kMaxCurvePoints];

// Members are indices into the list's bands; at most kMaxEqBands bands are visited, so the array
// cannot overflow.
struct Group {
    std::array<int, kMaxEqBands> members{};
    int size = 0;
};

// Runs of consecutive bands with the same group number; a later run of a
// number replaces the earlier one.
std::array<Group, kGroupCount> groupBands(const T_EQ_BAND_LIST& list)
{
    std::array<Group, kGroupCount> groups{};
    int const count = std::min<int>(list.bandCount, kMaxEqBands);
    int previous = -1;
    for (int band = 0; band < count; ++band) {
        int const number = list.bands[band].group;
        // Such a band also ends the run: groups 3, 20, 3 leave only the last band in group 3.
        if (number >= kGroupCount) {
            previous = -1;
            continue;
        }
        Group& group = groups[number];
        if (number != previous)
            group.size = 0;
        group.members[group.size++] = band;
        previous = number;
    }
    return groups;
}

// The linear amplitude of a curve value, 6 dB per doubling.
float amplitude(std::int32_t value)
{
    // 0.1953125 is 100 / 512, from curve units to hundredths of a dB: 3072 becomes 600. The cast
    // truncates towards zero.
    int const hundredths = static_cast<int>(float(value) * 0.1953125f);
    if (hundredths >= 0 && hundredths <= kPowTableLast)
        return fPowDBtoLinForParallel[hundredths];
    // The table is indexed by magnitude, so a cut is the reciprocal of the equal boost.
    if (hundredths < 0 && hundredths >= -kPowTableLast)
        return 1.0f / fPowDBtoLinForParallel[-hundredths];
    return std::exp2(float(value) / 3072.0f);
}

// Answers false when a member's type stops the calculation.
bool drawParallel(T_GAINGRAPH_AREA& curve, const T_EQ_BAND_LIST& list, const Group& group)
{
    int const points = curve.pointCount;
    std::fill_n(gEQTblLN, points, 0.0f);
    T_GAINGRAPH_AREA member{gEQTblDB, points, curve.firstStep, curve.lastStep};
    for (int i = 0; i < group.size; ++i) {
        const T_EQ_BAND& band = list.bands[group.members[i]];
        // Checked before the type indexes the table; the caller's curve has nothing of this group
        // yet.
        if (band.type >= kEqBandTypes)
            return false;
        // Calculators add to what is there, so the previous member must be wiped first.
        std::fill_n(gEQTblDB, points, 0);
        EqFuncTbl[band.type](&member, &band, 1);
        float const offset = band.parallel == 0 ? 1.0f : 0.0f;
        for (int p = 0; p < points; ++p)
            gEQTblLN[p] += amplitude(gEQTblDB[p]) - offset;
    }
    for (int p = 0; p < points; ++p) {
        float sum = gEQTblLN[p];
        if (list.foldNegative == 1 && sum <= 0.0f)
            sum = -sum;
        // Dividing by 0.30103, log10 of 2, gives log2: a sum of 2 adds about 3072. A sum of
        // exactly 0 has no logarithm even when folded, and its point is overwritten, not added to.
        curve.gains[p] = sum > 0.0f ? curve.gains[p] + static_cast<std::int32_t>(
                                                            std::round(std::log10(sum) * 3072.0f / 0.30103f))
                                    : -65536;
    }
    return true;
}

} // namespace

extern "C" int Calc_EQGain(T_GAINGRAPH_AREA* curve, const T_EQ_BAND_LIST* bands)
{
    if (curve == nullptr || curve->gains == nullptr || curve->pointCount < 1)
        return 0;
    // Cleared before the full check, so a curve of one point or too many still comes back as
    // zeros.
    std::fill_n(curve->gains, curve->pointCount, 0);
    if (!isDrawableCurve(*curve) || bands == nullptr)
        return 0;
    std::array<Group, kGroupCount> const groups = groupBands(*bands);
    for (const Group& group : groups) {
        // With bands only in groups 0 and 2, group 2 is never reached.
        if (group.size == 0)
            return 1;
        if (group.size == 1) {
            const T_EQ_BAND& band = bands->bands[group.members[0]];
            if (band.type >= kEqBandTypes)
                return 0;
            EqFuncTbl[band.type](curve, &band, 1);
        } else if (!drawParallel(*curve, *bands, group)) {
            return 0;
        }
    }
    return 1;
}
