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
#include <span>

namespace J7REditorMidi_vst_kelta_keltb {

class CMidiReceive;

// A receive thread with its own first-in-first-out queue of the
// instrument's messages. enqueue() copies the message into the queue's
// storage, allocated once with the thread, and returns at once: it never
// waits for the model, and a message that finds the queue full is dropped
// and counted (droppedCount()), never waited for. The first message starts
// the thread; later ones wake it only when it sleeps, so a burst costs at
// most one wake. The thread reads the queue without a lock (ReceiveQueue:
// one producer, one consumer), takes several messages at a time and hands
// them to the dispatcher in place.
//
// Waiting: a thread that finds its queue empty first spins for up to
// kSpinBeforeSleep, without the mutex, watching the queue's end and the
// wake sequence, and only then sleeps on m_wake. The wait is far shorter
// than a sleep and a wake, so the messages of a burst pass without the
// thread sleeping in between; the mutex of a producer's push is polled for
// up to kSpinBeforeBlocking before it blocks. rouse() wakes a sleeping
// thread into that spin without a message, for one that another thread
// will hand messages on to. The thread asks for short
// turns (kTurn), so that woken among busy threads it waits less for a
// processor.
//
// The queue mutex serialises the producers' pushes and guards the stop
// flag's and the drain state's changes, the started and waiting flags, the
// drop count and the wake sequence's raises; a thread tests, under it, that
// its queue is empty before it sleeps, so no wake-up is lost. The thread
// works off its queue without it: it takes the mutex only to sleep and to
// end a drain. The destructor stops the thread: it hands on the messages
// it has already taken and drops what is still queued.
class CONSOLE_EXPORT CMidiReceiveThreadSuper : public QThread {
public:
    // 500 ms without a system-exclusive message end the main receive
    // thread's drain.
    static constexpr int kDrainQuietMs = 500;
    // What the queue holds at most: about twenty seconds of a USB MIDI
    // link's most, in at most kQueueMessages messages.
    static constexpr std::size_t kQueueBytes = std::size_t(1) << 20;
    static constexpr std::size_t kQueueMessages = std::size_t(1) << 16;
    // Messages handed on with one reading of the preferences (the
    // dispatcher's sender check): a change of preferences reaches the
    // thread at its next wake or after at most this many messages.
    static constexpr std::size_t kMessagesPerSenderCheck = 64;
    // How long an idle thread spins before it sleeps, and a push's take of
    // the queue mutex before it blocks.
    static constexpr std::chrono::microseconds kSpinBeforeSleep{20};
    // How long at most a thread that an arrival woke from idle lets more
    // messages come before it takes them, while they keep coming and until
    // a full run of them is queued: far less than one message's time on
    // the wire, and enough for the messages of a burst to pass in runs
    // rather than one at a time, each moving the queue's cache lines
    // between the threads.
    static constexpr std::chrono::microseconds kGatherBeforeTaking{10};
    static constexpr std::chrono::microseconds kSpinBeforeBlocking{5};
    // The turns the thread asks the scheduler for, the shortest it gives:
    // woken among busy threads, it waits for a processor for about this
    // long rather than for a whole default turn of theirs, at the same share.
    static constexpr std::chrono::microseconds kTurn{100};

    // drainQuiet: how long no system-exclusive message must have arrived,
    // once the queue is worked off, for a drain to end.
    CMidiReceiveThreadSuper(CMidiReceive& dispatcher, std::chrono::milliseconds drainQuiet);
    ~CMidiReceiveThreadSuper() override;

    void enqueue(const unsigned char* bytes, int length);
    // Several messages, in their order, under one take of the queue mutex
    // and with at most one wake: what enqueue() does for each.
    void enqueueRun(std::span<const std::span<const unsigned char>> messages);
    // Wakes the thread if it sleeps, so that it spins for messages that are
    // about to come instead of being woken by the first of them; nothing
    // when it is awake.
    void rouse();
    // Sets stop, wakes the thread and any drain waiter, waits for the thread.
    void stop();
    bool isStop() const { return m_stop.load(std::memory_order_acquire); }
    bool isQueueEmpty() const;
    // Messages dropped because the queue was full.
    std::uint64_t droppedCount() const;
    // Returns when the thread has worked off its queue and no system-exclusive
    // message has arrived for the drain's quiet time; at once when the thread
    // does not run, nothing is queued and it is idle, or when called on the
    // thread.
    void allProcess();
    // Starts what allProcess() waits for without waiting: false when there
    // is nothing to drain (allProcess() would return at once), else true
    // and isDraining() tells when the drain is over. A drain that another
    // caller started is the same drain.
    bool beginDrain();
    bool isDraining() const;

protected:
    virtual bool isNeededEnqueueData(const unsigned char* bytes, int length) = 0;
    // Whether a newer message may make this one redundant (its first queue mark).
    virtual bool isThinOutOk(const unsigned char*, int) const { return false; }
    // Whether a newer message may replace this one on arrival (its second mark).
    virtual bool isReplaceable(const unsigned char*, int) const { return false; }
    // On the thread: hands on queued messages until the queue is empty or
    // the thread is to stop.
    virtual void workOff() = 0;
    // On the producer's thread, after a push woke the sleeping thread.
    virtual void wokenByArrival() {}

    CMidiReceive& m_dispatcher;
    // The thread is the queue's consumer.
    ReceiveQueue m_queue{kQueueBytes, kQueueMessages};

private:
    void run() override;
    // Idle: waits for a message or stop, ending a drain once it is quiet.
    void waitIdle();
    // Lets the messages of a burst gather after the first one woke the thread.
    void gatherBriefly() const;
    // Takes the queue mutex, spinning briefly before blocking.
    std::unique_lock<std::mutex> lockQueue() const;
    // Raises the wake sequence and wakes a sleeping thread. Mutex held.
    void signalWakeLocked();

    const std::chrono::milliseconds m_drainQuiet;
    mutable std::mutex m_queueMutex;
    std::condition_variable m_wake;
    std::condition_variable m_drained;
    QElapsedTimer m_drainClock;
    std::atomic<bool> m_drainRequested{false};
    std::atomic<bool> m_stop{false};
    bool m_started = false;
    bool m_waiting = false;
    std::uint64_t m_dropped = 0;
    // Raised by stop() and allProcess(), which a spinning thread watches
    // beside the queue's end.
    std::atomic<std::uint64_t> m_wakeSequence{0};
    // Set by the thread before it takes messages, cleared once it has
    // handed them on and found the queue empty. On a cache line apart from
    // the state above, which every push reads: the thread writes it for
    // every run of messages.
    alignas(64) std::atomic<bool> m_busy{false};
};

} // namespace J7REditorMidi_vst_kelta_keltb
