#pragma once

// The mixers' pictures by resource path: the resource when it is there,
// otherwise a generated stand-in of the picture's size, its frames stacked
// as flat bands (every frame of a strip a shade apart, so the states can be
// told apart on screen), drawn once and then shared through QPixmapCache.
// An unknown path gives a null picture. GUI thread only.

#include "main_editor_addon_export.h"

#include <QPixmap>
#include <QString>

namespace MainEditor_vst_kelta_keltb::MixerPictures {

MAIN_EDITOR_ADDON_EXPORT QPixmap picture(const QString& path);

} // namespace MainEditor_vst_kelta_keltb::MixerPictures
