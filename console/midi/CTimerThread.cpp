#include "console/midi/CTimerThread.h"

#include "framework/utilities/ThreadJoin.h"

#include <chrono>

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
    std::unique_lock lock(m_mutex);
    m_armed = true;
    m_rearmed = true;
}

void CTimerThread_vst_kelta_keltb::stopTimer()
{
    std::unique_lock lock(m_mutex);
    m_armed = false;
}

void CTimerThread_vst_kelta_keltb::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopRequested) {
        m_rearmed = false;
        // The condition is signalled only to stop: a wake-up before the
        // deadline without a stop is spurious and waits on.
        auto const deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_periodMs);
        m_wake.wait_until(lock, deadline, [this] { return m_stopRequested; });
        if (m_stopRequested || !m_armed || m_rearmed)
            continue;
        m_armed = false;
        lock.unlock();
        emit timeOut();
        lock.lock();
    }
}
