#pragma once

#include "utilities_export.h"

#include <QString>

class QFont;
class QWidget;

namespace NS_Utilities_vst_kelta_keltb {

// The pixel size of one of the instrument's bitmap font families, 0 for any
// other family.
UTILITIES_EXPORT int bitmapFontPixelSize(const QString& family);

// The font a widget shows for one of the bitmap families where that family
// is not installed (as on a desktop): the machine's DejaVu Sans, smoothed,
// at the stand-in's pixel size, which keeps every letter and digit apart
// ("G" from "0", "4" from "9") in the height of the fields these families
// write in. The weight, slant and other settings are the given font's.
UTILITIES_EXPORT QFont bitmapFontStandIn(const QFont& font);

// The stand-in for a text in a field width pixels wide, at least demibold
// so that no stroke fades between pixels: the largest pixel size from the
// stand-in's own down to 11 at which the text fits; at 11 the widest of
// the face's condensed widths at which it fits, else the narrowest; any
// other font unchanged.
UTILITIES_EXPORT QFont fittedStandIn(const QFont& font, const QString& text, int width);

// The font a text set in font is shown in: a bitmap family at its pixel size
// without anti-aliasing, or its stand-in where the family is not installed;
// any other font as it is.
UTILITIES_EXPORT QFont shownFont(const QFont& font);

// Every widget of the tree under w that has a bitmap family of its own
// gets the font it is shown in (shownFont); widgets with inherited fonts
// take their parent's. Windows run it on themselves once built.
UTILITIES_EXPORT void adjustFont(QWidget* w);

} // namespace NS_Utilities_vst_kelta_keltb
