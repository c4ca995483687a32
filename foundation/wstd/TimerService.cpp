#include "foundation/wstd/TimerService.h"

#include "foundation/wstd/NullTimerInfo.h"
#include "foundation/wstd/WResult.h"

#include <algorithm>

namespace WSTD_vst_kelta_keltb {

uint32_t TimerService::subscribe(TimerInfo& timer)
{
    if (&timer == &NullTimerInfo::getInstance())
        return WSTD_NotApplicable;
    m_timers.push_back(&timer);
    return WSTD_Success;
}

uint32_t TimerService::unsubscribe(const TimerInfo& timer)
{
    if (&timer == &NullTimerInfo::getInstance())
        return WSTD_NotApplicable;
    const auto found = std::find(m_timers.begin(), m_timers.end(), &timer);
    if (found != m_timers.end())
        m_timers.erase(found);
    return WSTD_Success;
}

uint32_t TimerService::unsubscribeAll()
{
    m_timers.clear();
    return WSTD_Success;
}

uint32_t TimerService::run()
{
    // Indexed, since observers may subscribe or unsubscribe timers meanwhile.
    for (std::size_t i = 0; i < m_timers.size();) {
        TimerInfo* timer = m_timers[i];
        timer->run();
        if (!timer->isDestroyed()) {
            ++i;
            continue;
        }
        // Every entry of the timer goes before it is deleted, so none is left
        // dangling when it was subscribed more than once.
        const auto before =
            std::count(m_timers.begin(), m_timers.begin() + static_cast<std::ptrdiff_t>(i), timer);
        std::erase(m_timers, timer);
        i -= static_cast<std::size_t>(before);
        delete timer;
    }
    return WSTD_Success;
}

uint32_t TimerService::dump() const
{
    for (const TimerInfo* timer : m_timers)
        timer->dump();
    return WSTD_Success;
}

} // namespace WSTD_vst_kelta_keltb
