#pragma once

#include "orv_appcs_export.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// Sizes from the output of `df`: a data line ends with the mount point; the
// first number after the line's first blank is the total, the next one the
// used size, both in df's block unit.
class ORV_APPCS_EXPORT DfReport {
public:
    // ContRes_Success when `line` ends with `path` and holds both numbers,
    // else ContRes_DoNothing and the sizes unchanged.
    static uint32_t takeoutSizeFromDfCommandResult(const std::string& line, const std::string& path,
                                                   unsigned long& total, unsigned long& used);
    // The first line of `lines` that parses, the last line too.
    static uint32_t takeoutSize(const std::vector<std::string>& lines, const std::string& path,
                                unsigned long& total, unsigned long& used);
};

} // namespace ContSrv_vst_kelta_keltb
