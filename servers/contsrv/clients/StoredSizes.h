#pragma once

#include "orv_contsrv_export.h"

#include <cstdint>
#include <string>

namespace ContSrv_vst_kelta_keltb {

// What contents take in the content file store, as the budgets count it:
// every file in whole 512-byte blocks, the total in KiB rounded up.
class ORV_CONTSRV_EXPORT StoredSizes {
public:
    // A type's index file and the files below its subdirectory of
    // `workDirectory`.
    static unsigned long contentsKiB(const std::string& workDirectory, uint32_t type);
    static unsigned long fileKiB(const std::string& path);
};

} // namespace ContSrv_vst_kelta_keltb
