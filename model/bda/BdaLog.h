#pragma once

#include "orv_bda_export.h"

namespace BDA_vst_kelta_keltb {

// Writes one error line of the engine as two calls to the error log: the
// location prefix "<unit>:<line> [] ", then the printf-style message (which
// ends with its own line feed).
ORV_BDA_EXPORT void bdaError(const char* unit, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

} // namespace BDA_vst_kelta_keltb
