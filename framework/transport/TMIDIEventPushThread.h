#pragma once

#include "framework/transport/TMIDIEvent.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <deque>
#include <functional>
#include <memory>

namespace Transport_vst_kelta_keltb {

// Hands complete system-exclusive messages from the input thread to the
// readers on a thread of its own. At most `capacity` messages wait; the queue
// and the stop flag share one lock with the wake-up, so no wake-up is lost.
// Messages still waiting when the thread stops are discarded.
class TMIDIEventPushThread : public QThread {
public:
    static constexpr size_t capacity = 2048;
    using Deliver = std::function<void(const TMIDIEvent&)>;

    explicit TMIDIEventPushThread(Deliver deliver);
    ~TMIDIEventPushThread() override;

    // Queues the message and wakes the thread; false (message dropped) when
    // the queue is full or the thread is stopping.
    bool post(std::unique_ptr<TMIDIEvent> message);
    // Sets the stop flag, wakes the thread and waits for it to end.
    void stop();

protected:
    void run() override;

private:
    Deliver m_deliver;
    QMutex m_mutex;
    QWaitCondition m_wake;
    std::deque<std::unique_ptr<TMIDIEvent>> m_queue;
    bool m_stop = false;
};

} // namespace Transport_vst_kelta_keltb
