#pragma once

#include "framework/memapi/IMemAPI.h"
#include "framework/modelservice/ModelServiceAddressTable.h"

#include <cstdint>
#include <vector>

namespace ConsoleAddresses_vst_kelta_keltb {

using ModelService_vst_kelta_keltb::PartSlot;
using ModelService_vst_kelta_keltb::SlotLeaf;

// The instrument's tables beside the model service's (InstrumentAddressTables)
// in the form that every memory API of the process shares: parts named by
// slot, each list in the order the builder entered it. A host leaf whose
// address names no leaf has the slot PartSlots::NoSlot.
struct InstrumentTableEntries {
    struct TypeBlock {
        uint64_t address;
        PartSlot block;
    };
    struct TypeIndex {
        PartSlot block;
        uint32_t index;
    };
    struct VoiceModePair {
        SlotLeaf multi;
        SlotLeaf voice;
    };
    struct HostLeaf {
        unsigned id;
        SlotLeaf leaf;
    };
    struct HostInsideValue {
        unsigned id;
        MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress address;
    };
    struct NodeName {
        PartSlot node;
        const char* name;
    };

    std::vector<TypeBlock> typeBlocks;
    std::vector<TypeIndex> typeIndices;
    std::vector<VoiceModePair> voiceModePairs;
    std::vector<HostLeaf> hostLeaves;
    std::vector<unsigned> hostIndexUsed;
    std::vector<unsigned> hostForceUpdate;
    std::vector<HostInsideValue> hostInsideValues;
    std::vector<NodeName> nodeNames;
};

} // namespace ConsoleAddresses_vst_kelta_keltb
