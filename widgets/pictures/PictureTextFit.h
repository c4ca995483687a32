#pragma once

// The pixel size at which words fit a box on one line, found with few
// measurements: the font's height at each size is kept once a process, and
// the words are measured at the largest size the height allows; when they
// are too wide there, the size their width scales to is tried and the
// search steps from it to the neighbour that decides. The size found is the
// one trying every size from the largest down would find, since words take
// no less room at a larger size. The size found for the same words, box
// and largest size is kept too, for the frames of a picture that repeat
// them. Any thread: what is kept is plain numbers and strings under a
// mutex, held for no longer than a look-up or an insert.

#include "widgets_export.h"

#include <QRectF>
#include <QString>

namespace Pictures_vst_kelta_keltb {

// The largest size from maxPixels down to MinTextPixels at which the words
// in pictureFont(size, bold) fit the box: their advance within its width,
// their cap height and descent within its height and one pixel. 0 when
// none does or there are no words.
WIDGETS_EXPORT int fittedPixels(const QRectF& box, const QString& text, int maxPixels, bool bold);

} // namespace Pictures_vst_kelta_keltb
