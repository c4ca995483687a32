#pragma once

#include "console/midi/Address.h"

#include "vstserver_export.h"

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace VstServer_vst_kelta_keltb {

// One user voice waiting to be handed to the memory API.
struct PendingUserVoice {
    int bank = 0;
    unsigned int number = 0;
    std::vector<char> data;
};

// The deferred user-voice load's wait for the instrument's echo of the
// voice change: the addresses still awaited and the voice that follows
// them. The sender (GUI thread) starts, expires and cancels the wait; the
// receive thread that hears the instrument's parameter changes reports each
// one. Shared by both, so a receive thread still inside rcvParamChange keeps
// it alive after the sender went.
//
// Any thread; one mutex guards everything. `whenEchoed` runs under that
// mutex on the reporting thread once the last awaited address came: it may
// only post (it must not call back into this object), and never runs after
// detach() returned.
class VSTSERVER_EXPORT UserVoiceEchoWait {
public:
    explicit UserVoiceEchoWait(std::function<void()> whenEchoed);

    // Waits for these addresses (in order, each once), replacing any wait
    // and voice before.
    void start(PendingUserVoice voice, std::vector<J7REditorMidi_vst_kelta_keltb::Address> expected);
    // A parameter change the instrument sent (its value does not matter):
    // while waiting, the first awaited address equal to it is crossed off.
    // True when that was the last one: the wait is over, `whenEchoed` ran.
    bool rcvParamChange(const J7REditorMidi_vst_kelta_keltb::Address& address);
    // The time-out: true when it ended a wait still running.
    bool expire();
    // The voice change failed: the wait ends and the voice is dropped.
    void cancel();
    // The voice, once the wait is over (echoed or expired); nothing while
    // waiting or when it was taken, cancelled or never given.
    std::optional<PendingUserVoice> takeVoice();
    bool waiting() const;
    // `whenEchoed` runs no more.
    void detach();

private:
    mutable std::mutex m_mutex;
    std::function<void()> m_whenEchoed;
    bool m_waiting = false;
    std::vector<J7REditorMidi_vst_kelta_keltb::Address> m_expected;
    std::optional<PendingUserVoice> m_voice;
};

} // namespace VstServer_vst_kelta_keltb
