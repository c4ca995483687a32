#pragma once

#include "model/cma/jobs/JobResults.h"
#include "model/cma/jobs/JobTools.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// What the copy jobs of the multi and of the performance share, over their
// compare job `Compare` (MixRecallCompare or PerformanceRecallCompare):
// they run in their own state only, and a comparison of the copy with the
// content before it is opened by command 3 (the content is kept with the
// editor's edit flag, the models locked and the compare state set) and
// closed by command 2 (the content before the copy comes back). While one
// is open every copy starts again from the content before it and leaves
// the models locked.
template <typename Compare> class CopyComparison : public Compare {
public:
    using MemoryHolder = EvtSrv_vst_kelta_keltb::MemoryHolder;
    using Compare::Compare;

    uint32_t execEvent(MemoryHolder* args, MemoryHolder*) override
    {
        if (!inCopyState())
            return JOB::Result_CurrentStateError;
        if (args == nullptr)
            return JOB::Result_NoneArgumentBufferError;
        if (!m_escaped)
            return copy(*args);
        this->recellEditBuffer(true, false);
        const uint32_t result = copy(*args);
        this->changeModelsSetting(false);
        return result;
    }

    uint32_t execEscape(MemoryHolder&, MemoryHolder*) override
    {
        m_escaped = true;
        const uint32_t result = this->escapeEditBuffer(true, false);
        this->tools()->setCompareStateFlag(true);
        return result;
    }

    uint32_t execRecall(MemoryHolder&, MemoryHolder*) override
    {
        m_escaped = false;
        const uint32_t result = this->recellEditBuffer(true, true);
        this->tools()->setCompareStateFlag(false);
        return result;
    }

protected:
    // The state the copies run in.
    virtual bool inCopyState() = 0;
    // Reads the job's arguments and copies; answers the copy's result.
    virtual uint32_t copy(MemoryHolder& args) = 0;

private:
    bool m_escaped = false;
};

} // namespace CMA_vst_kelta_keltb
