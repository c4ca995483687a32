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
    std::lock_guard pushing(m_pushMutex);
    if (m_stop.load(std::memory_order_acquire))
        return;
    if (!m_ring.push({bytes, static_cast<std::size_t>(length)})) {
        m_dropped.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    if (m_drainRequested.load(std::memory_order_relaxed) && isWellFormedSysEx(bytes, length)) {
        std::unique_lock lock = lockQueue();
        if (m_drainRequested.load(std::memory_order_relaxed))
            m_drainClock.start();
    }
    if (!m_started) {
        // Started under the mutex, so that no stop() comes between.
        std::unique_lock lock = lockQueue();
        if (!m_stop.load(std::memory_order_relaxed)) {
            m_started = true;
            start(QThread::NormalPriority);
        }
        return;
    }
    wakeIfSleeping();
}

void CMidiReceiveThreadSuper::wakeIfSleeping()
{
    // Pairs with the thread's announcement (both sequentially consistent):
    // it has seen the message just pushed, or it is seen sleeping here.
    if (!m_sleeping.load(std::memory_order_seq_cst))
        return;
    {
        std::unique_lock lock = lockQueue();
        m_sleeping.store(false, std::memory_order_relaxed);
    }
    // After the mutex is released, so that the woken thread does not block on it at once.
    m_wake.notify_one();
}

void CMidiReceiveThreadSuper::signalWakeLocked()
{
    m_wakeSequence.fetch_add(1, std::memory_order_release);
    m_sleeping.store(false, std::memory_order_relaxed);
    m_wake.notify_all();
}

void CMidiReceiveThreadSuper::waitForWakeLocked(std::unique_lock<std::mutex>& lock)
{
    std::uint64_t const seen = m_wakeSequence.load(std::memory_order_relaxed);
    lock.unlock();
    spinBriefly(kSpinBeforeSleep,
                [&] { return !m_ring.empty() || m_wakeSequence.load(std::memory_order_acquire) != seen; });
    lockQueue(lock);
    m_sleeping.store(true, std::memory_order_seq_cst);
    // Tested again after the announcement: a push after this sees it.
    if (!m_ring.empty() || m_wakeSequence.load(std::memory_order_relaxed) != seen || m_stop) {
        m_sleeping.store(false, std::memory_order_relaxed);
        return;
    }
    m_wake.wait(lock, [&] { return !m_sleeping.load(std::memory_order_relaxed); });
}

void CMidiReceiveThreadSuper::waitForWakeLocked(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout)
{
    m_sleeping.store(true, std::memory_order_seq_cst);
    if (m_ring.empty())
        m_wake.wait_for(lock, timeout, [&] { return !m_sleeping.load(std::memory_order_relaxed); });
    m_sleeping.store(false, std::memory_order_relaxed);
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
        // After any push under way: nothing is pushed once stop is set.
        std::lock_guard pushing(m_pushMutex);
        std::unique_lock lock = lockQueue();
        m_stop = true;
        signalWakeLocked();
        m_drained.notify_all();
    }
    NS_Utilities_vst_kelta_keltb::joinThread(*this);
}

bool CMidiReceiveThreadSuper::isStop() const
{
    return m_stop.load(std::memory_order_acquire);
}

bool CMidiReceiveThreadSuper::isQueueEmpty() const
{
    std::unique_lock lock(m_queueMutex);
    return m_ring.empty() && !m_busy;
}

std::uint64_t CMidiReceiveThreadSuper::droppedCount() const
{
    return m_dropped.load(std::memory_order_relaxed);
}

void CMidiReceiveThreadSuper::allProcess()
{
    if (QThread::currentThread() == this)
        return;
    std::unique_lock lock(m_queueMutex);
    // A thread that enqueue has just started counts as running; one with
    // messages queued must be drained even between two of them (not busy).
    if (m_stop || (!isRunning() && m_ring.empty()))
        return;
    if (!m_busy && m_ring.empty())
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
