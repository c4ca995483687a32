#pragma once

#include "framework/memapi/MemAPIMutex.h"

class VstIVstConnect_vst_kelta_keltb;
namespace ConsoleStartup_vst_kelta_keltb {
class ProtocolObjects;
}

// What the MIDI hooks need of the memory API.
class MidiHooksHost_vst_kelta_keltb {
public:
    virtual bool isClosingDown() const = 0;
    // Output is held back (every write a silent success).
    virtual bool stopSendMidi() const = 0;
    // What the host connection says of its host (VstIVstConnect_vst_kelta_keltb::HostType).
    virtual int hostType() const = 0;
    virtual VstIVstConnect_vst_kelta_keltb* hostConnection() const = 0;
    // Null before start-up made them, or when none are built in.
    virtual ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocolObjects() const = 0;
    // The memory API's recursive lock, held around every write unless the
    // writing thread holds it already.
    virtual MemAPI_vst_kelta_keltb::MemAPIHold holdOutput() const = 0;
    virtual void emitNoteAllOff() = 0;

protected:
    ~MidiHooksHost_vst_kelta_keltb() = default;
};
