/*
 * Compares two version strings for exact equality and words a mismatch as a clause for a log line;
 * the process check passes Qt's runtime version and the compile-time one through the same
 * comparison.
 */
#include "vst/vstserver/QtRuntimeCheck.h"

#include <QtGlobal>

namespace VstServer_vst_kelta_keltb {

std::optional<std::string> qtVersionFault(const std::string& running, const std::string& built)
{
    if (running == built)
        return std::nullopt;
    return "the editor system was built with Qt " + built + " and the process runs Qt " + running +
           ", whose private classes it does not know, so it does not start its windows' thread";
}

std::optional<std::string> runningQtFault()
{
    const char* const running = qVersion();
    // A std::string must not be built from a null pointer, so null becomes empty text and counts
    // as a difference.
    return qtVersionFault(running != nullptr ? running : "", QT_VERSION_STR);
}

} // namespace VstServer_vst_kelta_keltb
