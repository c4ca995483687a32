#pragma once

namespace Transport_vst_kelta_keltb {

// What wants incoming MIDI. `read` gets one channel message (channel true) or
// one complete system-exclusive message (channel false); `first` is set on
// every delivery. The result is not used by the transport. Readers are not
// owned by whoever calls them, hence no virtual destructor.
class TMIDIReaderRefConInterface {
public:
    virtual int read(int length, const void* data, bool first, bool channel) = 0;

protected:
    ~TMIDIReaderRefConInterface() = default;
};

} // namespace Transport_vst_kelta_keltb
