#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/CopyComparison.h"
#include "model/cma/jobs/PerformanceCompareJobs.h"

namespace CMA_vst_kelta_keltb {

// The performance copy jobs, in performance state (the comparison:
// CopyComparison.h). Nothing goes to the instrument.
class ORV_CMA_EXPORT JobPerformanceCopyBase : public CopyComparison<PerformanceRecallCompare> {
public:
    JobPerformanceCopyBase(JobTools* tools, uint32_t eventId);

protected:
    bool inCopyState() override { return isStatePerformance(); }
};

// Copies a block of a stored performance, or of the edit, into the
// performance (arguments, unsigned 8-bit each: from-edit flag, bank MSB,
// bank LSB, program, source and destination part; parts 0 the common
// block, 1-4 the parts, 5 the A/D input part, 6 the second audio input
// part). A performance that is not stored copies from initial values.
class ORV_CMA_EXPORT JobPerformanceCopyPart : public JobPerformanceCopyBase {
public:
    JobPerformanceCopyPart(JobTools* tools, uint32_t eventId);
    uint32_t execCopyPart(bool fromEditBuffer, unsigned char msb, unsigned char lsb, unsigned char program,
                          unsigned char sourcePart, unsigned char destinationPart);
    uint32_t execCopyPart(Data* data, unsigned char sourcePart, unsigned char destinationPart);

protected:
    uint32_t copy(MemoryHolder& args) override;
};

// Copies a voice's reverb and chorus and the system's master EQ and master
// effect into the performance (arguments, unsigned 8-bit each: voice bank
// MSB, bank LSB, program, then the chorus, reverb, master effect and
// master EQ flags); JOB::Result_DoNothing when no flag is set.
class ORV_CMA_EXPORT JobPerformanceCopyVoice : public JobPerformanceCopyBase {
public:
    JobPerformanceCopyVoice(JobTools* tools, uint32_t eventId);
    uint32_t execCopyVoice(unsigned char msb, unsigned char lsb, unsigned char program, bool chorus, bool reverb,
                           bool masterEffect, bool masterEq);

protected:
    uint32_t copy(MemoryHolder& args) override;
};

} // namespace CMA_vst_kelta_keltb
