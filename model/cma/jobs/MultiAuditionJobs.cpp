/*
 * Lets stored multis be selected while the edited one is set aside, and brings the edit back at
 * the end. The audition member receives the begin, select and end steps as functions, and the
 * compare buffer inherited from the base job holds the edit between them.
 */
#include "model/cma/jobs/MultiAuditionJobs.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"

#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

MultiTryComparison::MultiTryComparison(JobTools* tools, uint32_t eventId) : MixRecallCompare(tools, eventId) {}

uint32_t MultiTryComparison::execEscape(MemoryHolder&, MemoryHolder*)
{
    return m_audition.begin([this] {
        Data& buffer = *getCompareBuffer(true);
        // An edit already in the buffer stays there, so another pass through this step cannot
        // replace it with an auditioned multi.
        if (isStateMulti() && CompareBuffers::isEmpty(buffer))
            return escapeMixContents(&buffer);
        return JOB::Result_Success;
    });
}

uint32_t MultiTryComparison::execEvent(MemoryHolder* args, MemoryHolder* reply)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    const uint8_t number = readJobArgument<uint8_t>(*args);
    auto& multi = getAddModel()->multi;
    m_audition.select(
        multi.tryComparison, [&] { execEscape(*args, reply); },
        [&] { multi.param8.set(number, ADD::MultiParam8::ProgramNumber, true); });
    return JOB::Result_Success;
}

uint32_t MultiTryComparison::execRecall(MemoryHolder&, MemoryHolder*)
{
    return m_audition.end([this] {
        Data& buffer = *getCompareBuffer(true);
        uint32_t result = JOB::Result_Success;
        if (isStateMulti()) {
            tools()->setCurrentMultiNumber(getAddModel()->multi.param8.value(ADD::MultiParam8::CurrentNumber));
            uint32_t parts = 0;
            if (!CompareBuffers::isEmpty(buffer))
                result = recallMixContents(&buffer, parts);
        }
        // The buffer is emptied even when the recall failed or the editor is no longer in the
        // multi state, so the next begin finds it free for a new edit.
        delCompareBuffer();
        return result;
    });
}

} // namespace CMA_vst_kelta_keltb
