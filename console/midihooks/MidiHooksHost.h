#pragma once

class VstIVstConnect;
namespace ConsoleStartup {
class ProtocolObjects;
}

// What the MIDI hooks need of the memory API.
class MidiHooksHost {
public:
    virtual bool isClosingDown() const = 0;
    // Output is held back (every write a silent success).
    virtual bool stopSendMidi() const = 0;
    // What the host connection says of its host (VstIVstConnect::HostType).
    virtual int hostType() const = 0;
    virtual VstIVstConnect* hostConnection() const = 0;
    // Null before start-up made them, or when none are built in.
    virtual ConsoleStartup::ProtocolObjects* protocolObjects() const = 0;
    // The memory API's recursive lock, around every write.
    virtual void lockOutput(bool lock) const = 0;
    virtual void emitNoteAllOff() = 0;

protected:
    ~MidiHooksHost() = default;
};
