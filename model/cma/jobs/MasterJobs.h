#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/JobReceiver.h"

#include <memory>

namespace ContSrv_vst_kelta_keltb {
class Data;
} // namespace ContSrv_vst_kelta_keltb

namespace CMA_vst_kelta_keltb {

// Loads a master content (type 2) into the served master model; runs in the
// master state (argument: unsigned 8-bit master number). A missing content
// initialises the master and answers JOB::Result_OpenContentsError. The
// master-change updaters always hear one change: the loaded mode when it
// differs, else the program number again.
class ORV_CMA_EXPORT MasterReflect : public JobReceiver {
public:
    using Data = ContSrv_vst_kelta_keltb::Data;

    explicit MasterReflect(JobTools* tools);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    uint32_t reflectMasterContents(uint32_t number);
    uint32_t reflectMasterFile(uint32_t number);
    // False refuses a content that does not fit the master model.
    bool recallMasterData(Data* data);
    // The stored content, or with `makeDefault` an initialised master when
    // none is stored.
    uint32_t getMasterData(uint32_t number, std::unique_ptr<Data>& data, bool makeDefault);

private:
    // The first reflect compares the loaded mode with the editor's state.
    uint32_t m_firstReflect = 1;
};

// Writes the served master into a master content (arguments: unsigned 8-bit
// master number, unsigned 8-bit set-program-number flag); master state
// only. A store that fails answers JOB::Result_OpenContentsError and keeps
// the edit flag and the current numbers.
class ORV_CMA_EXPORT JobMasterStore : public JobReceiver {
public:
    using Data = ContSrv_vst_kelta_keltb::Data;

    explicit JobMasterStore(JobTools* tools);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    uint32_t storeMasterFile(uint32_t number);
    uint32_t storeMasterContents(uint32_t number);
    void escapeMasterData(Data* data);
};

// Initialises the master or its zones, zones from a template (arguments,
// unsigned 8-bit each: all, common, zones, zone template, first channel,
// second channel, split point).
class ORV_CMA_EXPORT JobMasterInit : public JobReceiver {
public:
    // Zone templates.
    static constexpr unsigned char Template_Split = 0;
    static constexpr unsigned char Template_FourZones = 1;

    JobMasterInit(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    uint32_t initialize(bool all, bool common, bool zones, unsigned char zoneTemplate, unsigned char firstChannel,
                        unsigned char secondChannel, unsigned char splitPoint);

private:
    void writeZoneTemplate(unsigned char zoneTemplate, unsigned char firstChannel, unsigned char secondChannel,
                           unsigned char splitPoint);
};

} // namespace CMA_vst_kelta_keltb
