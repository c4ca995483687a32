#pragma once

// The part-common and element pages' pictures by resource path. Paths are
// taken as the forms write them (":/img/…" and ":img/…" name the same
// picture). The resource when it is there, otherwise a generated stand-in
// of the picture's size with its frames stacked as bands a shade apart,
// drawn once and shared through QPixmapCache. An unknown path gives a null
// picture. GUI thread only.

#include <QPixmap>
#include <QString>

namespace PartCommon_vst_kelta_keltb::PagePictures {

QPixmap picture(const QString& path);

// ":img/x" becomes ":/img/x"; other paths are returned unchanged.
QString normalisedPath(const QString& path);

} // namespace PartCommon_vst_kelta_keltb::PagePictures
