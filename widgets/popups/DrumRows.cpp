/*
 * Maps the rows of a drum to list items by arithmetic alone: forRows fixes the row counts, and the
 * queries work from those and the caller's current and count.
 */
#include "widgets/popups/DrumRows.h"

#include <algorithm>

namespace Widgets_vst_kelta_keltb {

DrumRows DrumRows::forRows(int popupItems)
{
    DrumRows rows;
    rows.above = std::max(0, (popupItems - 1) / 2);
    rows.below = std::max(0, popupItems - 1 - rows.above);
    return rows;
}

int DrumRows::firstDrawn(int current, int count, bool loop) const
{
    if (count <= 0)
        return 0;
    return !loop && current < above ? above - current : 0;
}

int DrumRows::lastDrawn(int current, int count, bool loop) const
{
    if (count <= 0)
        return -1;
    return !loop && count - current <= below ? count - 1 - current + above : total() - 1;
}

int DrumRows::itemAt(int row, int current, int count) const
{
    const int item = (current - above + row) % count;
    // The remainder keeps the sign: row 5, current 0, above 6, count 5 gives -1, hence item 4.
    return item < 0 ? item + count : item;
}

bool DrumRows::scrolls(int count, bool loop) const
{
    return loop ? count > total() : count > above + 1;
}

} // namespace Widgets_vst_kelta_keltb
