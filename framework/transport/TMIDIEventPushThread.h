#pragma once

#include "framework/transport/TMIDIEvent.h"
#include "framework/utilities/CircularBuffer.h"

#include <QThread>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace Transport_vst_kelta_keltb {

// Hands complete system-exclusive messages from the input thread to the
// readers on a thread of its own. The queue is a ring of message pointers
// (16,384 bytes, so at most 2,048 messages wait); it and the stop flag share
// one lock with the wake-up, so no wake-up is lost. Messages still waiting
// when the thread stops are discarded.
class TMIDIEventPushThread : public QThread {
public:
    static constexpr int capacity = 2048;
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
    std::unique_ptr<TMIDIEvent> take();

    Deliver m_deliver;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    NS_Utilities_vst_kelta_keltb::CircularBuffer m_queue{capacity * int(sizeof(TMIDIEvent*))};
    bool m_stop = false;
};

} // namespace Transport_vst_kelta_keltb
