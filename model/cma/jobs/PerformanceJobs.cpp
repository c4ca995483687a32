/*
 * Initialises, loads and stores the performance by narrowing the general multi jobs to four parts
 * and to performance content. Each event checks the performance state and the argument buffer,
 * reads its bytes in order, turns bank and program into a content number where it needs one, and
 * calls the base class. When the full load or the common load calls initialize(), a temporary
 * JobPerformanceInit resets every block. The state shared between the jobs is the model behind the
 * tools: its edit flag, its output suspension and the editor's current numbers.
 */
#include "model/cma/jobs/PerformanceJobs.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/trees/AdditionalParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"

namespace CMA_vst_kelta_keltb {

using ContSrv_vst_kelta_keltb::ContType_Performance;

namespace {

constexpr uint16_t performanceParts = 4;

// Unsigned 8-bit bank MSB, bank LSB and program as a performance content
// number (ContentNumber_Temporary, which names no content, for a bank that
// is not a performance bank).
uint32_t readPerformanceNumber(EvtSrv_vst_kelta_keltb::MemoryHolder& args)
{
    const uint8_t msb = readJobArgument<uint8_t>(args);
    const uint8_t lsb = readJobArgument<uint8_t>(args);
    const uint8_t program = readJobArgument<uint8_t>(args);
    return JobTools::getPerfContentNumber(msb, lsb, program);
}

} // namespace

bool isPerformanceProgram(unsigned char msb, unsigned char lsb, unsigned char program)
{
    // The lookup result, the bank index and the program are tested in this order, so
    // multiProgramNumberSum is not indexed with a value outside the table. The program must be
    // below the bank's count: with 128 programs, 127 passes and 128 does not.
    uint16_t index = 0;
    uint16_t size = 0;
    return MultiParameterModel::getPerfBankSelectIndx(msb, lsb, index, size) && index < multiBankSum &&
           program < multiProgramNumberSum[index];
}

// ---- JobPerformanceInit --------------------------------------------------------------------

JobPerformanceInit::JobPerformanceInit(JobTools* tools, uint32_t eventId) : MultiInitBase(tools, eventId) {}

uint32_t JobPerformanceInit::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    if (!isStatePerformance())
        return JOB::Result_CurrentStateError;
    tools()->sendMmsEventPortStopArpeggio(true, nullptr);
    // The flags stay false until read and follow the parameter order of initPerformance. The bytes
    // 0, 0, 1, 0, 0, 0, 0 therefore initialise part 1 alone, which is index 0 in the model.
    bool flags[7] = {};
    for (bool& flag : flags)
        flag = readJobArgument<uint8_t>(*args) != 0;
    // The status is raised around both the initialisation and the setting of the edit flag, and
    // lowered afterwards. A return added in between would leave it raised.
    tools()->changeStatusReflectMultiExecut(true);
    const uint32_t result = initPerformance(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6]);
    tools()->setEditFlagToMulti();
    tools()->changeStatusReflectMultiExecut(false);
    return result;
}

// Does the work without checking the state or touching the edit flag, which execEvent does around
// it. That lets the reflect jobs and the audition job call it directly on a temporary object.
uint32_t JobPerformanceInit::initPerformance(bool all, bool common, bool part1, bool part2, bool part3, bool part4,
                                             bool audioPart)
{
    tools()->suspendOutputMidi(MessageSource_Load);
    const bool parts[performanceParts] = {all || part1, all || part2, all || part3, all || part4};
    if (all || common)
        initCommonBlock(true, true);
    for (uint16_t part = 0; part < performanceParts; ++part)
        if (parts[part])
            initPartBlock(part, 0, true);
    if (all || audioPart)
        initAudioPartBlock(0, true);
    if (all)
        initAudioPartBlock(1, true);
    tools()->resumeOutputMidi();
    return JOB::Result_Success;
}

// Splits the range at PartSwitch because its start value depends on the part: part index 0 gets 1,
// the others get 0. The parameters behind it, up to and including Sum - 1, take their table
// values; an index below PartSwitch is not touched here.
void JobPerformanceInit::initPartBlockParam8(uint16_t part, MultiParameterModel::PartNode& node, bool force)
{
    node.param8.set(part == 0 ? 1 : 0, MultiPartParam8::PartSwitch, force);
    node.param8.setInitialValues(MultiPartParam8::PartSwitch + 1, MultiPartParam8::Sum - 1, force);
}

