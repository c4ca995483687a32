#pragma once

#include "widgets/gallery/GalleryMemory.h"
#include "widgets_export.h"

class QWidget;

namespace Widgets_vst_kelta_keltb {

// The lists: a column of eight mute buttons with buttons 2 and 5 on
// ("muteButtons", yellow when on) and a name editor showing "Gallery"
// ("nameEditor").
WIDGETS_EXPORT QWidget* makeListsGalleryPage(GalleryMemory& memory);

} // namespace Widgets_vst_kelta_keltb
