#include "model/cma/jobs/PerformanceAuditionJobs.h"

#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"

#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

// ---- PerfTryComparison -------------------------------------------------------------------

PerfTryComparison::PerfTryComparison(JobTools* tools, uint32_t eventId) : PerformanceRecallCompare(tools, eventId) {}

uint32_t PerfTryComparison::execEscape(MemoryHolder&, MemoryHolder*)
{
    return m_audition.begin([this] {
        Data& buffer = *getCompareBuffer(true);
        if (isStatePerformance() && CompareBuffers::isEmpty(buffer))
            escapePerformanceContents(&buffer);
        return escapeBankProgramNumber();
    });
}

uint32_t PerfTryComparison::execEvent(MemoryHolder* args, MemoryHolder* reply)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    PerformanceNumbers selected{};
    selected.msb = readJobArgument<uint8_t>(*args);
    selected.lsb = readJobArgument<uint8_t>(*args);
    selected.number = readJobArgument<uint8_t>(*args);
    m_audition.select(
        getAddModel()->performance.tryComparison, [&] { execEscape(*args, reply); },
        [&] { selected.writeBack(*getAddModel(), true, ADD::PerfParam8::ProgramNumber, true); });
    return JOB::Result_Success;
}

uint32_t PerfTryComparison::execRecall(MemoryHolder&, MemoryHolder*)
{
    return m_audition.end([this] {
        Data& buffer = *getCompareBuffer(true);
        uint32_t result = JOB::Result_Success;
        if (isStatePerformance()) {
            tools()->setCurrentMultiNumber(getAddModel()->performance.param8.value(ADD::PerfParam8::CurrentNumber));
            const bool kept = !CompareBuffers::isEmpty(buffer);
            recellBankProgramNumber(!kept);
            uint32_t parts = 0;
            if (kept)
                result = recallPerformanceContents(&buffer, parts);
        }
        delCompareBuffer();
        return result;
    });
}

uint32_t PerfTryComparison::escapeBankProgramNumber()
{
    m_saved.keep(*getAddModel());
    return JOB::Result_Success;
}

uint32_t PerfTryComparison::recellBankProgramNumber(bool reload)
{
    JobTools& toolbox = *tools();
    toolbox.enableCurrentNumberParamCorrect(false);
    toolbox.enablePerfChangeFromParamUpdate(reload);
    if (reload)
        m_saved.writeBack(*getAddModel(), true, ADD::PerfParam8::ProgramNumber, true);
    else
        m_saved.writeBack(*getAddModel(), true, ADD::PerfParam8::CurrentNumber, false);
    toolbox.enablePerfChangeFromParamUpdate(true);
    toolbox.enableCurrentNumberParamCorrect(true);
    return JOB::Result_Success;
}

// ---- PerfTryComparisonOfCtgrySrch --------------------------------------------------------

PerfTryComparisonOfCtgrySrch::PerfTryComparisonOfCtgrySrch(JobTools* tools, uint32_t eventId)
    : PerformanceRecallCompare(tools, eventId)
{
}

uint32_t PerfTryComparisonOfCtgrySrch::execEscape(MemoryHolder& args, MemoryHolder*)
{
    const bool save = readJobArgument<uint8_t>(args) != 0;
    Data& buffer = m_buffer.emptied(0);
    if (save && getAddModel()->common.param8.value(ADD::CommonParam8::ModeEditCompare) == 1)
        escapePerformanceContents(&buffer);
    escapeBankProgramNumber();
    enableEscapeEditToRecallBuffer(false);
    return JOB::Result_Success;
}

uint32_t PerfTryComparisonOfCtgrySrch::execRecall(MemoryHolder& args, MemoryHolder*)
{
    const bool returning = readJobArgument<uint8_t>(args) != 0;
    const bool restore = readJobArgument<uint8_t>(args) != 0;
    Data& buffer = *getCompareBuffer(true);
    const bool kept = !CompareBuffers::isEmpty(buffer);
    if (returning && restore && kept) {
        recellBankProgramNumber(false);
        uint32_t parts = 0;
        if (recallPerformanceContents(&buffer, parts) == JOB::Result_Success)
            tools()->setEditFlagToMulti();
    } else if (returning) {
        recellBankProgramNumber(true);
    } else if (kept) {
        copyEditToRecallBuffer(&buffer);
    }
    enableEscapeEditToRecallBuffer(true);
    delCompareBuffer();
    return JOB::Result_Success;
}

uint32_t PerfTryComparisonOfCtgrySrch::escapeBankProgramNumber()
{
    m_saved.keep(*getAddModel());
    return JOB::Result_Success;
}

uint32_t PerfTryComparisonOfCtgrySrch::recellBankProgramNumber(bool reload)
{
    tools()->enablePerfChangeFromParamUpdate(reload);
    m_saved.writeBack(*getAddModel(), true, reload ? ADD::PerfParam8::ProgramNumber : ADD::PerfParam8::CurrentNumber,
                      true);
    tools()->enablePerfChangeFromParamUpdate(true);
    return JOB::Result_Success;
}

uint32_t PerfTryComparisonOfCtgrySrch::enableEscapeEditToRecallBuffer(bool enable)
{
    enableRecallBufferEscape(getSubReceiver(EvtTyp_JobPerfRecall), enable);
    return JOB::Result_Success;
}

uint32_t PerfTryComparisonOfCtgrySrch::copyEditToRecallBuffer(Data* data)
{
    if (auto* recall = dynamic_cast<JobPerformanceRecall*>(getSubReceiver(EvtTyp_JobPerfRecall)); recall && data)
        recall->setRecallBuffer(*data);
    return JOB::Result_Success;
}

} // namespace CMA_vst_kelta_keltb
