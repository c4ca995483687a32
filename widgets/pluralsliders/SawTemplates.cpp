/*
 * Maps an index to a bar count and computes the saw rows by formula, the falling one by mirroring
 * the rising one so that both round alike.
 */
#include "widgets/pluralsliders/SawTemplates.h"

#include <algorithm>
#include <cmath>

namespace Widgets_vst_kelta_keltb::SawTemplates {

namespace {

constexpr std::array<int, 7> kStepCounts = {2, 3, 4, 6, 8, 12, 16};

// The counts that have a row of their own; any other uses the 16-bar row.
int templateCount(int count)
{
    return std::find(kStepCounts.begin(), kStepCounts.end(), count) != kStepCounts.end() ? count : Entries;
}

} // namespace

int stepCount(int index)
{
    // The range check comes first, so a negative index never reaches the cast to an unsigned type.
    return index >= 0 && index < static_cast<int>(kStepCounts.size()) ? kStepCounts[static_cast<std::size_t>(index)]
                                                                       : Entries;
}

Row sawUp(int count)
{
    const int n = templateCount(count);
    Row row;
    row.fill(127);
    // The smallest template count is 2, so n - 1 is never zero. With n = 3, k = 1 gives 63.5 +
    // 0.5, floored to 64.
    for (int k = 0; k < n; ++k)
        row[static_cast<std::size_t>(k)] = static_cast<int>(std::floor(127.0 * k / (n - 1) + 0.5));
    return row;
}

Row sawDown(int count)
{
    const int n = templateCount(count);
    const Row up = sawUp(n);
    Row row;
    row.fill(0);
    std::reverse_copy(up.begin(), up.begin() + n, row.begin());
    return row;
}

} // namespace Widgets_vst_kelta_keltb::SawTemplates
