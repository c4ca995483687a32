#pragma once

#include "console/midi/Address.h"
#include "console/midi/ParameterChangeView.h"

namespace J7REditorMidi_vst_kelta_keltb {

// A system-exclusive message as the dispatcher's handlers read it, parsed
// once before the handler chain: its bytes, whether it is a parameter
// change and of which address, and its first data byte. It reads no byte at
// or beyond length and copies none.
class ReceivedMessage {
public:
    constexpr ReceivedMessage(int length, const unsigned char* bytes)
        : m_length(length), m_bytes(bytes), m_change(length, bytes), m_firstData(bytes != nullptr && holds(9) ? bytes[9] : -1)
    {
    }

    constexpr int length() const { return m_length; }
    constexpr const unsigned char* bytes() const { return m_bytes; }
    // Whether byte index lies before the closing F7.
    constexpr bool holds(int index) const { return index < m_length - 1; }
    // Byte index; only where holds(index).
    constexpr unsigned char at(int index) const { return m_bytes[index]; }

    constexpr bool isParameterChange() const { return m_change.isParameterChange(); }
    // The address of a parameter change; 00 00 00 for any other message.
    constexpr Address address() const { return m_change.address(); }
    // A parameter change of exactly this address.
    constexpr bool isParameterChangeOf(const Address& address) const { return m_change.isOf(address); }
    // Byte 9 (a parameter change's first data byte); -1 when the message holds none.
    constexpr int firstDataByte() const { return m_firstData; }

private:
    int m_length;
    const unsigned char* m_bytes;
    ParameterChangeView m_change;
    int m_firstData;
};

} // namespace J7REditorMidi_vst_kelta_keltb
