#pragma once

#include "console/ports/CMidiPortNameManager.h"
#include "console/ports/EditorPortsHost.h"
#include "console/ports/HostAudioPorts.h"
#include "console/ports/MidiPortPreferences.h"
#include "console/ports/PortNameHost.h"
#include "console/ports/PortRegistry.h"
#include "console_export.h"

#include <memory>

namespace Console_vst_kelta_keltb {

// The MIDI and audio ports of one editor instance: its port-name manager,
// its port preferences with its entries in the process's port registry, and
// the host's audio ports. Made with the memory API's protocol objects,
// before the model service starts; the memory API's port operations
// delegate to it. The shell's preferences and MIDI proxies are reached
// through the host as they are attached, so the component may exist before
// the shell associates them.
//
// Locks: the memory API's lock first, then the registry's (which is also
// the lock of the process's waiting list); see docs/threads.md.
class CONSOLE_EXPORT EditorPorts : private PortNameHost,
                                   private HostAudioPortsHost,
                                   private MidiPortPreferencesHost {
public:
    explicit EditorPorts(EditorPortsHost& host, PortRegistry& registry = PortRegistry::process());
    ~EditorPorts();
    EditorPorts(const EditorPorts&) = delete;
    EditorPorts& operator=(const EditorPorts&) = delete;

    CMidiPortNameManager& nameManager() { return m_manager; }
    MidiPortPreferences& preferences() { return m_preferences; }
    HostAudioPorts& audioPorts() { return m_audio; }

    // Gives this instance's ports in use back (its reservations stay until
    // it selects them), leaves the waiting list and wakes the first waiting
    // instance.
    void releaseMidiPort() { m_preferences.releaseMidiPort(); }
    bool isEditorPortConnection() const { return m_preferences.isEditorPortConnection(); }
    bool isAudioPortConnection() const { return m_audio.isAudioPortConnection(); }

    // Whether the document is still the one the editor started with: only
    // then may the automatic choice replace the user's ports when the
    // stored editor ports are gone. True until the document is replaced.
    void setFreshDocument(bool fresh) { m_freshDocument = fresh; }

private:
    class ShellPreferences;
    class ShellProxy;

    // PortNameHost, HostAudioPortsHost, MidiPortPreferencesHost
    Transport_vst_kelta_keltb::IMIDIPortAccessor* portAccessor() const override;
    int vstHostType() const override { return m_host.vstHostType(); }
    const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* midiOutPortList() const override
    {
        return m_host.midiOutPortList();
    }
    bool hasHostConnection() const override { return m_host.hasHostConnection(); }
    const VSTiAudioPort_vst_kelta_keltb::AudioPortList* audioPortList() const override
    {
        return m_host.audioPortList();
    }
    void setAudioPortList(const char* const* identifiers) override { m_host.setAudioPortList(identifiers); }
    bool isAudioPortConnectNecessaryHost() const override { return m_host.isAudioPortConnectNecessaryHost(); }
    PortPreferences* prefs() const override;
    void lockMemAPI(bool lock) override { m_host.lockMemAPI(lock); }
    MidiPortProxy* portProxy(int index) const override;
    void setMidiOutPort(const char* identifier) override { m_host.setMidiOutPort(identifier); }
    int getIndParam(short element, short param, short channel) const override
    {
        return m_host.getIndParam(element, param, channel);
    }
    void setIndParam(short element, short param, short channel, int value) override
    {
        m_host.setIndParam(element, param, channel, value);
    }
    bool isFreshDocument() const override { return m_host.hasQtObject() && m_freshDocument; }
    bool isClosingDown() const override { return m_host.isClosingDown(); }
    void addToWaitingList() override { m_host.addToWaitingList(); }
    void removeFromWaitingList() override { m_host.removeFromWaitingList(); }
    void wakeFirstWaiting() override { m_host.wakeFirstWaiting(); }
    void portsReconfigured() override { m_host.portsReconfigured(); }

    EditorPortsHost& m_host;
    std::unique_ptr<ShellPreferences> m_shellPreferences;
    std::unique_ptr<ShellProxy> m_shellProxies[2];
    bool m_freshDocument = true;
    CMidiPortNameManager m_manager;
    HostAudioPorts m_audio;
    MidiPortPreferences m_preferences;
};

} // namespace Console_vst_kelta_keltb
