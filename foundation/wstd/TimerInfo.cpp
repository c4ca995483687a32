#include "foundation/wstd/TimerInfo.h"

#include "foundation/wstd/ITimerDestructionObserver.h"
#include "foundation/wstd/ITimerObserver.h"
#include "foundation/wstd/ObjectAddress.h"
#include "foundation/wstd/WDebug.h"
#include "foundation/wstd/WResult.h"

#include <algorithm>
#include <climits>

namespace WSTD_vst_kelta_keltb {

TimerInfo::TimerInfo(ITimerObserver* observer, ITimerDestructionObserver* destructionObserver, Clock clock)
    : m_observer(observer), m_destructionObserver(destructionObserver), m_clock(clock),
      m_start(0, WTime::WTIME_UNIT_MSEC), m_duration(0, WTime::WTIME_UNIT_MSEC),
      m_interval(0, WTime::WTIME_UNIT_MSEC), m_elapsed(0, WTime::WTIME_UNIT_MSEC),
      m_tickElapsed(0, WTime::WTIME_UNIT_MSEC), m_running(0), m_round(1), m_repeatCount(0), m_destroyed(false)
{
}

TimerInfo::TimerInfo(ITimerObserver& observer, Clock clock) : TimerInfo(&observer, nullptr, clock) {}
TimerInfo::TimerInfo(Clock clock) : TimerInfo(nullptr, nullptr, clock) {}
TimerInfo::TimerInfo(ITimerObserver& observer, ITimerDestructionObserver& destructionObserver, Clock clock)
    : TimerInfo(&observer, &destructionObserver, clock)
{
}
TimerInfo::TimerInfo(ITimerDestructionObserver& destructionObserver, Clock clock)
    : TimerInfo(nullptr, &destructionObserver, clock)
{
}

TimerInfo::~TimerInfo()
{
    if (m_destructionObserver != nullptr)
        m_destructionObserver->onTimerDestruction(*this);
}

uint32_t TimerInfo::setObserver(ITimerObserver& observer)
{
    m_observer = &observer;
    return WSTD_Success;
}

uint32_t TimerInfo::set(const WTime& duration, const WTime& interval, int count)
{
    if (duration.getUnit() != interval.getUnit() || duration.getTime() < interval.getTime()) {
        WDebug::dumpError("[TimerInfo] Illegal value : adr=%X\n", objectAddress(this));
        return WSTD_IllegalValue;
    }
    m_duration = duration;
    m_interval = interval;
    m_repeatCount = count;
    return WSTD_Success;
}

uint32_t TimerInfo::start(bool immediate)
{
    if (m_running != 0)
        return WSTD_InvalidState;
    m_running = 1;
    m_start.setTime(GetNowTime());
    if (immediate)
        onTimer(0, 0);
    return WSTD_Success;
}

unsigned int TimerInfo::GetNowTime() const
{
    return m_clock != nullptr ? m_clock().getTime() : 0;
}

uint32_t TimerInfo::stop()
{
    if (m_running == 0)
        return WSTD_InvalidState;
    m_running = 0;
    m_round = 0;
    m_elapsed = 0;
    m_tickElapsed = 0;
    return WSTD_Success;
}

uint32_t TimerInfo::pause()
{
    if (m_running == 0)
        return WSTD_InvalidState;
    m_running = 0;
    gatherElapsed();
    return WSTD_Success;
}

uint32_t TimerInfo::run()
{
    if (m_running == 0)
        return WSTD_Success;
    gatherElapsed();
    const int percent = percentage();
    if (m_interval < m_tickElapsed) {
        onTimer(static_cast<int>(m_round), percent);
        m_tickElapsed.sub(m_interval.getTime());
    }
    if (m_duration < m_elapsed) {
        onTimer(static_cast<int>(m_round), percent);
        if (roundsLeft()) {
            ++m_round;
            m_elapsed.sub(m_duration.getTime());
            m_tickElapsed = m_elapsed;
        } else {
            stop();
        }
    }
    return WSTD_Success;
}

uint32_t TimerInfo::destroy()
{
    m_destroyed = true;
    return WSTD_Success;
}

bool TimerInfo::isDestroyed() const
{
    return m_destroyed;
}

uint32_t TimerInfo::dump() const
{
    return WSTD_Success;
}

uint32_t TimerInfo::onTimer(int /*round*/, int percent)
{
    if (m_observer == nullptr)
        return WSTD_InvalidState;
    m_observer->onTimer(static_cast<int>(m_round), percent, *this);
    return WSTD_Success;
}

void TimerInfo::gatherElapsed()
{
    const unsigned int now = GetNowTime();
    const unsigned int since = m_start.getElapse(now);
    m_elapsed.add(since);
    m_tickElapsed.add(since);
    m_start.setTime(now);
}

int TimerInfo::percentage() const
{
    if (m_duration.getTime() == 0)
        return 100;
    const uint64_t percent = uint64_t{m_elapsed.getTime()} * 100 / m_duration.getTime();
    return static_cast<int>(std::min<uint64_t>(percent, INT_MAX));
}

bool TimerInfo::roundsLeft() const
{
    return m_repeatCount == 0 || int64_t{m_round} < m_repeatCount;
}

} // namespace WSTD_vst_kelta_keltb
