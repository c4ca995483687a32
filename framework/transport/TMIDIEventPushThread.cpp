#include "framework/transport/TMIDIEventPushThread.h"

namespace Transport_vst_kelta_keltb {

TMIDIEventPushThread::TMIDIEventPushThread(Deliver deliver)
    : m_deliver(std::move(deliver))
{
}

TMIDIEventPushThread::~TMIDIEventPushThread()
{
    stop();
}

bool TMIDIEventPushThread::post(std::unique_ptr<TMIDIEvent> message)
{
    QMutexLocker lock(&m_mutex);
    if (m_stop || m_queue.size() >= capacity)
        return false;
    m_queue.push_back(std::move(message));
    m_wake.wakeOne();
    return true;
}

void TMIDIEventPushThread::stop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_wake.wakeOne();
    }
    wait();
    m_queue.clear();
}

void TMIDIEventPushThread::run()
{
    QMutexLocker lock(&m_mutex);
    for (;;) {
        while (!m_stop && m_queue.empty())
            m_wake.wait(&m_mutex);
        if (m_stop)
            return;
        std::unique_ptr<TMIDIEvent> message = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        m_deliver(*message);
        message.reset();
        lock.relock();
    }
}

} // namespace Transport_vst_kelta_keltb
