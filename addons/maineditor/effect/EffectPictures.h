#pragma once

// The effect pages' rows of the picture maker
// (widgets/pictures/PictureMaker.h): the pages' and panels' backgrounds,
// the block select buttons and title bars, the connection diagram's
// screens, wires and level knobs, the master EQ shape buttons. The pages'
// shared rows (markers, cursors, element-out arrows) come from the part
// pages' table. GUI thread only.

#include "main_editor_addon_export.h"
#include "widgets/pictures/PictureRow.h"

#include <QColor>
#include <QPixmap>
#include <QString>

namespace MainEditor_vst_kelta_keltb::EffectPictures {

// The grounds of the audio-input pages (mixing and voice mode) and of the
// panels beside them.
inline constexpr QRgb AudioGround = 0xff26261e;
inline constexpr QRgb VoiceGround = 0xff1e2633;
inline constexpr QRgb PanelGround = 0xff2e2e2e;

MAIN_EDITOR_ADDON_EXPORT QPixmap picture(const QString& path);

MAIN_EDITOR_ADDON_EXPORT Pictures_vst_kelta_keltb::PictureTable pictureRows();

} // namespace MainEditor_vst_kelta_keltb::EffectPictures
