#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/JobReceiver.h"

#include <memory>

namespace ContSrv_vst_kelta_keltb {
class Data;
} // namespace ContSrv_vst_kelta_keltb

namespace CMA_vst_kelta_keltb {

// Loads a remote template content (type 9) into the served remote model
// (argument: unsigned 8-bit template number), in any state. A missing or
// unfitting content initialises the remote model and answers
// JOB::Result_OpenContentsError.
class ORV_CMA_EXPORT RemoteReflect : public JobReceiver {
public:
    using Data = ContSrv_vst_kelta_keltb::Data;

    explicit RemoteReflect(JobTools* tools);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    uint32_t reflectRemoteContents(uint32_t number);
    uint32_t reflectRemoteFile(uint32_t number);
    bool recallRemoteData(Data* data);
    uint32_t getRemoteData(uint32_t number, std::unique_ptr<Data>& data, bool makeDefault);
};

// Writes the served remote template into a remote content (arguments:
// unsigned 8-bit template number, unsigned 8-bit set-current flag). The
// template number becomes the control template number in any case; the
// stored one only on success.
class ORV_CMA_EXPORT JobRemoteStore : public JobReceiver {
public:
    using Data = ContSrv_vst_kelta_keltb::Data;

    explicit JobRemoteStore(JobTools* tools);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    uint32_t storeRemoteFile(uint32_t number);
    uint32_t storeRemoteContents(uint32_t number);
    void escapeRemoteData(Data* data);
};

} // namespace CMA_vst_kelta_keltb
