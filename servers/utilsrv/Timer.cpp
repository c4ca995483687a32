#include "servers/utilsrv/Timer.h"

#include <algorithm>

namespace UtilSrv_vst_kelta_keltb {

Timer::Timer(TimerManager* manager, int period) : m_manager(manager), m_period(period), m_count(Time_Stop) {}

Timer::~Timer()
{
    if (isRunning())
        stop();
}

void Timer::expire(int) {}

void Timer::start()
{
    m_count = 0;
    m_manager->add(this);
}

void Timer::stop()
{
    m_manager->remove(this);
    m_count = Time_Stop;
}

void Timer::advance(int elapsed)
{
    m_count += elapsed;
    if (m_count < m_period)
        return;
    const int sum = m_count;
    m_count = 0;
    expire(sum);
}

void Timer::tick(int elapsed)
{
    advance(elapsed);
}

TimerManager::~TimerManager()
{
    if (!m_timers)
        return;
    // A timer started twice is listed twice but deleted once.
    while (!m_timers->empty()) {
        Timer* timer = m_timers->front();
        m_timers->remove(timer);
        delete timer;
    }
}

void TimerManager::add(Timer* timer)
{
    if (!m_timers)
        m_timers = std::make_unique<std::list<Timer*>>();
    m_timers->push_back(timer);
}

void TimerManager::remove(Timer* timer)
{
    if (!m_timers)
        return;
    if (timer == m_ticking) {
        m_ticking = nullptr; // its entry goes when its expire() returns
        return;
    }
    auto it = std::find(m_timers->begin(), m_timers->end(), timer);
    if (it != m_timers->end())
        m_timers->erase(it);
}

void TimerManager::tick(int elapsed)
{
    if (!m_timers)
        return;
    for (auto it = m_timers->begin(); it != m_timers->end();) {
        Timer* timer = *it;
        m_ticking = timer;
        timer->advance(elapsed);
        if (m_ticking == nullptr) {
            it = m_timers->erase(it);
            continue;
        }
        ++it;
    }
    m_ticking = nullptr;
}

} // namespace UtilSrv_vst_kelta_keltb
