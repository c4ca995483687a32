#pragma once

// The mode bar's pictures: read from the resources when they are there,
// otherwise generated stand-ins of the same size (bands of flat colour).

#include "main_editor_addon_export.h"

#include <QPixmap>
#include <QString>

namespace MainEditor_vst_kelta_keltb::ModeSyncPictures {

// The bar's background, 144 by 15.
MAIN_EDITOR_ADDON_EXPORT QPixmap modeBackground();
// The radio buttons' two frames stacked, 47 by 18.
MAIN_EDITOR_ADDON_EXPORT QPixmap radioStrip();
// The online button's four frames stacked (offline, connecting, online,
// synchronising), 76 by 60.
MAIN_EDITOR_ADDON_EXPORT QPixmap onlineStrip();

} // namespace MainEditor_vst_kelta_keltb::ModeSyncPictures
