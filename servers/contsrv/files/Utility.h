#pragma once

#include "orv_contsrv_export.h"

#include <cstdint>
#include <string>
#include <sys/stat.h>

namespace ContSrv_vst_kelta_keltb {

// The few content-server operations that work on the real file system.
// Failures come back as content-server result codes.
class ORV_CONTSRV_EXPORT Utility_vst_kelta_keltb {
public:
    // The result code for the calling thread's pending errno, `fallback` when
    // errno names no known failure; errno is cleared in every case.
    static uint32_t getError(uint32_t fallback);

    static uint32_t stat(const char* path, struct stat* status);
    static uint32_t lstat(const char* path, struct stat* status);
    static uint32_t remove(const char* path);
    static uint32_t copy(const char* from, const char* to);
    // Creates a unique file in the directory of `path` (the root directory
    // when `path` has no slash); on success `path` names the new file.
    static int mkstemp(std::string& path);
};

} // namespace ContSrv_vst_kelta_keltb
