#pragma once

#include "utilities_export.h"

namespace NS_Utilities_vst_kelta_keltb {

// Adds delta to *target atomically, with a full memory barrier, and returns
// the value *target held before. A delta of 0 is an atomic read. Reference
// counts and the ring buffer's counters go through it.
UTILITIES_EXPORT int InterlockedExchangeAdd(int* target, int delta);

} // namespace NS_Utilities_vst_kelta_keltb
