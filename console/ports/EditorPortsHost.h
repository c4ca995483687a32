#pragma once

#include "console/ports/HostPortInfo.h"
#include "console/ports/PortInstanceHost.h"

namespace MemAPI_vst_kelta_keltb {
class IPrefsQuery;
class TMIDIProxyInOut;
} // namespace MemAPI_vst_kelta_keltb

namespace Console_vst_kelta_keltb {

// What the MIDI and audio ports of one editor instance need of its memory
// API (see EditorPorts).
class EditorPortsHost : public PortInstanceHost {
public:
    // The memory API's recursive lock (taken before the port registry's).
    virtual void lockMemAPI(bool lock) = 0;
    // The editor shell's preferences; null before the shell attached them.
    virtual MemAPI_vst_kelta_keltb::IPrefsQuery* prefsQuery() const = 0;
    // The shell's MIDI proxy of index 0 (the MIDI port) or 1 (the editor
    // port); null before the shell associated it.
    virtual MemAPI_vst_kelta_keltb::TMIDIProxyInOut* midiProxy(int index) const = 0;
    // 1 in the standalone host; 0 or 2 in other hosts (2 without a host connection).
    virtual int vstHostType() const = 0;

    // The host connection's port operations; without a connection the lists
    // are null and the settings go nowhere.
    virtual bool hasHostConnection() const = 0;
    virtual const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* midiOutPortList() const = 0;
    virtual void setMidiOutPort(const char* identifier) = 0;
    virtual const VSTiAudioPort_vst_kelta_keltb::AudioPortList* audioPortList() const = 0;
    virtual void setAudioPortList(const char* const* identifiers) = 0;
    virtual bool isAudioPortConnectNecessaryHost() const = 0;
    // The memory API's Qt object exists.
    virtual bool hasQtObject() const = 0;

protected:
    ~EditorPortsHost() = default;
};

} // namespace Console_vst_kelta_keltb
