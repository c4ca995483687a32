#pragma once

namespace MemAPI_vst_kelta_keltb {

// The editor shell's MIDI proxy of one port (0 on the host side, 1 on the
// instrument side), handed to the memory API by MAPI_associate; the shell
// owns it and keeps it alive for the memory API's lifetime.
class TMIDIProxyInOut {
public:
    // Writes the bytes to the proxy's output; false when they could not be sent.
    virtual bool write(int length, const void* data) = 0;
    // Whether the proxy passes channel messages on to MAPI_readMIDIFromPort.
    virtual void setReceiveChannelMessages(bool on) = 0;

protected:
    ~TMIDIProxyInOut() = default;
};

} // namespace MemAPI_vst_kelta_keltb
