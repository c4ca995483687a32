#pragma once

#include "vst/abi/CApi.h"
#include "vst/plugin/BoundedQueue.h"

#include <cstdint>

namespace VstPlugin_vst_kelta_keltb {

// Notes played in the editor on their way to the host's event output. The
// bridge's thread adds, the audio thread takes; neither waits. A queue the
// host has not emptied for 100 notes is cleared before the next note, so
// old notes are lost, never the newest.
class NoteOutput {
public:
    static constexpr std::size_t kMostWaiting = 100;

    // Takes a three-byte note-on or note-off; false for anything else.
    bool add(const std::uint8_t* bytes, int length);
    // Hands every waiting note to the host's list (audio thread).
    void deliver(v3_event_list** out);

private:
    BoundedQueue<v3_event> m_events{128};
};

} // namespace VstPlugin_vst_kelta_keltb
