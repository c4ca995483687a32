#pragma once

#include "widgets/gallery/GalleryMemory.h"
#include "widgets_export.h"

#include <QColor>
#include <QPoint>
#include <QSize>

class QWidget;

namespace Widgets_vst_kelta_keltb {

// Where the graphs page puts its graphs and what colours it gives them.
struct GraphsPagePoints {
    static constexpr QPoint lfo{10, 10};       // "lfoGraph", 306 x 80
    static constexpr QPoint scale{330, 10};    // "scaleGraph", 301 x 80
    static constexpr QPoint envelope{10, 100}; // "envelopeGraph", 400 x 80
    static constexpr QPoint filter{420, 100};  // "filterGraph", 300 x 121
    static constexpr QSize page{730, 230};
    static constexpr QColor background{40, 44, 52};
    static constexpr QColor line{255, 102, 102};
    static constexpr QColor handle{255, 220, 0};
    static constexpr QColor wave{80, 200, 255};
};

// The graph editors: the LFO (square wave under its envelope), the scale
// graph (break points 0, 40, 80, 127 with offsets 0, 127, 64, 100), an
// amplitude envelope with the half-damper switch on (its triangle at alpha
// 100) and the filter graph ("Lpf12" at cutoff 64, resonance 127), each on a
// generated background and bound to the page's parameters.
WIDGETS_EXPORT QWidget* makeGraphsGalleryPage(GalleryMemory& memory);

} // namespace Widgets_vst_kelta_keltb
