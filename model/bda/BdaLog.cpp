/*
 * Formats an error message into a fixed buffer and logs it after its location; text beyond 511
 * characters is cut, including a closing line feed.
 */
#include "model/bda/BdaLog.h"

#include "foundation/wstd/WDebug.h"

#include <cstdarg>
#include <cstdio>

namespace BDA_vst_kelta_keltb {

void bdaError(const char* unit, int line, const char* format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    WSTD_vst_kelta_keltb::WDebug::dumpError("%s:%d [%s] ", unit, line, "");
    // Passing the finished text through "%s" keeps percent signs in it from being read as
    // conversions.
    WSTD_vst_kelta_keltb::WDebug::dumpError("%s", text);
}

} // namespace BDA_vst_kelta_keltb
