#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/JobReceiver.h"
#include "model/cma/trees/MultiParameterModel.h"

namespace CMA_vst_kelta_keltb {

// Puts chosen blocks of the served multi and arpeggio back to their initial
// values; a part's bank and program are initialised too and the voice they
// name is loaded (except for the common-block reflects 50 and 52).
class ORV_CMA_EXPORT MultiInitBase : public JobReceiver {
public:
    MultiInitBase(JobTools* tools, uint32_t eventId);

    void initCommonBlock(bool withTempo, bool force);
    void initPartBlock(uint16_t part, unsigned char gm, bool force);
    virtual void initPartBlockParam8(uint16_t part, MultiParameterModel::PartNode& node, bool force);
    void initAudioPartBlock(uint16_t audioPart, bool force);
    virtual const char* getCommonDefaultName();
    // Writes `name`, cut to 20 characters, into the multi's name.
    void writeCommonName(const char* name, bool force);
};

// Initialises the multi (arguments: unsigned 8-bit all, gm, common;
// unsigned 16-bit part mask; unsigned 8-bit audio part mask), in any state.
class ORV_CMA_EXPORT JobMixInit : public MultiInitBase {
public:
    JobMixInit(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    uint32_t initMix(unsigned char all, unsigned char gm, unsigned char common, uint16_t partMask,
                     unsigned char audioPartMask, bool removeMixingVoices);
    uint32_t initMixAll() { return initMix(1, 0, 0, 0, 0, false); }
};

} // namespace CMA_vst_kelta_keltb
