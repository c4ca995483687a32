#pragma once

#include "utilities_export.h"

#include <QString>

namespace NS_Utilities_vst_kelta_keltb {

// Whether the font family is installed, as QFontDatabase::hasFamily tells,
// asked of the font database once a family in the process: each question
// goes through the platform's font matching (tens of microseconds), and an
// editor window asks it for every widget with a font of its own, so that a
// host's first editor took tens of milliseconds of its GUI thread for it.
// The project adds no application fonts, so an answer holds for the
// process's life. Any thread; the answers are kept under a lock.
UTILITIES_EXPORT bool installedFamily(const QString& family);

} // namespace NS_Utilities_vst_kelta_keltb
