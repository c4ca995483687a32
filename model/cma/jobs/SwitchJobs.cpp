/*
 * Offers three small switching jobs on the shared models. Two of them ignore their arguments, hand
 * the work to JobTools and answer success; the third reads a lock flag and opens or closes the
 * master side for updates.
 */
#include "model/cma/jobs/SwitchJobs.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"

namespace CMA_vst_kelta_keltb {

ExecInsEffAllOff::ExecInsEffAllOff(JobTools* tools, uint32_t eventId) : JobReceiver(tools, eventId) {}

uint32_t ExecInsEffAllOff::execEvent(MemoryHolder*, MemoryHolder*)
{
    tools()->turnoffAllInsertionSwitch();
    return JOB::Result_Success;
}

ExecArpSwAllOff::ExecArpSwAllOff(JobTools* tools, uint32_t eventId) : JobReceiver(tools, eventId) {}

uint32_t ExecArpSwAllOff::execEvent(MemoryHolder*, MemoryHolder*)
{
    tools()->turnoffAllArpeggioSwitch();
    return JOB::Result_Success;
}

LockStateOfMasterModel::LockStateOfMasterModel(JobTools* tools, uint32_t eventId) : JobReceiver(tools, eventId) {}

uint32_t LockStateOfMasterModel::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    return changeLockState(readJobArgument<uint8_t>(*args) != 0);
}

uint32_t LockStateOfMasterModel::changeLockState(bool lock)
{
    // enableUpdate takes the opposite of the lock: argument 1 gives enableUpdate(false), argument
    // 0 gives enableUpdate(true). Both models must switch together, or part of the master would
    // still accept edits while the rest is locked.
    getAddModel()->master.param8.enableUpdate(!lock);
    getMstModel()->enableUpdate(!lock);
    return JOB::Result_Success;
}

} // namespace CMA_vst_kelta_keltb
