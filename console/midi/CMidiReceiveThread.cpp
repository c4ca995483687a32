#include "console/midi/CMidiReceiveThread.h"

#include "console/midi/AddressConstants.h"
#include "console/midi/CMidiReceive.h"
#include "console/midi/SysExMessages.h"

#include <chrono>

namespace J7REditorMidi_vst_kelta_keltb {

namespace {

bool isParameterChangeOf(const unsigned char* bytes, int length, const Address& address)
{
    CParameterChange message;
    message.setAddress(address);
    return message.compareAddress(length, bytes);
}

// A parameter change of a part's voice number (37 pp 03) or the voice mode's (65 00 02).
bool isVoiceNumberChange(const unsigned char* bytes, int length)
{
    CParameterChange change;
    if (length < 10 || !change.compareMessageKind(length, bytes))
        return false;
    Address const address = change.getAddress(length, bytes);
    Address const partVoice{kMultiModeVoiceNumberAdrs.high, address.mid, kMultiModeVoiceNumberAdrs.low};
    return address == partVoice || address == kVoiceModeVoiceNumberAdrs;
}

bool sameParameterChangeAddress(const CMidiReceiveData& data, const Address& address)
{
    CParameterChange change;
    return change.compareMessageKind(data.length(), data.bytes()) &&
           change.getAddress(data.length(), data.bytes()) == address;
}

} // namespace

CMidiReceiveThread::~CMidiReceiveThread()
{
    stop();
}

bool CMidiReceiveThread::isNeededEnqueueData(const unsigned char* bytes, int length)
{
    return !isParameterChangeOf(bytes, length, kHeartBeatAdrs) && !isParameterChangeOf(bytes, length, kActiveSenseAdrs);
}

void CMidiReceiveThread::thinOutBeforeEnqueue(const unsigned char* bytes, int length)
{
    if (!isVoiceNumberChange(bytes, length))
        return;
    Address const address = CParameterChange().getAddress(length, bytes);
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        if (sameParameterChangeAddress(**it, address)) {
            m_queue.erase(it);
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
            m_wake.wait(lock);
            continue;
        }
        qint64 const left = kDrainQuietMs - m_drainClock.elapsed();
        if (left > 0)
            m_wake.wait_for(lock, std::chrono::milliseconds(left));
        if (!m_stop && m_queue.empty() && m_drainClock.elapsed() >= kDrainQuietMs) {
            m_drainRequested = false;
            m_drained.notify_all();
        }
    }
}

void CMidiReceiveThread::midiReceive()
{
    for (;;) {
        std::unique_ptr<CMidiReceiveData> data;
        {
            std::unique_lock lock(m_queueMutex);
            if (m_queue.empty() || m_stop)
                return;
            thinOutQueue();
            data = takeFirstLocked();
        }
        m_dispatcher.midiReceive(data->length(), data->bytes(), data->bytes()[0] != 0xF0);
    }
}

void CMidiReceiveThread::thinOutQueue()
{
    if (m_queue.size() < 2)
        return;
    int i = static_cast<int>(m_queue.size()) - 1;
    int k = 0;
    while (i > 0 && i < static_cast<int>(m_queue.size()) && m_queue[static_cast<std::size_t>(i)]->thinOutOk()) {
        thinOutOneData(i);
        i = static_cast<int>(m_queue.size()) - 2 - k;
        ++k;
    }
}

void CMidiReceiveThread::thinOutOneData(int index)
{
    const CMidiReceiveData& newest = *m_queue[static_cast<std::size_t>(index)];
    CParameterChange change;
    if (!change.compareMessageKind(newest.length(), newest.bytes()))
        return;
    Address const address = change.getAddress(newest.length(), newest.bytes());
    for (int j = index - 1; j >= 0; --j) {
        auto it = m_queue.begin() + j;
        if (!(*it)->thinOutOk())
            return;
        if (sameParameterChangeAddress(**it, address))
            m_queue.erase(it);
    }
}

} // namespace J7REditorMidi_vst_kelta_keltb
