#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/MultiInitJobs.h"
#include "model/cma/jobs/MultiJobs.h"

namespace CMA_vst_kelta_keltb {

// A performance is the multi's first four parts with the multi's common,
// effect and arpeggio settings, kept as multi content data of 4 parts
// (content type 3). The performance jobs answer JOB::Result_CurrentStateError
// outside performance state unless said otherwise.

// Whether (msb, lsb) is a performance bank and the program lies in it.
ORV_CMA_EXPORT bool isPerformanceProgram(unsigned char msb, unsigned char lsb, unsigned char program);

// Initialises chosen blocks of the performance (arguments, unsigned 8-bit
// each, non-zero = true: all, common, part 1 to part 4, audio part), with
// the output suspended as for a load. Part 1 starts switched on, parts 2
// to 4 off; the second audio input part is initialised only with `all`.
class ORV_CMA_EXPORT JobPerformanceInit : public MultiInitBase {
public:
    JobPerformanceInit(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    uint32_t initPerformance(bool all, bool common, bool part1, bool part2, bool part3, bool part4, bool audioPart);
    void initPartBlockParam8(uint16_t part, MultiParameterModel::PartNode& node, bool force) override;
    const char* getCommonDefaultName() override;
};

// Loads a stored performance (arguments: unsigned 8-bit bank MSB, bank
// LSB, program) with the voices of all parts; a performance that is not
// stored initialises the performance instead. The whole load saves no edit
// and resets no switches.
class ORV_CMA_EXPORT PerformanceReflect : public MultiReflect {
public:
    PerformanceReflect(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
    uint32_t preReflect(bool programChange) override;
    uint32_t postReflect(bool programChange) override;
    uint32_t initialize() override;
};

// Loads only the common section of a stored performance (arguments:
// unsigned 8-bit bank MSB, bank LSB, program, one unused field); an edited
// performance is first kept by the performance recall job (sub-receiver
// 161).
class ORV_CMA_EXPORT PerformanceCommonReflect : public MultiCommonReflect {
public:
    PerformanceCommonReflect(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
    uint32_t initialize() override;
};

// Loads one performance part's voice (arguments: unsigned 8-bit part 0 to
// 3, one unused field); part 16 ends a series of part loads.
class ORV_CMA_EXPORT PerformancePartReflect : public MultiPartReflect {
public:
    PerformancePartReflect(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
    uint32_t reflect(unsigned char part);
};

// Stores the performance (arguments, unsigned 8-bit each: bank MSB, bank
// LSB, program, set-program-number flag) and names it after the multi's
// name. A store that succeeds clears the edit flag and makes its numbers
// the editor's current performance (and program number when asked); one
// that fails answers its failure and changes neither. Nothing goes to the
// instrument.
class ORV_CMA_EXPORT JobPerformanceStore : public MultiStoreBase {
public:
    JobPerformanceStore(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
};

} // namespace CMA_vst_kelta_keltb
