/*
 * Checks the generated curve tables against the formulas they come from and against known values.
 * tableSets pairs each pointer array with a function that answers the expected response for a row
 * and position, or nothing where the row has no table; storedPositions turns a table's header
 * words into the range it holds. The first test walks all rows this way. The later ones look at
 * shared tables, fixed values and the decibel-to-amplitude table.
 */
#include "widgets/eqmath/EqResponseFormulas.h"
#include "widgets/eqmath/EqTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace EqMath_vst_kelta_keltb;

namespace {

// 0.07 dB in curve units.
constexpr double kTableTolerance = 36.0;

struct TableSet {
    std::string name;
    const std::int16_t* const* rows;
    int rowCount;
    std::int16_t form;
    // The response of a row at a position; rows without a table answer nothing.
    std::function<std::optional<double>(int row, int position)> response;
};

// Rows 2k and 2k + 1 share Q k, but the last pair has its first row only.
std::optional<double> pairedQ(int row, int pairs, const std::function<double(double)>& at)
{
    // With 45 pairs, row 88 uses the last Q and row 89, its missing partner, answers nothing, as
    // do rows from 90 on. kPairedQ is therefore read only within the given pairs.
    if (row / 2 >= pairs || row == 2 * pairs - 1)
        return std::nullopt;
    return at(kPairedQ[row / 2]);
}

std::vector<TableSet> tableSets()
{
    // The division by 32 takes the Q back out of a peaking row and the remainder the step: row 70
    // is Q 2, step 6, which is 7 dB.
    return {
        {"peq_table", peq_table, kPeakingTableCount, kSymmetricTable,
         [](int row, int t) { return peakingResponse(t, kPeakingQ[row / 32], row % 32); }},
        {"hpf_table", hpf_table, kHighPassTableCount, kOneSidedTable,
         [](int row, int t) -> std::optional<double> {
             // The return type is spelled out because one branch gives a double and the other an
             // optional. The 89 first-order rows all expect the same response.
             if (row < kHighPassRows)
                 return firstOrderHighPass(t);
             return pairedQ(row - kHighPassRows, kBandPassQCount, [t](double q) { return secondOrderHighPass(t, q); });
         }},
        {"notch_table", notch_table, kNotchTableCount, kSymmetricTable,
         [](int row, int t) { return pairedQ(row, int(kPairedQ.size()), [t](double q) { return notchResponse(t, q); }); }},
        {"bpf_parallel_table", bpf_parallel_table, kBandPassTableCount, kSymmetricTable,
         [](int row, int t) {
             return pairedQ(row, kBandPassQCount, [t](double q) { return bandPassResponse(t, q); });
         }},
        {"low_shelving_table", low_shelving_table, kShelfTableCount, kOneSidedTable,
         [](int row, int t) { return firstOrderLowShelf(t, row); }},
        {"low_shelving2_table", low_shelving2_table, kShelf2TableCount, kOneSidedTable,
         [](int row, int t) { return secondOrderLowShelf(t, row); }},
    };
}

// Positions a table holds, from its form and length word.
std::pair<int, int> storedPositions(const std::int16_t* table)
{
    // A symmetric table runs from P0 up to the centre at 240; a one-sided one with 386 entries
    // covers 0 to 385.
    if (table[0] == kSymmetricTable)
        return {table[1], kTableCentre};
    return {0, table[1] - 1};
}

} // namespace

