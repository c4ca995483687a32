#pragma once

#include "console/midi/HandOffRing.h"
#include "console_export.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace J7REditorMidi_vst_kelta_keltb {

class CMidiReceive;

// A receive thread with its own first-in-first-out hand-off of the
// instrument's messages. enqueue() copies the message into the hand-off
// ring (HandOffRing), allocated once with the thread, and returns at once:
// it takes no lock the thread holds, never waits for the model, and a
// message that finds the ring full is dropped and counted (droppedCount()),
// never waited for. The first message starts the thread; later ones wake it
// only when it sleeps, so a burst costs at most one wake. The thread reads
// every message handed over so far in one go and hands them to the
// dispatcher in place.
//
// Waiting: a thread that finds its ring empty first spins for up to
// kSpinBeforeSleep, outside the mutex, and only then announces that it
// sleeps and sleeps on m_wake; a pusher that sees the announcement wakes it
// under the mutex. The announcement and the ring's count of pushed
// messages are sequentially consistent, so either the thread sees the new
// message or the pusher sees the announcement: no wake-up is lost.
//
// The stop flag, the drain state, the busy and sleeping flags and the
// wake sequence change only under the queue mutex, and every wait tests
// its condition under it. The destructor stops the thread: it hands on the
// messages it has already taken and drops what is still queued.
class CONSOLE_EXPORT CMidiReceiveThreadSuper : public QThread {
public:
    // 500 ms without a system-exclusive message end a drain.
    static constexpr int kDrainQuietMs = 500;
    // What the ring holds at most: about twenty seconds of a USB MIDI
    // link's most, in at most kQueueMessages messages.
    static constexpr std::size_t kQueueBytes = std::size_t(1) << 20;
    static constexpr std::size_t kQueueMessages = std::size_t(1) << 16;
    // Messages handed on with one reading of the preferences (the
    // dispatcher's sender check): a change of preferences reaches the
    // thread at its next wake or after at most this many messages.
    static constexpr std::size_t kMessagesPerSenderCheck = 64;
    // How long an idle thread spins before it sleeps, and a take of the
    // queue mutex before it blocks.
    static constexpr std::chrono::microseconds kSpinBeforeSleep{20};
    static constexpr std::chrono::microseconds kSpinBeforeBlocking{5};

    explicit CMidiReceiveThreadSuper(CMidiReceive& dispatcher);
    ~CMidiReceiveThreadSuper() override;

    void enqueue(const unsigned char* bytes, int length);
    // Sets stop, wakes the thread and any drain waiter, waits for the thread.
    void stop();
    bool isStop() const;
    bool isQueueEmpty() const;
    // Messages dropped because the queue was full.
    std::uint64_t droppedCount() const;
    // Returns when the thread has worked off its queue and no system-exclusive
    // message has arrived for kDrainQuietMs; at once when the thread does not
    // run, nothing is queued and it is idle, or when called on the thread.
    void allProcess();

protected:
    virtual bool isNeededEnqueueData(const unsigned char* bytes, int length) = 0;

    // The thread waits (queue mutex held) until enqueue(), stop() or
    // allProcess() wakes it, or the timeout passes; the first spins before
    // it sleeps. Either may return early: callers test their condition again.
    void waitForWakeLocked(std::unique_lock<std::mutex>& lock);
    void waitForWakeLocked(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout);
    // Takes the queue mutex, spinning briefly before blocking.
    std::unique_lock<std::mutex> lockQueue() const;
    void lockQueue(std::unique_lock<std::mutex>& lock) const;
    // One more message dropped.
    void countDropped() { m_dropped.fetch_add(1, std::memory_order_relaxed); }

    CMidiReceive& m_dispatcher;
    // Each message with its length word: room for kQueueBytes of messages.
    HandOffRing m_ring{kQueueBytes + 4 * kQueueMessages, kQueueMessages};
    mutable std::mutex m_queueMutex;
    std::condition_variable m_wake;
    std::condition_variable m_drained;
    // Also read without the mutex: the drain flag by enqueue(), the stop
    // flag by the thread's loops.
    std::atomic<bool> m_drainRequested{false};
    QElapsedTimer m_drainClock;
    bool m_busy = false;
    std::atomic<bool> m_stop{false};

private:
    // Raises the wake sequence and wakes a sleeping thread. Mutex held.
    void signalWakeLocked();
    // Wakes the thread when it announced that it sleeps.
    void wakeIfSleeping();

    // Pushers take it one at a time; the thread never does.
    std::mutex m_pushMutex;
    bool m_started = false;
    // Set by the thread before it sleeps, cleared by whoever wakes it.
    std::atomic<bool> m_sleeping{false};
    std::atomic<std::uint64_t> m_dropped{0};
    // Counts the calls of stop() and allProcess(): written under the mutex,
    // read by the spinning thread without it.
    std::atomic<std::uint64_t> m_wakeSequence{0};
};

} // namespace J7REditorMidi_vst_kelta_keltb
