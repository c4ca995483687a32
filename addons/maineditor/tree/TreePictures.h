#pragma once

// The trees' pictures by resource path: the resource when it is there,
// otherwise a generated stand-in of the picture's size whose stacked states
// are bands a shade apart, each with the picture's short name written on it
// so that the entries can be told apart on screen. Drawn once and shared
// through QPixmapCache. An unknown path gives a null picture. GUI thread.

#include <QPixmap>
#include <QString>

namespace MainEditor_vst_kelta_keltb::TreePictures {

// The folder of the trees' pictures.
inline const QString Folder = QStringLiteral(":/img/center/");

QPixmap picture(const QString& path);

} // namespace MainEditor_vst_kelta_keltb::TreePictures
