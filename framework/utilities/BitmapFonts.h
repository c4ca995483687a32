#pragma once

#include "utilities_export.h"

#include <QString>

class QWidget;

namespace NS_Utilities_vst_kelta_keltb {

// The pixel size of one of the instrument's bitmap font families, 0 for any
// other family.
UTILITIES_EXPORT int bitmapFontPixelSize(const QString& family);

// Every widget of the tree under w that has a font of its own gets its
// bitmap font's pixel size and loses anti-aliasing; widgets with inherited
// fonts take their parent's. Windows run it on themselves once built.
UTILITIES_EXPORT void adjustFont(QWidget* w);

} // namespace NS_Utilities_vst_kelta_keltb
