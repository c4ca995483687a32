#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/JobReceiver.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace CMA_vst_kelta_keltb {

// The hub's jobs by event id, in three lists: reflect and store jobs, which
// the hub's job set owns, and bulk jobs, which the bulk dump engine appends
// and deletes.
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

    // Appends a job that stays alive while it is listed.
    void add(List list, JobReceiver& job);
    std::vector<JobReceiver*>& bulkList() { return m_bulk; }
    std::vector<JobReceiver*>& storeList() { return m_store; }

    // The first job carrying `id` in the reflect, store, then bulk list.
    JobReceiver* find(uint32_t id) const;
    // Runs the event (EvtRes_Success when a job took it, EvtRes_DoNothing
    // otherwise); the result code is the reply's first payload field.
    uint32_t dispatch(uint32_t eventId, MemoryHolder* args, MemoryHolder* reply);
    // Forgets every job.
    void clear();

private:
    static bool run(const std::vector<JobReceiver*>& list, uint32_t eventId, MemoryHolder* args,
                    MemoryHolder* reply, unsigned int start, uint32_t& result);

    OutcomeWriter m_outcome;
    std::vector<JobReceiver*> m_reflect;
    std::vector<JobReceiver*> m_store;
    std::vector<JobReceiver*> m_bulk;
};

} // namespace CMA_vst_kelta_keltb
