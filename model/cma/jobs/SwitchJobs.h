#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/JobReceiver.h"

namespace CMA_vst_kelta_keltb {

// Switches every insertion effect of the multi off, in any state.
class ORV_CMA_EXPORT ExecInsEffAllOff : public JobReceiver {
public:
    ExecInsEffAllOff(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
};

// Switches the arpeggio of every multi part off, in any state.
class ORV_CMA_EXPORT ExecArpSwAllOff : public JobReceiver {
public:
    ExecArpSwAllOff(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
};

// Locks the master against edits (argument: unsigned 8-bit, non-zero locks):
// while locked, values set into the master model and the additional
// master parameters are dropped.
class ORV_CMA_EXPORT LockStateOfMasterModel : public JobReceiver {
public:
    LockStateOfMasterModel(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
    uint32_t changeLockState(bool lock);
};

} // namespace CMA_vst_kelta_keltb