TEST(EqTables, EveryTableHoldsItsFormulaWithinSevenHundredthsOfADecibel)
{
    int tables = 0;
    for (const TableSet& set : tableSets()) {
        std::vector<const std::int16_t*> distinct;
        for (int row = 0; row < set.rowCount; ++row) {
            SCOPED_TRACE(set.name + " row " + std::to_string(row));
            const std::int16_t* table = set.rows[row];
            // The centre is only a probe here: whether a row has a table does not depend on the
            // position.
            if (!set.response(row, kTableCentre)) {
                EXPECT_EQ(table, nullptr);
                continue;
            }
            ASSERT_NE(table, nullptr);
            ASSERT_EQ(table[0], set.form);
            // Rows may share a table, so a pointer is counted once per set for the total at the
            // end.
            if (std::find(distinct.begin(), distinct.end(), table) == distinct.end())
                distinct.push_back(table);
            auto const [first, last] = storedPositions(table);
            ASSERT_GE(first, 0);
            ASSERT_LE(first, kTableCentre);
            // A symmetric table must reach the centre, a one-sided one must go on past the corner.
            ASSERT_GT(last, set.form == kOneSidedTable ? kTableCentre : kTableCentre - 1);
            for (int t = first; t <= last; ++t)
                ASSERT_NEAR(table[2 + t - first], *set.response(row, t), kTableTolerance) << "position " << t;
            // What the table leaves out rounds to nothing.
            if (set.form == kSymmetricTable && first > 0) {
                EXPECT_LT(std::fabs(*set.response(row, first - 1)), 0.5);
            }
            if (set.form == kOneSidedTable) {
                EXPECT_LT(std::fabs(*set.response(row, last + 1)), 0.5);
            }
        }
        tables += int(distinct.size());
    }
    // Peaking has 62 x 32 = 1984 tables, the high-pass 1 + 45, notch 57, band-pass 45, then come
    // the two shelf sets. A shared table stored twice would raise the sum.
    EXPECT_EQ(tables, 1984 + 46 + 57 + 45 + 36 + 70);
}

TEST(EqTables, RowsOfAPairShareOneTableAndTheFirstOrderHighPassServesEveryQ)
{
    // These are the 44 whole pairs; the 45th band-pass Q has only row 88.
    for (int k = 0; k < 44; ++k) {
        EXPECT_EQ(notch_table[2 * k], notch_table[2 * k + 1]);
        EXPECT_EQ(bpf_parallel_table[2 * k], bpf_parallel_table[2 * k + 1]);
        EXPECT_EQ(hpf_table[kHighPassRows + 2 * k], hpf_table[kHighPassRows + 2 * k + 1]);
        EXPECT_NE(notch_table[2 * k], notch_table[2 * k + 2]);
    }
    for (int q = 1; q < kHighPassRows; ++q)
        EXPECT_EQ(hpf_table[q], hpf_table[0]);
    EXPECT_EQ(notch_table[113], nullptr);
    EXPECT_EQ(bpf_parallel_table[89], nullptr);
}

