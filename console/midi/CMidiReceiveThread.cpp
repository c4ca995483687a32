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

bool CMidiReceiveThread::isThinOutOk(std::span<const unsigned char> message)
{
    ParameterChangeView const change(static_cast<int>(message.size()), message.data());
    Address const address = change.address();
    return change.isParameterChange() && address.high == kPartVolumeAdrs.high && address.mid < kParts &&
           address.low == kPartVolumeAdrs.low;
}

bool CMidiReceiveThread::isReplaceable(std::span<const unsigned char> message)
{
    return isVoiceNumberChange(message.data(), static_cast<int>(message.size()));
}

void CMidiReceiveThread::noteQueued(ReceiveQueue::Ticket ticket, std::span<const unsigned char> message,
                                    bool replaceable, bool thinOutOk)
{
    if (!thinOutOk)
        m_runStart = ticket + 1;
    if (!replaceable)
        return;
    // The new message is the newest: it replaces the one queued before it.
    Address const address = ParameterChangeView(static_cast<int>(message.size()), message.data()).address();
    Slot& queued = m_queuedVoiceNumber[address == kVoiceModeVoiceNumberAdrs ? kVoiceNumberAddresses - 1 : address.mid];
    if (queued && m_queue.queued(*queued))
        m_queue.remove(*queued);
    queued = ticket;
}

void CMidiReceiveThread::takeOver()
{
    std::array<std::span<const unsigned char>, kMessagesPerSenderCheck> arrived;
    for (;;) {
        std::size_t const count = m_ring.read(arrived.data(), arrived.size());
        std::size_t moved = 0;
        for (; moved < count; ++moved) {
            std::span<const unsigned char> const message = arrived[moved];
            bool const thinOutOk = isThinOutOk(message);
            bool const replaceable = isReplaceable(message);
            if (m_queue.push(message, thinOutOk, replaceable)) {
                noteQueued(m_queue.end() - 1, message, replaceable, thinOutOk);
                continue;
            }
            // The backlog is full: the rest waits in the ring. A message
            // too large even for an empty backlog is dropped.
            if (!m_queue.empty())
                break;
            countDropped();
        }
        m_ring.release(moved);
        if (moved < count || count < arrived.size())
            return;
    }
}

void CMidiReceiveThread::run()
{
    std::unique_lock lock = lockQueue();
    while (!m_stop) {
        m_busy = true;
        lock.unlock();
        midiReceive();
        lockQueue(lock);
        if (!m_ring.empty() || !m_queue.empty() || m_stop)
            continue;
        m_busy = false;
        waitIdleLocked(lock);
    }
    m_busy = false;
}

void CMidiReceiveThread::waitIdleLocked(std::unique_lock<std::mutex>& lock)
{
    while (m_ring.empty() && !m_stop) {
        if (!m_drainRequested) {
            waitForWakeLocked(lock);
            continue;
        }
        qint64 const left = kDrainQuietMs - m_drainClock.elapsed();
        if (left > 0)
            waitForWakeLocked(lock, std::chrono::milliseconds(left));
        if (!m_stop && m_ring.empty() && m_drainClock.elapsed() >= kDrainQuietMs) {
            m_drainRequested = false;
            m_drained.notify_all();
        }
    }
}

void CMidiReceiveThread::midiReceive()
{
    CMidiReceive::SenderCheck check = m_dispatcher.senderCheck();
    std::size_t sinceCheck = 0;
    for (;;) {
        takeOver();
        if (m_queue.empty() || m_stop.load(std::memory_order_relaxed))
            return;
        thinOutQueue();
        std::span<const unsigned char> const message = m_queue.takeFirst();
        if (sinceCheck++ == kMessagesPerSenderCheck) {
            check = m_dispatcher.senderCheck();
            sinceCheck = 1;
        }
        m_dispatcher.midiReceive(static_cast<int>(message.size()), message.data(), message[0] != 0xF0, check);
        m_queue.releaseTaken();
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
