#pragma once

// The keyboard panel's rows of the picture maker
// (widgets/pictures/PictureMaker.h): its background with the key bed and
// section captions, the hue selector, the quick-setup and knob-function
// buttons and its switches and light. GUI thread only.

#include "main_editor_addon_export.h"
#include "widgets/pictures/PictureRow.h"

#include <QPixmap>
#include <QString>

namespace MainEditor_vst_kelta_keltb::KeyboardPictures {

// The picture of the path from the panel's rows or the common ones.
QPixmap picture(const QString& path);

MAIN_EDITOR_ADDON_EXPORT Pictures_vst_kelta_keltb::PictureTable pictureRows();

} // namespace MainEditor_vst_kelta_keltb::KeyboardPictures
