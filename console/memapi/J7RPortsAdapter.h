#pragma once

#include "console/memapi/J7RMemAPIEngine.h"
#include "console/midihooks/MidiHooks.h"
#include "console/ports/EditorPortsHost.h"

// The memory API as its port components reach it: its lock, preferences,
// MIDI proxies, host connection, parameters, Qt object and the process's
// waiting list.
class J7RMemAPIEngine_vst_kelta_keltb::PortsAdapter : public Console_vst_kelta_keltb::EditorPortsHost {
public:
    explicit PortsAdapter(J7RMemAPIEngine_vst_kelta_keltb& memapi) : m_memapi(memapi) {}

    void lockMemAPI(bool lock) override { m_memapi.lockModel(lock); }
    MemAPI_vst_kelta_keltb::IPrefsQuery* prefsQuery() const override { return m_memapi.prefs(); }
    MemAPI_vst_kelta_keltb::TMIDIProxyInOut* midiProxy(int index) const override
    {
        return m_memapi.m_midiHooks->proxy(index);
    }
    int vstHostType() const override { return m_memapi.hostType(); }
    bool hasHostConnection() const override { return m_memapi.m_vstConnect != nullptr; }
    const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* midiOutPortList() const override
    {
        return m_memapi.midiOutPortList();
    }
    void setMidiOutPort(const char* identifier) override { m_memapi.setMidiOutPort(identifier); }
    const J7RIMemAPI_vst_kelta_keltb::AudioPortList* audioPortList() const override { return m_memapi.audioPortList(); }
    void setAudioPortList(const char* const* identifiers) override { m_memapi.setAudioPortList(identifiers); }
    bool isAudioPortConnectNecessaryHost() const override;
    int getIndParam(short element, short param, short channel) const override;
    void setIndParam(short element, short param, short channel, int value) override;
    bool hasQtObject() const override { return m_memapi.m_qObject != nullptr; }
    bool isClosingDown() const override { return m_memapi.isClosingDown(); }
    void addToWaitingList() override { m_memapi.addToGlMemAPIList(); }
    void removeFromWaitingList() override { m_memapi.removeFromGlMemAPIList(); }
    void wakeFirstWaiting() override;
    // Announces the connection, then opens the synchronisation dialog, or
    // synchronises without it when the editor window is not open.
    void portsReconfigured() override;

private:
    J7RMemAPIEngine_vst_kelta_keltb& m_memapi;
};
