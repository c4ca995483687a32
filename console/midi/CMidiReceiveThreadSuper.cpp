#include "console/midi/CMidiReceiveThreadSuper.h"

#include "console/midi/BriefSpin.h"

#include "framework/utilities/ThreadJoin.h"
#include "model/cma/transmit/SysExIds.h"

namespace J7REditorMidi_vst_kelta_keltb {

namespace {

bool isWellFormedSysEx(const unsigned char* bytes, int length)
{
    return length > 3 && bytes[0] == 0xF0 && bytes[1] == CMA_vst_kelta_keltb::sysExManufacturerId &&
           bytes[length - 1] == 0xF7;
}

} // namespace

CMidiReceiveThreadSuper::CMidiReceiveThreadSuper(CMidiReceive& dispatcher) : m_dispatcher(dispatcher)
{
    NS_Utilities_vst_kelta_keltb::announceEnds(*this);
}

CMidiReceiveThreadSuper::~CMidiReceiveThreadSuper()
{
    stop();
}

void CMidiReceiveThreadSuper::enqueue(const unsigned char* bytes, int length)
{
    if (bytes == nullptr || length <= 0 || !isNeededEnqueueData(bytes, length))
        return;
    bool const thinOutOk = isThinOutOk(bytes, length);
    bool const replaceable = isReplaceable(bytes, length);
    bool wake = false;
    {
        std::unique_lock lock = lockQueue();
        if (m_stop)
            return;
        if (!m_queue.push({bytes, static_cast<std::size_t>(length)}, thinOutOk, replaceable)) {
            ++m_dropped;
            return;
        }
        noteQueued(m_queue.end() - 1, bytes, length, thinOutOk, replaceable);
        if (m_drainRequested && isWellFormedSysEx(bytes, length))
            m_drainClock.start();
        // Started under the mutex, so that no stop() comes between.
        if (!m_started) {
            m_started = true;
            start(QThread::NormalPriority);
        }
        // Only a spinning thread watches the sequence: while the thread is
        // busy, a push leaves its cache line alone.
        if (m_spinning)
            m_wakeSequence.fetch_add(1, std::memory_order_release);
        // The notification goes out after the mutex is released, so that
        // the woken thread does not block on it at once.
        wake = m_waiting;
        m_waiting = false;
    }
    if (wake)
        m_wake.notify_one();
}

void CMidiReceiveThreadSuper::signalWakeLocked()
{
    m_wakeSequence.fetch_add(1, std::memory_order_release);
    m_wake.notify_all();
}

void CMidiReceiveThreadSuper::waitForWakeLocked(std::unique_lock<std::mutex>& lock)
{
    std::uint64_t const seen = m_wakeSequence.load(std::memory_order_relaxed);
    m_spinning = true;
    lock.unlock();
    spinBriefly(kSpinBeforeSleep, [&] { return m_wakeSequence.load(std::memory_order_acquire) != seen; });
    lockQueue(lock);
    m_spinning = false;
    // Tested again under the mutex: a wake after this sees m_waiting.
    if (m_wakeSequence.load(std::memory_order_relaxed) != seen)
        return;
    m_waiting = true;
    m_wake.wait(lock);
    m_waiting = false;
}

void CMidiReceiveThreadSuper::waitForWakeLocked(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout)
{
    m_waiting = true;
    m_wake.wait_for(lock, timeout);
    m_waiting = false;
}

std::unique_lock<std::mutex> CMidiReceiveThreadSuper::lockQueue() const
{
    std::unique_lock lock(m_queueMutex, std::defer_lock);
    lockQueue(lock);
    return lock;
}

void CMidiReceiveThreadSuper::lockQueue(std::unique_lock<std::mutex>& lock) const
{
    if (!spinBriefly(kSpinBeforeBlocking, [&] { return lock.try_lock(); }))
        lock.lock();
}

void CMidiReceiveThreadSuper::stop()
{
    {
        std::unique_lock lock = lockQueue();
        m_stop = true;
        signalWakeLocked();
        m_drained.notify_all();
    }
    NS_Utilities_vst_kelta_keltb::joinThread(*this);
}

bool CMidiReceiveThreadSuper::isStop() const
{
    std::unique_lock lock(m_queueMutex);
    return m_stop;
}

bool CMidiReceiveThreadSuper::isQueueEmpty() const
{
    std::unique_lock lock(m_queueMutex);
    return m_queue.empty();
}

std::uint64_t CMidiReceiveThreadSuper::droppedCount() const
{
    std::unique_lock lock(m_queueMutex);
    return m_dropped;
}

void CMidiReceiveThreadSuper::allProcess()
{
    if (QThread::currentThread() == this)
        return;
    std::unique_lock lock(m_queueMutex);
    // A thread that enqueue has just started counts as running; one with
    // messages queued must be drained even between two of them (not busy).
    if (m_stop || (!isRunning() && m_queue.empty()))
        return;
    if (!m_busy && m_queue.empty())
        return;
    if (isRunning())
        setPriority(QThread::HighPriority);
    m_drainClock.start();
    m_drainRequested = true;
    signalWakeLocked();
    while (m_drainRequested && !m_stop)
        m_drained.wait(lock);
    if (isRunning())
        setPriority(QThread::NormalPriority);
}

} // namespace J7REditorMidi_vst_kelta_keltb
