/*
 * Feeds queued messages to the dispatcher in arrival order, dropping a part volume or voice-number
 * change that a newer one supersedes before it is taken. In each round workOff first has
 * noteArrivals remove what is superseded and advance m_runStart, then takes only as many messages
 * as those notes allow.
 */
#include "console/midi/CMidiReceiveThread.h"

#include "console/midi/AddressConstants.h"
#include "console/midi/CMidiReceive.h"
#include "console/midi/ParameterChangeView.h"

#include <array>
#include <chrono>
#include <span>

namespace J7REditorMidi_vst_kelta_keltb {

namespace {

// A parameter change of a part's voice number (37 pp 03, pp a data byte)
// or the voice mode's (65 00 02).
bool isVoiceNumberChange(const unsigned char* bytes, int length)
{
    ParameterChangeView const change(length, bytes);
    if (!change.isParameterChange())
        return false;
    // partVoice borrows the message's own middle byte, so 37 05 03 matches by its high and low
    // bytes. The bound matters because noteArrivals uses that byte as a slot index.
    Address const address = change.address();
    Address const partVoice{kMultiModeVoiceNumberAdrs.high, address.mid, kMultiModeVoiceNumberAdrs.low};
    return (address == partVoice && address.mid < 0x80) || address == kVoiceModeVoiceNumberAdrs;
}

} // namespace

CMidiReceiveThread::CMidiReceiveThread(CMidiReceive& dispatcher)
    : CMidiReceiveThreadSuper(dispatcher, std::chrono::milliseconds(kDrainQuietMs))
{
}

CMidiReceiveThread::~CMidiReceiveThread()
{
    // Called here because workOff uses members and overrides of this class, which are gone by the
    // time the base destructor runs.
    stop();
}

bool CMidiReceiveThread::isNeededEnqueueData(const unsigned char* bytes, int length)
{
    ParameterChangeView const change(length, bytes);
    return !change.isOf(kHeartBeatAdrs) && !change.isOf(kActiveSenseAdrs);
}

bool CMidiReceiveThread::isThinOutOk(const unsigned char* bytes, int length) const
{
    // thinOut indexes its slots by the middle byte, so the part bound must hold here.
    ParameterChangeView const change(length, bytes);
    Address const address = change.address();
    return change.isParameterChange() && address.high == kPartVolumeAdrs.high && address.mid < kParts &&
           address.low == kPartVolumeAdrs.low;
}

bool CMidiReceiveThread::isReplaceable(const unsigned char* bytes, int length) const
{
    return isVoiceNumberChange(bytes, length);
}

void CMidiReceiveThread::workOff()
{
    std::array<std::span<const unsigned char>, kMessagesPerSenderCheck> taken;
    CMidiReceive::SenderCheck check = m_dispatcher.senderCheck();
    std::size_t sinceCheck = 0;
    for (;;) {
        m_queue.releaseTaken();
        if (isStop())
            return;
        ReceiveQueue::Ticket const end = m_queue.end();
        noteArrivals(end);
        if (m_queue.front() == end)
            return;
        // The oldest message, and those after it that no newer arrival
        // can thin or replace any more: before the trailing run of part
        // volumes and before the oldest queued voice-number change.
        bool const settled = m_queue.front() < m_runStart && !m_queue.replaceable(m_queue.front());
        // With a volume at ticket 0, a note at 1 and a volume at 2, m_runStart is 2: tickets 0 and
        // 1 go out together, and 2 goes alone in the next round unless a newer volume of its part
        // removes it first.
        std::size_t count = 0;
        do
            taken[count++] = m_queue.takeFirst();
        while (settled && count < taken.size() && m_queue.front() < m_runStart &&
               !m_queue.replaceable(m_queue.front()));
        // A batch never exceeds the limit, so one reading of the preferences serves at most that
        // many messages.
        if (sinceCheck + count > kMessagesPerSenderCheck) {
            check = m_dispatcher.senderCheck();
            sinceCheck = 0;
        }
        sinceCheck += count;
        m_dispatcher.midiReceive(std::span(taken.data(), count), check);
    }
}

void CMidiReceiveThread::noteArrivals(ReceiveQueue::Ticket end)
{
    for (; m_noted < end; ++m_noted) {
        if (m_queue.thinOutOk(m_noted))
            thinOut(m_noted);
        else
            m_runStart = m_noted + 1;
        if (!m_queue.replaceable(m_noted))
            continue;
        // The newer message replaces the one queued before it.
        std::span<const unsigned char> const bytes = m_queue.at(m_noted);
        Address const address = ParameterChangeView(static_cast<int>(bytes.size()), bytes.data()).address();
        Slot& queued = m_queuedVoiceNumber[address == kVoiceModeVoiceNumberAdrs ? kVoiceNumberAddresses - 1
                                                                                : address.mid];
        // The slot may still name a message that workOff has already taken.
        if (queued && m_queue.queued(*queued))
            m_queue.remove(*queued);
        queued = m_noted;
    }
}

// Volumes of part 2 at tickets 5 and 7 with part 3's at 6 form one run, so 5 is removed. Were 6 a
// note, m_runStart would be 7 and 5 would stay.
void CMidiReceiveThread::thinOut(ReceiveQueue::Ticket volume)
{
    std::span<const unsigned char> const bytes = m_queue.at(volume);
    Slot& newest = m_newestVolume[ParameterChangeView(static_cast<int>(bytes.size()), bytes.data()).address().mid];
    // A part volume of an earlier run, which another message followed, stays.
    if (newest && *newest >= m_runStart && m_queue.queued(*newest))
        m_queue.remove(*newest);
    newest = volume;
}

} // namespace J7REditorMidi_vst_kelta_keltb
