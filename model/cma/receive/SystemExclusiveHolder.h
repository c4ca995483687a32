#pragma once

#include "orv_cma_export.h"

#include "model/cma/receive/ReceivedParameter.h"

#include <array>
#include <cstdint>
#include <memory>

namespace CMA_vst_kelta_keltb {

class MIDIBase;
class ReceiveContext;

// The received-message map: address high -> the block's node (its state
// gate, then a map by address mid) -> the inner node (a map by address low)
// -> the handler of one parameter. It is built once, from the same
// parameter-address tables that the transmission sends with, and never
// changes afterwards; a lookup indexes by each of the three bytes.
// Repeating blocks (parts, zones, elements, drum keys, controllers, quick
// setups) are one node registered under every instance number; the handler
// takes the instance from the mid byte.
class ORV_CMA_EXPORT SystemExclusiveHolder {
public:
    SystemExclusiveHolder();
    SystemExclusiveHolder(const SystemExclusiveHolder&) = delete;
    SystemExclusiveHolder& operator=(const SystemExclusiveHolder&) = delete;
    ~SystemExclusiveHolder();

    // The handler's JOB::Result_* code, or JOB::Result_DoNothing when no
    // node has the address.
    uint32_t receivedParameterChange(ReceiveContext& context, const ReceivedParameter& message);
    uint32_t receivedRequest(ReceiveContext& context, const ReceivedParameter& message);

    // The top-level node of an address-high byte, or null.
    MIDIBase* top(uint8_t high) const;

private:
    void insert(uint8_t high, std::unique_ptr<MIDIBase> node);

    // Indexed by the address-high byte; null where no block is.
    std::array<std::unique_ptr<MIDIBase>, 256> m_blocks;
};

} // namespace CMA_vst_kelta_keltb
