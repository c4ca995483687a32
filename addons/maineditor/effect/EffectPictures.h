#pragma once

// The effect pages' pictures by resource path: the resource when the add-on
// has it, otherwise a generated stand-in of the picture's size whose frames
// (stacked from top to bottom) and image categories (side by side) are
// outlined cells a shade apart, drawn once and shared through QPixmapCache.
// An unknown path gives a null picture. GUI thread only.

#include "main_editor_addon_export.h"

#include <QPixmap>
#include <QString>

namespace MainEditor_vst_kelta_keltb::EffectPictures {

MAIN_EDITOR_ADDON_EXPORT QPixmap picture(const QString& path);

} // namespace MainEditor_vst_kelta_keltb::EffectPictures
