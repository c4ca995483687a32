#include "model/cma/jobs/PerformanceCompareJobs.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/jobs/MultiCompareJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

namespace {

constexpr uint32_t performanceParts = 4;

} // namespace

void PerformanceNumbers::keep(AdditionalParameterModel& additional)
{
    auto& performance = additional.performance.param8;
    msb = performance.value(ADD::PerfParam8::BankSelectMSB);
    lsb = performance.value(ADD::PerfParam8::BankSelectLSB);
    number = performance.value(ADD::PerfParam8::CurrentNumber);
}

void PerformanceNumbers::writeBack(AdditionalParameterModel& additional, bool bankForce, uint16_t numberIndex,
                                   bool numberForce) const
{
    auto& performance = additional.performance.param8;
    performance.set(msb, ADD::PerfParam8::BankSelectMSB, bankForce);
    performance.set(lsb, ADD::PerfParam8::BankSelectLSB, bankForce);
    performance.set(number, numberIndex, numberForce);
}

// ---- PerformanceRecallCompare --------------------------------------------------------------

PerformanceRecallCompare::PerformanceRecallCompare(JobTools* tools, uint32_t eventId)
    : PerformanceReflect(tools, eventId)
{
}

PerformanceRecallCompare::~PerformanceRecallCompare() = default;

uint32_t PerformanceRecallCompare::execOther(MemoryHolder* args, MemoryHolder* reply, unsigned char command)
{
    return runCompareCommand(*this, args, reply, command);
}

uint32_t PerformanceRecallCompare::execEscape(MemoryHolder&, MemoryHolder*)
{
    return escapeEditBuffer(false, true);
}

uint32_t PerformanceRecallCompare::execRecall(MemoryHolder&, MemoryHolder*)
{
    return recellEditBuffer(false, true);
}

uint32_t PerformanceRecallCompare::escapeEditBuffer(bool withMode, bool reload)
{
    uint32_t result =
        keepMultiEdit(*this, m_buffer, withMode, [this](Data* data) { return escapePerformanceContents(data); });
    PerformanceNumbers current{};
    current.keep(*getAddModel());
    if (reload && isPerformanceProgram(current.msb, current.lsb, current.number))
        result = reflectMultiContents(ContSrv_vst_kelta_keltb::ContType_Performance,
                                      JobTools::getPerfContentNumber(current.msb, current.lsb, current.number), false);
    changeModelsSetting(false);
    return result;
}

uint32_t PerformanceRecallCompare::recellEditBuffer(bool withMode, bool clear)
{
    return recallMultiEdit(*this, m_buffer, withMode, clear,
                           [this](Data* data, uint32_t& parts) { return recallPerformanceContents(data, parts); });
}

uint32_t PerformanceRecallCompare::recallPerformanceContents(Data* data, uint32_t& parts)
{
    tools()->changeStatusReflectMultiExecut(true);
    const bool read = recallMultiData(data, parts);
    for (uint16_t part = 0; read && part < parts && part < performanceParts; ++part)
        reflectVoiceContents(getCurrentVoiceContentNumber(part), part, false);
    tools()->changeStatusReflectMultiExecut(false);
    return read ? JOB::Result_Success : JOB::Result_OpenContentsError;
}

uint32_t PerformanceRecallCompare::escapePerformanceContents(Data* data)
{
    escapeMultiData(data, performanceParts);
    return JOB::Result_Success;
}

// ---- JobPerformanceRecall ------------------------------------------------------------------

JobPerformanceRecall::JobPerformanceRecall(JobTools* tools, uint32_t eventId)
    : PerformanceRecallCompare(tools, eventId)
{
}

uint32_t JobPerformanceRecall::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    if (!isStateVoice())
        return JOB::Result_CurrentStateError;
    m_enabled = readJobArgument<uint8_t>(*args) != 0;
    return JOB::Result_Success;
}

uint32_t JobPerformanceRecall::execEscape(MemoryHolder&, MemoryHolder*)
{
    if (!m_enabled)
        return JOB::Result_CurrentStateError;
    return escapePerformanceContents(&m_buffer.emptied(0));
}

uint32_t JobPerformanceRecall::execRecall(MemoryHolder&, MemoryHolder*)
{
    if (!m_enabled)
        return JOB::Result_CurrentStateError;
    Data& buffer = m_buffer.get(0, true);
    if (CompareBuffers::isEmpty(buffer))
        return JOB::Result_Success;
    uint32_t parts = 0;
    const uint32_t result = recallPerformanceContents(&buffer, parts);
    if (result == JOB::Result_Success)
        tools()->setEditFlagToMulti();
    return result;
}

uint32_t JobPerformanceRecall::setRecallBuffer(const Data& source)
{
    m_buffer.copy(0, source);
    return JOB::Result_Success;
}

} // namespace CMA_vst_kelta_keltb
