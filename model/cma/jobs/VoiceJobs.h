#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/JobReceiver.h"

#include <memory>

namespace ContSrv_vst_kelta_keltb {
class Data;
} // namespace ContSrv_vst_kelta_keltb

namespace CMA_vst_kelta_keltb {

// Follows a change of an element's wave (arguments: unsigned 16-bit part,
// element and wave number, unsigned 8-bit wave select): a preset wave goes
// to the tone generator; a user wave whose data is missing empties the
// element's entry in the wave model. Answers JOB::Result_Success.
class ORV_CMA_EXPORT WaveformReflect : public JobReceiver {
public:
    WaveformReflect(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    // JOB::Result_OpenContentsError when a user wave's data is missing.
    uint32_t reflectWaveform(uint16_t waveNumber, unsigned char waveSelect, uint16_t part, uint16_t element);
    // Sets the element's keybank count (and pitch-offset table 0) in the
    // wave model.
    void setKeybankTotalCount(uint16_t part, uint16_t element, uint32_t count);
};

// Checks the user waves of every element of the parts in use again.
class ORV_CMA_EXPORT UserWaveformReload : public WaveformReflect {
public:
    UserWaveformReload(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    void reload();
    void reloadOfElement(uint16_t part, uint16_t element);
};

// A voice between a part's voice model and a voice content. A content is
// read only when it fits the part's voice (ContentLayouts.h); one that
// does not is refused and changes nothing.
class ORV_CMA_EXPORT VoiceRecallBase : public WaveformReflect {
public:
    using Data = ContSrv_vst_kelta_keltb::Data;

    VoiceRecallBase(JobTools* tools, uint32_t eventId);

    // From the data's position; false refuses the content.
    bool recallVoiceData(Data* data, uint16_t part);
    void escapeVoiceData(Data* data, uint16_t part);
    void reflectWaveformFiles(uint16_t part);
    // The stored voice, or with `makeDefault` an initialised one when none
    // is stored.
    uint32_t getVoiceData(uint32_t number, std::unique_ptr<Data>& data, bool makeDefault);
    // Whether the number names a drum voice (banks 127/0, 63/32, 63/40).
    static bool traceVoiceType(uint32_t number);

private:
    void recallArpeggioBlocks(Data& data, uint16_t part);
};

// Loads a voice content into a part (arguments: unsigned 32-bit content
// number, unsigned 16-bit part, unsigned 8-bit program-change flag). A
// missing or unfitting content initialises the part's voice instead.
class ORV_CMA_EXPORT VoiceReflect : public VoiceRecallBase {
public:
    VoiceReflect(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    uint32_t reflectVoiceContents(uint32_t number, uint16_t part, bool programChange);
    uint32_t reflectVoiceFile(uint32_t number, uint16_t part);
    void preReflect(uint16_t part, bool programChange);
};

// Loads the metronome click voice (voice content 0xFF0000 + n) into the
// metronome voice model (arguments: unsigned 16-bit part, unsigned 8-bit
// bank MSB, bank LSB, program).
class ORV_CMA_EXPORT MetronomeReflect : public VoiceRecallBase {
public:
    MetronomeReflect(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    uint32_t reflectMetronomeContents(uint32_t number, uint16_t part);
    uint32_t reflectMetronomeFile(uint32_t number, uint16_t part);
    bool recallMetronomeData(Data* data, uint16_t part);
};

} // namespace CMA_vst_kelta_keltb
