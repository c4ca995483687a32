#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/VoiceCompareJobs.h"
#include "model/cma/jobs/VoiceJobs.h"

namespace CMA_vst_kelta_keltb {

// The message source under which a part's settings go into its voice
// before the voice is stored.
inline constexpr uint16_t MessageSource_PartVoiceStore = 42;

// Writes the voice edited in voice state (part 0) into a voice content and
// tells the instrument (arguments: unsigned 8-bit bank MSB, bank LSB,
// program, keep-program-change flag). Banks are those of the first 16
// entries of the voice bank table. A store that fails answers its failure
// and changes nothing: the edit flag stays set, the current voice numbers
// stay, and the instrument hears of no store.
class ORV_CMA_EXPORT JobVoiceStore : public VoiceRecallBase {
public:
    JobVoiceStore(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    // The part's voice as the whole content `number`.
    uint32_t storeVoiceFile(uint32_t number, uint16_t part);
    // Records the user waves the part's elements play for content `number`.
    uint32_t setRelatedWaveform(uint32_t number, uint16_t part);
    // Stores, then names the content and records its waves.
    uint32_t storeVoiceContents(uint32_t number, uint16_t part);
};

// Writes a performance or multi part's voice into a user bank or as a
// mixing voice (arguments: unsigned 16-bit part, unsigned 8-bit bank MSB,
// bank LSB, program). The part's settings go into the voice first; other
// unedited parts that play the stored voice are marked edited. Normal
// voices go to (63, 9) to (63, 11) and (63, 60), drum voices to (63, 40);
// a new mixing voice needs room among the mixing voices.
class ORV_CMA_EXPORT JobMixVoiceStore : public JobVoiceStore {
public:
    JobMixVoiceStore(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

private:
    uint32_t checkTarget(uint16_t bank, uint32_t number, unsigned char voiceType);
    void markPartsPlaying(uint32_t number, uint16_t stored);
};

// Keeps the last edited voice of voice state, one buffer per voice type,
// so that it can be brought back after another voice was selected.
// Command 3 saves part 0's voice, command 2 loads the buffer of part 0's
// current type into part 0 (an empty buffer loads nothing); both answer
// JOB::Result_CurrentStateError while saving is disabled. The event
// (argument: unsigned 8-bit enable) enables or disables saving, in voice
// state only.
class ORV_CMA_EXPORT JobVoiceRecall : public VoiceRecallCompare {
public:
    JobVoiceRecall(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
    uint32_t execRecall(MemoryHolder& args, MemoryHolder* reply) override;
    uint32_t execEscape(MemoryHolder& args, MemoryHolder* reply) override;

    Data* getRecallBuffer(uint16_t key, bool rewind) { return &m_buffers.get(key, rewind); }
    // `data`'s payload becomes the key's whole recall buffer.
    uint32_t setRecallBuffer(uint16_t key, const Data& data);

protected:
    // The part the commands work on and the buffer kept for it.
    virtual bool targetPart(MemoryHolder& args, uint16_t& part);
    virtual uint16_t bufferKey(uint16_t part);

private:
    bool m_escapeEnabled = true;
};

// The recall buffer of any part (commands take the unsigned 16-bit part),
// one buffer per part.
class ORV_CMA_EXPORT JobMixVoiceRecall : public JobVoiceRecall {
public:
    JobMixVoiceRecall(JobTools* tools, uint32_t eventId);

protected:
    bool targetPart(MemoryHolder& args, uint16_t& part) override;
    uint16_t bufferKey(uint16_t part) override { return part; }
};

} // namespace CMA_vst_kelta_keltb
