#include "framework/transport/TMIDIEventPushThread.h"

namespace Transport_vst_kelta_keltb {

TMIDIEventPushThread::TMIDIEventPushThread(Deliver deliver) : m_deliver(std::move(deliver)) {}

TMIDIEventPushThread::~TMIDIEventPushThread()
{
    stop();
}

bool TMIDIEventPushThread::post(std::unique_ptr<TMIDIEvent> message)
{
    std::unique_lock lock(m_mutex);
    TMIDIEvent* pointer = message.get();
    if (m_stop || m_queue.space() < int(sizeof pointer))
        return false;
    m_queue.write(reinterpret_cast<const unsigned char*>(&pointer), int(sizeof pointer));
    message.release(); // the queue owns it now
    m_wake.notify_one();
    return true;
}

std::unique_ptr<TMIDIEvent> TMIDIEventPushThread::take()
{
    TMIDIEvent* pointer = nullptr;
    m_queue.read(reinterpret_cast<unsigned char*>(&pointer), int(sizeof pointer));
    return std::unique_ptr<TMIDIEvent>(pointer);
}

void TMIDIEventPushThread::stop()
{
    {
        std::unique_lock lock(m_mutex);
        m_stop = true;
        m_wake.notify_one();
    }
    wait();
    while (m_queue.avail() > 0)
        take();
}

void TMIDIEventPushThread::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        while (!m_stop && m_queue.avail() == 0)
            m_wake.wait(lock);
        if (m_stop)
            return;
        std::unique_ptr<TMIDIEvent> message = take();
        lock.unlock();
        m_deliver(*message);
        message.reset();
        lock.lock();
    }
}

} // namespace Transport_vst_kelta_keltb
