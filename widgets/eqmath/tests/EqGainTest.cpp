/*
 * Draws small band lists through Calc_EQGain and checks the resulting columns, in units of 512 per
 * dB. Most tests use drawBands, which draws on a curve filled with a pattern and backed by guard
 * words, so columns left unwritten and writes past the end both show up. Expected values come from
 * arithmetic on the settings or from a second drawing that must match. The later tests cover which
 * bands are skipped, what stops the drawing and which curves are refused.
 */
#include "widgets/eqmath/EqBandCalculators.h"
#include "widgets/eqmath/EqGain.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

using namespace EqMath_vst_kelta_keltb;

namespace {

// The master EQ curve's geometry: 335 columns over frequency indices 0 to 254.
constexpr int kColumns = 335;

// The defaults give an enabled band in group 0 that adds its full amplitude; kind 1 is the second
// order of pass filters and shelves.
T_EQ_BAND band(std::uint8_t type, std::int32_t gain, std::uint16_t frequency, std::uint8_t q = 40,
               std::uint8_t group = 0, std::uint8_t kind = 1, std::uint8_t parallel = 1)
{
    return T_EQ_BAND{group, type, gain, frequency, q, kind, parallel, 1, 0};
}

// A curve with room behind it: the guard words must stay as they are.
struct GuardedCurve {
    // Must stay declared before `area`, which takes the data pointer while it is built. A copy of
    // the struct would still point at the original's words.
    std::vector<std::int32_t> words;
    T_GAINGRAPH_AREA area;

    explicit GuardedCurve(int points, std::uint16_t first = 0, std::uint16_t last = 254)
        : words(std::max(points, 0) + 16, 0x5a5a5a5a), area{words.data(), points, first, last}
    {
    }
    std::vector<std::int32_t> values() const { return {words.begin(), words.begin() + std::max(area.pointCount, 0)}; }
    bool guardsIntact() const
    {
        return std::all_of(words.end() - 16, words.end(), [](std::int32_t w) { return w == 0x5a5a5a5a; });
    }
};

struct Drawn {
    int result;
    std::vector<std::int32_t> values;
};

Drawn drawBands(const std::vector<T_EQ_BAND>& bands, std::uint8_t fold = 0, int points = kColumns)
{
    T_EQ_BAND_LIST list{};
    list.bandCount = std::uint8_t(bands.size());
    list.foldNegative = fold;
    std::copy(bands.begin(), bands.end(), list.bands);
    GuardedCurve curve(points);
    int const result = Calc_EQGain(&curve.area, &list);
    EXPECT_TRUE(curve.guardsIntact());
    return {result, curve.values()};
}

std::vector<std::int32_t> flat(int points = kColumns)
{
    return std::vector<std::int32_t>(points, 0);
}

int centreOf(int frequency)
{
    // Truncates to a column: 127 gives 127 x 334 / 254 = 167 exactly, 77 gives 101.25 and so
    // column 101.
    return int(float(frequency) * float(kColumns - 1) / 254.0f);
}

} // namespace

TEST(EqGain, APeakingBandPeaksAtItsCentreByItsWholeDecibels)
{
    for (int db = 1; db <= 32; db += 5) {
        // 0 and 254 put the centre on the first and last column, where half the peak is cut off;
        // 77 lies between columns and must still reach full height at column 101.
        for (std::uint16_t frequency : {0, 77, 127, 254}) {
            Drawn const drawn = drawBands({band(Peaking, db * 100, frequency)});
            EXPECT_EQ(drawn.result, 1);
            EXPECT_EQ(drawn.values[centreOf(frequency)], 512 * db) << db << " dB at " << frequency;
            EXPECT_EQ(*std::max_element(drawn.values.begin(), drawn.values.end()), 512 * db);
        }
    }
}

TEST(EqGain, AFractionalPeakScalesTheNextWholeDecibelsCurveAndANegativeGainCuts)
{
    Drawn const two = drawBands({band(Peaking, 200, 127)});
    Drawn const boost = drawBands({band(Peaking, 150, 127)});
    Drawn const cut = drawBands({band(Peaking, -150, 127)});
    for (int p = 0; p < kColumns; ++p) {
        // 1.5 dB uses the 2 dB curve times 150 / 200, so the centre is 1024 x 0.75 = 768. The
        // comparison is exact, so the float product and the rounding must agree with the drawing;
        // the cut is the rounded boost negated.
        int const expected = int(double(float(two.values[p]) * 150.0f / 200.0f) + 0.5);
        ASSERT_EQ(boost.values[p], expected) << p;
        ASSERT_EQ(cut.values[p], -expected) << p;
    }
}

