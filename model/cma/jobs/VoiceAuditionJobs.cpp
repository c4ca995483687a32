/*
 * Lets a part try out voices and afterwards either get its earlier voice back or keep the found
 * one. In each job an escape saves the state into the part's buffer in m_buffers or into the saved
 * number fields, events load voices, and a recall ends the audition. The plain comparison locks
 * the part's models between these steps. The category search jobs save bank and program numbers as
 * well, and turn off escaping into the recall buffer until the search ends. The multi variant
 * takes its numbers from the multi part instead of the additional voice parameters.
 */
#include "model/cma/jobs/VoiceAuditionJobs.h"

#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/jobs/VoiceStoreJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

namespace {

ModelParams<unsigned char>& partFlags(JobReceiver& job, uint16_t part)
{
    return job.getAddModel()->parts[part].param8;
}

// A multi part's voice numbers (bank MSB, bank LSB, program), forced.
void writePartVoice(JobReceiver& job, uint16_t part, unsigned char msb, unsigned char lsb, unsigned char program)
{
    ModelParams<unsigned char>& voice = job.getMltModel()->parts[part].voice;
    voice.set(msb, 0, true);
    voice.set(lsb, 1, true);
    voice.set(program, 2, true);
}

} // namespace

// ---- VoiceTryComparison ------------------------------------------------------------------

VoiceTryComparison::VoiceTryComparison(JobTools* tools, uint32_t eventId) : VoiceRecallCompare(tools, eventId) {}

uint32_t VoiceTryComparison::execEscape(MemoryHolder& args, MemoryHolder*)
{
    uint16_t part = 0;
    if (!readPart(args, part))
        return JOB::Result_ArgumentError;
    Data& buffer = m_buffers.emptied(part);
    escapeVoiceData(&buffer, part);
    // The edit flag goes behind the voice data in the same buffer; the recall gets it back through
    // restoreCompared as the mode. It must be read before auditioned voices can change it.
    appendValue(buffer, partFlags(*this, part).value(ADD::PartParam8::ModeEditCompare));
    changeModelsSetting(false, part);
    tools()->setCompareStateFlag(true);
    return JOB::Result_Success;
}

uint32_t VoiceTryComparison::execEvent(MemoryHolder* args, MemoryHolder*)
{
    VoiceInPart voice;
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    if (!readVoiceInPart(*args, voice))
        return JOB::Result_ArgumentError;
    // The lock set by the escape would drop the loaded values, so it is lifted for the load and
    // set again straight after, even when the load fails.
    changeModelsSetting(true, voice.part);
    const uint32_t result = reflectVoiceContents(voice.number(), voice.part, true);
    changeModelsSetting(false, voice.part);
    return result;
}

uint32_t VoiceTryComparison::execRecall(MemoryHolder& args, MemoryHolder*)
{
    uint16_t part = 0;
    if (!readPart(args, part))
        return JOB::Result_ArgumentError;
    uint32_t mode = 0;
    // The flag is put back only when something was restored; the compare state is cleared in
    // either case.
    if (restoreCompared(part, &mode))
        partFlags(*this, part).set(static_cast<unsigned char>(mode), ADD::PartParam8::ModeEditCompare, false);
    tools()->setCompareStateFlag(false);
    return JOB::Result_Success;
}

// ---- VoiceTryComparisonOfCtgrySrch -------------------------------------------------------

VoiceTryComparisonOfCtgrySrch::VoiceTryComparisonOfCtgrySrch(JobTools* tools, uint32_t eventId)
    : VoiceRecallCompare(tools, eventId)
{
}

uint32_t VoiceTryComparisonOfCtgrySrch::execEscape(MemoryHolder& args, MemoryHolder*)
{
    uint16_t part = 0;
    if (!readPart(args, part))
        return JOB::Result_ArgumentError;
    const bool save = readJobArgument<uint8_t>(args) != 0;
    Data& buffer = m_buffers.emptied(part);
    if (save) {
        // Only an edited voice is copied. For an unedited one the buffer stays empty, and the
        // recall takes that as the sign to load the stored voice again by its number.
        if (partFlags(*this, part).value(ADD::PartParam8::ModeEditCompare) == 1)
            escapeVoiceData(&buffer, part);
        m_savedVoiceType = getVceModel(part)->voiceType();
    }
    // The numbers are saved even without the save flag, since a recall may ask to return in that
    // case too.
    escapeBankProgramNumber(part);
    enableEscapeEditToRecallBuffer(false);
    return JOB::Result_Success;
}

uint32_t VoiceTryComparisonOfCtgrySrch::execRecall(MemoryHolder& args, MemoryHolder*)
{
    uint16_t part = 0;
    if (!readPart(args, part))
        return JOB::Result_ArgumentError;
    // Both flags are read before any decision. Return 1 and restore 1 with a kept edit put back
    // the numbers and then the buffer; return 1 otherwise reloads the stored voice and loses the
    // edit; return 0 leaves the found voice and hands a kept edit to the recall buffer; return 0
    // with nothing kept changes no voice.
    const bool returning = readJobArgument<uint8_t>(args) != 0;
    const bool restore = readJobArgument<uint8_t>(args) != 0;
    Data& buffer = m_buffers.get(part, true);
    const bool kept = !CompareBuffers::isEmpty(buffer);
    if (returning && restore && kept) {
        // No reload here: the edited data comes from the buffer, and a program change would load
        // the stored voice instead. The edit flag is set last, because the restored voice again
        // differs from its stored form.
        recellBankProgramNumber(part, false);
        restoreVoice(*this, buffer, part);
        tools()->setEditFlagToVoice(part);
    } else if (returning) {
        recellBankProgramNumber(part, true);
    } else if (kept) {
        copyEditToRecallBuffer(&buffer, part);
    }
    // Turned on again only after the edit was handed over. Removing the buffer then keeps a later
    // recall from finding this search's edit.
    enableEscapeEditToRecallBuffer(true);
    m_buffers.remove(part);
    return JOB::Result_Success;
}

