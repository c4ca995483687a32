/*
 * Cuts a byte stream into whole MIDI messages with a small state machine. The unfinished message,
 * the running status and the system-exclusive flag outlive a call of feed(), so a later call
 * completes a message split over packets, and each stream needs an assembler of its own.
 */
#include "console/tests/instrument/MessageAssembler.h"

namespace InstrumentSim {

namespace {

// The data bytes that follow a channel status.
int dataBytesOf(unsigned char status)
{
    const unsigned char kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

} // namespace

std::vector<QByteArray> MessageAssembler::feed(const unsigned char* data, int length)
{
    std::vector<QByteArray> messages;
    for (int i = 0; i < length; ++i) {
        const unsigned char byte = data[i];
        if (byte >= 0xF8)
            continue; // real time
        if (m_inSysEx) {
            if (byte == 0xF7) {
                messages.push_back(m_pending.append(char(byte)));
                m_pending.clear();
                m_inSysEx = false;
                continue;
            }
            if (byte < 0x80) {
                m_pending.append(char(byte));
                continue;
            }
            // The status byte is not used up here: it goes on to the tests below and may begin the
            // next message.
            m_pending.clear(); // cut off: what follows starts anew
            m_inSysEx = false;
        }
        if (byte == 0xF0) {
            m_pending = QByteArray(1, char(byte));
            m_inSysEx = true;
            m_runningStatus = 0;
        } else if (byte >= 0x80 && byte < 0xF0) {
            m_runningStatus = byte;
            m_pending = QByteArray(1, char(byte));
        } else if (byte < 0x80 && m_runningStatus != 0) {
            // Under running status the status byte is put back, so 90 3C 40 3E 40 comes out as 90
            // 3C 40 and 90 3E 40.
            if (m_pending.isEmpty())
                m_pending.append(char(m_runningStatus));
            m_pending.append(char(byte));
            if (m_pending.size() == 1 + dataBytesOf(m_runningStatus)) {
                messages.push_back(m_pending);
                m_pending.clear();
            }
        } else {
            m_pending.clear(); // other system messages and stray data bytes
            m_runningStatus = 0;
        }
    }
    return messages;
}

} // namespace InstrumentSim