TEST(EqGain, ShelvesRoundTheirGainUpToTheNextHalfDecibel)
{
    struct Case {
        std::int32_t gain;
        std::int32_t drawnAs;
    };
    for (std::uint8_t type : {LowShelf, HighShelf}) {
        for (std::uint8_t kind : {0, 1}) {
            // A row covers half a dB: 70 rounds up to 100 and 1 to 50, and negative gains round by
            // magnitude. 1751 needs the 18 dB row, the last of the first-order table.
            for (Case c : {Case{70, 100}, Case{1, 50}, Case{-70, -100}, Case{1751, 1800}}) {
                EXPECT_EQ(drawBands({band(type, c.gain, 100, 40, 0, kind)}).values,
                          drawBands({band(type, c.drawnAs, 100, 40, 0, kind)}).values)
                    << "type " << int(type) << " kind " << int(kind) << " gain " << c.gain;
            }
        }
    }
}

// The low-pass and the high shelf read the tables of the high-pass and the
// low shelf with the frequency axis turned about the corner.
TEST(EqGain, MirroredTypesAreTheirPartnersTurnedAboutTheCorner)
{
    struct Pair {
        std::uint8_t type, mirror, kind;
        std::int32_t gain;
    };
    // 127 falls exactly on column 167, the middle of 335, so column p pairs with 334 - p and the
    // whole curve is compared. A corner between columns would not mirror onto whole columns.
    int const c = centreOf(127);
    for (Pair pair : {Pair{HighPass, LowPass, 0, 0}, Pair{HighPass, LowPass, 1, 0},
                      Pair{LowShelf, HighShelf, 0, 900}, Pair{LowShelf, HighShelf, 1, 2400}}) {
        std::vector<std::int32_t> const one = drawBands({band(pair.type, pair.gain, 127, 60, 0, pair.kind)}).values;
        std::vector<std::int32_t> const other = drawBands({band(pair.mirror, pair.gain, 127, 60, 0, pair.kind)}).values;
        // Two empty curves would also mirror each other.
        EXPECT_NE(one, flat());
        for (int p = 0; p <= 2 * c && p < kColumns; ++p)
            ASSERT_EQ(one[p], other[2 * c - p]) << int(pair.type) << " at " << p;
    }
}

TEST(EqGain, ABandOffTheCurveDrawsTheStretchThatReachesIt)
{
    // A wide peak centred far below the first column still lifts the low end.
    T_EQ_BAND_LIST list{};
    list.bandCount = 1;
    list.bands[0] = band(Peaking, 1200, 20, 0);
    GuardedCurve curve(kColumns, 60, 254);
    EXPECT_EQ(Calc_EQGain(&curve.area, &list), 1);
    EXPECT_GT(curve.words[0], curve.words[100]);
    EXPECT_GT(curve.words[100], 0);
    // Column 0 must show the slope at index 60; a centre moved onto the first column would read
    // the full 6144.
    EXPECT_LT(curve.words[0], 512 * 12);
    // A high-pass cornered far above the curve cuts all of it.
    list.bands[0] = band(HighPass, 0, 65535, 0, 0, 0);
    EXPECT_EQ(Calc_EQGain(&curve.area, &list), 1);
    // -20000 is about -39 dB, while the first-order table starts near -60 dB, so even the last
    // column must lie deep in the cut.
    EXPECT_TRUE(std::all_of(curve.words.begin(), curve.words.begin() + kColumns,
                            [](std::int32_t v) { return v < -20000; }));
    EXPECT_TRUE(curve.guardsIntact());
}

