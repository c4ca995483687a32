#pragma once

// The oscillator-and-pitch and filter pages' own rows of the picture maker
// (widgets/pictures/PictureMaker.h): their backgrounds, the wave select
// bar and the key-on delay note values; every other path goes to the
// shared page rows. GUI thread only.

#include "widgets/pictures/PictureRow.h"

#include <QPixmap>
#include <QString>

namespace PitchFilter_vst_kelta_keltb::PitchFilterPictures {

QPixmap picture(const QString& path);

Pictures_vst_kelta_keltb::PictureTable pictureRows();

} // namespace PitchFilter_vst_kelta_keltb::PitchFilterPictures
