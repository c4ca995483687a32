#pragma once

// The pictures that several add-ons share: knobs, faders, switches,
// popup lists, scroll bars and the screens of the common folder, and the
// add-on dialogs' copies of them under ":/img/". The picture maker looks
// here after the caller's own table.

#include "widgets/pictures/PictureRow.h"
#include "widgets_export.h"

namespace Pictures_vst_kelta_keltb {

WIDGETS_EXPORT PictureTable commonPictures();

} // namespace Pictures_vst_kelta_keltb