TEST(EqGain, ParallelGroupsAddAmplitudes)
{
    // Far from two narrow peaks both members read 0 dB: 1 + 1 is +6 dB.
    Drawn const both = drawBands({band(Peaking, 1200, 250, 61, 0), band(Peaking, 600, 240, 61, 0)});
    // Amplitude 2 counts as exactly 6 dB, and 6 x 512 = 3072.
    EXPECT_EQ(both.values[0], 3072);
    // Members that add their amplitude minus 1 sum to nothing there.
    Drawn const none = drawBands({band(Peaking, 1200, 250, 61, 0, 1, 0), band(Peaking, 600, 240, 61, 0, 1, 0)});
    // An amplitude sum of zero or below is drawn as -65536, which is -128 dB.
    EXPECT_EQ(none.values[0], -65536);
    // A -6 dB member that adds its amplitude minus 1 leaves -0.5 at its
    // centre: nothing, or its magnitude (-6 dB) when the negative side folds.
    std::vector<T_EQ_BAND> const cutting{band(Peaking, -600, 127, 40, 0, 1, 0), band(Thru, 0, 0, 40, 0, 1, 0)};
    // The through band adds 1 - 1 = 0, so the sum is the peaking band's 0.5 - 1 alone.
    EXPECT_EQ(drawBands(cutting).values[centreOf(127)], -65536);
    EXPECT_NEAR(drawBands(cutting, 1).values[centreOf(127)], -3072, 1);
    // A through band with parallel 1 and a band-pass with 0: the band-pass alone.
    Drawn const alone = drawBands({band(BandPass, 900, 127, 20)});
    // For a band-pass amplitude a the sum is 1 + (a - 1) = a; the tolerance of 5 units, about 0.01
    // dB, allows for the conversion to amplitudes and back.
    Drawn const grouped = drawBands({band(Thru, 0, 0, 0, 0), band(BandPass, 900, 127, 20, 0, 1, 0)});
    for (int p = 0; p < kColumns; ++p)
        ASSERT_NEAR(grouped.values[p], alone.values[p], 5) << p;
    // A later group adds on top of what the earlier ones drew.
    Drawn const stacked = drawBands({band(Peaking, 300, 50, 40, 0), band(Peaking, 1200, 250, 61, 1),
                                     band(Peaking, 600, 240, 61, 1)});
    Drawn const first = drawBands({band(Peaking, 300, 50, 40, 0)});
    EXPECT_EQ(stacked.values[0], first.values[0] + 3072);
}

TEST(EqGain, GroupsAreDrawnInOrderUpToTheFirstMissingNumber)
{
    T_EQ_BAND const g0 = band(Peaking, 600, 40, 40, 0);
    T_EQ_BAND const g1 = band(Notch, 0, 120, 30, 1);
    // Group 2 is missing, so group 3 is never reached, though the call still answers 1.
    T_EQ_BAND const g3 = band(Peaking, 1200, 200, 40, 3);
    Drawn const drawn = drawBands({g0, g1, g3});
    EXPECT_EQ(drawn.result, 1);
    EXPECT_EQ(drawn.values, drawBands({g0, g1}).values);
    // Shows that group 1 was drawn; stopping after group 0 would pass the comparison above as
    // well.
    EXPECT_NE(drawn.values, drawBands({g0}).values);
    // A later run of a group number replaces the earlier one.
    T_EQ_BAND const again = band(Peaking, 300, 200, 40, 0);
    EXPECT_EQ(drawBands({g0, g1, again}).values, drawBands({again, g1}).values);
}

TEST(EqGain, ABandTypeAboveSevenStopsWithTheGroupsBeforeIt)
{
    T_EQ_BAND const g0 = band(Peaking, 600, 40, 40, 0);
    for (std::uint8_t type : {8, 255}) {
        // The valid band in group 2 must stay undrawn too, since the bad type ends the whole
        // drawing.
        Drawn const single = drawBands({g0, band(type, 600, 100, 40, 1), band(Peaking, 600, 200, 40, 2)});
        EXPECT_EQ(single.result, 0);
        EXPECT_EQ(single.values, drawBands({g0}).values);
        // A bad member discards its whole group, including the valid peaking band before it.
        Drawn const member = drawBands({g0, band(Peaking, 600, 100, 40, 1), band(type, 600, 100, 40, 1)});
        EXPECT_EQ(member.result, 0);
        EXPECT_EQ(member.values, drawBands({g0}).values);
    }
}

