#pragma once

#include "widgets/gallery/GalleryMemory.h"
#include "widgets_export.h"

class QWidget;

namespace Widgets_vst_kelta_keltb {

// The frames: a red background strip ("redStrip"), the same strip turned by
// hue 120 ("turnedStrip"), a focus frame holding an expression element that
// reads "Frames".
WIDGETS_EXPORT QWidget* makeFramesGalleryPage(GalleryMemory& memory);

} // namespace Widgets_vst_kelta_keltb
