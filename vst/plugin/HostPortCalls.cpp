/*
 * Port requests either go straight to HostPorts or are left in slots for later: one for the bus
 * inputs, one for the MIDI output and a flag for a wanted read. run() empties the slots under the
 * lock, releases it, makes the host calls and then refreshes the lists that other threads are
 * answered from. stop() clears the slots before it gives the ports back.
 */
#include "vst/plugin/HostPortCalls.h"

#include <utility>

namespace VstPlugin_vst_kelta_keltb {

void HostPortCalls::readLists()
{
    // Both lists are fetched before the lock is taken, so a thread asking meanwhile gets the
    // former lists without waiting for the host.
    auto audio = m_ports.audioInputs();
    auto midi = m_ports.midiOutputs();
    std::lock_guard guard(m_lock);
    m_readAudio = std::move(audio);
    m_readMidi = std::move(midi);
}

void HostPortCalls::run()
{
    std::optional<HostPorts::BusInputs> busInputs;
    std::optional<std::string> midiOutput;
    bool readWanted = false;
    {
        // Taking and clearing happen under one lock: a request that arrives during the host calls
        // below stays for the next run.
        std::lock_guard guard(m_lock);
        busInputs = std::exchange(m_busInputs, std::nullopt);
        midiOutput = std::exchange(m_midiOutput, std::nullopt);
        readWanted = std::exchange(m_readWanted, false);
    }
    if (busInputs) {
        m_ports.setBusInputs(*busInputs);
        // A copy of the answer, so that holdsInputs() can be asked on any thread without touching
        // m_ports.
        m_holdsInputs.store(m_ports.holdsInputs(), std::memory_order_release);
    }
    if (midiOutput)
        m_ports.setMidiOutput(*midiOutput);
    // New bus inputs change which ports are available, so the lists are read again after the
    // assignment even when nobody asked.
    if (readWanted || busInputs)
        readLists();
}

void HostPortCalls::stop()
{
    {
        std::lock_guard guard(m_lock);
        m_busInputs.reset();
        m_midiOutput.reset();
        m_readWanted = false;
        m_readAudio.clear();
        m_readMidi.clear();
    }
    m_ports.stop();
    m_holdsInputs.store(false, std::memory_order_release);
}

const VSTiAudioPort_vst_kelta_keltb::AudioPortList* HostPortCalls::audioInputs()
{
    if (onHostThread()) {
        m_audio = m_ports.audioInputs();
        return &m_audio;
    }
    std::lock_guard guard(m_lock);
    m_readWanted = true;
    // Copied, since run() may replace m_readAudio while the caller still reads the list it was
    // given. The list is empty until the host's thread has read once.
    m_audio = m_readAudio;
    return &m_audio;
}

const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* HostPortCalls::midiOutputs()
{
    if (onHostThread()) {
        m_midi = m_ports.midiOutputs();
        return &m_midi;
    }
    std::lock_guard guard(m_lock);
    m_readWanted = true;
    m_midi = m_readMidi;
    return &m_midi;
}

void HostPortCalls::setBusInputs(const char* const* identifiers)
{
    HostPorts::BusInputs inputs;
    // A null array leaves all four inputs empty. The texts are copied because the assignment may
    // run after the caller's pointers are gone.
    for (std::size_t i = 0; identifiers != nullptr && i < inputs.size(); ++i)
        if (identifiers[i] != nullptr)
            inputs[i] = identifiers[i];
    if (onHostThread()) {
        m_ports.setBusInputs(inputs);
        m_holdsInputs.store(m_ports.holdsInputs(), std::memory_order_release);
        return;
    }
    std::lock_guard guard(m_lock);
    m_busInputs = std::move(inputs);
}

void HostPortCalls::setMidiOutput(const char* identifier)
{
    // Null becomes the empty identifier, so a waiting "none" still differs from nothing waiting.
    std::string wanted = identifier != nullptr ? identifier : "";
    if (onHostThread()) {
        m_ports.setMidiOutput(wanted);
        return;
    }
    std::lock_guard guard(m_lock);
    m_midiOutput = std::move(wanted);
}

} // namespace VstPlugin_vst_kelta_keltb
