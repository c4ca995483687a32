#pragma once

#include "console/midi/ReceiveQueue.h"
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

// A receive thread with its own first-in-first-out queue of the
// instrument's messages. enqueue() copies the message into the queue's
// storage, allocated once with the thread, and returns at once: it never
// waits for the model, and a message that finds the queue full is dropped
// and counted (droppedCount()), never waited for. The first message starts
// the thread; later ones wake it only when it sleeps, so a burst costs at
// most one wake. The thread takes several messages under one take of the
// queue mutex and hands them to the dispatcher in place, outside it.
//
// Waiting: a thread that finds its queue empty first spins for up to
// kSpinBeforeSleep, outside the mutex, watching m_wakeSequence, and only
// then sleeps on m_wake; the mutex itself is polled for up to
// kSpinBeforeBlocking before a take blocks. Both waits are far longer than
// the queue's hold times and far shorter than a sleep and a wake, so the
// messages of a burst pass without the threads sleeping in between.
//
// The queue, the stop flag, the drain state, the busy, waiting and spinning
// flags, the drop count and the wake sequence change only under the queue
// mutex, and every wait tests its condition under it, so no wake-up is
// lost. The destructor stops the thread: it hands on the messages it has
// already taken and drops what is still queued.
class CONSOLE_EXPORT CMidiReceiveThreadSuper : public QThread {
public:
    // 500 ms without a system-exclusive message end a drain.
    static constexpr int kDrainQuietMs = 500;
    // What the queue holds at most: about twenty seconds of a USB MIDI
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
    // Whether a newer message may make this one redundant (its first queue mark).
    virtual bool isThinOutOk(const unsigned char*, int) const { return false; }
    // Whether a newer message may replace this one on arrival (its second mark).
    virtual bool isReplaceable(const unsigned char*, int) const { return false; }
    // Called under the queue mutex once a message is queued as the newest,
    // with its ticket and marks.
    virtual void noteQueued(ReceiveQueue::Ticket, const unsigned char*, int, bool /*thinOutOk*/,
                            bool /*replaceable*/)
    {
    }

    // The thread waits (queue mutex held) until enqueue(), stop() or
    // allProcess() wakes it, or the timeout passes; the first spins before
    // it sleeps. Either may return early: callers test their condition again.
    void waitForWakeLocked(std::unique_lock<std::mutex>& lock);
    void waitForWakeLocked(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout);
    // Takes the queue mutex, spinning briefly before blocking.
    std::unique_lock<std::mutex> lockQueue() const;
    void lockQueue(std::unique_lock<std::mutex>& lock) const;

    CMidiReceive& m_dispatcher;
    ReceiveQueue m_queue{kQueueBytes, kQueueMessages};
    mutable std::mutex m_queueMutex;
    std::condition_variable m_wake;
    std::condition_variable m_drained;
    bool m_drainRequested = false;
    QElapsedTimer m_drainClock;
    bool m_busy = false;
    bool m_stop = false;

private:
    // Raises the wake sequence and wakes a sleeping thread. Mutex held.
    void signalWakeLocked();

    bool m_started = false;
    bool m_waiting = false;
    bool m_spinning = false;
    std::uint64_t m_dropped = 0;
    // Counts the calls of enqueue() while the thread spins, and of stop()
    // and allProcess(): written under the mutex, read by the spinning
    // thread without it.
    std::atomic<std::uint64_t> m_wakeSequence{0};
};

} // namespace J7REditorMidi_vst_kelta_keltb
