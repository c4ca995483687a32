#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/PerformanceCompareJobs.h"
#include "model/cma/jobs/PlainAudition.h"

namespace CMA_vst_kelta_keltb {

// Auditions stored performances while the edited one waits in the compare
// buffer. Command 3 begins once (in performance state the edit is kept,
// and the editor's performance numbers; the multi side's updates go off
// and the compare state is set); the event (unsigned 8-bit bank MSB, bank
// LSB, program) selects a performance through the editor's numbers,
// beginning first when "Try Comparison" asks for it; command 2 ends a
// begun audition: in performance state the kept numbers come back with
// the edit, or, when nothing was kept, select the stored performance
// again; the compare state is cleared.
class ORV_CMA_EXPORT PerfTryComparison : public PerformanceRecallCompare {
public:
    PerfTryComparison(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
    uint32_t execRecall(MemoryHolder& args, MemoryHolder* reply) override;
    uint32_t execEscape(MemoryHolder& args, MemoryHolder* reply) override;

    // The kept numbers written back; with `reload` as a program change, so
    // that the stored performance is selected again.
    virtual uint32_t recellBankProgramNumber(bool reload);
    virtual uint32_t escapeBankProgramNumber();

private:
    PlainAudition m_audition{*this};
    PerformanceNumbers m_saved{0xFF, 0xFF, 0xFF};
};

// Auditions the performances a category search finds; the event is the
// performance reflect's. Command 3 (unsigned 8-bit save) keeps the edited
// performance when asked and it was edited, keeps the editor's numbers,
// and stops the performance recall buffer (job 161, a sub-receiver) from
// saving meanwhile; command 2 (unsigned 8-bit return, unsigned 8-bit
// restore) either returns to the performance from before the search,
// restoring its edit when asked, or keeps the found one and puts the edit
// from before the search into the performance recall buffer.
class ORV_CMA_EXPORT PerfTryComparisonOfCtgrySrch : public PerformanceRecallCompare {
public:
    PerfTryComparisonOfCtgrySrch(JobTools* tools, uint32_t eventId);
    uint32_t execRecall(MemoryHolder& args, MemoryHolder* reply) override;
    uint32_t execEscape(MemoryHolder& args, MemoryHolder* reply) override;

    virtual uint32_t recellBankProgramNumber(bool reload);
    virtual uint32_t escapeBankProgramNumber();
    virtual uint32_t enableEscapeEditToRecallBuffer(bool enable);
    virtual uint32_t copyEditToRecallBuffer(Data* data);

private:
    PerformanceNumbers m_saved{63, 64, 0};
};

} // namespace CMA_vst_kelta_keltb
