#pragma once

#include "orv_cma_export.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace CMA_vst_kelta_keltb {

// A job as the hub runs it: its event id, its run (command 0 or 1) and its
// other commands (2 and above), each answering a JOB::Result_* code.
class DispatchedJob {
public:
    using MemoryHolder = EvtSrv_vst_kelta_keltb::MemoryHolder;

    virtual ~DispatchedJob() = default;
    virtual uint32_t eventId() const = 0;
    virtual uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) = 0;
    virtual uint32_t execOther(MemoryHolder* args, MemoryHolder* reply, uint8_t command) = 0;
};

// The hub's jobs by event id, in three lists: reflect and store jobs, which
// it owns, and bulk jobs, which the bulk dump engine appends and deletes.
// An event runs the first job of the reflect list, then of the bulk list,
// then of the store list that takes it; the outcome of a store-list search
// is recorded through the outcome writer (0 when it begins, 1 on success, 2
// on failure or when no job took the event, which is also logged).
class ORV_CMA_EXPORT JobDispatch {
public:
    using MemoryHolder = EvtSrv_vst_kelta_keltb::MemoryHolder;
    using OutcomeWriter = std::function<void(uint8_t outcome)>;

    enum class List { Reflect, Store };
    static constexpr uint8_t Outcome_Begun = 0;
    static constexpr uint8_t Outcome_Succeeded = 1;
    static constexpr uint8_t Outcome_Failed = 2;

    explicit JobDispatch(OutcomeWriter outcome);
    ~JobDispatch();

    // Appends a job the hub owns; answers it.
    DispatchedJob& add(List list, std::unique_ptr<DispatchedJob> job);
    std::vector<DispatchedJob*>& bulkList() { return m_bulk; }

    // The first job carrying `id` in the reflect, store, then bulk list.
    DispatchedJob* find(uint32_t id) const;
    // Runs the event (EvtRes_Success when a job took it, EvtRes_DoNothing
    // otherwise); the result code is the reply's first payload field.
    uint32_t dispatch(uint32_t eventId, MemoryHolder* args, MemoryHolder* reply);
    // Deletes the store jobs, then the reflect jobs, and forgets the bulk jobs.
    void clear();

private:
    static bool run(const std::vector<DispatchedJob*>& list, uint32_t eventId, MemoryHolder* args,
                    MemoryHolder* reply, unsigned int start, uint32_t& result);

    OutcomeWriter m_outcome;
    std::vector<std::unique_ptr<DispatchedJob>> m_owned;
    std::vector<DispatchedJob*> m_reflect;
    std::vector<DispatchedJob*> m_store;
    std::vector<DispatchedJob*> m_bulk;
};

} // namespace CMA_vst_kelta_keltb
