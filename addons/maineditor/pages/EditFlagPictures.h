#pragma once

// The pages' edit-flag lights as rows of the picture maker
// (widgets/pictures/PictureMaker.h): voice, mixing, global and file edited,
// 9 by 9 each. GUI thread.

#include "widgets/pictures/PictureRow.h"

#include <QPixmap>
#include <QString>

namespace EditFlagPictures {

QPixmap picture(const QString& path);

Pictures_vst_kelta_keltb::PictureTable pictureRows();

} // namespace EditFlagPictures
