#pragma once

#include "widgets/gallery/GalleryMemory.h"
#include "widgets_export.h"

#include <QColor>
#include <QPoint>
#include <QRect>

class QWidget;

namespace Widgets_vst_kelta_keltb {

// The value popups: "effectType", unbound, on the labels
// "Reverb:Hall;Reverb:Room;Delay:Echo;Thru" with ":" between category and
// name, at 1 (it shows "Room"), and "level", bound to a parameter of 0..127
// holding 64, whose display text it shows ("64"). Each shows its text white on dark blue
// in its select rectangle and its spin arrows (grey, 16 x 16) at the right.
struct PopupsPagePoints {
    static constexpr QRect selectRect{2, 2, 110, 16};
    static constexpr QRect spinRect{116, 2, 16, 16};
    static constexpr QColor selectColour{20, 40, 110};
    static constexpr QColor spinColour{90, 90, 90};
};

WIDGETS_EXPORT QWidget* makePopupsGalleryPage(GalleryMemory& memory);

} // namespace Widgets_vst_kelta_keltb
