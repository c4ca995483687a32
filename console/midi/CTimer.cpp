/*
 * Runs a small state machine on the timer's own thread: callers record a request in m_state under
 * m_lock and wake the thread, and evaluate() turns it into timing or idling, or fires when the
 * thread wakes while timing with no request pending. run() holds both locks outside its waits, so
 * requests from other threads land between firings. Calls made during a firing pass the recursive
 * m_lock and set m_reevaluate instead of waking.
 */
#include "console/midi/CTimer.h"

#include "framework/utilities/ThreadJoin.h"

#include <chrono>
#include <optional>

CTimer_vst_kelta_keltb::CTimer_vst_kelta_keltb(QObject* parent, QThread::Priority priority) : QThread(parent)
{
    NS_Utilities_vst_kelta_keltb::announceEnds(*this);
    QThread::start(priority);
}

CTimer_vst_kelta_keltb::~CTimer_vst_kelta_keltb()
{
    {
        std::unique_lock lock(m_lock);
        m_stopRequested = true;
    }
    wakeThread();
    NS_Utilities_vst_kelta_keltb::joinThread(*this);
}

void CTimer_vst_kelta_keltb::setInterval(int msec)
{
    std::unique_lock lock(m_lock);
    m_interval = msec;
}

void CTimer_vst_kelta_keltb::setSingleShot(bool singleShot)
{
    std::unique_lock lock(m_lock);
    m_singleShot = singleShot;
}

// A firing holds m_lock, so once this returns to another thread the old callback is no longer
// running.
void CTimer_vst_kelta_keltb::setTimeoutCallback(Callback callback, QObject* object)
{
    std::unique_lock lock(m_lock);
    m_callback = callback;
    m_callbackObject = object;
}

bool CTimer_vst_kelta_keltb::isActive() const
{
    std::unique_lock lock(m_lock);
    return m_active;
}

void CTimer_vst_kelta_keltb::start(int msec)
{
    setInterval(msec);
    start();
}

void CTimer_vst_kelta_keltb::start()
{
    request(StartRequested, true);
}

void CTimer_vst_kelta_keltb::stop()
{
    request(StopRequested, false);
}

void CTimer_vst_kelta_keltb::expire()
{
    std::unique_lock lock(m_lock);
    if (m_state != Timing)
        return;
    if (QThread::currentThread() == this) {
        m_reevaluate = true;
        return;
    }
    // The state stays Timing, which evaluate() treats after the wake like an elapsed interval.
    lock.unlock();
    wakeThread();
}

void CTimer_vst_kelta_keltb::request(State state, bool active)
{
    std::unique_lock lock(m_lock);
    m_active = active;
    m_state = state;
    // During a firing this thread already holds m_waitMutex, which is not recursive, so
    // wakeThread() would deadlock here.
    if (QThread::currentThread() == this) {
        m_reevaluate = true;
        return;
    }
    lock.unlock();
    wakeThread();
}

void CTimer_vst_kelta_keltb::wakeThread()
{
    std::lock_guard lock(m_waitMutex);
    m_woken = true;
    m_wake.notify_all();
}

void CTimer_vst_kelta_keltb::evaluate()
{
    do {
        m_reevaluate = false;
        if (m_state == StartRequested) {
            m_state = Timing;
        } else if (m_state == StopRequested) {
            m_state = Idle;
        } else if (m_state == Timing && m_active) {
            // Cleared before the callback runs, so that a start() made from it is not overwritten.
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

void CTimer_vst_kelta_keltb::run()
{
    // Lock order: m_lock, then m_waitMutex. The thread gives m_lock up
    // while it waits and takes both again in that order.
    m_lock.lock();
    m_waitMutex.lock();
    while (!m_stopRequested) {
        if (m_state == Timing || m_state == Idle) {
            // A negative interval waits like an idle timer, for a wake only.
            std::optional<std::chrono::steady_clock::time_point> deadline;
            // Counted from the end of the last firing: 100 ms with a callback of 30 ms fires about
            // every 130 ms.
            if (m_state == Timing && m_interval >= 0)
                deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_interval);
            m_woken = false;
            // m_waitMutex stays held until the wait gives it up, so a wakeThread() from now on
            // sets m_woken after the clearing and ends the wait.
            m_lock.unlock();
            {
                std::unique_lock waiting(m_waitMutex, std::adopt_lock);
                const auto woken = [this] { return m_woken; };
                if (deadline)
                    m_wake.wait_until(waiting, *deadline, woken);
                else
                    m_wake.wait(waiting, woken);
            }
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
