#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/MultiCompareJobs.h"
#include "model/cma/jobs/PlainAudition.h"

namespace CMA_vst_kelta_keltb {

// Auditions stored multis while the edited one waits in the compare
// buffer. Command 3 begins once (in multi state the edit is kept; the
// multi side's updates go off and the compare state is set); the event
// (unsigned 8-bit multi number) selects a multi through the editor's
// "Program Number", beginning first when "Try Comparison" asks for it;
// command 2 ends a begun audition: the edit comes back with every part's
// stored voice, and the compare state is cleared.
class ORV_CMA_EXPORT MultiTryComparison : public MixRecallCompare {
public:
    MultiTryComparison(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
    uint32_t execRecall(MemoryHolder& args, MemoryHolder* reply) override;
    uint32_t execEscape(MemoryHolder& args, MemoryHolder* reply) override;

private:
    PlainAudition m_audition{*this};
};

} // namespace CMA_vst_kelta_keltb
