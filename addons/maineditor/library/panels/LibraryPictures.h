#pragma once

// The libraries' pictures by resource path: the resource when it is there,
// otherwise a generated stand-in of the picture's size, its frames stacked
// as bands a shade apart. An unknown path gives a null picture. GUI thread.

#include <QPixmap>
#include <QString>

namespace LibraryPictures {

QPixmap picture(const QString& path);

} // namespace LibraryPictures
