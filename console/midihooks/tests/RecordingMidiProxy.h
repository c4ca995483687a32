#pragma once

#include "framework/memapi/TMIDIProxyInOut.h"

#include <optional>
#include <vector>

namespace MidiHooksTest {

// A MIDI proxy of the editor shell that keeps what it is given to write.
class RecordingMidiProxy : public MemAPI_vst_kelta_keltb::TMIDIProxyInOut {
public:
    using Bytes = std::vector<unsigned char>;

    bool write(int length, const void* data) override
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        written.emplace_back(bytes, bytes + length);
        return accepts;
    }
    void setReceiveChannelMessages(bool on) override { channelMessages = on; }

    bool accepts = true;
    std::optional<bool> channelMessages;
    std::vector<Bytes> written;
};

} // namespace MidiHooksTest
