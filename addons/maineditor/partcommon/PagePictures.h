#pragma once

// The part-common and element pages' rows of the picture maker
// (widgets/pictures/PictureMaker.h), and those the effect pages share with
// them: backgrounds, the LFO wave and template buttons, the curve and
// cursor pictures, the EQ markers and the element-out arrows. Paths are
// taken as the forms write them (":/img/…" and ":img/…" name the same
// picture). GUI thread only.

#include "widgets/pictures/PictureRow.h"

#include <QColor>
#include <QPixmap>
#include <QString>

namespace PartCommon_vst_kelta_keltb::PagePictures {

// The ground of the mixing mode's page backgrounds.
inline constexpr QRgb MixingBackground = 0xff262626;

// The picture of the path from the pages' rows or the common ones.
QPixmap picture(const QString& path);

Pictures_vst_kelta_keltb::PictureTable pictureRows();

} // namespace PartCommon_vst_kelta_keltb::PagePictures
