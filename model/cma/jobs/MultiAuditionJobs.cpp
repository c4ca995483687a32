#include "model/cma/jobs/MultiAuditionJobs.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"

#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

MultiTryComparison::MultiTryComparison(JobTools* tools, uint32_t eventId) : MixRecallCompare(tools, eventId) {}

uint32_t MultiTryComparison::execEscape(MemoryHolder&, MemoryHolder*)
{
    if (m_begun)
        return JOB::Result_Success;
    m_begun = true;
    Data& buffer = *getCompareBuffer(true);
    uint32_t result = JOB::Result_Success;
    if (isStateMulti() && CompareBuffers::isEmpty(buffer))
        result = escapeMixContents(&buffer);
    changeModelsSetting(false);
    tools()->setCompareStateFlag(true);
    return result;
}

uint32_t MultiTryComparison::execEvent(MemoryHolder* args, MemoryHolder* reply)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    const uint8_t number = readJobArgument<uint8_t>(*args);
    auto& multi = getAddModel()->multi;
    unsigned char tryComparison = 0;
    multi.tryComparison.get(tryComparison, false);
    if (tryComparison == 1 && !m_begun)
        execEscape(*args, reply);
    tools()->enableCurrentNumberParamCorrect(false);
    if (m_begun)
        changeModelsSetting(true);
    multi.param8.set(number, ADD::MultiParam8::ProgramNumber, true);
    if (m_begun)
        changeModelsSetting(false);
    tools()->enableCurrentNumberParamCorrect(true);
    return JOB::Result_Success;
}

uint32_t MultiTryComparison::execRecall(MemoryHolder&, MemoryHolder*)
{
    if (!m_begun)
        return JOB::Result_Success;
    m_begun = false;
    changeModelsSetting(true);
    Data& buffer = *getCompareBuffer(true);
    uint32_t result = JOB::Result_Success;
    if (isStateMulti()) {
        tools()->setCurrentMultiNumber(getAddModel()->multi.param8.value(ADD::MultiParam8::CurrentNumber));
        uint32_t parts = 0;
        if (!CompareBuffers::isEmpty(buffer))
            result = recallMixContents(&buffer, parts);
    }
    delCompareBuffer();
    tools()->setCompareStateFlag(false);
    return result;
}

} // namespace CMA_vst_kelta_keltb
