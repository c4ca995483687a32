#pragma once

#include "genericeditor_export.h"
#include "widgets/pictures/PictureRow.h"

#include <QPixmap>

namespace GenericEditor_vst_kelta_keltb {

// The shell's rows of the picture maker (widgets/pictures/PictureMaker.h):
// the start-up picture shown while the first editor is made (1014 by 679,
// the editor's name in its middle) and the menu bar's background (1014 by
// 24). GUI thread only.
QPixmap startupPicture();
QPixmap menuBarBackground();

GENERICEDITOR_EXPORT Pictures_vst_kelta_keltb::PictureTable shellPictureRows();

} // namespace GenericEditor_vst_kelta_keltb
