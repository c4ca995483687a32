#pragma once

#include "widgets_export.h"

#include <array>

namespace Widgets_vst_kelta_keltb {

// The preset shapes of a row of up to 16 bars over 0 to 127.
namespace SawTemplates {

inline constexpr int Entries = 16;
using Row = std::array<int, Entries>;

// The bar counts a row can be set to, chosen by index; 16 for any other.
WIDGETS_EXPORT int stepCount(int index);
// A rising saw for the row of the template for count bars (2, 3, 4, 6, 8,
// 12 or 16; the 16-bar row for any other count): 127 k / (count - 1)
// rounded for the first count entries, 127 for the rest.
WIDGETS_EXPORT Row sawUp(int count);
// The first count entries of the rising row reversed, 0 for the rest.
WIDGETS_EXPORT Row sawDown(int count);

} // namespace SawTemplates

} // namespace Widgets_vst_kelta_keltb
