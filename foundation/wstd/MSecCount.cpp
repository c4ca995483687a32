#include "foundation/wstd/MSecCount.h"

#include "foundation/wstd/WTimeSpec.h"

#include <cstdint>

namespace WSTD_vst_kelta_keltb {

WTime getMSecCount()
{
    WTimeSpec now{0, 0};
    getCurrentWTimeSpec(now);
    const uint64_t milliseconds = static_cast<uint64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    return WTime(static_cast<uint32_t>(milliseconds), WTime::WTIME_UNIT_MSEC);
}

} // namespace WSTD_vst_kelta_keltb
