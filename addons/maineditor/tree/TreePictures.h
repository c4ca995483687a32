#pragma once

// The trees' rows of the picture maker (widgets/pictures/PictureMaker.h):
// the panels' backgrounds, the page entries and sub-page entries (each in
// its look for a part or element that is on and one that is off), the
// tabs, the drum key spin, the screen slide and view buttons. GUI thread.

#include "main_editor_addon_export.h"
#include "widgets/pictures/PictureRow.h"

#include <QPixmap>
#include <QString>

namespace MainEditor_vst_kelta_keltb::TreePictures {

// The folder of the trees' pictures.
inline const QString Folder = QStringLiteral(":/img/center/");

QPixmap picture(const QString& path);

MAIN_EDITOR_ADDON_EXPORT Pictures_vst_kelta_keltb::PictureTable pictureRows();

} // namespace MainEditor_vst_kelta_keltb::TreePictures
