#pragma once

#include <QByteArray>

#include <span>

namespace Transport_vst_kelta_keltb {

// What wants incoming MIDI. `read` gets one channel message (channel true) or
// one complete system-exclusive message (channel false); `first` is set on
// every delivery. `readPacket` gets the complete system-exclusive messages
// that one packet of the service brought, in order, all at once, so that a
// reader may look at every one of them before it acts on the first; a
// reader that does not take them so gets each through `read`. The result
// of `read` is not used by the transport. Readers are not owned by whoever
// calls them, hence no virtual destructor.
class TMIDIReaderRefConInterface {
public:
    virtual int read(int length, const void* data, bool first, bool channel) = 0;
    virtual void readPacket(std::span<const QByteArray> messages)
    {
        for (const QByteArray& message : messages)
            read(int(message.size()), message.constData(), true, false);
    }

protected:
    ~TMIDIReaderRefConInterface() = default;
};

} // namespace Transport_vst_kelta_keltb
