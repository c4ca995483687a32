#pragma once

#include "framework/utilities/WGuid.h"

#include <cstdint>

namespace Transport_vst_kelta_keltb {

// One port of a port list. The identity's three numbers hold their bytes
// reversed, so the 16 bytes lie in the UUID's standard (big-endian) order.
// The name is a zero-terminated UTF-16 buffer from CreateOLEString.
struct TMIDIPortEntry {
    int64_t number;
    NS_Utilities_vst_kelta_keltb::W_GUID identity;
    unsigned short* name;
};

// The ports of one direction as they cross library boundaries. The receiver
// frees every name and then the entries with free().
struct TMIDIPortList {
    uint32_t count;
    TMIDIPortEntry* entries;
};

} // namespace Transport_vst_kelta_keltb
