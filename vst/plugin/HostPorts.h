#pragma once

#include "console/host/VstIEditorConnect.h"
#include "console/ports/HostPortInfo.h"
#include "vst/abi/PortInterfaces.h"
#include "vst/abi/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace VstPlugin_vst_kelta_keltb {

// The plug-in's use of the host's port model: the audio inputs that carry
// the instrument's audio to the plug-in's two output buses (taken from the
// host's free ports, held until given back), the MIDI output the
// instrument is played on, and the instrument's own MIDI ports taken out of
// the host's set of all MIDI inputs. Every host service is optional: without
// the port registry or the port handler the lists stay empty and the
// assignments do nothing.
//
// Threads: the host's main thread only (HostPortCalls carries the bridge's
// requests there).
class HostPorts {
public:
    using Ref = VstAbi_vst_kelta_keltb::Ref<v3_funknown>;
    using Bridge = VstIEditorConnect_vst_kelta_keltb;
    // Left and right input of output bus 1, then of bus 2; empty for none.
    using BusInputs = std::array<std::string, 4>;

    HostPorts() = default;
    ~HostPorts() { stop(); }
    HostPorts(const HostPorts&) = delete;
    HostPorts& operator=(const HostPorts&) = delete;

    // The registry from the host context's class registry; the port handler
    // from the component handler the host gave the controller.
    void start(const Ref& context, bool unicodeTexts);
    void setComponentHandler(const Ref& handler);

    // Audio inputs with an identifier that are free or held here.
    VSTiAudioPort_vst_kelta_keltb::AudioPortList audioInputs() const;
    // Free MIDI outputs, neither virtual nor proxies.
    VSTiMidiPort_vst_kelta_keltb::MidiOutPortList midiOutputs() const;
    // Takes the given inputs for the two buses (each only when free or held
    // here), hands both buses to the host and gives back what is held no longer.
    void setBusInputs(const BusInputs& identifiers);
    // Gives the host the MIDI output of the identifier as the plug-in's MIDI
    // port; an unknown one gives empty lists.
    void setMidiOutput(const std::string& identifier);
    // Takes the instrument's MIDI ports whose system name contains part out
    // of the host's set of all MIDI inputs; the last removal's result, 1 when
    // none was removed.
    v3_result removeInstrumentMidiInputs(Bridge& bridge, const char* part) const;
    // For the first plug-in instance: the instrument's audio inputs become free.
    void freeInstrumentAudioInputs(Bridge& bridge) const;
    // Every held input becomes free again, and the host's services go.
    void stop();

    bool holdsInputs() const { return !m_held.empty(); }

private:
    using Port = VstAbi_vst_kelta_keltb::Ref<VstAbi_vst_kelta_keltb::PortTable>;

    Port portAt(std::int32_t index) const;
    Port portById(const std::string& identifier) const;
    std::string identifierOf(const Port& port) const;
    std::string nameOf(const Port& port, bool system) const;
    bool isAudioInput(const Port& port) const;
    bool isMidiPort(const Port& port) const;
    bool held(const std::string& identifier) const;
    void setAvailable(const std::string& identifier, bool available) const;

    bool m_unicode = true;
    VstAbi_vst_kelta_keltb::Ref<VstAbi_vst_kelta_keltb::PortRegistryTable> m_registry;
    VstAbi_vst_kelta_keltb::Ref<VstAbi_vst_kelta_keltb::ComponentPortHandlerTable> m_handler;
    std::vector<std::string> m_held;
};

} // namespace VstPlugin_vst_kelta_keltb
