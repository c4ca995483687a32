/*
 * Defines the constructors and default request operations of the bulk job bases from one macro.
 * Each constructor passes its own event id to JobReceiver; a later execEvent calls the virtual
 * request, so a derived override runs in place of the default here.
 */
#include "model/cma/jobs/BulkJobBases.h"

#include "model/cma/jobs/JobEvents.h"

namespace CMA_vst_kelta_keltb {

// Each base answers JOB::Result_Void and sends nothing.
#define ORV_CMA_BULK_JOB_BASE(Job, request, eventId)                                                         \
    Job::Job(JobTools* tools) : JobReceiver(tools, eventId) {}                                               \
    uint32_t Job::request()                                                                                  \
    {                                                                                                        \
        return JOB::Result_Void;                                                                             \
    }

// Class and request names have to match the header's list, or the definitions do not compile. The
// performance job is spelled out in its class name but shortened to Perf in its request and event
// id.
ORV_CMA_BULK_JOB_BASE(JobSystemBulkBase, requestSystemBulk, EvtTyp_JobSystemBulk)
ORV_CMA_BULK_JOB_BASE(JobMixBulkBase, requestMixBulk, EvtTyp_JobMixBulk)
ORV_CMA_BULK_JOB_BASE(JobNormalVoiceBulkBase, requestNormalVoiceBulk, EvtTyp_JobNormalVoiceBulk)
ORV_CMA_BULK_JOB_BASE(JobDrumVoiceBulkBase, requestDrumVoiceBulk, EvtTyp_JobDrumVoiceBulk)
ORV_CMA_BULK_JOB_BASE(JobPerformanceBulkBase, requestPerfBulk, EvtTyp_JobPerfBulk)
ORV_CMA_BULK_JOB_BASE(JobMasterBulkBase, requestMasterBulk, EvtTyp_JobMasterBulk)
ORV_CMA_BULK_JOB_BASE(JobRemoteBulkBase, requestRemoteBulk, EvtTyp_JobRemoteBulk)
ORV_CMA_BULK_JOB_BASE(JobAllBulkBase, requestAllBulk, EvtTyp_JobAllBulk)

#undef ORV_CMA_BULK_JOB_BASE

} // namespace CMA_vst_kelta_keltb
