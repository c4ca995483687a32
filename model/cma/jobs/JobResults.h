#pragma once

#include "orv_cma_export.h"

#include "model/cma/core/JobResults.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb::JOB {

// The arguments of one job event: the command (0 or 1 runs the job, 2 and
// above a command of its family), then the job's arguments, each in its own
// 4-byte slot, read in the holder's byte order.
class ORV_CMA_EXPORT ArgumentMemory : public EvtSrv_vst_kelta_keltb::MemoryHolder {
public:
    ArgumentMemory();
    ~ArgumentMemory() override;
};

} // namespace CMA_vst_kelta_keltb::JOB
