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
    // The messages read in one go, handed on in place with one reading of
    // the preferences.
    std::array<std::span<const unsigned char>, kMessagesPerSenderCheck> taken;
    std::unique_lock lock = lockQueue();
    while (!m_stop) {
        m_busy = true;
        lock.unlock();
        while (!m_stop.load(std::memory_order_relaxed)) {
            std::size_t const count = m_ring.read(taken.data(), taken.size());
            if (count == 0)
                break;
            CMidiReceive::SenderCheck const check = m_dispatcher.senderCheck();
            for (std::size_t i = 0; i < count; ++i)
                m_dispatcher.preMidiReceive(static_cast<int>(taken[i].size()), taken[i].data(), false, check);
            m_ring.release(count);
        }
        lockQueue(lock);
        if (m_ring.empty() && !m_stop) {
            m_busy = false;
            m_drainRequested = false;
            m_drained.notify_all();
            waitForWakeLocked(lock);
        }
    }
    m_busy = false;
}

} // namespace J7REditorMidi_vst_kelta_keltb
