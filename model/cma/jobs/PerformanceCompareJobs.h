#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/CompareBuffers.h"
#include "model/cma/jobs/PerformanceJobs.h"

namespace CMA_vst_kelta_keltb {

class AdditionalParameterModel;

// A performance's bank and number as the editor's performance numbers hold
// them.
struct ORV_CMA_EXPORT PerformanceNumbers {
    unsigned char msb;
    unsigned char lsb;
    unsigned char number;

    // From "Bank Select MSB", "Bank Select LSB" and "Current Number".
    void keep(AdditionalParameterModel& additional);
    // The bank written (forced with `bankForce`), then the number into the
    // parameter `numberIndex` (forced with `numberForce`).
    void writeBack(AdditionalParameterModel& additional, bool bankForce, uint16_t numberIndex, bool numberForce) const;
};

// Compares the edited performance with its stored one, through commands
// only (no arguments): 3 begins (the performance goes into the compare
// buffer, the stored performance the editor's numbers name is loaded, and
// the multi side's updates go off), 2 ends (the edit comes back with each
// part's stored voice; JOB::Result_DoNothing when nothing was kept). The
// event is the performance reflect's. The base of the performance recall,
// copy and audition jobs.
class ORV_CMA_EXPORT PerformanceRecallCompare : public PerformanceReflect {
public:
    PerformanceRecallCompare(JobTools* tools, uint32_t eventId);
    ~PerformanceRecallCompare() override;

    uint32_t execOther(MemoryHolder* args, MemoryHolder* reply, unsigned char command) override;
    virtual uint32_t execRecall(MemoryHolder& args, MemoryHolder* reply);
    virtual uint32_t execEscape(MemoryHolder& args, MemoryHolder* reply);

    // With `withMode` the editor's multi edit flag is kept behind the
    // performance (and restored); with `reload` the stored performance is
    // loaded when the editor's numbers name one.
    uint32_t escapeEditBuffer(bool withMode, bool reload);
    // With `clear` the buffer is emptied afterwards.
    uint32_t recellEditBuffer(bool withMode, bool clear);
    // The performance in `data` into the served models, each part read
    // reloading its stored voice (`parts` receives their number); a
    // content that does not fit answers JOB::Result_OpenContentsError and
    // loads nothing.
    uint32_t recallPerformanceContents(Data* data, uint32_t& parts);
    uint32_t escapePerformanceContents(Data* data);

    Data* getCompareBuffer(bool rewind) { return &m_buffer.get(0, rewind); }
    void delCompareBuffer() { m_buffer.emptied(0); }

protected:
    CompareBuffers m_buffer;
};

// Keeps the edited performance so that it can be brought back after
// another performance was selected. Command 3 saves the performance (the
// common-block reflect runs it before it overwrites an edit), command 2
// loads it back and marks the performance edited (an empty buffer loads
// nothing; the buffer is kept); both answer JOB::Result_CurrentStateError
// while saving is disabled. The event (argument: unsigned 8-bit enable)
// enables or disables saving, in voice state only.
class ORV_CMA_EXPORT JobPerformanceRecall : public PerformanceRecallCompare {
public:
    JobPerformanceRecall(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
    uint32_t execRecall(MemoryHolder& args, MemoryHolder* reply) override;
    uint32_t execEscape(MemoryHolder& args, MemoryHolder* reply) override;

    Data* getRecallBuffer(bool rewind) { return getCompareBuffer(rewind); }
    // `source`'s payload becomes the whole recall buffer.
    uint32_t setRecallBuffer(const Data& source);

private:
    bool m_enabled = true;
};

} // namespace CMA_vst_kelta_keltb
