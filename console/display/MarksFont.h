#pragma once

#include "console_export.h"

class QString;

namespace ConsoleDisplay_vst_kelta_keltb {

// Rewrites a text into the editor's mark font: the ASCII characters that the
// instrument shows as marks ("!", "~", …) become the code points of the mark
// font; every other character stays.
CONSOLE_EXPORT void convertMarksFont(QString* text);

} // namespace ConsoleDisplay_vst_kelta_keltb
