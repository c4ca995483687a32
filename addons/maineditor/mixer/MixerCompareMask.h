#pragma once

// The translucent mask a compare lays over a mixer panel: placed, raised
// and filled with the compare colour turned to the window's hue. GUI thread.

#include <QColor>
#include <QRect>

class QLabel;

namespace MainEditor_vst_kelta_keltb {

void coverWithCompareMask(QLabel* mask, const QRect& rect, const QColor& colour, int hue);

} // namespace MainEditor_vst_kelta_keltb
