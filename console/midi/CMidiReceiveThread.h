#pragma once

#include "console/midi/CMidiReceiveThreadSuper.h"

namespace J7REditorMidi_vst_kelta_keltb {

// The main receive thread: every message except heartbeats and active-sense
// answers, in arrival order, to the dispatcher's midiReceive. It thins its
// queue: within the trailing run of part-volume changes only the newest per
// part survives, and a voice-number change replaces the oldest queued one
// of the same address.
//
// Each take of the queue mutex thins the queue and then takes out the
// oldest messages that no newer one can remove any more, up to
// kMessagesPerSenderCheck: those before the trailing run of part volumes
// and before the oldest queued voice-number change (at least the oldest
// message). The thread hands them on outside the mutex, so newer arrivals
// thin and replace exactly the messages they did when it took one message
// at a time.
class CONSOLE_EXPORT CMidiReceiveThread : public CMidiReceiveThreadSuper {
public:
    using CMidiReceiveThreadSuper::CMidiReceiveThreadSuper;
    ~CMidiReceiveThread() override;

protected:
    void run() override;
    bool isNeededEnqueueData(const unsigned char* bytes, int length) override;
    // A part's volume (37 pp 0E, parts 0 to 15).
    bool isThinOutOk(const unsigned char* bytes, int length) const override;
    // A voice-number change (37 pp 03 or 65 00 02).
    bool isReplaceable(const unsigned char* bytes, int length) const override;
    void replaceOnEnqueue(const unsigned char* bytes, int length) override;

private:
    // Works off the queue.
    void midiReceive();
    void thinOutQueue();
    void thinOutOneData(int index);
    // How many of the oldest queued messages thinning and replacing can no
    // longer touch. Mutex held.
    std::size_t settledCount() const;
    // Idle: waits for a message, stop, or the end of a drain. Mutex held.
    void waitIdleLocked(std::unique_lock<std::mutex>& lock);
};

} // namespace J7REditorMidi_vst_kelta_keltb
