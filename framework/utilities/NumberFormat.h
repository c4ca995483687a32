#pragma once

#include "utilities_export.h"

#include <QString>

namespace NS_Utilities_vst_kelta_keltb {

// The format of an edited number when the caller's is not usable.
inline constexpr const char* DefaultNumberFormat = "%.1f";

// True when format is a printf format with exactly one conversion and that
// one takes a double (e, E, f, F, g, G, a, A), with flags and at most two
// digits each of width and precision; "%%" is plain text. Length modifiers,
// "*" and "$" are refused.
UTILITIES_EXPORT bool isSingleFloatFormat(const char* format);

// value written with format, or with DefaultNumberFormat when format is not
// a single floating conversion.
UTILITIES_EXPORT QString formatNumber(const char* format, double value);

} // namespace NS_Utilities_vst_kelta_keltb
