#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/JobReceiver.h"

namespace ContSrv_vst_kelta_keltb {
class Data;
} // namespace ContSrv_vst_kelta_keltb

namespace CMA_vst_kelta_keltb {

// Loads the system content (type 14) into the served system model. Not run
// by its event (which answers JOB::Result_Void): the content work's
// post-load hook calls reflectSystemContents with the loaded file's path.
class ORV_CMA_EXPORT SystemReflect : public JobReceiver {
public:
    using Data = ContSrv_vst_kelta_keltb::Data;

    SystemReflect(JobTools* tools, uint32_t eventId);

    // A file that cannot be read, or does not fit, initialises the system;
    // then the metronome voice the system names is loaded.
    void reflectSystemContents(const char* path);
    uint32_t reflectSystemFile(const char* path);
    bool recallSystemData(Data* data);
};

// Writes the served system model into the system content. Success clears
// the system edit flag and tells the instrument (from an edit only); a
// failure changes and sends nothing.
class ORV_CMA_EXPORT SystemStore : public JobReceiver {
public:
    using Data = ContSrv_vst_kelta_keltb::Data;

    SystemStore(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    uint32_t storeSystemFile();
    void escapeSystemData(Data* data);
};

} // namespace CMA_vst_kelta_keltb
