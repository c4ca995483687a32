#pragma once

#include "framework/memapi/IMemAPI.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace ModelService_vst_kelta_keltb {

// The hash of a model leaf (its part and element index), for the unordered
// containers that are keyed by leaves.
struct TMemLeafHash {
    std::size_t operator()(const MemAPI_vst_kelta_keltb::TMemLeaf& leaf) const
    {
        return std::hash<const void*>()(leaf.part) ^ (std::hash<uint32_t>()(leaf.index) * 0x9E3779B97F4A7C15ull);
    }
};

} // namespace ModelService_vst_kelta_keltb
