/*
 * Writes a part's voice into a voice content and keeps edited voices in memory for a later recall.
 * Both store jobs check the target bank and program first, then go through storeVoiceContents,
 * which writes the content, names it and records its waves; edit flags and messages to the
 * instrument follow only a successful write. The mixing store also brings the part's settings into
 * its voice before writing. The two recall jobs share one escape and recall path and differ only
 * in targetPart and bufferKey, which pick the part and its buffer.
 */
#include "model/cma/jobs/VoiceStoreJobs.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"

#include <algorithm>

namespace CMA_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

namespace {

constexpr uint16_t partSum = 16;

// Bank indexes of the voice bank table that a part's voice may be stored to.
constexpr uint16_t Bank_FirstUserNormal = 9;
constexpr uint16_t Bank_LastUserNormal = 11;
constexpr uint16_t Bank_UserDrum = 13;
constexpr uint16_t Bank_MixingVoice = 16;

// The bank's index when the bank is among the table's first 16 entries (17
// with `withMixingVoices`) and the program lies within it.
bool findBank(unsigned char msb, unsigned char lsb, unsigned char program, bool withMixingVoices, uint16_t& bank)
{
    // The lookup has to be given this output, but the program limit used here comes from
    // voiceProgramNumberSum.
    uint16_t programs = 0;
    // The order of the two tests matters: bank is a valid index into voiceProgramNumberSum only
    // once the lookup has succeeded.
    return MultiParameterModel::getBankSelectIndx(msb, lsb, bank, programs, withMixingVoices) &&
           program < voiceProgramNumberSum[bank];
}

ModelParams<unsigned char>& editFlags(JobReceiver& job, uint16_t part)
{
    return job.getAddModel()->parts[part].param8;
}

} // namespace

// ---- JobVoiceStore -----------------------------------------------------------------------

JobVoiceStore::JobVoiceStore(JobTools* tools, uint32_t eventId) : VoiceRecallBase(tools, eventId) {}

uint32_t JobVoiceStore::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    // The reads must keep this order, because it is the order in which the arguments lie in the
    // holder.
    const uint8_t msb = readJobArgument<uint8_t>(*args);
    const uint8_t lsb = readJobArgument<uint8_t>(*args);
    const uint8_t program = readJobArgument<uint8_t>(*args);
    const bool keepProgramChange = readJobArgument<uint8_t>(*args) != 0;
    uint16_t bank = 0;
    if (!findBank(msb, lsb, program, false, bank))
        return JOB::Result_ArgumentError;
    // The content number holds bank MSB, bank LSB and program in one byte each: 63, 9 and 5 give
    // 0x3F0905.
    const uint32_t number = JobTools::getVoiceContentNumber(msb, lsb, program);
    const uint32_t result = storeVoiceContents(number, 0);
    if (result != JOB::Result_Success)
        return result;
    // Reached only after a successful write, so a failed store leaves part 0 marked as edited.
    tools()->clearEditFlagToVoice(0);
    tools()->sendSysExGeneralOperateStoreInformationMessage(0, lsb, program);
    setCurrentVoiceContentNumber(0, msb, lsb, program, keepProgramChange);
    return result;
}

uint32_t JobVoiceStore::storeVoiceFile(uint32_t number, uint16_t part)
{
    // The new content replaces the stored one whole.
    std::unique_ptr<Data> data = JobTools::newContentData();
    escapeVoiceData(data.get(), part);
    return tools()->writeContent(ContType_Voice, number, *data);
}

uint32_t JobVoiceStore::setRelatedWaveform(uint32_t number, uint16_t part)
{
    return tools()->setRelatedWaveformFile(number, *tools()->partVoice(part));
}

// Answers the result of the content write. The name and the wave record belong to an existing
// content, so they are set only after that write has succeeded.
uint32_t JobVoiceStore::storeVoiceContents(uint32_t number, uint16_t part)
{
    const uint32_t result = storeVoiceFile(number, part);
    if (result != JOB::Result_Success)
        return result;
    tools()->setVoiceContentName(number, part, nullptr, 0, 0, 0, 0);
    setRelatedWaveform(number, part);
    return result;
}

// ---- JobMixVoiceStore --------------------------------------------------------------------

JobMixVoiceStore::JobMixVoiceStore(JobTools* tools, uint32_t eventId) : JobVoiceStore(tools, eventId) {}

uint32_t JobMixVoiceStore::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    const uint16_t part = readJobArgument<uint16_t>(*args);
    const uint8_t msb = readJobArgument<uint8_t>(*args);
    const uint8_t lsb = readJobArgument<uint8_t>(*args);
    const uint8_t program = readJobArgument<uint8_t>(*args);
    uint16_t bank = 0;
    // The part is tested first, since it later selects a voice model and a set of edit flags. The
    // lookup accepts all 17 banks here, and checkTarget then narrows them to the ones a part may
    // be stored to.
    if (part >= partSum || !findBank(msb, lsb, program, true, bank))
        return JOB::Result_ArgumentError;
    const uint32_t number = JobTools::getVoiceContentNumber(msb, lsb, program);
    const unsigned char voiceType = getVceModel(part)->voiceType();
    // The target is checked before the part's settings are copied, so a refused bank or a lack of
    // room leaves the voice model as it was.
    const uint32_t checked = checkTarget(bank, number, voiceType);
    if (checked != JOB::Result_Success)
        return checked;

    // Suspend and resume must stay paired; no path returns between them, so the earlier message
    // source comes back whichever copy runs.
    tools()->suspendOutputMidi(MessageSource_PartVoiceStore);
    if (voiceType == 1)
        tools()->copyPartParamWithDrumVoiceStore(part);
    else
        tools()->copyPartParamWithNormalVoiceStore(part);
    tools()->resumeOutputMidi();

    // The write has to follow the copy above, otherwise the content would lack the part's own
    // settings.
    const uint32_t result = storeVoiceContents(number, part);
    if (result != JOB::Result_Success)
        return result;
    tools()->clearEditFlagToVoice(part);
    markPartsPlaying(number, part);
    // The cast loses nothing, as part was checked to be below 16.
    tools()->sendSysExGeneralOperateStoreInformationMessage(static_cast<unsigned char>(part), lsb, program);
    return JOB::Result_Success;
}

