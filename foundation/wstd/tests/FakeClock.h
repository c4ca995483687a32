#pragma once

#include "foundation/wstd/WTime.h"

// A millisecond clock that the test sets.
struct FakeClock {
    static inline unsigned int now = 0;
    static WSTD_vst_kelta_keltb::WTime read()
    {
        return WSTD_vst_kelta_keltb::WTime(now, WSTD_vst_kelta_keltb::WTime::WTIME_UNIT_MSEC);
    }
};
