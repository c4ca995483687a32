/*
 * Unpacks the copy arguments, checks them and hands the copying to copyNumberedBlock or
 * copyVoiceEffects. A part copy first gathers a whole performance in a temporary Data, taken from
 * the edit or from storage, and then copies one block out of it. A voice copy gathers nothing
 * here: it passes a content number and four flags on. In both jobs a refused argument ends the
 * call before the copying helper is reached.
 */
#include "model/cma/jobs/PerformanceCopyJobs.h"

#include "model/cma/jobs/MultiCopyJobs.h"
#include "model/cma/specs/BankSelectTables.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

namespace {

constexpr unsigned char performanceParts = 4;

} // namespace

JobPerformanceCopyBase::JobPerformanceCopyBase(JobTools* tools, uint32_t eventId) : CopyComparison(tools, eventId) {}

// ---- JobPerformanceCopyPart --------------------------------------------------------------

JobPerformanceCopyPart::JobPerformanceCopyPart(JobTools* tools, uint32_t eventId)
    : JobPerformanceCopyBase(tools, eventId)
{
}

uint32_t JobPerformanceCopyPart::copy(MemoryHolder& args)
{
    // Each argument gets its own statement because the reads consume the stream in order; written
    // as operands of one call, their order of evaluation would be unspecified.
    const bool fromEditBuffer = readJobArgument<uint8_t>(args) != 0;
    const auto msb = readJobArgument<uint8_t>(args);
    const auto lsb = readJobArgument<uint8_t>(args);
    const auto program = readJobArgument<uint8_t>(args);
    const auto sourcePart = readJobArgument<uint8_t>(args);
    const auto destinationPart = readJobArgument<uint8_t>(args);
    return execCopyPart(fromEditBuffer, msb, lsb, program, sourcePart, destinationPart);
}

uint32_t JobPerformanceCopyPart::execCopyPart(bool fromEditBuffer, unsigned char msb, unsigned char lsb,
                                              unsigned char program, unsigned char sourcePart,
                                              unsigned char destinationPart)
{
    // Within the edit, a block copied onto itself is refused. With a stored source equal numbers
    // are valid: block 2 of the stored performance may replace block 2 of the edit.
    if (fromEditBuffer && sourcePart == destinationPart)
        return JOB::Result_ArgumentError;
    std::unique_ptr<Data> data = JobTools::newContentData();
    if (fromEditBuffer) {
        escapePerformanceContents(data.get());
    } else {
        if (!isPerformanceProgram(msb, lsb, program))
            return JOB::Result_ArgumentError;
        const uint32_t got = getMultiData(ContSrv_vst_kelta_keltb::ContType_Performance,
                                          JobTools::getPerfContentNumber(msb, lsb, program), data, true);
        if (got != JOB::Result_Success)
            return got;
    }
    return execCopyPart(data.get(), sourcePart, destinationPart);
}

uint32_t JobPerformanceCopyPart::execCopyPart(Data* data, unsigned char sourcePart, unsigned char destinationPart)
{
    return copyNumberedBlock(*this, data, sourcePart, destinationPart, performanceParts);
}

// ---- JobPerformanceCopyVoice -------------------------------------------------------------

JobPerformanceCopyVoice::JobPerformanceCopyVoice(JobTools* tools, uint32_t eventId)
    : JobPerformanceCopyBase(tools, eventId)
{
}

uint32_t JobPerformanceCopyVoice::copy(MemoryHolder& args)
{
    const auto msb = readJobArgument<uint8_t>(args);
    const auto lsb = readJobArgument<uint8_t>(args);
    const auto program = readJobArgument<uint8_t>(args);
    bool flags[4] = {};
    for (bool& flag : flags)
        flag = readJobArgument<uint8_t>(args) != 0;
    return execCopyVoice(msb, lsb, program, flags[0], flags[1], flags[2], flags[3]);
}

uint32_t JobPerformanceCopyVoice::execCopyVoice(unsigned char msb, unsigned char lsb, unsigned char program,
                                                bool chorus, bool reverb, bool masterEffect, bool masterEq)
{
    uint16_t bank = 0;
    uint16_t banks = 0;
    // The && matters: bank holds a usable index into voiceProgramNumberSum once the lookup has
    // succeeded, and it is not read otherwise.
    const bool known = MultiParameterModel::getBankSelectIndx(msb, lsb, bank, banks, false) &&
                       program < voiceProgramNumberSum[bank];
    // The voice's numbers matter for chorus and reverb alone. The master effect and master EQ come
    // from the system, so a call asking just for those goes through with an unknown voice.
    if ((chorus || reverb) && !known)
        return JOB::Result_ArgumentError;
    return copyVoiceEffects(JobTools::getVoiceContentNumber(msb, lsb, program), chorus, reverb, masterEffect,
                            masterEq);
}

} // namespace CMA_vst_kelta_keltb
