#pragma once

// The effect pages' rows of the picture maker
// (widgets/pictures/PictureMaker.h): the pages' and panels' backgrounds,
// the block select buttons and title bars, the connection diagram's
// screens, wires and level knobs, the master EQ shape buttons. The pages'
// shared rows (markers, cursors, element-out arrows) come from the part
// pages' table. GUI thread only.

#include "main_editor_addon_export.h"
#include "widgets/pictures/PictureRow.h"

#include <QPixmap>
#include <QString>

namespace MainEditor_vst_kelta_keltb::EffectPictures {

MAIN_EDITOR_ADDON_EXPORT QPixmap picture(const QString& path);

MAIN_EDITOR_ADDON_EXPORT Pictures_vst_kelta_keltb::PictureTable pictureRows();

} // namespace MainEditor_vst_kelta_keltb::EffectPictures
