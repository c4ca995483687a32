#include "console/midi/CMidiReceiveThread.h"

#include "console/midi/AddressConstants.h"
#include "console/midi/CMidiReceive.h"
#include "console/midi/ParameterChangeView.h"

#include <algorithm>
#include <array>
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

bool CMidiReceiveThread::isReplaceable(const unsigned char* bytes, int length) const
{
    return isVoiceNumberChange(bytes, length);
}

void CMidiReceiveThread::replaceOnEnqueue(const unsigned char* bytes, int length)
{
    Address const address = ParameterChangeView(length, bytes).address();
    // The new message is the last one: only those before it are replaced.
    for (std::size_t i = 0; i + 1 < m_queue.size(); ++i) {
        if (m_queue.replaceable(i) && viewOf(m_queue.at(i)).isOf(address)) {
            m_queue.erase(i);
            return;
        }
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
            count = std::clamp<std::size_t>(settledCount(), 1, taken.size());
            for (std::size_t i = 0; i < count; ++i)
                taken[i] = m_queue.takeFirst();
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (sinceCheck++ == kMessagesPerSenderCheck) {
                check = m_dispatcher.senderCheck();
                sinceCheck = 1;
            }
            m_dispatcher.midiReceive(static_cast<int>(taken[i].size()), taken[i].data(), taken[i][0] != 0xF0, check);
        }
    }
}

std::size_t CMidiReceiveThread::settledCount() const
{
    // A newer part volume thins only within the trailing run, and a message
    // followed by any other kind stays outside it for good: a voice-number
    // change leaves the queue early only for a newer one, queued at the end.
    std::size_t runStart = m_queue.size();
    while (runStart > 0 && m_queue.thinOutOk(runStart - 1))
        --runStart;
    std::size_t const end = std::min(runStart, kMessagesPerSenderCheck);
    for (std::size_t i = 0; i < end; ++i)
        if (m_queue.replaceable(i))
            return i;
    return end;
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
