#pragma once

#include <cstddef>

// Numbers as text in the C locale's form (a point as decimal separator),
// whatever locale the process runs in.

namespace WLib_vst_kelta_keltb {

// printf's "%<width>.<precision>f" of the value into out (out holds cap
// characters, cap at least 1; the text is cut to fit and always terminated).
void formatFixed(double value, int width, int precision, char* out, std::size_t cap);

// printf's "%+<width>.<precision>f": a sign before every number.
void formatFixedSigned(double value, int width, int precision, char* out, std::size_t cap);

// strtod's reading of the longest leading number of text (optional blanks,
// a sign, digits with at most one point, an exponent); 0.0 when there is none.
double parseLeadingNumber(const char* text);

} // namespace WLib_vst_kelta_keltb
