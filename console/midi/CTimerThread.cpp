#include "console/midi/CTimerThread.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

CTimerThread_vst_kelta_keltb::CTimerThread_vst_kelta_keltb(int periodMs, QObject* parent)
    : QThread(parent), m_periodMs(periodMs)
{
}

CTimerThread_vst_kelta_keltb::~CTimerThread_vst_kelta_keltb()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stopRequested = true;
        m_wake.wakeAll();
    }
    wait();
}

void CTimerThread_vst_kelta_keltb::startTimer()
{
    QMutexLocker lock(&m_mutex);
    m_armed = true;
    m_rearmed = true;
}

void CTimerThread_vst_kelta_keltb::stopTimer()
{
    QMutexLocker lock(&m_mutex);
    m_armed = false;
}

void CTimerThread_vst_kelta_keltb::run()
{
    QMutexLocker lock(&m_mutex);
    while (!m_stopRequested) {
        m_rearmed = false;
        // The condition is signalled only to stop: a wake-up before the
        // deadline without a stop is spurious and waits on.
        const QDeadlineTimer deadline(m_periodMs);
        while (!m_stopRequested && m_wake.wait(&m_mutex, deadline)) {
        }
        if (m_stopRequested || !m_armed || m_rearmed)
            continue;
        m_armed = false;
        lock.unlock();
        emit timeOut();
        lock.relock();
    }
}
