/*
 * Keeps a part's edited voice in m_buffers, keyed by part, while the stored voice sounds, and
 * brings it back afterwards. Commands reach the virtual execEscape and execRecall through
 * runCompareCommand, so auditions can replace either step. Keeping has to come first, because an
 * end without a kept voice finds an empty buffer and restores nothing.
 */
#include "model/cma/jobs/VoiceCompareJobs.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

namespace {

constexpr uint16_t partSum = 16;

} // namespace

VoiceRecallCompare::VoiceRecallCompare(JobTools* tools, uint32_t eventId) : VoiceReflect(tools, eventId) {}

VoiceRecallCompare::~VoiceRecallCompare() = default;

uint32_t VoiceRecallCompare::execOther(MemoryHolder* args, MemoryHolder* reply, unsigned char command)
{
    return runCompareCommand(*this, args, reply, command);
}

bool VoiceRecallCompare::readPart(MemoryHolder& args, uint16_t& part)
{
    part = readJobArgument<uint16_t>(args);
    return part < partSum;
}

bool VoiceRecallCompare::readVoiceInPart(MemoryHolder& args, VoiceInPart& voice)
{
    voice.msb = readJobArgument<uint8_t>(args);
    voice.lsb = readJobArgument<uint8_t>(args);
    voice.program = readJobArgument<uint8_t>(args);
    return readPart(args, voice.part);
}

uint32_t VoiceRecallCompare::VoiceInPart::number() const
{
    return JobTools::getVoiceContentNumber(msb, lsb, program);
}

uint32_t VoiceRecallCompare::execEscape(MemoryHolder& args, MemoryHolder*)
{
    uint16_t part = 0;
    if (!readPart(args, part))
        return JOB::Result_ArgumentError;
    // The edit is written out before the stored voice is loaded, since loading overwrites the same
    // part's model.
    escapeVoiceData(&m_buffers.emptied(part), part);
    const uint32_t result = reflectVoiceContents(getCurrentVoiceContentNumber(part), part, true);
    changeModelsSetting(true, part);
    return result;
}

uint32_t VoiceRecallCompare::execRecall(MemoryHolder& args, MemoryHolder*)
{
    uint16_t part = 0;
    if (!readPart(args, part))
        return JOB::Result_ArgumentError;
    restoreCompared(part, nullptr);
    return JOB::Result_Success;
}

bool VoiceRecallCompare::restoreCompared(uint16_t part, uint32_t* behind)
{
    // The buffer is rewound so that reading starts at the voice; the value behind it can only be
    // read once the voice has been consumed.
    Data& buffer = m_buffers.get(part, true);
    changeModelsSetting(true, part);
    const bool restored = !CompareBuffers::isEmpty(buffer) && restoreVoice(*this, buffer, part);
    if (restored && behind)
        *behind = readValue(buffer);
    m_buffers.remove(part);
    return restored;
}

void VoiceRecallCompare::changeModelsSetting(bool enable, uint16_t part)
{
    getVceModel(part)->enableUpdate(enable);
    // Enabling takes the whole set whatever the state, so a state change between begin and end
    // cannot narrow it.
    if (enable || isStateVoice()) {
        getAddModel()->voice.enableUpdate(enable);
        getMltModel()->enableUpdate(enable);
        getArpModel()->enableUpdate(enable);
        return;
    }
    getMltModel()->parts[part].voice.enableUpdate(false);
}

} // namespace CMA_vst_kelta_keltb
