#pragma once

#include "widgets/gallery/GalleryMemory.h"
#include "widgets_export.h"

class QWidget;

namespace Widgets_vst_kelta_keltb {

// The buttons: an on/off button switched on ("switch", green when on) and
// three radio buttons of one parameter holding 1 ("radio0" to "radio2"),
// each fixed to its 40 x 20 picture (yellow when on).
WIDGETS_EXPORT QWidget* makeButtonsGalleryPage(GalleryMemory& memory);

} // namespace Widgets_vst_kelta_keltb
