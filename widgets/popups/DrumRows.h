#pragma once

#include "widgets_export.h"

namespace Widgets_vst_kelta_keltb {

// The rows of a popup list shown like a drum: the current item stands in the
// selection row, the rows above and below show its neighbours. Without loop
// the rows beyond the ends of the list stay empty; with loop the items go
// round (and repeat when there are fewer of them than rows). An empty list
// draws no rows.
struct WIDGETS_EXPORT DrumRows {
    int above = 0;
    int below = 0;

    // popupItems rows in all, the selection row in the middle (one more row
    // below than above for an even count); none for a count below 1.
    static DrumRows forRows(int popupItems);

    int total() const { return above + 1 + below; }
    // The first and last row that show an item; first > last when none does.
    int firstDrawn(int current, int count, bool loop) const;
    int lastDrawn(int current, int count, bool loop) const;
    // The item the row shows (count above 0).
    int itemAt(int row, int current, int count) const;
    // The list can move under the rows, so its arrows are laid out.
    bool scrolls(int count, bool loop) const;
};

} // namespace Widgets_vst_kelta_keltb
