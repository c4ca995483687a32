/*
 * Walks the bytes once and passes them to the callback event by event, stopping as soon as it
 * returns false. An open system-exclusive message is remembered between calls, while running
 * status lasts for one call only. Other messages are checked for length and data bytes first;
 * where that check fails, the rest of the buffer goes out as one piece.
 */
#include "framework/transport/OutgoingMessageCutter.h"

#include "framework/transport/MidiInputSplitter.h"

#include <algorithm>
#include <array>

namespace Transport_vst_kelta_keltb {

namespace {

// Lengths of the system messages F1 to F6 (F4, F5 are undefined: one byte).
int systemLength(unsigned char status)
{
    switch (status) {
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    default:
        return 1;
    }
}

bool dataBytes(const unsigned char* data, int count)
{
    return std::all_of(data, data + count, [](unsigned char byte) { return byte < 0x80; });
}

} // namespace

bool OutgoingMessageCutter::cut(const unsigned char* data, int length, const Piece& piece)
{
    unsigned char running = 0;
    int at = 0;
    while (at < length) {
        const unsigned char byte = data[at];
        if (m_inSysEx || byte == 0xF0) {
            const unsigned char* end = std::find(data + at + (m_inSysEx ? 0 : 1), data + length, 0xF7);
            // The search above needs the old flag, the size below the new one. "F0 7E 01" goes out
            // as 3 bytes and leaves the flag set; "02 F7" in the next call goes out as 2 bytes and
            // clears it.
            m_inSysEx = end == data + length;
            const int size = int(end - (data + at)) + (m_inSysEx ? 0 : 1);
            if (!piece(data + at, size))
                return false;
            at += size;
            running = 0;
            continue;
        }
        // F8 to FF match no branch below, so they keep this size and leave the running status
        // alone.
        int size = 1; // a real-time byte
        if (byte >= 0xF0 && byte < 0xF8) {
            size = systemLength(byte);
            running = 0;
        } else if (byte >= 0x80 && byte < 0xF0) {
            size = MidiInputSplitter::messageLength(byte);
            running = byte;
        } else if (byte < 0x80 && running) {
            const int count = MidiInputSplitter::messageLength(running) - 1;
            if (at + count > length || !dataBytes(data + at, count))
                return piece(data + at, length - at);
            std::array<unsigned char, 3> expanded{running};
            std::copy(data + at, data + at + count, expanded.begin() + 1);
            if (!piece(expanded.data(), count + 1))
                return false;
            // With running status 90, the bytes 3C 40 go out as 90 3C 40, but only the 2 bytes
            // that were in the input are passed over.
            at += count;
            continue;
        } else if (byte < 0x80) {
            return piece(data + at, length - at);
        }
        if (at + size > length || !dataBytes(data + at + 1, size - 1))
            return piece(data + at, length - at);
        if (!piece(data + at, size))
            return false;
        at += size;
    }
    return true;
}

} // namespace Transport_vst_kelta_keltb
