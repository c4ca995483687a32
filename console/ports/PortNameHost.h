#pragma once

#include "console/ports/HostPortInfo.h"

namespace Transport_vst_kelta_keltb {
class IMIDIPortAccessor;
}

namespace Console_vst_kelta_keltb {

// What the port-name manager needs of its memory API.
class PortNameHost {
public:
    // The port accessor of the MIDI proxy of index 0; null without the proxy
    // or when the proxy offers none.
    virtual Transport_vst_kelta_keltb::IMIDIPortAccessor* portAccessor() const = 0;
    // 1 in the standalone host; 0 or 2 in other hosts.
    virtual int vstHostType() const = 0;
    // The host's MIDI outputs of the plug-in; null without a host connection.
    // Valid until the next call.
    virtual const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* midiOutPortList() const = 0;

protected:
    ~PortNameHost() = default;
};

} // namespace Console_vst_kelta_keltb
