#pragma once

#include "orv_wstd_export.h"

#include <cstdint>

namespace WSTD_vst_kelta_keltb {

struct WTimeSpec {
    int64_t tv_sec;
    int64_t tv_nsec;
};

// Reads the wall clock to microsecond precision. Returns 0, or 0x80000004
// (spec untouched, the failure logged) when the clock cannot be read.
ORV_WSTD_EXPORT uint32_t getCurrentWTimeSpec(WTimeSpec& spec);

} // namespace WSTD_vst_kelta_keltb
