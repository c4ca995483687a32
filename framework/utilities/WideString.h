#pragma once

#include "utilities_export.h"

#include <QString>

namespace NS_Utilities_vst_kelta_keltb {

// Zero-terminated UTF-16 strings that cross library boundaries.

// The number of 16-bit units before the first zero unit; 0 for null.
UTILITIES_EXPORT int wideStrLen(const unsigned short* s);

// A malloc'ed copy of s with a terminating zero unit (a null s gives the
// zero unit alone); null when the allocation fails. The receiver owns the
// buffer and releases it with free().
UTILITIES_EXPORT unsigned short* CreateOLEString(const unsigned short* s);
UTILITIES_EXPORT unsigned short* CreateOLEString(const QString& s);

} // namespace NS_Utilities_vst_kelta_keltb
