#pragma once

// The mode bar's rows of the picture maker (widgets/pictures/PictureMaker.h):
// its background with the modes' names beside the radio lamps and the
// online button's four frames.

#include "main_editor_addon_export.h"
#include "widgets/pictures/PictureRow.h"

#include <QPixmap>
#include <QString>

namespace MainEditor_vst_kelta_keltb::ModeSyncPictures {

// The bar's background, 144 by 15.
MAIN_EDITOR_ADDON_EXPORT QPixmap modeBackground();
// The radio buttons' two frames stacked, 9 by 18.
MAIN_EDITOR_ADDON_EXPORT QPixmap radioStrip();
// The online button's four frames stacked (offline, connecting, online,
// synchronising), 76 by 60.
MAIN_EDITOR_ADDON_EXPORT QPixmap onlineStrip();

MAIN_EDITOR_ADDON_EXPORT Pictures_vst_kelta_keltb::PictureTable pictureRows();

} // namespace MainEditor_vst_kelta_keltb::ModeSyncPictures
