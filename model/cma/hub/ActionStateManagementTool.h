#pragma once

#include "model/cma/transmit/TransmitHub.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The bit set of long-running actions (ActionStatus_* in TransmitHub.h):
// callers bracket an action with on() and off() of the same mask.
class ActionStateManagementTool {
public:
    explicit ActionStateManagementTool(uint32_t flags = ActionStatus_Void) : m_flags(flags) {}
    virtual ~ActionStateManagementTool() = default;

    void on(uint32_t mask) { m_flags |= mask; }
    void off(uint32_t mask) { m_flags &= ~mask; }
    // True when any bit of mask is set.
    bool check(uint32_t mask) const { return (m_flags & mask) != 0; }
    uint32_t flags() const { return m_flags; }

private:
    uint32_t m_flags;
};

} // namespace CMA_vst_kelta_keltb
