/*
 * Runs an audition as one begin, any number of selects and one end, with the saving, writing and
 * restoring passed in by the caller as functions. The flag m_begun ties the steps together: a
 * repeated begin, or an end with nothing begun, runs no function and answers success. Between
 * begin and end the models stay locked, except while a function writes to them.
 */
#include "model/cma/jobs/PlainAudition.h"

#include "model/cma/jobs/JobResults.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/jobs/MultiJobs.h"

namespace CMA_vst_kelta_keltb {

uint32_t PlainAudition::begin(const std::function<uint32_t()>& keep)
{
    if (m_begun)
        return JOB::Result_Success;
    // Set before keep() runs and left set if keep() fails, so a later end() still restores and
    // unlocks.
    m_begun = true;
    const uint32_t result = keep();
    m_job.changeModelsSetting(false);
    m_job.tools()->setCompareStateFlag(true);
    return result;
}

void PlainAudition::select(TryComparisonLeaf& tryComparison, const std::function<void()>& begin,
                           const std::function<void()>& write)
{
    unsigned char asked = 0;
    tryComparison.get(asked, false);
    // A value other than 1, or an audition already begun, goes straight to the write; without a
    // begin that write happens with no lock to lift or put back.
    if (asked == 1 && !m_begun)
        begin();
    JobTools& tools = *m_job.tools();
    tools.enableCurrentNumberParamCorrect(false);
    if (m_begun)
        m_job.changeModelsSetting(true);
    write();
    if (m_begun)
        m_job.changeModelsSetting(false);
    tools.enableCurrentNumberParamCorrect(true);
}

uint32_t PlainAudition::end(const std::function<uint32_t()>& restore)
{
    if (!m_begun)
        return JOB::Result_Success;
    m_begun = false;
    m_job.changeModelsSetting(true);
    const uint32_t result = restore();
    m_job.tools()->setCompareStateFlag(false);
    return result;
}

} // namespace CMA_vst_kelta_keltb
