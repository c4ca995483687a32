#pragma once

// The fonts words of a picture are drawn with. The words are shaped once
// at ReferencePixels through the font database; each pixel size they are
// drawn or measured at uses a copy of the shaping font made at that size
// without asking the font database again (its match is most of what a new
// size costs), hinted as the database would hint that size.
//
// A font's glyph cache belongs to one thread. On the Qt application's
// thread the sized copies are kept by the application, shared by every
// editor on it and dropped when it goes; on any other thread a copy is
// made for each use.

#include "widgets_export.h"

#include <QRawFont>

namespace Pictures_vst_kelta_keltb {

inline constexpr int ReferencePixels = 64;

// The picture font at ReferencePixels (pictureFont), as the font database
// gives it to this thread.
WIDGETS_EXPORT QRawFont referenceFont(bool bold);

// The font at the pixel size.
WIDGETS_EXPORT QRawFont sizedFont(const QRawFont& font, int pixels);

} // namespace Pictures_vst_kelta_keltb
