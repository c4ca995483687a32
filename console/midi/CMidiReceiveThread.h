#pragma once

#include "console/midi/CMidiReceiveThreadSuper.h"

#include <array>
#include <optional>

namespace J7REditorMidi_vst_kelta_keltb {

// The main receive thread: every message except heartbeats and active-sense
// answers, in arrival order, to the dispatcher's midiReceive. It thins its
// queue: a part-volume change removes the queued one of its part that it
// follows within a run of part volumes (the trailing run when it came), so
// that of a run still queued only the newest per part survives, and a
// voice-number change replaces the oldest queued one of the same address.
//
// Each time the thread looks at its queue it notes the messages pushed
// since it looked last, in the order they came, thinning and replacing as
// each arrived, and then takes out the oldest messages that no newer one
// can remove any more, up to kMessagesPerSenderCheck: those before the
// trailing run of part volumes and before the oldest queued voice-number
// change (at least the oldest message). It hands them on while newer ones
// are pushed, and those thin and replace every message they did when it
// took one message at a time; a run that arrives whole while the thread
// hands on is thinned too, so a thread that falls behind a stream of part
// volumes catches up.
//
// Thinning and replacing cost constant time a message, however long the
// queue: the thread keeps, per part, the newest part volume noted, and per
// address the queued voice-number change, by their tickets; each look walks
// only the messages pushed since the last one, and a thinned or replaced
// message is removed where it lies.
class CONSOLE_EXPORT CMidiReceiveThread : public CMidiReceiveThreadSuper {
public:
    explicit CMidiReceiveThread(CMidiReceive& dispatcher);
    ~CMidiReceiveThread() override;

protected:
    bool isNeededEnqueueData(const unsigned char* bytes, int length) override;
    // A part's volume (37 pp 0E, parts 0 to 15).
    bool isThinOutOk(const unsigned char* bytes, int length) const override;
    // A voice-number change (37 pp 03 with pp below 80, or 65 00 02).
    bool isReplaceable(const unsigned char* bytes, int length) const override;
    void workOff() override;

private:
    static constexpr int kParts = 16;
    // The voice-number changes by address: the parts' (37 pp 03, pp up to
    // 7F) and the voice mode's (65 00 02).
    static constexpr int kVoiceNumberAddresses = 129;
    using Slot = std::optional<ReceiveQueue::Ticket>;

    // Notes the messages pushed before end since the last look, in arrival
    // order: where the trailing run starts, which part volume each thins
    // and which queued voice-number change each replaces.
    void noteArrivals(ReceiveQueue::Ticket end);
    // Removes the queued part volume of the same part that the newly noted
    // one follows within the trailing run.
    void thinOut(ReceiveQueue::Ticket volume);

    // The thread's own. The messages noted up to m_noted. The trailing run:
    // the part volumes pushed after the newest other message, from
    // m_runStart on. The newest part volume noted of each part (of the
    // trailing run when its ticket is m_runStart or later).
    ReceiveQueue::Ticket m_noted = 0;
    ReceiveQueue::Ticket m_runStart = 0;
    std::array<Slot, kParts> m_newestVolume;
    std::array<Slot, kVoiceNumberAddresses> m_queuedVoiceNumber;
};

} // namespace J7REditorMidi_vst_kelta_keltb
