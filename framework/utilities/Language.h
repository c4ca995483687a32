#pragma once

#include "utilities_export.h"

namespace NS_Utilities_vst_kelta_keltb {

// Whether the user interface is Japanese (a Japanese translation was
// installed at start-up); Japanese fonts and layouts follow it. False until
// set; shared by every editor of the process.
UTILITIES_EXPORT bool isLanguageJp();
UTILITIES_EXPORT void setIsLanguageJp(bool on);

} // namespace NS_Utilities_vst_kelta_keltb
