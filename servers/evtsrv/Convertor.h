#pragma once

#include "orv_syssrv_export.h"

#include <string>

namespace EvtSrv_vst_kelta_keltb {

class MemoryHolder;

class ORV_SYSSRV_EXPORT Convertor {
public:
    // Reads a counted string (u32 count N, N bytes padded to 4) and assigns
    // exactly the N bytes to `out`. A count beyond the holder's data is
    // reported; `out` is then emptied, the offset is left before the count and
    // the answer is false.
    static bool decode(MemoryHolder& holder, std::string& out);
};

} // namespace EvtSrv_vst_kelta_keltb
