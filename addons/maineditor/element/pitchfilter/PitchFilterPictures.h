#pragma once

// The pictures of the oscillator-and-pitch and filter pages that the
// shared page pictures do not know: their backgrounds, the wave strip, the
// element-out arrows and the key-on delay note values. The resource when
// it is there, otherwise a generated stand-in of the picture's size (its
// frames stacked as bands a shade apart), drawn once and shared through
// QPixmapCache; every other path goes to the shared page pictures. GUI
// thread only.

#include <QPixmap>
#include <QString>

namespace PitchFilter_vst_kelta_keltb::PitchFilterPictures {

QPixmap picture(const QString& path);

} // namespace PitchFilter_vst_kelta_keltb::PitchFilterPictures
