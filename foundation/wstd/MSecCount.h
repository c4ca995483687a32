#pragma once

#include "orv_wstd_export.h"

#include "foundation/wstd/WTime.h"

namespace WSTD_vst_kelta_keltb {

// The wall clock in milliseconds, kept to 32 bits (it wraps about every 49.7
// days; measure spans with WTime::getElapse). 0 when the clock cannot be read.
ORV_WSTD_EXPORT WTime getMSecCount();

} // namespace WSTD_vst_kelta_keltb
