/*
 * Cuts raw MIDI input into messages and passes each to a sink. A system-exclusive message collects
 * in m_message across calls of split(), while a channel message and its running status live only
 * within one call. A message that grows too long is dropped, and m_skipping then swallows the rest
 * of it.
 */
#include "framework/transport/MidiInputSplitter.h"

#include <array>

namespace Transport_vst_kelta_keltb {

namespace {

constexpr unsigned char SysExStart = 0xF0;
constexpr unsigned char SysExEnd = 0xF7;

// The length of a message by the high nibble of its first byte; data bytes
// and system bytes count as messages of one byte.
constexpr std::array<int, 16> high_lengths{1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 2, 2, 3, 1};

bool isRealTime(unsigned char byte)
{
    return byte >= 0xF8;
}
bool isChannelStatus(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xF0;
}
bool isData(unsigned char byte)
{
    return byte < 0x80;
}

} // namespace

int MidiInputSplitter::messageLength(unsigned char status)
{
    // The high nibble picks the length: 0x90 gives entry 9, three bytes, and 0xC0 gives entry 12,
    // two bytes.
    return high_lengths[status >> 4];
}

// Only a message still being collected counts as broken; one being skipped was already counted as
// oversized.
void MidiInputSplitter::breakSysEx()
{
    if (m_message) {
        m_message.reset();
        ++m_brokenSysEx;
    }
    m_skipping = false;
}

bool MidiInputSplitter::appendToSysEx(unsigned char byte)
{
    if (m_skipping)
        return false;
    // With a limit of 8, seven bytes held make the next data byte too much, so the longest message
    // is F0, six data bytes and F7.
    if (m_message->bytes.size() >= maxSysExSize - 1) { // room for the F7
        m_message.reset();
        m_skipping = true;
        ++m_oversizedSysEx;
        return false;
    }
    m_message->bytes.append(static_cast<char>(byte));
    return true;
}

// Returns how many bytes were left unread when the sink answered false, or 0 when all were read. A
// channel message cut off by the end of the buffer is not delivered.
int MidiInputSplitter::split(const unsigned char* data, int length, bool strayStartsMessage, Sink& sink)
{
    unsigned char running = 0; // channel status of the message being read
    std::array<unsigned char, 3> channel{};
    int have = 0; // bytes of `channel` filled
    for (int at = 0; at < length; ++at) {
        const unsigned char byte = data[at];
        bool go = true;
        // Tested first, because real-time bytes may stand inside any other message; they go out at
        // once and leave its state untouched.
        if (isRealTime(byte)) {
            go = sink.channelMessage(&data[at], 1);
        } else if (m_message || m_skipping) {
            if (byte == SysExEnd) {
                if (m_message) {
                    m_message->bytes.append(static_cast<char>(byte));
                    go = sink.sysExMessage(std::move(m_message));
                }
                m_skipping = false;
            } else if (isData(byte)) {
                appendToSysEx(byte);
            } else {
                breakSysEx();
                // breakSysEx() has cleared both states, so the second reading takes another
                // branch. In F0 01 90 3C 40 the unfinished message is dropped and 90 3C 40 still
                // arrives.
                --at; // the status byte is read again outside the message
            }
        } else if (byte == SysExStart) {
            running = 0;
            have = 0;
            m_message = std::make_unique<TMIDIEvent>();
            m_message->bytes.append(static_cast<char>(byte));
        } else if (isChannelStatus(byte)) {
            running = byte;
            channel[0] = byte;
            have = 1;
        } else if (!isData(byte)) {
            running = 0; // F1-F6 and a stray F7
            have = 0;
            if (byte != SysExEnd)
                go = sink.channelMessage(&data[at], 1);
        } else if (running) {
            // Running status: in 90 3C 40 3E 40, the 3E finds have at 0, so 90 is put in front
            // again and a second three-byte message follows.
            if (have == 0)
                channel[have++] = running;
            channel[have++] = byte;
        } else if (strayStartsMessage) {
            // The caller lets a data byte without a status open a message, which then collects
            // like a system-exclusive one but has no F0 in front.
            m_message = std::make_unique<TMIDIEvent>();
            m_message->bytes.append(static_cast<char>(byte));
        }
        if (running && have == messageLength(running)) {
            // Only the count is reset; running stays, so that further data bytes can form the next
            // message.
            have = 0;
            go = sink.channelMessage(channel.data(), messageLength(running));
        }
        if (!go)
            return length - at - 1;
    }
    return 0;
}

} // namespace Transport_vst_kelta_keltb
