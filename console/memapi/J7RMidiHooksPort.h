#pragma once

#include "console/memapi/J7RMemAPIEngine.h"
#include "console/midihooks/MidiHooks.h"

// The memory API as its MIDI hooks reach it: closing down, the held-back
// output, the host connection and its kind, the protocol objects, the
// memory API's lock around a write and the Qt object's note-all-off. The
// hooks see this port and nothing else of the object.
class J7RMemAPIEngine_vst_kelta_keltb::MidiHooksPort : public MidiHooksHost_vst_kelta_keltb {
public:
    explicit MidiHooksPort(J7RMemAPIEngine_vst_kelta_keltb& memapi) : m_memapi(memapi) {}

    bool isClosingDown() const override { return m_memapi.isClosingDown(); }
    bool stopSendMidi() const override { return m_memapi.stopSendMidi(); }
    int hostType() const override { return m_memapi.hostType(); }
    VstIVstConnect_vst_kelta_keltb* hostConnection() const override { return m_memapi.m_vstConnect; }
    ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocolObjects() const override
    {
        return m_memapi.m_protocol.get();
    }
    // An edit's transmission is written under the edit's own take of the lock.
    MemAPI_vst_kelta_keltb::MemAPIHold holdOutput() const override { return m_memapi.holdModelUnlessHeld(); }
    void emitNoteAllOff() override { m_memapi.emitNoteAllOff(); }

private:
    J7RMemAPIEngine_vst_kelta_keltb& m_memapi;
};
