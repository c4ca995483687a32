#pragma once

#include "widgets/gallery/GalleryMemory.h"
#include "widgets_export.h"

class QWidget;

namespace Widgets_vst_kelta_keltb {

// The unbound line graphs, 113 x 76 each on white: a key-follow graph
// pivoting at x 56 and falling to the right ("followGraph"), a velocity
// curve of offset 64 and depth 64 with its offset marker at y 20
// ("velocitySense"), a bipolar depth graph at depth 127 ("depthGraph1") and
// a unipolar one at depth 0 ("depthGraph2"), in the pages' colours.
WIDGETS_EXPORT QWidget* makeLinesGalleryPage(GalleryMemory& memory);

} // namespace Widgets_vst_kelta_keltb
