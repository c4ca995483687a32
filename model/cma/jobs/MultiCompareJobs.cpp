/*
 * Sets the edited multi aside in memory buffers, loads the stored one in its place and later puts
 * the edit back. Two free functions hold the steps that beginning and ending share, and take the
 * actual writing and reading as functions. The job's begin leaves the models' updates off and its
 * end switches them on first, so the two belong in pairs.
 */
#include "model/cma/jobs/MultiCompareJobs.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/AdditionalParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

using ContSrv_vst_kelta_keltb::Data;

namespace {

constexpr uint16_t multiParts = 16;

} // namespace

uint32_t keepMultiEdit(MultiRecallBase& job, CompareBuffers& buffers, bool withMode,
                       const std::function<uint32_t(Data*)>& escape)
{
    Data& buffer = buffers.emptied(0);
    job.tools()->sendMmsEventPortStopArpeggio(true, nullptr);
    const uint32_t result = escape(&buffer);
    if (withMode)
        appendValue(buffer, job.getAddModel()->common.param8.value(ADD::CommonParam8::ModeEditCompare));
    return result;
}

uint32_t recallMultiEdit(MultiRecallBase& job, CompareBuffers& buffers, bool withMode, bool clear,
                         const std::function<uint32_t(Data*, uint32_t&)>& recall)
{
    job.changeModelsSetting(true);
    Data& buffer = buffers.get(0, true);
    job.tools()->sendMmsEventPortStopArpeggio(true, nullptr);
    uint32_t result = JOB::Result_DoNothing;
    if (!CompareBuffers::isEmpty(buffer)) {
        uint32_t parts = 0;
        result = recall(&buffer, parts);
        // The flag lies behind the multi in the buffer, so it can be read only from the position
        // where a successful recall stops.
        if (withMode && result == JOB::Result_Success)
            job.getAddModel()->common.param8.set(static_cast<unsigned char>(readValue(buffer)),
                                                 ADD::CommonParam8::ModeEditCompare, false);
    }
    if (clear)
        buffers.emptied(0);
    return result;
}

MixRecallCompare::MixRecallCompare(JobTools* tools, uint32_t eventId) : MultiReflect(tools, eventId) {}

MixRecallCompare::~MixRecallCompare() = default;

uint32_t MixRecallCompare::execOther(MemoryHolder* args, MemoryHolder* reply, unsigned char command)
{
    return runCompareCommand(*this, args, reply, command);
}

uint32_t MixRecallCompare::execEscape(MemoryHolder&, MemoryHolder*)
{
    return escapeEditBuffer(false, true);
}

uint32_t MixRecallCompare::execRecall(MemoryHolder&, MemoryHolder*)
{
    // Clearing the buffer means that a second recall without a new begin answers
    // JOB::Result_DoNothing.
    return recellEditBuffer(false, true);
}

bool MixRecallCompare::keepsPartVoices() const
{
    return eventId() == EvtTyp_RecallCompareOfMulti;
}

uint32_t MixRecallCompare::escapeEditBuffer(bool withMode, bool reload)
{
    uint32_t result = keepMultiEdit(*this, m_multi, withMode, [this](Data* data) { return escapeMixContents(data); });
    if (result == JOB::Result_Success && reload) {
        const unsigned char number = getAddModel()->multi.param8.value(ADD::MultiParam8::CurrentNumber);
        result = reflectMultiContents(ContSrv_vst_kelta_keltb::ContType_MultiTemplate, number, false);
    }
    // Updates go off after the stored multi has been loaded, and also when keeping or loading has
    // failed.
    changeModelsSetting(false);
    return result;
}

uint32_t MixRecallCompare::escapeMixContents(Data* data)
{
    escapeMultiData(data, multiParts);
    if (!keepsPartVoices())
        return JOB::Result_Success;
    for (uint16_t part = 0; part < multiParts; ++part) {
        // The buffer is emptied for unedited parts too, since an empty one tells the recall to
        // load the part's stored voice. If part 3 alone is edited, buffer 3 is filled and the
        // other 15 parts come from their voice contents.
        Data& kept = m_parts.emptied(part);
        if (getAddModel()->parts[part].param8.value(ADD::PartParam8::ModeEditCompare) == 1)
            escapeVoiceData(&kept, part);
    }
    return JOB::Result_Success;
}

uint32_t MixRecallCompare::recellEditBuffer(bool withMode, bool clear)
{
    return recallMultiEdit(*this, m_multi, withMode, clear,
                           [this](Data* data, uint32_t& parts) { return recallMixContents(data, parts); });
}

uint32_t MixRecallCompare::recallMixContents(Data* data, uint32_t& parts)
{
    JobTools& toolbox = *tools();
    toolbox.changeStatusReflectMultiExecut(true);
    toolbox.suspendOutputMidi(MessageSource_Load);
    toolbox.turnoffAllInsertionSwitch();
    toolbox.turnoffAllArpeggioSwitch();
    const bool read = recallMultiData(data, parts);
    // A refused content skips the loop, yet the output and the status are still restored below.
    // The voice numbers are asked for here, after the multi has been read, so that they belong to
    // the recalled multi.
    for (uint16_t part = 0; read && part < parts && part < multiParts; ++part) {
        Data& kept = m_parts.get(part, true);
        if (keepsPartVoices() && !CompareBuffers::isEmpty(kept)) {
            recallVoiceData(&kept, part);
            reflectWaveformFiles(part);
            // A voice from the buffer is an edit that was not stored, so the part is marked as
            // edited again.
            toolbox.setEditFlagToVoice(part);
        } else {
            reflectVoiceContents(getCurrentVoiceContentNumber(part), part, false);
        }
    }
    toolbox.resumeOutputMidi();
    toolbox.changeStatusReflectMultiExecut(false);
    return read ? JOB::Result_Success : JOB::Result_OpenContentsError;
}

} // namespace CMA_vst_kelta_keltb
