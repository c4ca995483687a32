#pragma once

// The gallery page of the EQ curves: the master curve with a +12 dB band in
// the middle, the part curve and the element curve (two shelves), over
// generated backgrounds, handles and cursor strips.
#include "widgets/gallery/GalleryMemory.h"
#include "widgets_export.h"

#include <QPoint>
#include <QSize>

class QWidget;

namespace Widgets_vst_kelta_keltb {

struct EqPagePoints {
    static constexpr QPoint master{0, 0};
    static constexpr QPoint part{0, 100};
    static constexpr QPoint element{240, 100};
    static constexpr QSize page{480, 200};
    // The master's boosted band, its frequency value and its gain value.
    static constexpr int boostedBand = 2;
    static constexpr int boostedFrequency = 34;
    static constexpr int boostedGain = 64 + 12;
};

WIDGETS_EXPORT QWidget* makeEqGalleryPage(GalleryMemory& memory);

} // namespace Widgets_vst_kelta_keltb
