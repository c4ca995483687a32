#include "console/midi/CMidiReceiveThread.h"

#include "console/midi/AddressConstants.h"
#include "console/midi/CMidiReceive.h"
#include "console/midi/ParameterChangeView.h"

#include <array>
#include <chrono>
#include <span>

namespace J7REditorMidi_vst_kelta_keltb {

namespace {

// A parameter change of a part's voice number (37 pp 03) or the voice mode's (65 00 02).
bool isVoiceNumberChange(const unsigned char* bytes, int length)
{
    ParameterChangeView const change(length, bytes);
    if (!change.isParameterChange())
        return false;
    Address const address = change.address();
    Address const partVoice{kMultiModeVoiceNumberAdrs.high, address.mid, kMultiModeVoiceNumberAdrs.low};
    return address == partVoice || address == kVoiceModeVoiceNumberAdrs;
}

} // namespace

CMidiReceiveThread::~CMidiReceiveThread()
{
    stop();
}

bool CMidiReceiveThread::isNeededEnqueueData(const unsigned char* bytes, int length)
{
    ParameterChangeView const change(length, bytes);
    return !change.isOf(kHeartBeatAdrs) && !change.isOf(kActiveSenseAdrs);
}

bool CMidiReceiveThread::isThinOutOk(const unsigned char* bytes, int length) const
{
    ParameterChangeView const change(length, bytes);
    Address const address = change.address();
    return change.isParameterChange() && address.high == kPartVolumeAdrs.high && address.mid < kParts &&
           address.low == kPartVolumeAdrs.low;
}

bool CMidiReceiveThread::isReplaceable(const unsigned char* bytes, int length) const
{
    return isVoiceNumberChange(bytes, length);
}

void CMidiReceiveThread::noteQueued(ReceiveQueue::Ticket ticket, const unsigned char* bytes, int length,
                                    bool thinOutOk, bool replaceable)
{
    if (!thinOutOk)
        m_runStart = ticket + 1;
    if (!replaceable)
        return;
    // The new message is the newest: it replaces the one queued before it.
    Address const address = ParameterChangeView(length, bytes).address();
    Slot& queued = m_queuedVoiceNumber[address == kVoiceModeVoiceNumberAdrs ? kVoiceNumberAddresses - 1 : address.mid];
    if (queued && m_queue.queued(*queued))
        m_queue.remove(*queued);
    queued = ticket;
}

void CMidiReceiveThread::run()
{
    std::unique_lock lock = lockQueue();
    while (!m_stop) {
        m_busy = true;
        lock.unlock();
        midiReceive();
        lockQueue(lock);
        if (!m_queue.empty() || m_stop)
            continue;
        m_busy = false;
        waitIdleLocked(lock);
    }
    m_busy = false;
}

void CMidiReceiveThread::waitIdleLocked(std::unique_lock<std::mutex>& lock)
{
    while (m_queue.empty() && !m_stop) {
        if (!m_drainRequested) {
            waitForWakeLocked(lock);
            continue;
        }
        qint64 const left = kDrainQuietMs - m_drainClock.elapsed();
        if (left > 0)
            waitForWakeLocked(lock, std::chrono::milliseconds(left));
        if (!m_stop && m_queue.empty() && m_drainClock.elapsed() >= kDrainQuietMs) {
            m_drainRequested = false;
            m_drained.notify_all();
        }
    }
}

void CMidiReceiveThread::midiReceive()
{
    std::array<std::span<const unsigned char>, kMessagesPerSenderCheck> taken;
    CMidiReceive::SenderCheck check = m_dispatcher.senderCheck();
    std::size_t sinceCheck = 0;
    for (;;) {
        std::size_t count = 0;
        {
            std::unique_lock lock = lockQueue();
            m_queue.releaseTaken();
            if (m_queue.empty() || m_stop)
                return;
            thinOutQueue();
            // The oldest message, and those after it that no newer arrival
            // can thin or replace any more: before the trailing run of part
            // volumes and before the oldest queued voice-number change.
            bool const settled = m_queue.front() < m_runStart && !m_queue.replaceable(m_queue.front());
            do
                taken[count++] = m_queue.takeFirst();
            while (settled && count < taken.size() && !m_queue.empty() && m_queue.front() < m_runStart &&
                   !m_queue.replaceable(m_queue.front()));
        }
        if (sinceCheck + count > kMessagesPerSenderCheck) {
            check = m_dispatcher.senderCheck();
            sinceCheck = 0;
        }
        sinceCheck += count;
        m_dispatcher.midiReceive(std::span(taken.data(), count), check);
    }
}

void CMidiReceiveThread::thinOutQueue()
{
    if (m_runStart > m_walked) {
        // Another message came after the run walked so far: a new run.
        m_newestVolume.fill(std::nullopt);
        m_walked = m_runStart;
    }
    for (; m_walked < m_queue.end(); ++m_walked) {
        Slot& newest = m_newestVolume[ParameterChangeView(static_cast<int>(m_queue.at(m_walked).size()),
                                                          m_queue.at(m_walked).data())
                                          .address()
                                          .mid];
        if (newest && m_queue.queued(*newest))
            m_queue.remove(*newest);
        newest = m_walked;
    }
}

} // namespace J7REditorMidi_vst_kelta_keltb
