#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/CompareBuffers.h"
#include "model/cma/jobs/VoiceJobs.h"

namespace CMA_vst_kelta_keltb {

// Compares a part's edited voice with its stored one, through commands
// only: 3 begins (the edit goes into the part's compare buffer and the
// stored voice is loaded), 2 ends (the edit comes back and the buffer is
// dropped). Each takes one argument, the unsigned 16-bit part. Any other
// command answers JOB::Result_ArgumentError. The base of the voice
// auditions and of the voice recall buffer.
class ORV_CMA_EXPORT VoiceRecallCompare : public VoiceReflect {
public:
    VoiceRecallCompare(JobTools* tools, uint32_t eventId);
    ~VoiceRecallCompare() override;

    uint32_t execOther(MemoryHolder* args, MemoryHolder* reply, unsigned char command) override;
    virtual uint32_t execRecall(MemoryHolder& args, MemoryHolder* reply);
    virtual uint32_t execEscape(MemoryHolder& args, MemoryHolder* reply);
    // The part's voice model hears its changes again (enable), or stops
    // hearing them with, in voice state, the multi, the arpeggio and the
    // editor's voice numbers, else only the part's voice numbers.
    virtual void changeModelsSetting(bool enable, uint16_t part);

    Data* getCompareBuffer(uint16_t key, bool rewind) { return &m_buffers.get(key, rewind); }
    void delCompareBuffer(uint16_t key) { m_buffers.remove(key); }

protected:
    // A stored voice for a part, as the auditions name it.
    struct VoiceInPart {
        uint8_t msb = 0;
        uint8_t lsb = 0;
        uint8_t program = 0;
        uint16_t part = 0;
        uint32_t number() const;
    };

    // The part argument; false for a part beyond the multi's 16.
    static bool readPart(MemoryHolder& args, uint16_t& part);
    // Unsigned 8-bit bank MSB, bank LSB and program, then the part.
    static bool readVoiceInPart(MemoryHolder& args, VoiceInPart& voice);
    // Ends a comparison: the part hears its changes again, gets back the
    // voice kept in its buffer (and `behind`, the value kept behind it) and
    // the buffer is dropped; false when nothing came back.
    bool restoreCompared(uint16_t part, uint32_t* behind);

    CompareBuffers m_buffers;
};

} // namespace CMA_vst_kelta_keltb
