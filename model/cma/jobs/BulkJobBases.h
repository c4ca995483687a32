#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/JobReceiver.h"

namespace CMA_vst_kelta_keltb {

// The bulk jobs as the parameter model knows them: each event runs its
// request operation, which does nothing here; the bulk dump engine derives
// the ones it serves and sends the bulk request for one edit buffer.

class ORV_CMA_EXPORT JobSystemBulkBase : public JobReceiver {
public:
    explicit JobSystemBulkBase(JobTools* tools);
    uint32_t execEvent(MemoryHolder*, MemoryHolder*) override { return requestSystemBulk(); }
    virtual uint32_t requestSystemBulk();
};

class ORV_CMA_EXPORT JobMixBulkBase : public JobReceiver {
public:
    explicit JobMixBulkBase(JobTools* tools);
    uint32_t execEvent(MemoryHolder*, MemoryHolder*) override { return requestMixBulk(); }
    virtual uint32_t requestMixBulk();
};

class ORV_CMA_EXPORT JobNormalVoiceBulkBase : public JobReceiver {
public:
    explicit JobNormalVoiceBulkBase(JobTools* tools);
    uint32_t execEvent(MemoryHolder*, MemoryHolder*) override { return requestNormalVoiceBulk(); }
    virtual uint32_t requestNormalVoiceBulk();
};

class ORV_CMA_EXPORT JobDrumVoiceBulkBase : public JobReceiver {
public:
    explicit JobDrumVoiceBulkBase(JobTools* tools);
    uint32_t execEvent(MemoryHolder*, MemoryHolder*) override { return requestDrumVoiceBulk(); }
    virtual uint32_t requestDrumVoiceBulk();
};

class ORV_CMA_EXPORT JobPerformanceBulkBase : public JobReceiver {
public:
    explicit JobPerformanceBulkBase(JobTools* tools);
    uint32_t execEvent(MemoryHolder*, MemoryHolder*) override { return requestPerfBulk(); }
    virtual uint32_t requestPerfBulk();
};

class ORV_CMA_EXPORT JobMasterBulkBase : public JobReceiver {
public:
    explicit JobMasterBulkBase(JobTools* tools);
    uint32_t execEvent(MemoryHolder*, MemoryHolder*) override { return requestMasterBulk(); }
    virtual uint32_t requestMasterBulk();
};

class ORV_CMA_EXPORT JobRemoteBulkBase : public JobReceiver {
public:
    explicit JobRemoteBulkBase(JobTools* tools);
    uint32_t execEvent(MemoryHolder*, MemoryHolder*) override { return requestRemoteBulk(); }
    virtual uint32_t requestRemoteBulk();
};

class ORV_CMA_EXPORT JobAllBulkBase : public JobReceiver {
public:
    explicit JobAllBulkBase(JobTools* tools);
    uint32_t execEvent(MemoryHolder*, MemoryHolder*) override { return requestAllBulk(); }
    virtual uint32_t requestAllBulk();
};

} // namespace CMA_vst_kelta_keltb
