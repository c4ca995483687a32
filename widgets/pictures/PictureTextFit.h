#pragma once

// The pixel size at which a line of words fits a box. The words' advance
// scales with the size (PictureLine), so each size is tried from the
// largest down without measuring again; the font's line height at each
// size is measured once a process and kept under a mutex, held for no
// longer than a look-up or an insert. Any thread.

#include "widgets_export.h"

#include <QRectF>

namespace Pictures_vst_kelta_keltb {

class PictureLine;

// The largest size from maxPixels down to MinTextPixels at which the line
// fits the box: its advance within its width, the cap height and descent of
// pictureFont(size, bold) within its height and one pixel. 0 when none
// does or the line has no words.
WIDGETS_EXPORT int fittedPixels(const QRectF& box, const PictureLine& line, int maxPixels, bool bold);

} // namespace Pictures_vst_kelta_keltb