// The values the instrument's curves are known by.
TEST(EqTables, CharacteristicValuesAreThoseOfTheInstrumentsCurves)
{
    // Positions outside the stored range read as 0, which is what the entries left out round to.
    auto at = [](const std::int16_t* table, int position) {
        auto const [first, last] = storedPositions(table);
        return position < first || position > last ? 0 : int(table[2 + position - first]);
    };
    for (int q = 0; q < kPeakingRows; ++q) {
        for (int s = 0; s < kPeakingSteps; ++s)
            ASSERT_EQ(at(peq_table[q * 32 + s], kTableCentre), 512 * (s + 1)) << "q " << q << " step " << s;
    }
    // -32768 is -64 dB, the lowest value a 16-bit entry can hold.
    for (int row = 0; row < 113; ++row)
        EXPECT_EQ(at(notch_table[row], kTableCentre), -32768) << "row " << row;
    for (int row = 0; row < 89; ++row)
        EXPECT_EQ(at(bpf_parallel_table[row], kTableCentre), 512) << "row " << row;

    struct Case {
        const char* what;
        const std::int16_t* table;
        int position;
        int value;
        int tolerance;
    };
    // At its corner the second-order high-pass has an amplitude equal to q: 0.1 is -20 dB, or
    // -10240, and 16 is 24.08 dB, or 12330. Position 0 lies 240 / 24 = 10 octaves below the
    // corner, so the first order has fallen about 60 dB there, close to 30720 units. A tolerance
    // of 0 pins the stored integer.
    Case const cases[] = {
        {"peaking q 61 at 1 dB starts at 222", peq_table[61 * 32], -1, 222, 0},
        {"first-order high-pass length", hpf_table[0], -2, 386, 0},
        {"first-order high-pass far below", hpf_table[0], 0, -30719, 2},
        {"first-order high-pass corner, -3 dB", hpf_table[0], 240, -1541, 0},
        {"first-order high-pass end", hpf_table[0], 385, -1, 0},
        {"second-order high-pass floor", hpf_table[kHighPassRows], 0, -32768, 0},
        {"second-order high-pass corner at q 0.1", hpf_table[kHighPassRows], 240, -10240, 0},
        {"second-order high-pass corner at q 16", hpf_table[kHighPassRows + 88], 240, 12330, 0},
        {"widest band-pass starts at 0", bpf_parallel_table[0], -1, 0, 0},
        {"widest notch one step off centre", notch_table[0], 239, -22935, 36},
        {"narrowest notch one step off centre", notch_table[112], 239, -163, 36},
        {"0.5 dB shelf far below", low_shelving_table[0], 0, 256, 0},
        {"0.5 dB shelf corner", low_shelving_table[0], 240, 132, 0},
        {"18 dB shelf far below", low_shelving_table[35], 0, 9216, 0},
        {"18 dB shelf corner", low_shelving_table[35], 240, 7710, 0},
        {"second 0.5 dB shelf corner", low_shelving2_table[0], 240, 130, 0},
        {"second 18 dB shelf corner", low_shelving2_table[35], 240, 6661, 3},
        {"second 35 dB shelf far below", low_shelving2_table[69], 0, 17920, 0},
        {"second 35 dB shelf corner", low_shelving2_table[69], 240, 14916, 3},
    };
    for (const Case& c : cases) {
        // Position -1 asks for P0, -2 for the length word.
        int const value = c.position == -1 ? c.table[1] : c.position == -2 ? c.table[1] : at(c.table, c.position);
        EXPECT_NEAR(value, c.value, c.tolerance) << c.what;
    }
    // Far below the corner the high-pass falls 6 dB per octave and order
    // (the second order rests on the floor below position 112 at q 16).
    for (int t = 24; t < 96; ++t)
        EXPECT_NEAR(at(hpf_table[0], t) - at(hpf_table[0], t - 24), 3072, 1) << t;
    // At 136 the lower position is 112, which is 128 / 24 = 5 1/3 octaves below the corner, where
    // 12 dB per octave just reach -32768. Starting earlier would compare against the floor.
    for (int t = 136; t < 160; ++t)
        EXPECT_NEAR(at(hpf_table[kHighPassRows + 88], t) - at(hpf_table[kHighPassRows + 88], t - 24), 6144, 36) << t;
    EXPECT_EQ(at(hpf_table[kHighPassRows + 88], 111), -32768);
    // Near the corner the tables keep to the exact responses in dB, the
    // first order w^2 / (1 + w^2) for three octaves below it, the second
    // order w^4 / ((1 - w^2)^2 + (w/q)^2) for one and a half.
    for (int t = kTableCentre - 72; t <= kTableCentre; ++t) {
        // The factor 5120 below is 512 units per dB times the 10 of a power ratio. At w = 1 the
        // first order gives 5120 x log10(1/2) = -1541.
        double const w = ratioAt(t);
        EXPECT_NEAR(at(hpf_table[0], t), 5120.0 * std::log10(w * w / (1.0 + w * w)), kTableTolerance) << t;
        // The second order joins only from 36 positions below the corner, which is 1.5 octaves at
        // 24 positions each.
        for (int k = 0; k < kBandPassQCount && t >= kTableCentre - 36; ++k) {
            double const q = kPairedQ[k];
            double const exact = 5120.0 * std::log10(w * w * w * w / ((1 - w * w) * (1 - w * w) + (w / q) * (w / q)));
            EXPECT_NEAR(at(hpf_table[kHighPassRows + 2 * k], t), std::fmax(exact, -32768.0), kTableTolerance)
                << "q " << q << " at " << t;
        }
    }
    // Every shelf ends on 1.
    for (int s = 0; s < kShelfSteps; ++s)
        EXPECT_EQ(at(low_shelving_table[s], low_shelving_table[s][1] - 1), 1) << s;
    // 1 is 1/512 dB, so the response drops to 0 past the table's end by the smallest step an entry
    // can show.
    for (int s = 0; s < kShelf2Steps; ++s)
        EXPECT_EQ(at(low_shelving2_table[s], low_shelving2_table[s][1] - 1), 1) << s;
}

TEST(EqTables, ParallelAmplitudesDoubleEverySixDecibels)
{
    // 600 hundredths count as an exact doubling, and powers of two are exact in a float, so these
    // three are compared for equality.
    EXPECT_EQ(fPowDBtoLinForParallel[0], 1.0f);
    EXPECT_EQ(fPowDBtoLinForParallel[600], 2.0f);
    EXPECT_EQ(fPowDBtoLinForParallel[1800], 8.0f);
    for (int i = 0; i <= kPowTableLast; i += 37)
        EXPECT_FLOAT_EQ(fPowDBtoLinForParallel[i], float(std::exp2(i / 600.0))) << i;
}
