#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/JobReceiver.h"

namespace CMA_vst_kelta_keltb {

// The bulk jobs as the parameter model knows them: each event runs its
// request operation, which does nothing here; the bulk dump engine derives
// the ones it serves and sends the bulk request for one edit buffer.
//
// Each is derived directly from JobReceiver with nothing added but its
// constructor (taking the class's own event id) and its request operation.
#define ORV_CMA_BULK_JOB_BASE(Job, request)                                                                  \
    class ORV_CMA_EXPORT Job : public JobReceiver {                                                          \
    public:                                                                                                  \
        explicit Job(JobTools* tools);                                                                       \
        uint32_t execEvent(MemoryHolder*, MemoryHolder*) override { return request(); }                      \
        virtual uint32_t request();                                                                          \
    }

ORV_CMA_BULK_JOB_BASE(JobSystemBulkBase, requestSystemBulk);
ORV_CMA_BULK_JOB_BASE(JobMixBulkBase, requestMixBulk);
ORV_CMA_BULK_JOB_BASE(JobNormalVoiceBulkBase, requestNormalVoiceBulk);
ORV_CMA_BULK_JOB_BASE(JobDrumVoiceBulkBase, requestDrumVoiceBulk);
ORV_CMA_BULK_JOB_BASE(JobPerformanceBulkBase, requestPerfBulk);
ORV_CMA_BULK_JOB_BASE(JobMasterBulkBase, requestMasterBulk);
ORV_CMA_BULK_JOB_BASE(JobRemoteBulkBase, requestRemoteBulk);
ORV_CMA_BULK_JOB_BASE(JobAllBulkBase, requestAllBulk);

#undef ORV_CMA_BULK_JOB_BASE

} // namespace CMA_vst_kelta_keltb
