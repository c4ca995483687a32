#pragma once

// Pictures and buffers on a screen of any density. A picture may hold more
// pixels than the widget pixels it covers (its devicePixelRatio says how
// many a side): its own pixels are for cutting it (a film strip's cells),
// its logical size for placing it beside widgets; a buffer a widget draws
// into is made at the widget's ratio, so that what it holds, text among
// it, is as sharp as what Qt draws on the widget directly. At a ratio of 1
// both are the same pixels. GUI thread.

#include "widgets_export.h"

#include <QPixmap>
#include <QRect>

class QWidget;

namespace Widgets_vst_kelta_keltb {

// The picture's size in widget pixels.
WIDGETS_EXPORT QSize logicalSize(const QPixmap& picture);

// A part of the picture given in widget pixels, as the picture's own.
WIDGETS_EXPORT QRect devicePart(const QPixmap& picture, const QRect& logical);

// The part of the picture given in widget pixels.
WIDGETS_EXPORT QPixmap cutOut(const QPixmap& picture, const QRect& logical);

// A clear buffer of `size` widget pixels at the widget's device pixel
// ratio.
WIDGETS_EXPORT QPixmap canvasFor(const QWidget& widget, QSize size);

} // namespace Widgets_vst_kelta_keltb
