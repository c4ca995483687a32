#include "console/midi/CPreMidiReceiveThread.h"

#include "console/midi/CMidiReceive.h"

namespace J7REditorMidi_vst_kelta_keltb {

CPreMidiReceiveThread::~CPreMidiReceiveThread()
{
    stop();
}

void CPreMidiReceiveThread::run()
{
    std::unique_lock lock(m_queueMutex);
    while (!m_stop) {
        m_busy = true;
        if (!m_queue.empty()) {
            std::span<const unsigned char> const message = m_queue.takeFirst();
            lock.unlock();
            m_dispatcher.preMidiReceive(static_cast<int>(message.size()), message.data(), false);
            lock.lock();
            m_queue.releaseTaken();
        }
        if (m_queue.empty() && !m_stop) {
            m_busy = false;
            m_drainRequested = false;
            m_drained.notify_all();
            waitForWakeLocked(lock);
        }
    }
    m_busy = false;
}

} // namespace J7REditorMidi_vst_kelta_keltb
