#include "console/midi/CMidiReceiveThread.h"

#include "console/midi/AddressConstants.h"
#include "console/midi/CMidiReceive.h"
#include "console/midi/ParameterChangeView.h"

#include <chrono>
#include <span>

namespace J7REditorMidi_vst_kelta_keltb {

namespace {

constexpr int kParts = 16;

ParameterChangeView viewOf(std::span<const unsigned char> message)
{
    return {static_cast<int>(message.size()), message.data()};
}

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

void CMidiReceiveThread::thinOutOnEnqueue(const unsigned char* bytes, int length)
{
    if (!isVoiceNumberChange(bytes, length))
        return;
    Address const address = ParameterChangeView(length, bytes).address();
    // The new message is the last one: only those before it are replaced.
    for (std::size_t i = 0; i + 1 < m_queue.size(); ++i) {
        if (viewOf(m_queue.at(i)).isOf(address)) {
            m_queue.erase(i);
            return;
        }
    }
}

void CMidiReceiveThread::run()
{
    std::unique_lock lock(m_queueMutex);
    while (!m_stop) {
        m_busy = true;
        lock.unlock();
        midiReceive();
        lock.lock();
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
    CMidiReceive::SenderCheck check = m_dispatcher.senderCheck();
    for (std::size_t handed = 0;; ++handed) {
        std::span<const unsigned char> message;
        {
            std::unique_lock lock(m_queueMutex);
            m_queue.releaseTaken();
            if (m_queue.empty() || m_stop)
                return;
            thinOutQueue();
            message = m_queue.takeFirst();
        }
        if (handed != 0 && handed % kMessagesPerSenderCheck == 0)
            check = m_dispatcher.senderCheck();
        m_dispatcher.midiReceive(static_cast<int>(message.size()), message.data(), message[0] != 0xF0, check);
    }
}

void CMidiReceiveThread::thinOutQueue()
{
    if (m_queue.size() < 2)
        return;
    int i = static_cast<int>(m_queue.size()) - 1;
    int k = 0;
    while (i > 0 && i < static_cast<int>(m_queue.size()) && m_queue.thinOutOk(static_cast<std::size_t>(i))) {
        thinOutOneData(i);
        i = static_cast<int>(m_queue.size()) - 2 - k;
        ++k;
    }
}

void CMidiReceiveThread::thinOutOneData(int index)
{
    ParameterChangeView const newest = viewOf(m_queue.at(static_cast<std::size_t>(index)));
    if (!newest.isParameterChange())
        return;
    for (int j = index - 1; j >= 0; --j) {
        auto const at = static_cast<std::size_t>(j);
        if (!m_queue.thinOutOk(at))
            return;
        if (viewOf(m_queue.at(at)).isOf(newest.address()))
            m_queue.erase(at);
    }
}

} // namespace J7REditorMidi_vst_kelta_keltb