TEST(EqGain, BandsOutsideTheirTablesDrawNothing)
{
    struct Case {
        const char* what;
        T_EQ_BAND band;
    };
    // Each case is outside a limit, switched off or without gain, and is skipped without failing
    // the call. 3201 rounds up to a 33rd dB step of 32, 1801 to a 37th half-dB row of 36, 3501 to
    // a 71st of 70. The lowest integer has no positive counterpart in 32 bits.
    Case const cases[] = {
        {"peaking q past the rows", band(Peaking, 600, 127, 62)},
        {"peaking gain past 32 dB", band(Peaking, 3201, 127)},
        {"peaking gain of the lowest integer", band(Peaking, INT_MIN, 127)},
        {"high-pass of a third order", band(HighPass, 0, 127, 10, 0, 2)},
        {"high-pass q past the rows", band(HighPass, 0, 127, 89, 0, 1)},
        {"low-pass q past the rows", band(LowPass, 0, 127, 255, 0, 0)},
        {"notch row without a table", band(Notch, 0, 127, 113)},
        {"notch q past the rows", band(Notch, 0, 127, 200)},
        {"band-pass row without a table", band(BandPass, 600, 127, 89)},
        {"band-pass gain past 32 dB", band(BandPass, -3201, 127, 10)},
        {"first shelf past 18 dB", band(LowShelf, 1801, 127, 40, 0, 0)},
        {"second shelf past 35 dB", band(HighShelf, 3501, 127, 40, 0, 1)},
        {"group past 15", band(Peaking, 600, 127, 40, 16)},
        {"bypassed", T_EQ_BAND{0, Peaking, 600, 127, 40, 1, 1, 1, 1}},
        {"disabled", T_EQ_BAND{0, Notch, 0, 127, 40, 1, 1, 0, 0}},
        {"peaking of 0 dB", band(Peaking, 0, 127)},
    };
    for (const Case& c : cases) {
        Drawn const drawn = drawBands({c.band});
        EXPECT_EQ(drawn.result, 1) << c.what;
        // Flat also proves that the columns were cleared, as the curve started on the fill
        // pattern.
        EXPECT_EQ(drawn.values, flat()) << c.what;
    }
    // The limits themselves still draw.
    for (T_EQ_BAND const edge : {band(Peaking, -3200, 127, 61), band(HighPass, 0, 127, 88, 0, 1),
                                 band(Notch, 0, 127, 112), band(BandPass, 3200, 127, 88),
                                 band(LowShelf, 1800, 127, 40, 0, 0), band(HighShelf, -3500, 127, 40, 0, 1)})
        EXPECT_NE(drawBands({edge}).values, flat()) << int(edge.type);
}

TEST(EqGain, CurvesOutsideTheScratchOrWithoutASpanAreRefused)
{
    T_EQ_BAND_LIST list{};
    list.bandCount = 2;
    list.bands[0] = band(Peaking, 600, 127, 40, 0);
    list.bands[1] = band(Peaking, 600, 100, 40, 0);
    struct Case {
        int points;
        std::uint16_t first, last;
        int result;
    };
    // 2 and 571 are the smallest and largest accepted counts, 1 and 572 the nearest refused ones,
    // and the last index must be above the first. The one-index spans stretch the response over
    // the most columns.
    for (Case c : {Case{1, 0, 254, 0}, Case{572, 0, 254, 0}, Case{2000, 0, 254, 0}, Case{335, 100, 100, 0},
                   Case{335, 200, 100, 0}, Case{2, 0, 254, 1}, Case{571, 0, 254, 1}, Case{571, 0, 1, 1},
                   Case{571, 65534, 65535, 1}}) {
        GuardedCurve curve(c.points, c.first, c.last);
        EXPECT_EQ(Calc_EQGain(&curve.area, &list), c.result) << c.points << " " << c.first << "-" << c.last;
        if (c.result == 0) {
            // A refused curve is still cleared over its full length, even at 2000 points.
            EXPECT_EQ(curve.values(), flat(c.points));
        }
        EXPECT_TRUE(curve.guardsIntact());
    }
    // With no columns, a single write would hit the guard words.
    GuardedCurve none(0);
    EXPECT_EQ(Calc_EQGain(&none.area, &list), 0);
    EXPECT_TRUE(none.guardsIntact());
    EXPECT_EQ(Calc_EQGain(nullptr, &list), 0);
}

TEST(EqGain, OnlyTheFirstSixteenBandsCount)
{
    T_EQ_BAND_LIST list{};
    // The bands get groups 0 to 15 without a gap, so all sixteen are drawn and leaving one out
    // would change the curve.
    for (int b = 0; b < kMaxEqBands; ++b)
        list.bands[b] = band(Peaking, 100, std::uint16_t(b * 16), 40, std::uint8_t(b));
    list.bandCount = 16;
    GuardedCurve sixteen(kColumns);
    Calc_EQGain(&sixteen.area, &list);
    // The count must be held at 16, or the bands would be read past the end of the list.
    list.bandCount = 255;
    GuardedCurve more(kColumns);
    EXPECT_EQ(Calc_EQGain(&more.area, &list), 1);
    EXPECT_EQ(more.values(), sixteen.values());
}