const char* JobPerformanceInit::getCommonDefaultName()
{
    return "InitializedPerform";
}

// ---- reflects --------------------------------------------------------------------------------

PerformanceReflect::PerformanceReflect(JobTools* tools, uint32_t eventId) : MultiReflect(tools, eventId) {}

uint32_t PerformanceReflect::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (!isStatePerformance())
        return JOB::Result_CurrentStateError;
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    // The number is read before playback is stopped, and an unknown bank is not refused here: it
    // becomes ContentNumber_Temporary and goes on to reflectMultiContents.
    const uint32_t number = readPerformanceNumber(*args);
    if (tools()->isConnectMmsEventPort())
        tools()->sendMmsEventPortStopAllPlay(true, nullptr);
    return reflectMultiContents(ContType_Performance, number, true);
}

uint32_t PerformanceReflect::preReflect(bool)
{
    return JOB::Result_Success;
}

uint32_t PerformanceReflect::postReflect(bool)
{
    return JOB::Result_Success;
}

// Calls initPerformance instead of execEvent, so no argument buffer is needed and the edit flag is
// not set by the initialisation.
uint32_t PerformanceReflect::initialize()
{
    return JobPerformanceInit(tools(), eventId()).initPerformance(true, true, true, true, true, true, true);
}

PerformanceCommonReflect::PerformanceCommonReflect(JobTools* tools, uint32_t eventId)
    : MultiCommonReflect(tools, eventId)
{
}

uint32_t PerformanceCommonReflect::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (!isStatePerformance())
        return JOB::Result_CurrentStateError;
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    const uint32_t number = readPerformanceNumber(*args);
    // The fourth field is consumed and dropped, which keeps the reading in step with the argument
    // layout.
    readJobArgument<uint8_t>(*args);
    return reflect(ContType_Performance, number, true);
}

uint32_t PerformanceCommonReflect::initialize()
{
    return JobPerformanceInit(tools(), eventId()).initPerformance(true, true, true, true, true, true, true);
}

PerformancePartReflect::PerformancePartReflect(JobTools* tools, uint32_t eventId) : MultiPartReflect(tools, eventId) {}

uint32_t PerformancePartReflect::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (!isStatePerformance())
        return JOB::Result_CurrentStateError;
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    const uint8_t part = readJobArgument<uint8_t>(*args);
    readJobArgument<uint8_t>(*args);
    return reflect(part);
}

uint32_t PerformancePartReflect::reflect(unsigned char part)
{
    // The base does the loading; it is given the number of parts a performance has and the
    // JobTools member to use for performances, so the same code can serve other kinds of multi.
    return reflectPart(part, performanceParts, &JobTools::sendSysExGeneralOperateChangePerf);
}

// ---- store -----------------------------------------------------------------------------------

JobPerformanceStore::JobPerformanceStore(JobTools* tools, uint32_t eventId) : MultiStoreBase(tools, eventId) {}

uint32_t JobPerformanceStore::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (!isStatePerformance())
        return JOB::Result_CurrentStateError;
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    const uint8_t msb = readJobArgument<uint8_t>(*args);
    const uint8_t lsb = readJobArgument<uint8_t>(*args);
    const uint8_t program = readJobArgument<uint8_t>(*args);
    // Storing is stricter than loading: a program outside its bank is refused before anything is
    // written, whereas the loads pass their number on unchecked.
    if (!isPerformanceProgram(msb, lsb, program))
        return JOB::Result_ArgumentError;
    const bool setProgramNumber = readJobArgument<uint8_t>(*args) != 0;
    const uint32_t result =
        storeMultiContents(ContType_Performance, JobTools::getPerfContentNumber(msb, lsb, program), performanceParts);
    if (result != JOB::Result_Success)
        return result;
    // Reached after a successful store only. The numbers are forced in because the edit now
    // belongs to the place it was stored in, even if it was loaded from another one.
    tools()->clearEditFlagToMulti();
    auto& performance = getAddModel()->performance.param8;
    performance.set(msb, ADD::PerfParam8::BankSelectMSB, true);
    performance.set(lsb, ADD::PerfParam8::BankSelectLSB, true);
    performance.set(program, ADD::PerfParam8::CurrentNumber, true);
    if (setProgramNumber)
        performance.set(program, ADD::PerfParam8::ProgramNumber, true);
    return result;
}

} // namespace CMA_vst_kelta_keltb
