#pragma once

#include <QByteArray>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

namespace Transport_vst_kelta_keltb {

// Hands complete system-exclusive messages from the input thread to the
// readers on a thread of its own, a packet's messages together. The input thread never waits for the
// readers: a burst that comes faster than they take it waits in the queue,
// which is bounded by memory, not by a count of messages, so a reader that
// falls behind for a while loses nothing; only when queueLimit bytes wait
// (a reader stuck for many seconds of data) are new messages dropped. The
// queue and the stop flag share one lock with the wake-up, so no wake-up is
// lost. Messages still waiting when the thread stops are discarded.
class TMIDIEventPushThread : public QThread {
public:
    // What may wait at most, each message counted with messageOverhead bytes
    // of bookkeeping beside its own.
    static constexpr qsizetype queueLimit = qsizetype(32) << 20;
    static constexpr qsizetype messageOverhead = 64;
    // The complete messages of one packet of the service, in order.
    using Packet = std::vector<QByteArray>;
    using Deliver = std::function<void(std::span<const QByteArray>)>;

    explicit TMIDIEventPushThread(Deliver deliver);
    ~TMIDIEventPushThread() override;

    // Queues the packet and wakes the thread; false (packet dropped) when
    // it would take the queue beyond queueLimit or the thread is stopping.
    bool post(Packet packet);
    // Sets the stop flag, wakes the thread and waits for it to end.
    void stop();

protected:
    void run() override;

private:
    static qsizetype cost(const Packet& packet);

    Deliver m_deliver;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Packet> m_queue;
    qsizetype m_queued = 0; // bytes waiting, by cost()
    bool m_stop = false;
};

} // namespace Transport_vst_kelta_keltb
