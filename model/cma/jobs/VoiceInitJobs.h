#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/VoiceJobs.h"

namespace CMA_vst_kelta_keltb {

// Gives a part's voice its initial values block by block; blocks left as
// they are are announced again, so that every updater sees the whole voice.
class ORV_CMA_EXPORT JobVoiceInitBase : public VoiceRecallBase {
public:
    JobVoiceInitBase(JobTools* tools, uint32_t eventId);

    // The blocks behind the elements: reverb, chorus and part EQ (voice
    // state), the arpeggio and the audition.
    void initializeToCommon2Block(uint16_t part);
    void skipToCommon2Block(uint16_t part);

protected:
    // The common blocks initialised (as `voiceType`) or announced again.
    void commonBlocks(uint16_t part, bool initialise, unsigned char voiceType);
    // The elements the choice names initialised, the others announced again;
    // then the part follows its voice and the later blocks come.
    template <typename Chosen> void elementsAndAfter(uint16_t part, bool doCommon, Chosen&& initialiseElement);
    // The event's common steps around one initialisation of part 0.
    template <typename Initialise> uint32_t runForPartZero(Initialise&& initialise);
};

// A normal voice (arguments: unsigned 8-bit all, with wave, common, element
// mask; voice state only).
class ORV_CMA_EXPORT JobVoiceInitNormal : public JobVoiceInitBase {
public:
    JobVoiceInitNormal(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    uint32_t initialize(uint16_t part, unsigned char all, unsigned char withWave, unsigned char common,
                        unsigned char elementMask);
};

// A drum voice (arguments: unsigned 8-bit all, with wave, common, one-key
// flag, key; voice state only).
class ORV_CMA_EXPORT JobVoiceInitDrum : public JobVoiceInitBase {
public:
    JobVoiceInitDrum(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    uint32_t initialize(uint16_t part, unsigned char all, unsigned char withWave, unsigned char common,
                        unsigned char oneKey, unsigned char key);
    // `keys` holds at least `keyCount` flags.
    uint32_t initialize(uint16_t part, unsigned char all, unsigned char withWave, unsigned char common,
                        unsigned char keyCount, const bool* keys);
};

} // namespace CMA_vst_kelta_keltb
