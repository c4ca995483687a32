/*
 * Maps Q parameter values to row indices through two step tables, one for each kind of EQ. Both
 * public functions share indexOf, which clamps the value and then looks up the step it falls in.
 */
#include "widgets/eqcurves/EqQConversion.h"

#include <algorithm>
#include <iterator>

namespace EqCurves_vst_kelta_keltb {

namespace {

// From this parameter value on, up to the next entry's, the Q row is index.
struct QStep {
    int firstValue;
    int index;
};

// The binary search needs firstValue in ascending order. Gaps are intended: 13 and 14 both give
// row 23, and 15 starts row 24.
constexpr QStep MasterEQ_QConvTbl[] = {
    {1, 0},    {2, 6},    {3, 10},   {4, 12},   {5, 14},   {6, 16},   {7, 17},   {8, 18},
    {9, 19},   {10, 20},  {11, 21},  {12, 22},  {13, 23},  {15, 24},  {17, 25},  {19, 26},
    {21, 27},  {24, 28},  {27, 29},  {30, 30},  {34, 31},  {38, 32},  {43, 33},  {48, 34},
    {53, 35},  {60, 36},  {67, 37},  {75, 38},  {85, 39},  {95, 40},  {105, 41}, {115, 42},
};
constexpr int kMasterQLast = 120;

constexpr QStep ChEQ_QConvTbl[] = {
    {0, 17},  {1, 18},  {3, 19},  {4, 20},  {5, 21},  {6, 22},  {7, 23},  {9, 24},
    {11, 25}, {12, 26}, {13, 27}, {14, 28}, {16, 29}, {17, 30}, {18, 31}, {20, 32},
    {21, 33}, {23, 34}, {24, 35}, {25, 36}, {26, 37}, {28, 38}, {29, 39}, {31, 40},
};
constexpr int kChannelQLast = 31;

template <std::size_t N> int indexOf(const QStep (&table)[N], int value, int last)
{
    // Clamping to the first entry guarantees that upper_bound never returns the table's start, so
    // the std::prev below stays inside the table.
    value = std::clamp(value, table[0].firstValue, last);
    auto const next = std::upper_bound(std::begin(table), std::end(table), value,
                                       [](int v, const QStep& step) { return v < step.firstValue; });
    return std::prev(next)->index;
}

} // namespace

int masterEqQIndex(int value)
{
    return indexOf(MasterEQ_QConvTbl, value, kMasterQLast);
}

int channelEqQIndex(int value)
{
    return indexOf(ChEQ_QConvTbl, value, kChannelQLast);
}

} // namespace EqCurves_vst_kelta_keltb
