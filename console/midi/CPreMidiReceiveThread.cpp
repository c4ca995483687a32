/*
 * Moves queued messages on in runs of up to 64: each message of a run goes to the dispatcher
 * first, then the whole run is copied into the next thread's queue, if there is one.
 */
#include "console/midi/CPreMidiReceiveThread.h"

#include "console/midi/CMidiReceive.h"

#include <array>
#include <chrono>
#include <span>

namespace J7REditorMidi_vst_kelta_keltb {

CPreMidiReceiveThread::CPreMidiReceiveThread(CMidiReceive& dispatcher, CMidiReceiveThreadSuper* next)
    : CMidiReceiveThreadSuper(dispatcher, std::chrono::milliseconds(0)), m_next(next)
{
}

CPreMidiReceiveThread::~CPreMidiReceiveThread()
{
    // The base destructor stops too, but only after workOff() and m_next are gone, which the
    // thread may still be using.
    stop();
}

void CPreMidiReceiveThread::workOff()
{
    // The messages taken at a time, handed on with one reading of the
    // preferences.
    std::array<std::span<const unsigned char>, kMessagesPerSenderCheck> taken;
    for (;;) {
        // Not before this point: the spans of the last run point into the queue's storage until
        // the next thread has its copies.
        m_queue.releaseTaken();
        if (isStop())
            return;
        // Read once a round: of 100 queued messages, 64 go first, then 36.
        ReceiveQueue::Ticket const end = m_queue.end();
        std::size_t count = 0;
        while (count < taken.size() && m_queue.front() != end)
            taken[count++] = m_queue.takeFirst();
        if (count == 0)
            return;
        CMidiReceive::SenderCheck const check = m_dispatcher.senderCheck();
        for (std::size_t i = 0; i < count; ++i)
            m_dispatcher.preMidiReceive(static_cast<int>(taken[i].size()), taken[i].data(), false, check);
        if (m_next != nullptr)
            m_next->enqueueRun(std::span(taken.data(), count));
    }
}

void CPreMidiReceiveThread::wokenByArrival()
{
    if (m_next != nullptr)
        m_next->rouse();
}

} // namespace J7REditorMidi_vst_kelta_keltb
