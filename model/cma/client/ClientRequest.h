#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/JobResults.h"

#include <cstdint>

namespace EvtSrv_vst_kelta_keltb {
class EventPort;
} // namespace EvtSrv_vst_kelta_keltb

namespace CMA_vst_kelta_keltb {

// The argument record of one job request: the command in the first slot,
// then each field in a 4-byte slot of its own, in host order.
class ORV_CMA_EXPORT ClientRequest {
public:
    static constexpr uint8_t Command_Run = 1;
    static constexpr uint8_t Command_Recall = 2;
    static constexpr uint8_t Command_Escape = 3;

    explicit ClientRequest(uint8_t command);

    template <typename T> ClientRequest& field(T value)
    {
        m_record.write(value);
        return *this;
    }
    // A bool as 0 or 1 in one byte.
    ClientRequest& flag(bool value) { return field(static_cast<uint8_t>(value ? 1 : 0)); }

    JOB::ArgumentMemory& record() { return m_record; }
    // The record, rewound, as event `type` to the port's server.
    uint32_t send(EvtSrv_vst_kelta_keltb::EventPort& port, uint32_t type, EvtSrv_vst_kelta_keltb::MemoryHolder* reply,
                  unsigned int behave);

private:
    JOB::ArgumentMemory m_record;
};

} // namespace CMA_vst_kelta_keltb
