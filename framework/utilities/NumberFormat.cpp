/*
 * Checks a printf format before it is used with one double, since any other conversion would make
 * asprintf read an argument of the wrong type or one never passed.
 */
#include "framework/utilities/NumberFormat.h"

#include <cstring>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

// Skips up to two digits; false when more follow.
bool skipDigits(const char*& p)
{
    // Leaves p at the first character that is not a digit; no digits at all is fine, but "%100f"
    // fails at its third.
    for (int n = 0; *p >= '0' && *p <= '9'; ++p)
        if (++n > 2)
            return false;
    return true;
}

} // namespace

bool isSingleFloatFormat(const char* format)
{
    if (!format)
        return false;
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        // strchr also finds the terminating null, so *p is tested first; otherwise a format ending
        // in "%" would be read past its end.
        while (*p && std::strchr("-+ #0", *p))
            ++p;
        if (!skipDigits(p))
            return false;
        if (*p == '.') {
            ++p;
            if (!skipDigits(p))
                return false;
        }
        if (!*p || !std::strchr("eEfFgGaA", *p))
            return false;
        ++conversions;
    }
    return conversions == 1;
}

QString formatNumber(const char* format, double value)
{
    return QString::asprintf(isSingleFloatFormat(format) ? format : DefaultNumberFormat, value);
}

} // namespace NS_Utilities_vst_kelta_keltb
