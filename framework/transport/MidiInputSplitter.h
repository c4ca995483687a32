#pragma once

#include "framework/transport/TMIDIEvent.h"
#include "transport_export.h"

#include <cstdint>
#include <memory>

namespace Transport_vst_kelta_keltb {

// Splits incoming bytes into channel messages, which it hands out at once,
// and system-exclusive messages, which it assembles across buffers until
// their F7.
//
// - Channel messages take their length from their status byte; running
//   status is expanded within a buffer; a message cut short by the end of its
//   buffer or by another status byte is dropped.
// - System real-time bytes (F8-FF) are one-byte messages wherever they come,
//   and never enter a system-exclusive message or split a channel message.
// - Other system bytes (F1-F6) are one-byte messages and end running status.
// - An F0 inside an unfinished system-exclusive message, or any status byte
//   other than F7 and real-time, breaks it: it is dropped and counted; an F0
//   starts the next one.
// - A message that grows beyond maxSysExSize bytes (F0 and F7 included) is
//   dropped and counted, and its bytes up to the F7 are skipped.
// - Data bytes with no status are dropped, unless `strayStartsMessage`: then
//   they start a message that is completed by the next F7.
class TRANSPORT_EXPORT MidiInputSplitter {
public:
    static constexpr int maxSysExSize = 1 << 20;

    class Sink {
    public:
        // Both answer false to stop the split (the transport is closing).
        virtual bool channelMessage(const unsigned char* data, int length) = 0;
        virtual bool sysExMessage(std::unique_ptr<TMIDIEvent> message) = 0;

    protected:
        ~Sink() = default;
    };

    // Returns the number of bytes left unprocessed: 0 unless the sink stopped.
    int split(const unsigned char* data, int length, bool strayStartsMessage, Sink& sink);

    // The length of a message by its first byte.
    static int messageLength(unsigned char status);

    uint64_t brokenSysEx() const { return m_brokenSysEx; }
    uint64_t oversizedSysEx() const { return m_oversizedSysEx; }
    bool assembling() const { return m_message != nullptr || m_skipping; }

private:
    void breakSysEx();
    bool appendToSysEx(unsigned char byte);

    std::unique_ptr<TMIDIEvent> m_message;
    bool m_skipping = false; // inside an oversized message, waiting for F7
    uint64_t m_brokenSysEx = 0;
    uint64_t m_oversizedSysEx = 0;
};

} // namespace Transport_vst_kelta_keltb
