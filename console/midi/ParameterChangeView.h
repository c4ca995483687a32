#pragma once

#include "console/midi/Address.h"

#include "model/cma/transmit/SysExIds.h"

namespace J7REditorMidi_vst_kelta_keltb {

// A received message seen in place as a parameter change of the ten-byte
// family: F0 MM 1n, the model ID and 00 (or the editor identifier: the model
// ID and 01), the address ah am al, data, F7; at least ten bytes, any device
// number n. It reads the bytes where they lie, copies and allocates nothing,
// and reads no byte at or beyond length. The same test as
// CParameterChange::compareMessageKind and compareAddress.
class ParameterChangeView {
public:
    constexpr ParameterChangeView(int length, const unsigned char* bytes)
        : m_change(isChange(length, bytes)),
          m_address(m_change ? Address{bytes[6], bytes[7], bytes[8]} : Address{})
    {
    }

    constexpr bool isParameterChange() const { return m_change; }
    // The address of a parameter change; 00 00 00 for any other message.
    constexpr Address address() const { return m_address; }
    // A parameter change of exactly this address.
    constexpr bool isOf(const Address& address) const { return m_change && m_address == address; }

private:
    static constexpr bool isChange(int length, const unsigned char* bytes)
    {
        using namespace CMA_vst_kelta_keltb;
        return bytes != nullptr && length >= 10 && bytes[0] == 0xF0 && bytes[1] == sysExManufacturerId &&
               (bytes[2] & 0xF0) == 0x10 && bytes[3] == sysExModelId1 && bytes[4] == sysExModelId2 &&
               (bytes[5] == 0x00 || bytes[5] == 0x01);
    }

    bool m_change;
    Address m_address;
};

} // namespace J7REditorMidi_vst_kelta_keltb
