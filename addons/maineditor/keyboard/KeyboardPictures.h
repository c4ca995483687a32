#pragma once

// The keyboard panel's pictures by resource path: the resource when it is
// there, otherwise a generated stand-in of the picture's size, cut into its
// cells (state images stacked, image categories side by side, each cell a
// shade apart so the states can be told apart on screen), drawn once and
// shared through QPixmapCache. A relative resource path (":img/...") names the
// same picture as ":/img/...". An unknown path gives a null picture. GUI
// thread only.

#include <QPixmap>
#include <QString>

namespace MainEditor_vst_kelta_keltb::KeyboardPictures {

QPixmap picture(const QString& path);

} // namespace MainEditor_vst_kelta_keltb::KeyboardPictures
