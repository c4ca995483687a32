#pragma once

#include "orv_wstd_export.h"

#include <cstdint>
#include <vector>

namespace WSTD_vst_kelta_keltb {

class TimerInfo;

// Advances its subscribed timers each time run() is called, and deletes the
// ones marked destroyed. The owner calls run() from its own loop; the
// service owns no timer except to delete a destroyed one.
class ORV_WSTD_EXPORT TimerService {
public:
    TimerService() = default;
    virtual ~TimerService() = default;

    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;

    // The same timer may be subscribed more than once.
    uint32_t subscribe(TimerInfo& timer);
    // Removes the timer's first entry, if any.
    uint32_t unsubscribe(const TimerInfo& timer);
    uint32_t unsubscribeAll();
    uint32_t run();
    uint32_t dump() const;

private:
    std::vector<TimerInfo*> m_timers;
};

} // namespace WSTD_vst_kelta_keltb