// Matches the bank index to the voice type, 0 for normal and 1 for drum. Index 10 takes type 0 and
// refuses type 1, index 13 does the reverse, and index 0 is refused for both although findBank
// accepts it.
uint32_t JobMixVoiceStore::checkTarget(uint16_t bank, uint32_t number, unsigned char voiceType)
{
    if (bank >= Bank_FirstUserNormal && bank <= Bank_LastUserNormal)
        return voiceType == 0 ? JOB::Result_Success : JOB::Result_ArgumentError;
    if (bank == Bank_UserDrum)
        return voiceType == 1 ? JOB::Result_Success : JOB::Result_ArgumentError;
    if (bank != Bank_MixingVoice || voiceType != 0)
        return JOB::Result_ArgumentError;
    // Overwriting a mixing voice that is already there takes no further room, so the space check
    // is left to new ones.
    if (tools()->checkPresenceOfMixVoiceContent(number) == JOB::Result_Success)
        return JOB::Result_Success;
    return tools()->checkMixingVoiceStoreSpace(true);
}

// Run after the store: the parts marked here still hold the voice as they loaded it, while the
// content under the same number has just been replaced.
void JobMixVoiceStore::markPartsPlaying(uint32_t number, uint16_t stored)
{
    for (uint16_t part = 0; part < partSum; ++part) {
        // The stored part is skipped because its flag was cleared a moment before.
        if (part == stored || getCurrentVoiceContentNumber(part) != number)
            continue;
        ModelParams<unsigned char>& flags = editFlags(*this, part);
        // Only a flag of 0 is raised to 1; a part that already has another value keeps it.
        if (flags.value(ADD::PartParam8::ModeEditCompare) == 0)
            flags.set(1, ADD::PartParam8::ModeEditCompare, false);
    }
}

// ---- JobVoiceRecall ----------------------------------------------------------------------

JobVoiceRecall::JobVoiceRecall(JobTools* tools, uint32_t eventId) : VoiceRecallCompare(tools, eventId) {}

uint32_t JobVoiceRecall::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    // Outside voice state the job ends before the argument is read, so the earlier setting stays
    // in force.
    if (!isStateVoice())
        return JOB::Result_CurrentStateError;
    m_escapeEnabled = readJobArgument<uint8_t>(*args) != 0;
    return JOB::Result_Success;
}

bool JobVoiceRecall::targetPart(MemoryHolder&, uint16_t& part)
{
    part = 0;
    return true;
}

// Keying by voice type keeps a normal and a drum voice apart: saving one does not replace the
// other, and a recall gets a voice of the type the part has now.
uint16_t JobVoiceRecall::bufferKey(uint16_t part)
{
    return getVceModel(part)->voiceType();
}

uint32_t JobVoiceRecall::execEscape(MemoryHolder& args, MemoryHolder*)
{
    if (!m_escapeEnabled)
        return JOB::Result_CurrentStateError;
    uint16_t part = 0;
    // The part must be settled before bufferKey is called, which may use it to look up the voice
    // model.
    if (!targetPart(args, part))
        return JOB::Result_ArgumentError;
    escapeVoiceData(&m_buffers.emptied(bufferKey(part)), part);
    return JOB::Result_Success;
}

uint32_t JobVoiceRecall::execRecall(MemoryHolder& args, MemoryHolder*)
{
    if (!m_escapeEnabled)
        return JOB::Result_CurrentStateError;
    uint16_t part = 0;
    if (!targetPart(args, part))
        return JOB::Result_ArgumentError;
    // The buffer is fetched rewound, because voice data is read from its current position.
    Data& buffer = m_buffers.get(bufferKey(part), true);
    // Returning here also skips the edit flag and the message, so an empty buffer leaves no trace
    // of a recall.
    if (CompareBuffers::isEmpty(buffer))
        return JOB::Result_Success;
    restoreVoice(*this, buffer, part);
    // The recalled voice is an edit that has not been stored, hence the flag; the message follows
    // once the model holds the voice.
    tools()->setEditFlagToVoice(part);
    tools()->sendSysExGeneralOperateChangeVoice();
    return JOB::Result_Success;
}

uint32_t JobVoiceRecall::setRecallBuffer(uint16_t key, const Data& data)
{
    m_buffers.copy(key, data);
    return JOB::Result_Success;
}

// ---- JobMixVoiceRecall -------------------------------------------------------------------

JobMixVoiceRecall::JobMixVoiceRecall(JobTools* tools, uint32_t eventId) : JobVoiceRecall(tools, eventId) {}

bool JobMixVoiceRecall::targetPart(MemoryHolder& args, uint16_t& part)
{
    return readPart(args, part);
}

} // namespace CMA_vst_kelta_keltb
