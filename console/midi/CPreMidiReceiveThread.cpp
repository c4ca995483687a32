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
        if (std::unique_ptr<CMidiReceiveData> data = takeFirstLocked()) {
            lock.unlock();
            m_dispatcher.preMidiReceive(data->length(), data->bytes(), false);
            lock.lock();
        }
        if (m_queue.empty() && !m_stop) {
            m_busy = false;
            m_drainRequested = false;
            m_drained.notify_all();
            m_wake.wait(lock);
        }
    }
    m_busy = false;
}

} // namespace J7REditorMidi_vst_kelta_keltb
