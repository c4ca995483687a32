#pragma once

#include "orv_contsrv_export.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// The content service's interface. Here: the string-list form in which
// host and share lists travel in events.
class ORV_CONTSRV_EXPORT Interface {
public:
    // Each string as a u32 byte count (no terminator) and its bytes padded to
    // 4, then an empty string as end mark.
    void encodeStringList(EvtSrv_vst_kelta_keltb::MemoryHolder& buffer, const std::vector<std::string>& list);
    // Appends strings to `list` up to the first empty one; stops at the end
    // of the buffer's data.
    void decodeStringList(EvtSrv_vst_kelta_keltb::MemoryHolder& buffer, std::vector<std::string>& list);
};

} // namespace ContSrv_vst_kelta_keltb
