#include "console/midi/CPreMidiReceiveThread.h"

#include "console/midi/CMidiReceive.h"

#include <array>
#include <span>

namespace J7REditorMidi_vst_kelta_keltb {

CPreMidiReceiveThread::~CPreMidiReceiveThread()
{
    stop();
}

void CPreMidiReceiveThread::run()
{
    // The messages taken under one take of the queue's mutex, handed on
    // with one reading of the preferences.
    std::array<std::span<const unsigned char>, kMessagesPerSenderCheck> taken;
    std::unique_lock lock = lockQueue();
    while (!m_stop) {
        m_busy = true;
        std::size_t count = 0;
        while (count < taken.size() && !m_queue.empty())
            taken[count++] = m_queue.takeFirst();
        if (count != 0) {
            lock.unlock();
            CMidiReceive::SenderCheck const check = m_dispatcher.senderCheck();
            for (std::size_t i = 0; i < count; ++i)
                m_dispatcher.preMidiReceive(static_cast<int>(taken[i].size()), taken[i].data(), false, check);
            lockQueue(lock);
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
