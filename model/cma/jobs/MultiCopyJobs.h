#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/CopyComparison.h"
#include "model/cma/jobs/MultiCompareJobs.h"

namespace CMA_vst_kelta_keltb {

// Keeps the edited multi when another one is selected (command 3, which the
// multi reflects run) and brings it back (command 2) with each part's voice
// reloaded from its voice content; the kept multi stays for a second
// recall. Its event (1) is the multi reflect.
class ORV_CMA_EXPORT JobMixRecall : public MixRecallCompare {
public:
    JobMixRecall(JobTools* tools, uint32_t eventId);
    uint32_t execRecall(MemoryHolder& args, MemoryHolder* reply) override;
    uint32_t execEscape(MemoryHolder& args, MemoryHolder* reply) override;
};

// Copies out of the multi or performance content `data` the block the
// number `sourcePart` names onto the block `destinationPart` names: 0 the
// common block, 1 to `parts` the parts, `parts` + 1 the A/D input part,
// `parts` + 2 the second audio input part. Common goes onto common, a
// part onto a part, an audio input part onto either audio input part; any
// other pair answers JOB::Result_ArgumentError. A content that does not fit
// the multi answers JOB::Result_OpenContentsError and copies nothing.
ORV_CMA_EXPORT uint32_t copyNumberedBlock(MultiRecallBase& job, ContSrv_vst_kelta_keltb::Data* data,
                                          unsigned char sourcePart, unsigned char destinationPart,
                                          unsigned char parts);

// The multi copy jobs, in multi state (the comparison: CopyComparison.h).
class ORV_CMA_EXPORT JobMixCopyBase : public CopyComparison<MixRecallCompare> {
public:
    JobMixCopyBase(JobTools* tools, uint32_t eventId);

protected:
    bool inCopyState() override { return isStateMulti(); }
};

// Copies a block of a stored multi, or of the edit, into the multi
// (arguments, unsigned 8-bit each: from-stored flag, multi number, source
// and destination part; parts 0 the common block, 1-16 the parts, 17 the
// A/D input part, 18 the second audio input part) and tells the
// instrument the multi changed.
class ORV_CMA_EXPORT JobMixCopyPart : public JobMixCopyBase {
public:
    JobMixCopyPart(JobTools* tools, uint32_t eventId);
    uint32_t execCopyPart(unsigned char fromStored, unsigned char number, unsigned char sourcePart,
                          unsigned char destinationPart, uint32_t type);
    // A content that does not fit the multi answers
    // JOB::Result_OpenContentsError and copies nothing.
    uint32_t execCopyPart(Data* data, unsigned char sourcePart, unsigned char destinationPart);

protected:
    uint32_t copy(MemoryHolder& args) override;
};

// Copies a voice's reverb and chorus and the system's master EQ and master
// effect into the multi (arguments, unsigned 8-bit each: voice bank index,
// program, then the chorus, reverb, master effect and master EQ flags).
class ORV_CMA_EXPORT JobMixCopyVoice : public JobMixCopyBase {
public:
    JobMixCopyVoice(JobTools* tools, uint32_t eventId);
    uint32_t execCopyVoice(unsigned char bankIndex, unsigned char program, bool chorus, bool reverb,
                           bool masterEffect, bool masterEq);

protected:
    uint32_t copy(MemoryHolder& args) override;
};

// Copies a stored performance into the multi from a destination part on
// (arguments, unsigned 8-bit: performance bank index, program, then the
// chorus, reverb, master effect, master EQ, insertion and insertion-switch
// flags; unsigned 16-bit destination part). The parts of the performance
// that are on replace the multi's parts; a performance whose parts would
// reach beyond the multi's 16 is refused before anything changes.
class ORV_CMA_EXPORT JobMixCopyPerf : public JobMixCopyBase {
public:
    JobMixCopyPerf(JobTools* tools, uint32_t eventId);
    uint32_t execCopyPerf(unsigned char bankIndex, unsigned char program, bool chorus, bool reverb,
                          bool masterEffect, bool masterEq, bool insertion, bool insertionSwitch,
                          uint16_t destinationPart);

protected:
    uint32_t copy(MemoryHolder& args) override;
};

// Answers the voice content that a part of a stored multi plays
// (arguments: unsigned 32-bit content type and number, unsigned 16-bit
// part; reply: unsigned 32-bit voice content number, 0xFFFFFFFF when there
// is none).
class ORV_CMA_EXPORT GetVceContNumberFromMltCont : public MultiRecallBase {
public:
    GetVceContNumberFromMltCont(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
    uint32_t getContentsNumberFromContents(uint32_t type, uint32_t number, uint16_t part, uint32_t& voiceNumber);
};

} // namespace CMA_vst_kelta_keltb
