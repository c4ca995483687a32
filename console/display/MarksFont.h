#pragma once

#include "console_export.h"

class QString;

namespace ConsoleDisplay_vst_kelta_keltb {

// Rewrites a text into the marks the instrument shows: the ASCII characters
// that stand for marks become what any font draws for them where that is
// known ("~" the degree sign, the backslash an arrow, "#", "$", "%" and "&"
// the note values 1/4 to 1/32, the apostrophe a triplet's "T"), the others
// the code points of the instrument's mark font; every other character stays.
CONSOLE_EXPORT void convertMarksFont(QString* text);

} // namespace ConsoleDisplay_vst_kelta_keltb
