#pragma once

#include "console/midi/CMidiReceiveThreadSuper.h"
#include "console/midi/ReceiveQueue.h"

#include <array>
#include <optional>
#include <span>

namespace J7REditorMidi_vst_kelta_keltb {

// The main receive thread: every message except heartbeats and active-sense
// answers, in arrival order, to the dispatcher's midiReceive. It thins its
// backlog: within the trailing run of part-volume changes only the newest
// per part survives, and a voice-number change replaces the oldest queued
// one of the same address.
//
// The backlog is the thread's own queue (ReceiveQueue), which no other
// thread touches: before each message it hands on, the thread moves
// everything the hand-off ring holds into it in one go (as far as it has
// room), without a lock, thins it, and then hands on the oldest message.
// So a message that arrives while the thread hands on thins and replaces
// exactly what it did when each arrival was looked at on its own.
//
// Thinning and replacing cost constant time a message, however long the
// backlog: the thread keeps, per part, the newest part volume of the
// trailing run, and per address the queued voice-number change, by their
// tickets; each thinning walks only the part volumes queued since the last
// one, and a thinned or replaced message is removed where it lies.
class CONSOLE_EXPORT CMidiReceiveThread : public CMidiReceiveThreadSuper {
public:
    using CMidiReceiveThreadSuper::CMidiReceiveThreadSuper;
    ~CMidiReceiveThread() override;

protected:
    void run() override;
    bool isNeededEnqueueData(const unsigned char* bytes, int length) override;

private:
    static constexpr int kParts = 16;
    // The voice-number changes by address: the parts' (37 pp 03, pp up to
    // 7F) and the voice mode's (65 00 02).
    static constexpr int kVoiceNumberAddresses = 129;
    using Slot = std::optional<ReceiveQueue::Ticket>;

    // A part's volume (37 pp 0E, parts 0 to 15): a newer one may thin it out.
    static bool isThinOutOk(std::span<const unsigned char> message);
    // A voice-number change (37 pp 03 or 65 00 02): a newer one replaces it.
    static bool isReplaceable(std::span<const unsigned char> message);
    // Works off the ring and the backlog.
    void midiReceive();
    // Moves what the ring holds into the backlog, as far as it has room.
    void takeOver();
    // Notes a message just queued as the newest, with its ticket and marks.
    void noteQueued(ReceiveQueue::Ticket ticket, std::span<const unsigned char> message, bool replaceable,
                    bool thinOutOk);
    // Removes, within the trailing run of part volumes, each one that a
    // newer one of its part follows.
    void thinOutQueue();
    // Idle: waits for a message, stop, or the end of a drain. Mutex held.
    void waitIdleLocked(std::unique_lock<std::mutex>& lock);

    ReceiveQueue m_queue{kQueueBytes, kQueueMessages};

    // The thread's own, as the backlog. The trailing run: the part volumes queued
    // after the newest other message, from m_runStart on. Thinning has
    // walked the run up to m_walked and keeps the newest part volume of each
    // part seen on that walk.
    ReceiveQueue::Ticket m_runStart = 0;
    ReceiveQueue::Ticket m_walked = 0;
    std::array<Slot, kParts> m_newestVolume;
    std::array<Slot, kVoiceNumberAddresses> m_queuedVoiceNumber;
};

} // namespace J7REditorMidi_vst_kelta_keltb
