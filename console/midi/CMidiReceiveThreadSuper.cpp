#include "console/midi/CMidiReceiveThreadSuper.h"

#include "console/midi/BriefSpin.h"

#include "framework/utilities/ShortTurns.h"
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

CMidiReceiveThreadSuper::CMidiReceiveThreadSuper(CMidiReceive& dispatcher,
                                                 std::chrono::milliseconds drainQuiet)
    : m_dispatcher(dispatcher), m_drainQuiet(drainQuiet)
{
    NS_Utilities_vst_kelta_keltb::announceEnds(*this);
}

CMidiReceiveThreadSuper::~CMidiReceiveThreadSuper()
{
    stop();
}

void CMidiReceiveThreadSuper::enqueue(const unsigned char* bytes, int length)
{
    if (bytes == nullptr || length <= 0)
        return;
    std::span<const unsigned char> const message(bytes, static_cast<std::size_t>(length));
    enqueueRun({&message, 1});
}

void CMidiReceiveThreadSuper::enqueueRun(std::span<const std::span<const unsigned char>> messages)
{
    bool wake = false;
    {
        std::unique_lock lock = lockQueue();
        if (m_stop.load(std::memory_order_relaxed))
            return;
        bool pushed = false;
        for (std::span<const unsigned char> const message : messages) {
            const unsigned char* const bytes = message.data();
            int const length = static_cast<int>(message.size());
            if (message.empty() || !isNeededEnqueueData(bytes, length))
                continue;
            if (!m_queue.push(message, isThinOutOk(bytes, length), isReplaceable(bytes, length))) {
                ++m_dropped;
                continue;
            }
            pushed = true;
            if (m_drainRequested.load(std::memory_order_relaxed) && isWellFormedSysEx(bytes, length))
                m_drainClock.start();
        }
        if (!pushed)
            return;
        // Started under the mutex, so that no stop() comes between.
        if (!m_started) {
            m_started = true;
            start();
        }
        // The notification goes out after the mutex is released, so that
        // the woken thread does not block on it at once. The flag is only
        // written when it is set, so that a push into a queue whose thread
        // is awake only reads the line the thread reads.
        if (m_waiting) {
            wake = true;
            m_waiting = false;
        }
    }
    if (wake) {
        m_wake.notify_one();
        wokenByArrival();
    }
}

void CMidiReceiveThreadSuper::rouse()
{
    std::unique_lock lock = lockQueue();
    if (!m_waiting)
        return;
    m_waiting = false;
    m_wakeSequence.fetch_add(1, std::memory_order_release);
    lock.unlock();
    m_wake.notify_one();
}

void CMidiReceiveThreadSuper::run()
{
    NS_Utilities_vst_kelta_keltb::requestShortTurns(kTurn);
    while (!isStop()) {
        // Busy before the first take, so that a drain that finds the
        // queue empty also finds the thread handing messages on.
        m_busy.store(true);
        workOff();
        m_busy.store(false);
        waitIdle();
    }
}

void CMidiReceiveThreadSuper::waitIdle()
{
    std::uint64_t const woken = m_wakeSequence.load(std::memory_order_acquire);
    auto const due = [&] {
        return !m_queue.empty() || m_wakeSequence.load(std::memory_order_acquire) != woken;
    };
    if (!m_drainRequested.load(std::memory_order_acquire) && spinBriefly(kSpinBeforeSleep, due)) {
        gatherBriefly();
        return;
    }
    std::unique_lock lock(m_queueMutex);
    // Tested under the mutex, which every push holds: a push after this
    // sees m_waiting.
    while (m_queue.empty() && !m_stop.load(std::memory_order_relaxed)) {
        if (!m_drainRequested.load(std::memory_order_relaxed)) {
            // Roused: spins again for what is about to come.
            if (m_wakeSequence.load(std::memory_order_relaxed) != woken)
                return;
            m_waiting = true;
            m_wake.wait(lock);
            m_waiting = false;
            continue;
        }
        qint64 const left = m_drainQuiet.count() - m_drainClock.elapsed();
        if (left <= 0) {
            m_drainRequested.store(false);
            m_drained.notify_all();
            continue;
        }
        m_waiting = true;
        m_wake.wait_for(lock, std::chrono::milliseconds(left));
        m_waiting = false;
    }
}

void CMidiReceiveThreadSuper::gatherBriefly() const
{
    // The queue is looked at every few pauses only: each look while the
    // producer pushes moves the queue's end between the two threads. A
    // look that finds nothing new ends the wait: the burst, if any, has
    // paused, and a lone message waits no longer than one look.
    constexpr int kPausesPerLook = 32;
    auto const until = std::chrono::steady_clock::now() + kGatherBeforeTaking;
    for (ReceiveQueue::Ticket seen = m_queue.end();;) {
        for (int i = 0; i < kPausesPerLook; ++i)
            relaxWhileSpinning();
        ReceiveQueue::Ticket const now = m_queue.end();
        if (now == seen || now - m_queue.front() >= kMessagesPerSenderCheck ||
            std::chrono::steady_clock::now() >= until)
            return;
        seen = now;
    }
}

void CMidiReceiveThreadSuper::signalWakeLocked()
{
    m_wakeSequence.fetch_add(1, std::memory_order_release);
    m_wake.notify_all();
}

std::unique_lock<std::mutex> CMidiReceiveThreadSuper::lockQueue() const
{
    std::unique_lock lock(m_queueMutex, std::defer_lock);
    if (!spinBriefly(kSpinBeforeBlocking, [&] { return lock.try_lock(); }))
        lock.lock();
    return lock;
}

void CMidiReceiveThreadSuper::stop()
{
    {
        std::unique_lock lock = lockQueue();
        m_stop.store(true);
        signalWakeLocked();
        m_drained.notify_all();
    }
    NS_Utilities_vst_kelta_keltb::joinThread(*this);
}

bool CMidiReceiveThreadSuper::isQueueEmpty() const
{
    return m_queue.empty();
}

std::uint64_t CMidiReceiveThreadSuper::droppedCount() const
{
    std::unique_lock lock(m_queueMutex);
    return m_dropped;
}

void CMidiReceiveThreadSuper::allProcess()
{
    if (!beginDrain())
        return;
    std::unique_lock lock(m_queueMutex);
    while (m_drainRequested.load(std::memory_order_relaxed) && !m_stop.load(std::memory_order_relaxed))
        m_drained.wait(lock);
}

bool CMidiReceiveThreadSuper::beginDrain()
{
    if (QThread::currentThread() == this)
        return false;
    std::unique_lock lock(m_queueMutex);
    // A thread that enqueue has just started counts as running; one with
    // messages queued must be drained even between two of them (not busy).
    // The queue is asked before the thread: one that took the last
    // messages was busy before it took them.
    if (m_stop.load(std::memory_order_relaxed) || (!isRunning() && m_queue.empty()))
        return false;
    if (m_queue.empty() && !m_busy.load())
        return false;
    m_drainClock.start();
    m_drainRequested.store(true);
    signalWakeLocked();
    return true;
}

bool CMidiReceiveThreadSuper::isDraining() const
{
    return m_drainRequested.load(std::memory_order_acquire) && !m_stop.load(std::memory_order_acquire);
}

} // namespace J7REditorMidi_vst_kelta_keltb
