#pragma once

#include "framework/memapi/TMIDIProxyInOut.h"

#include <mutex>
#include <optional>
#include <vector>

namespace MidiHooksTest {

// A MIDI proxy of the editor shell that keeps what it is given to write.
// Writes may come from any thread (an online instrument's active sensing
// writes from a thread of its own) and take the lock. A test whose
// instrument is online reads and clears through writtenCopy() and
// clearWritten(), which take it too; the others may use written directly.
class RecordingMidiProxy : public MemAPI_vst_kelta_keltb::TMIDIProxyInOut {
public:
    using Bytes = std::vector<unsigned char>;

    bool write(int length, const void* data) override
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        const std::lock_guard<std::mutex> hold(m_lock);
        written.emplace_back(bytes, bytes + length);
        return accepts;
    }
    void setReceiveChannelMessages(bool on) override { channelMessages = on; }

    std::vector<Bytes> writtenCopy() const
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        return written;
    }
    void clearWritten()
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        written.clear();
    }

    bool accepts = true;
    std::optional<bool> channelMessages;
    std::vector<Bytes> written;

private:
    mutable std::mutex m_lock;
};

} // namespace MidiHooksTest
