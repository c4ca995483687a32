#pragma once

// The mixers' rows of the picture maker (widgets/pictures/PictureMaker.h):
// their backgrounds with the column headings, the selection bars, the
// part select, solo and mute buttons, the voice name plates and the edit
// and MIDI lights. GUI thread only.

#include "main_editor_addon_export.h"
#include "widgets/pictures/PictureRow.h"

#include <QColor>
#include <QPixmap>
#include <QString>

namespace MainEditor_vst_kelta_keltb::MixerPictures {

// The grounds of the mixing, voice and audio-input mixers' backgrounds.
inline constexpr QRgb PartGround = 0xff262626;
inline constexpr QRgb VoiceGround = 0xff1e2633;
inline constexpr QRgb AudioGround = 0xff26261e;

// The picture of the path from the mixers' rows or the common ones.
MAIN_EDITOR_ADDON_EXPORT QPixmap picture(const QString& path);

MAIN_EDITOR_ADDON_EXPORT Pictures_vst_kelta_keltb::PictureTable pictureRows();

} // namespace MainEditor_vst_kelta_keltb::MixerPictures
