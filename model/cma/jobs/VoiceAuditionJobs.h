#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/VoiceCompareJobs.h"

namespace CMA_vst_kelta_keltb {

// Auditions stored voices in a part while its edit waits in the part's
// compare buffer. Command 3 (unsigned 16-bit part) begins: the edit and
// the part's edit flag are kept and the compare state is set; the event
// (unsigned 8-bit bank MSB, bank LSB, program, unsigned 16-bit part) plays
// a stored voice, keeping the edit flag; command 2 (the part) ends: the
// edit and its flag come back and the compare state is cleared.
class ORV_CMA_EXPORT VoiceTryComparison : public VoiceRecallCompare {
public:
    VoiceTryComparison(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
    uint32_t execRecall(MemoryHolder& args, MemoryHolder* reply) override;
    uint32_t execEscape(MemoryHolder& args, MemoryHolder* reply) override;
};

// Auditions the voices a category search finds in voice state. Command 3
// (unsigned 16-bit part, unsigned 8-bit save) keeps the edited voice when
// asked and the voice numbers, and stops the voice recall buffer (job 130,
// a sub-receiver) from saving meanwhile; the event is the voice reflect's;
// command 2 (the part, unsigned 8-bit return, unsigned 8-bit restore)
// either returns to the voice from before the search, restoring its edit
// when asked, or keeps the found voice and puts the edit from before the
// search into the voice recall buffer.
class ORV_CMA_EXPORT VoiceTryComparisonOfCtgrySrch : public VoiceRecallCompare {
public:
    VoiceTryComparisonOfCtgrySrch(JobTools* tools, uint32_t eventId);
    uint32_t execRecall(MemoryHolder& args, MemoryHolder* reply) override;
    uint32_t execEscape(MemoryHolder& args, MemoryHolder* reply) override;

    // The voice numbers from before the search written back; with `reload`
    // the part loads that voice again through its program change.
    virtual uint32_t recellBankProgramNumber(uint16_t part, bool reload);
    virtual uint32_t escapeBankProgramNumber(uint16_t part);
    virtual uint32_t enableEscapeEditToRecallBuffer(bool enable);
    virtual uint32_t copyEditToRecallBuffer(Data* data, uint16_t part);

protected:
    unsigned char m_savedMsb = 63;
    unsigned char m_savedLsb = 0;
    unsigned char m_savedNumber = 0;
    unsigned char m_savedVoiceType = 0;
};

// Auditions the voices a category search finds for a multi part (event:
// unsigned 8-bit bank MSB, bank LSB, program, unsigned 16-bit part); the
// part's voice numbers are written and the multi marked edited. Returning
// restores the part's numbers and the multi's edit flag, and tells the
// instrument to copy the mixing voice back when the edit is restored. It
// never touches the voice recall buffer.
class ORV_CMA_EXPORT MultiTryComparisonOfVoiceCtgrySrch : public VoiceTryComparisonOfCtgrySrch {
public:
    MultiTryComparisonOfVoiceCtgrySrch(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    uint32_t recellBankProgramNumber(uint16_t part, bool reload) override;
    uint32_t escapeBankProgramNumber(uint16_t part) override;
    uint32_t enableEscapeEditToRecallBuffer(bool) override { return JOB::Result_Success; }
    uint32_t copyEditToRecallBuffer(Data*, uint16_t) override { return JOB::Result_Success; }

private:
    unsigned char m_savedMode = 0;
};

} // namespace CMA_vst_kelta_keltb