uint32_t VoiceTryComparisonOfCtgrySrch::escapeBankProgramNumber(uint16_t)
{
    ModelParams<unsigned char>& voice = getAddModel()->voice.param8;
    m_savedMsb = voice.value(ADD::VoiceParam8::BankSelectMSB);
    m_savedLsb = voice.value(ADD::VoiceParam8::BankSelectLSB);
    m_savedNumber = voice.value(ADD::VoiceParam8::CurrentNumber);
    return JOB::Result_Success;
}

uint32_t VoiceTryComparisonOfCtgrySrch::recellBankProgramNumber(uint16_t part, bool reload)
{
    JobTools& toolbox = *tools();
    // With reload the parameter writes below trigger the part's program change and so load the
    // voice; without it they only correct the numbers. The reaction is switched on again at the
    // end in both cases.
    toolbox.enableProgramChangeFromParamUpdate(part, reload);
    toolbox.suspendOutputMidi(MessageSource_Request);
    ModelParams<unsigned char>& voice = getAddModel()->voice.param8;
    voice.set(m_savedMsb, ADD::VoiceParam8::BankSelectMSB, true);
    voice.set(m_savedLsb, ADD::VoiceParam8::BankSelectLSB, true);
    // Written after both bank values, so that the program change it triggers finds the right bank.
    // The value was saved from CurrentNumber but goes back through ProgramNumber.
    voice.set(m_savedNumber, ADD::VoiceParam8::ProgramNumber, true);
    if (!reload)
        toolbox.sendSysExGeneralOperateChangeVoice();
    toolbox.resumeOutputMidi();
    toolbox.enableProgramChangeFromParamUpdate(part, true);
    return JOB::Result_Success;
}

uint32_t VoiceTryComparisonOfCtgrySrch::enableEscapeEditToRecallBuffer(bool enable)
{
    enableRecallBufferEscape(getSubReceiver(EvtTyp_JobVoiceRecall), enable);
    return JOB::Result_Success;
}

uint32_t VoiceTryComparisonOfCtgrySrch::copyEditToRecallBuffer(Data* data, uint16_t)
{
    // When the receiver is absent or of another type, or data is null, the copy is skipped and the
    // answer is still success. The saved voice type goes along because the found voice may be of a
    // different type by now.
    if (auto* recall = dynamic_cast<JobVoiceRecall*>(getSubReceiver(EvtTyp_JobVoiceRecall)); recall && data)
        recall->setRecallBuffer(m_savedVoiceType, *data);
    return JOB::Result_Success;
}

// ---- MultiTryComparisonOfVoiceCtgrySrch --------------------------------------------------

MultiTryComparisonOfVoiceCtgrySrch::MultiTryComparisonOfVoiceCtgrySrch(JobTools* tools, uint32_t eventId)
    : VoiceTryComparisonOfCtgrySrch(tools, eventId)
{
}

uint32_t MultiTryComparisonOfVoiceCtgrySrch::execEvent(MemoryHolder* args, MemoryHolder*)
{
    VoiceInPart voice;
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    if (!readVoiceInPart(*args, voice))
        return JOB::Result_ArgumentError;
    JobTools& toolbox = *tools();
    // With the reaction off, the three number writes do not load a voice; the single load follows
    // in the last line, once the reaction is on again.
    toolbox.enableProgramChangeFromParamUpdate(voice.part, false);
    toolbox.suspendOutputMidi(MessageSource_Request);
    writePartVoice(*this, voice.part, voice.msb, voice.lsb, voice.program);
    toolbox.setEditFlagToMulti();
    toolbox.resumeOutputMidi();
    toolbox.enableProgramChangeFromParamUpdate(voice.part, true);
    return reflectVoiceContents(voice.number(), voice.part, true);
}

uint32_t MultiTryComparisonOfVoiceCtgrySrch::escapeBankProgramNumber(uint16_t part)
{
    ModelParams<unsigned char>& voice = getMltModel()->parts[part].voice;
    m_savedMsb = voice.value(0);
    m_savedLsb = voice.value(1);
    m_savedNumber = voice.value(2);
    // The multi's edit flag is saved too, because each audition marks the multi as edited.
    m_savedMode = getAddModel()->common.param8.value(ADD::CommonParam8::ModeEditCompare);
    return JOB::Result_Success;
}

uint32_t MultiTryComparisonOfVoiceCtgrySrch::recellBankProgramNumber(uint16_t part, bool reload)
{
    JobTools& toolbox = *tools();
    toolbox.enableProgramChangeFromParamUpdate(part, reload);
    // The suspended message source depends on the state at the time of return: requests in multi
    // state, the part voice store otherwise.
    toolbox.suspendOutputMidi(isStateMulti() ? MessageSource_Request : MessageSource_PartVoiceStore);
    writePartVoice(*this, part, m_savedMsb, m_savedLsb, m_savedNumber);
    if (!reload)
        toolbox.sendSysExGeneralOperateCopyMixVoice(static_cast<unsigned char>(part));
    toolbox.resumeOutputMidi();
    toolbox.enableProgramChangeFromParamUpdate(part, true);
    // Comes after the number writes, so that returning to the old voice does not leave the multi
    // marked as edited by the search; an earlier edit mark survives.
    getAddModel()->common.param8.set(m_savedMode, ADD::CommonParam8::ModeEditCompare, false);
    return JOB::Result_Success;
}

} // namespace CMA_vst_kelta_keltb
