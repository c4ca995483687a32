/*
 * Offers an event to the registered jobs in a fixed order, reflect, then bulk, then store, until
 * one gives a result other than Result_DoNothing. Several jobs may share an event id; one that
 * declines passes the event on to the next match. The outcome writer is told about the store stage
 * alone, so events taken by the first two lists pass without it. Jobs are kept as plain pointers
 * and are not owned, so they must stay alive while they are listed.
 */
#include "model/cma/hub/JobDispatch.h"

#include "foundation/wstd/WDebug.h"
#include "model/cma/core/JobResults.h"
#include "servers/evtsrv/EvtResult.h"

#include <algorithm>

namespace CMA_vst_kelta_keltb {

namespace {

constexpr uint8_t Command_RunOther = 2;

JobReceiver* firstOf(const std::vector<JobReceiver*>& list, uint32_t id)
{
    auto const found = std::find_if(list.begin(), list.end(), [id](JobReceiver* job) { return job->eventId() == id; });
    return found == list.end() ? nullptr : *found;
}

void writeResult(EvtSrv_vst_kelta_keltb::MemoryHolder* reply, uint32_t result)
{
    if (reply == nullptr)
        return;
    // Rewinding lets the final result take the start of the reply instead of following the
    // Result_Void that dispatch() wrote first.
    reply->rewind();
    reply->write(result);
}

} // namespace

JobDispatch::JobDispatch(OutcomeWriter outcome) : m_outcome(std::move(outcome)) {}

JobDispatch::~JobDispatch()
{
    clear();
}

void JobDispatch::add(List list, JobReceiver& job)
{
    (list == List::Reflect ? m_reflect : m_store).push_back(&job);
}

JobReceiver* JobDispatch::find(uint32_t id) const
{
    for (const auto* list : {&m_reflect, &m_store, &m_bulk}) {
        if (JobReceiver* job = firstOf(*list, id))
            return job;
    }
    return nullptr;
}

bool JobDispatch::run(const std::vector<JobReceiver*>& list, uint32_t eventId, MemoryHolder* args,
                      MemoryHolder* reply, unsigned int start, uint32_t& result)
{
    for (JobReceiver* job : list) {
        if (job->eventId() != eventId)
            continue;
        if (args == nullptr) {
            result = job->execEvent(nullptr, reply);
        } else {
            // Undoes the reading done for a job that declined, so that each match reads the same
            // command byte. The job itself starts just after that byte: 0 and 1 go to execEvent(),
            // 2 and above to execOther().
            args->seek(start, 0);
            uint8_t command = 0;
            args->read(command);
            result = command < Command_RunOther ? job->execEvent(args, reply) : job->execOther(args, reply, command);
        }
        if (result != JOB::Result_DoNothing) {
            writeResult(reply, result);
            return true;
        }
    }
    return false;
}

uint32_t JobDispatch::dispatch(uint32_t eventId, MemoryHolder* args, MemoryHolder* reply)
{
    if (reply != nullptr)
        reply->write(JOB::Result_Void);
    uint32_t result = JOB::Result_DoNothing;
    // A job that declines leaves the arguments where the next one starts.
    unsigned int const start = args != nullptr ? args->getPosition() : 0;
    if (run(m_reflect, eventId, args, reply, start, result) || run(m_bulk, eventId, args, reply, start, result))
        return EvtSrv_vst_kelta_keltb::EvtRes_Success;
    // Reported before any store job has been looked for, so an event that no job takes also
    // produces Outcome_Begun.
    m_outcome(Outcome_Begun);
    bool const taken = run(m_store, eventId, args, reply, start, result);
    if (result == JOB::Result_Success) {
        m_outcome(Outcome_Succeeded);
    } else if (JOB::isFailure(result)) {
        WSTD_vst_kelta_keltb::WDebug::dumpError("%s:%d [%s] ", "Assistant", __LINE__, "");
        WSTD_vst_kelta_keltb::WDebug::dumpError("The event(job) Unknown error. [%u]\n", eventId);
        m_outcome(Outcome_Failed);
    }
    return taken ? EvtSrv_vst_kelta_keltb::EvtRes_Success : EvtSrv_vst_kelta_keltb::EvtRes_DoNothing;
}

void JobDispatch::clear()
{
    m_store.clear();
    m_reflect.clear();
    m_bulk.clear();
}

} // namespace CMA_vst_kelta_keltb
