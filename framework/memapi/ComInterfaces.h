#pragma once

#include <cstdint>

namespace MemAPI_vst_kelta_keltb {

// A 16-byte interface id in its big-endian byte order.
struct CFUUIDBytes {
    uint8_t byte[16];

    friend bool operator==(const CFUUIDBytes&, const CFUUIDBytes&) = default;
};

// 00000000-0000-0000-C000-000000000046
constexpr CFUUIDBytes IUnknownUUID{{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00,
                                    0x00, 0x00, 0x46}};

// The reference-counted interface the memory API and its factory derive from.
class IUnknown {
public:
    virtual int QueryInterface(CFUUIDBytes iid, void** out) = 0;
    virtual unsigned int AddRef() = 0;
    virtual unsigned int Release() = 0;

protected:
    ~IUnknown() = default;
};

} // namespace MemAPI_vst_kelta_keltb
