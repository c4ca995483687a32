#pragma once

// The gallery page of the sliders: a fader, a film-strip fader, a fader
// turned by hue 120, a twin slider, a pixmap slider and a picture scroll
// bar, each bound to the page's memory and drawn from generated pictures,
// each captioned with its class name.
#include "widgets/gallery/GalleryMemory.h"
#include "widgets_export.h"

#include <QPoint>

class QWidget;

namespace Gallery {

// Where a person looks on the sliders page, in page coordinates.
struct SlidersPagePoints {
    static constexpr QPoint faderThumb{30, 35};    // the fader's thumb at value 100 of 0..127: red
    static constexpr QPoint hueFaderThumb{90, 35}; // the same thumb turned by hue 120: green
    static constexpr QPoint stripFader{170, 40};   // the last frame of the film strip at 127: blue
    static constexpr QPoint twinFill{300, 40};     // between the limits 20 and 100: orange
    static constexpr QPoint twinOutside{245, 40};  // below the lower limit: the track, grey
    static constexpr QPoint pixmapSlider{445, 45}; // frame 2 of the curve picture: yellow
    static constexpr QPoint scrollHandle{528, 21}; // the handle's upper cap at the top: red
};

// The parameters the page binds, each of element kGalleryElement, with the
// values the points above show: the fader and its hue twin at 100 of 0..127,
// the strip fader at 127, the twin slider's limits at 20 and 100, the pixmap
// slider at 2.
constexpr short kGalleryElement = 2;
enum GalleryParam : short { FaderLevel, StripLevel, HueLevel, NoteLow, NoteHigh, Curve };

WIDGETS_EXPORT QWidget* makeSlidersGalleryPage(Widgets_vst_kelta_keltb::GalleryMemory& memory);

} // namespace Gallery
