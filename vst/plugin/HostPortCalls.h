#pragma once

#include "vst/plugin/HostPorts.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace VstPlugin_vst_kelta_keltb {

// The bridge's calls about host ports, carried to the host's main thread,
// the only one that may use the host's port model. On the host's thread a
// call runs at once. From another thread (the editor's GUI thread) a list
// is answered from the last one the host's thread read, and a read is asked
// for; an assignment waits, the latest of each kind only, for the host's
// thread. run() does what waits there, at the host's next call into the
// controller or the open view's run-loop tick.
//
// Threads: hostThread, run and ports() on the host's thread; the rest on
// any thread. The lock guards the read lists and what waits; it is never
// held while the host is called. The lists answered belong to the thread
// that asks (one at a time, the host's or the GUI thread).
class HostPortCalls {
public:
    // The calling thread is the host's.
    void hostThread() { m_hostThread = std::this_thread::get_id(); }
    HostPorts& ports() { return m_ports; }
    void run();
    // Gives back what the instance holds; nothing waits any more.
    void stop();

    const VSTiAudioPort_vst_kelta_keltb::AudioPortList* audioInputs();
    const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* midiOutputs();
    // Four identifiers, each null or empty for none.
    void setBusInputs(const char* const* identifiers);
    void setMidiOutput(const char* identifier);
    bool holdsInputs() const { return m_holdsInputs.load(std::memory_order_acquire); }

private:
    bool onHostThread() const { return std::this_thread::get_id() == m_hostThread; }
    void readLists();

    HostPorts m_ports;
    std::thread::id m_hostThread;
    std::atomic<bool> m_holdsInputs{false};
    std::mutex m_lock;
    bool m_readWanted = false;
    std::optional<HostPorts::BusInputs> m_busInputs;
    std::optional<std::string> m_midiOutput;
    VSTiAudioPort_vst_kelta_keltb::AudioPortList m_readAudio;
    VSTiMidiPort_vst_kelta_keltb::MidiOutPortList m_readMidi;
    // The lists answered.
    VSTiAudioPort_vst_kelta_keltb::AudioPortList m_audio;
    VSTiMidiPort_vst_kelta_keltb::MidiOutPortList m_midi;
};

} // namespace VstPlugin_vst_kelta_keltb
