#pragma once

// What the pictures' words keep between drawings: each line of words
// shaped once (PictureLine) and each pixel size of the fonts they were
// shaped with. A sized font is a copy of the shaping font made at that
// size without asking the font database again (its match is most of what
// a new size costs), hinted as the database would hint that size.
//
// A font's glyph cache belongs to one thread. On the Qt application's
// thread the lines and fonts are kept by the application, shared by every
// editor on it and dropped when it goes; on any other thread they are made
// for each use.

#include "widgets/pictures/PictureLine.h"
#include "widgets_export.h"

#include <QRawFont>
#include <QString>

namespace Pictures_vst_kelta_keltb {

WIDGETS_EXPORT PictureLine shapedLine(const QString& text, bool bold);

// The font at the pixel size.
WIDGETS_EXPORT QRawFont sizedFont(const QRawFont& font, int pixels);

} // namespace Pictures_vst_kelta_keltb
