/*
 * Carries packets from post() to the deliver function on a separate thread, through a queue
 * bounded in bytes. One mutex guards the queue, its byte count and the stop flag. stop() ends the
 * thread before it empties the queue.
 */
#include "framework/transport/TMIDIEventPushThread.h"

#include "framework/utilities/ThreadJoin.h"

namespace Transport_vst_kelta_keltb {

TMIDIEventPushThread::TMIDIEventPushThread(Deliver deliver) : m_deliver(std::move(deliver))
{
    NS_Utilities_vst_kelta_keltb::announceEnds(*this);
}

TMIDIEventPushThread::~TMIDIEventPushThread()
{
    stop();
}

qsizetype TMIDIEventPushThread::cost(const Packet& packet)
{
    qsizetype size = 0;
    // Messages of 10 and 20 bytes cost 30 + 2 * 64 = 158.
    for (const QByteArray& message : packet)
        size += message.size() + messageOverhead;
    return size;
}

bool TMIDIEventPushThread::post(Packet packet)
{
    std::unique_lock lock(m_mutex);
    const qsizetype size = cost(packet);
    if (m_stop || m_queued + size > queueLimit)
        return false;
    m_queued += size;
    m_queue.push_back(std::move(packet));
    m_wake.notify_one();
    return true;
}

void TMIDIEventPushThread::stop()
{
    {
        std::unique_lock lock(m_mutex);
        m_stop = true;
        m_wake.notify_one();
    }
    // Joined without the lock, which run() needs to see the flag.
    NS_Utilities_vst_kelta_keltb::joinThread(*this);
    std::unique_lock lock(m_mutex);
    m_queue.clear();
    m_queued = 0;
}

void TMIDIEventPushThread::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        while (!m_stop && m_queue.empty())
            m_wake.wait(lock);
        if (m_stop)
            return;
        Packet packet = std::move(m_queue.front());
        m_queue.pop_front();
        // Delivery runs unlocked, so post() does not wait for a slow reader.
        lock.unlock();
        m_deliver(packet);
        const qsizetype size = cost(packet);
        packet = {};
        lock.lock();
        m_queued -= size; // counted until delivered: it held its memory till now
    }
}

} // namespace Transport_vst_kelta_keltb
