#pragma once

#include "console/midi/CMidiReceiveData.h"
#include "console_export.h"

#include <QElapsedTimer>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace J7REditorMidi_vst_kelta_keltb {

class CMidiReceive;

// A receive thread with its own first-in-first-out queue of copies of the
// instrument's messages. enqueue() copies and returns at once (it never
// waits for the model) and starts the thread with the first message; the
// thread hands each message to the dispatcher outside the queue's mutex.
//
// The queue, the stop flag, the drain state and the busy flag change only
// under the queue mutex, and every wait tests its condition under it, so
// no wake-up is lost. The destructor stops the thread and drops what is
// still queued.
class CONSOLE_EXPORT CMidiReceiveThreadSuper : public QThread {
public:
    // 500 ms without a system-exclusive message end a drain.
    static constexpr int kDrainQuietMs = 500;

    explicit CMidiReceiveThreadSuper(CMidiReceive& dispatcher);
    ~CMidiReceiveThreadSuper() override;

    void enqueue(const unsigned char* bytes, int length);
    // Sets stop, wakes the thread and any drain waiter, waits for the thread.
    void stop();
    bool isStop() const;
    bool isQueueEmpty() const;
    // Returns when the thread has worked off its queue and no system-exclusive
    // message has arrived for kDrainQuietMs; at once when the thread does not
    // run, nothing is queued and it is idle, or when called on the thread.
    void allProcess();

protected:
    virtual bool isNeededEnqueueData(const unsigned char* bytes, int length) = 0;
    // Called under the queue mutex before a message is appended.
    virtual void thinOutBeforeEnqueue(const unsigned char*, int) {}

    // Takes the oldest message; null when the queue is empty. Queue mutex held.
    std::unique_ptr<CMidiReceiveData> takeFirstLocked();

    CMidiReceive& m_dispatcher;
    std::deque<std::unique_ptr<CMidiReceiveData>> m_queue;
    mutable std::mutex m_queueMutex;
    std::condition_variable m_wake;
    std::condition_variable m_drained;
    bool m_drainRequested = false;
    QElapsedTimer m_drainClock;
    bool m_busy = false;
    bool m_stop = false;
};

} // namespace J7REditorMidi_vst_kelta_keltb
