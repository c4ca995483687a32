#pragma once

// The libraries' rows of the picture maker (widgets/pictures/PictureMaker.h):
// the panel's background, the view and refresh frames with their words,
// the OK, Cancel and Refresh buttons and the libraries' titles. GUI thread.

#include "main_editor_addon_export.h"
#include "widgets/pictures/PictureRow.h"

#include <QPixmap>
#include <QString>

namespace LibraryPictures {

QPixmap picture(const QString& path);

MAIN_EDITOR_ADDON_EXPORT Pictures_vst_kelta_keltb::PictureTable pictureRows();

} // namespace LibraryPictures
