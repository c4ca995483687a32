#include "console/midi/CTimerThread.h"

#include "framework/utilities/ThreadJoin.h"

CTimerThread_vst_kelta_keltb::CTimerThread_vst_kelta_keltb(int periodMs, QObject* parent)
    : QThread(parent), m_periodMs(periodMs)
{
    NS_Utilities_vst_kelta_keltb::announceEnds(*this);
}

CTimerThread_vst_kelta_keltb::~CTimerThread_vst_kelta_keltb()
{
    {
        std::unique_lock lock(m_mutex);
        m_stopRequested = true;
        m_wake.notify_all();
    }
    NS_Utilities_vst_kelta_keltb::joinThread(*this);
}

void CTimerThread_vst_kelta_keltb::startTimer()
{
    m_armedAt.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
    if (m_armed.exchange(true))
        return; // the thread sleeps until the period's end and then sees the new arming
    // Under the lock, so that a thread about to sleep without limit sees the arming.
    std::unique_lock lock(m_mutex);
    m_wake.notify_all();
}

void CTimerThread_vst_kelta_keltb::stopTimer()
{
    // The thread wakes at the end of the period it sleeps for and then sleeps without limit.
    m_armed = false;
}

void CTimerThread_vst_kelta_keltb::postpone()
{
    if (m_armed.load(std::memory_order_acquire))
        m_armedAt.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
}

void CTimerThread_vst_kelta_keltb::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopRequested) {
        if (!m_armed) {
            m_wake.wait(lock, [this] { return m_stopRequested || m_armed; });
            continue;
        }
        Clock::rep const armedAt = m_armedAt.load(std::memory_order_acquire);
        Clock::time_point const due = Clock::time_point(Clock::duration(armedAt)) + std::chrono::milliseconds(m_periodMs);
        if (Clock::now() < due) {
            // Signalled only to stop or to arm a disarmed watchdog.
            m_wake.wait_until(lock, due, [this] { return m_stopRequested || !m_armed; });
            continue;
        }
        if (!m_armed.exchange(false))
            continue;
        if (m_armedAt.load(std::memory_order_acquire) != armedAt) {
            // Armed again while the time-out fell due: that arming counts.
            m_armed = true;
            continue;
        }
        lock.unlock();
        emit timeOut();
        lock.lock();
    }
}
