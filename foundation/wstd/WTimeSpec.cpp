/*
 * Fills a WTimeSpec from gettimeofday, scaling microseconds to nanoseconds: 250000 us become
 * 250000000 ns. The caller's object is written only after the clock call has succeeded, so a
 * failure cannot leave it half filled.
 */
#include "foundation/wstd/WTimeSpec.h"

#include "foundation/wstd/WDebug.h"
#include "foundation/wstd/WResult.h"

#include <sys/time.h>

namespace WSTD_vst_kelta_keltb {

uint32_t getCurrentWTimeSpec(WTimeSpec& spec)
{
    timeval now{};
    if (gettimeofday(&now, nullptr) != 0) {
        WDebug::dumpError("%s:%d [%s] ", "src/TimerService/WTimeSpec", __LINE__, "");
        WDebug::dumpError("[WTimeSpec] Unknown error - gettimeofday!\n");
        return WSTD_ClockFailed;
    }
    spec.tv_sec = now.tv_sec;
    // The product is formed at 32 bits; microseconds * 1000 always fits.
    spec.tv_nsec = static_cast<int32_t>(now.tv_usec * 1000);
    return WSTD_Success;
}

} // namespace WSTD_vst_kelta_keltb
