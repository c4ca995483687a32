#pragma once

#include <QString>
#include <QUuid>

namespace MemAPI_vst_kelta_keltb {

// The editor shell's MIDI proxy of one port (0 on the host side, 1 on the
// instrument side), handed to the memory API by MAPI_associate; the shell
// owns it and keeps it alive for the memory API's lifetime. The shell hands
// the proxy's input on (MAPI_readMIDIFromPort) only to a memory API it
// holds: its deliveries have ended before it releases the memory API.
class TMIDIProxyInOut {
public:
    // Writes the bytes to the proxy's output; false when they could not be sent.
    virtual bool write(int length, const void* data) = 0;
    // Whether the proxy passes channel messages on to MAPI_readMIDIFromPort.
    virtual void setReceiveChannelMessages(bool on) = 0;
    // Opens the output port ports[1], then the input port ports[0]; a null
    // GUID closes that direction. `index` is not used. A proxy that cannot
    // choose ports (it writes to a fixed place) opens nothing and answers
    // 0x80000008.
    virtual int selectPorts(const QUuid* /*ports*/, int /*index*/) { return int(0x80000008); }
    // The open port of the direction (0 input, 1 output); null when none is
    // open or the proxy cannot choose ports.
    virtual QUuid portIdentity(int /*direction*/) const { return {}; }
    // The MIDI service the proxy goes through ("ALSA", "JACK"), and what
    // keeps it from running in a line for the person at the editor; the
    // problem is empty while the service runs or for a proxy of no service.
    // A change of either is told through the memory API's Qt object
    // (midiServiceChanged). GUI thread.
    virtual QString serviceName() const { return {}; }
    virtual QString serviceProblem() const { return {}; }

protected:
    ~TMIDIProxyInOut() = default;
};

} // namespace MemAPI_vst_kelta_keltb
