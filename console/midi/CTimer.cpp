#include "console/midi/CTimer.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

CTimer::CTimer(QObject* parent, QThread::Priority priority) : QThread(parent)
{
    QThread::start(priority);
}

CTimer::~CTimer()
{
    {
        QMutexLocker lock(&m_lock);
        m_stopRequested = true;
    }
    wakeThread();
    wait();
}

void CTimer::setInterval(int msec)
{
    QMutexLocker lock(&m_lock);
    m_interval = msec;
}

void CTimer::setSingleShot(bool singleShot)
{
    QMutexLocker lock(&m_lock);
    m_singleShot = singleShot;
}

void CTimer::setTimeoutCallback(Callback callback, QObject* object)
{
    QMutexLocker lock(&m_lock);
    m_callback = callback;
    m_callbackObject = object;
}

bool CTimer::isActive() const
{
    QMutexLocker lock(&m_lock);
    return m_active;
}

void CTimer::start(int msec)
{
    setInterval(msec);
    start();
}

void CTimer::start()
{
    request(StartRequested, true);
}

void CTimer::stop()
{
    request(StopRequested, false);
}

void CTimer::expire()
{
    QMutexLocker lock(&m_lock);
    if (m_state != Timing)
        return;
    if (QThread::currentThread() == this) {
        m_reevaluate = true;
        return;
    }
    lock.unlock();
    wakeThread();
}

void CTimer::request(State state, bool active)
{
    QMutexLocker lock(&m_lock);
    m_active = active;
    m_state = state;
    if (QThread::currentThread() == this) {
        m_reevaluate = true;
        return;
    }
    lock.unlock();
    wakeThread();
}

void CTimer::wakeThread()
{
    QMutexLocker lock(&m_waitMutex);
    m_woken = true;
    m_wake.wakeAll();
}

void CTimer::evaluate()
{
    do {
        m_reevaluate = false;
        if (m_state == StartRequested) {
            m_state = Timing;
        } else if (m_state == StopRequested) {
            m_state = Idle;
        } else if (m_state == Timing && m_active) {
            if (m_singleShot) {
                m_active = false;
                m_state = Idle;
            }
            if (m_callback != nullptr)
                m_callback(m_callbackObject);
            emit timeout();
        }
    } while (m_reevaluate);
}

void CTimer::run()
{
    // Lock order: m_lock, then m_waitMutex. The thread gives m_lock up
    // while it waits and takes both again in that order.
    m_lock.lock();
    m_waitMutex.lock();
    while (!m_stopRequested) {
        if (m_state == Timing || m_state == Idle) {
            const QDeadlineTimer deadline =
                m_state == Timing ? QDeadlineTimer(m_interval) : QDeadlineTimer(QDeadlineTimer::Forever);
            m_woken = false;
            m_lock.unlock();
            while (!m_woken && m_wake.wait(&m_waitMutex, deadline)) {
            }
            m_waitMutex.unlock();
            m_lock.lock();
            m_waitMutex.lock();
        }
        if (m_stopRequested)
            break;
        evaluate();
    }
    m_waitMutex.unlock();
    m_lock.unlock();
}
