#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/JobReceiver.h"

namespace CMA_vst_kelta_keltb {

// Queries of the served models' sizes. Each appends its counts to the reply
// as unsigned 16-bit fields, each in its own 4-byte slot behind the result;
// without a reply holder it answers JOB::Result_UnknownError.

// Audio input parts, micro-tunings, quick setups.
class ORV_CMA_EXPORT GetSystemModelInfo : public JobReceiver {
public:
    GetSystemModelInfo(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
};

// Zones.
class ORV_CMA_EXPORT GetMasterModelInfo : public JobReceiver {
public:
    GetMasterModelInfo(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
};

// Controllers.
class ORV_CMA_EXPORT GetRemoteModelInfo : public JobReceiver {
public:
    GetRemoteModelInfo(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
};

// Parts, audio input parts, insertion blocks.
class ORV_CMA_EXPORT GetMultiModelInfo : public JobReceiver {
public:
    GetMultiModelInfo(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
};

// Voice parts, elements, insertion blocks.
class ORV_CMA_EXPORT GetVoiceModelInfo : public JobReceiver {
public:
    GetVoiceModelInfo(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
};

// Wave parts, elements, keybanks.
class ORV_CMA_EXPORT GetWaveModelInfo : public JobReceiver {
public:
    GetWaveModelInfo(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
};

} // namespace CMA_vst_kelta_keltb
