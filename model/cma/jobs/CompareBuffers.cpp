/*
 * Keeps contents in memory by key and offers helpers that load a voice from such a buffer, switch
 * a recall job, and store a single 32-bit value in a buffer.
 */
#include "model/cma/jobs/CompareBuffers.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/jobs/VoiceJobs.h"
#include "model/cma/transmit/MessageSourceRule.h"

#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

CompareBuffers::CompareBuffers() = default;
// Defined here because the header only declares Data, and destroying the map's pointers needs the
// complete type.
CompareBuffers::~CompareBuffers() = default;

CompareBuffers::Data& CompareBuffers::get(uint16_t key, bool rewind)
{
    std::unique_ptr<Data>& buffer = m_buffers[key];
    if (!buffer)
        buffer = JobTools::newContentData();
    if (rewind)
        buffer->seekPayload(0);
    return *buffer;
}

CompareBuffers::Data& CompareBuffers::emptied(uint16_t key)
{
    // The old object is freed, so references obtained earlier for this key must not be used again.
    std::unique_ptr<Data>& buffer = m_buffers[key];
    buffer = JobTools::newContentData();
    return *buffer;
}

void CompareBuffers::remove(uint16_t key)
{
    m_buffers.erase(key);
}

bool CompareBuffers::isEmpty(const Data& data)
{
    return data.payloadSize() == 0;
}

void CompareBuffers::copy(uint16_t key, const Data& source)
{
    // The source must not be this key's own buffer, which is freed before the payload is read.
    Data& buffer = emptied(key);
    buffer.write(source.payload(), source.payloadSize());
    buffer.seekPayload(0);
}

bool restoreVoice(VoiceRecallBase& job, ContSrv_vst_kelta_keltb::Data& buffer, uint16_t part)
{
    JobTools& tools = *job.tools();
    tools.changeStatusReflectVoiceExecut(true);
    tools.suspendOutputMidi(MessageSource_Load);
    const bool restored = job.recallVoiceData(&buffer, part);
    // This and the steps below run even when the recall fails, so output is resumed and the status
    // lowered either way.
    job.reflectWaveformFiles(part);
    tools.resumeOutputMidi();
    tools.changeStatusReflectVoiceExecut(false);
    return restored;
}

void enableRecallBufferEscape(JobReceiver* recall, bool enable)
{
    if (recall == nullptr)
        return;
    JOB::ArgumentMemory args;
    args.write(static_cast<uint8_t>(1));
    args.write(static_cast<uint8_t>(enable));
    args.rewind();
    // Reading the command byte moves the position on, so the job finds the enable byte next.
    uint8_t command = 0;
    args.read(command);
    recall->execEvent(&args, nullptr);
}

void appendValue(ContSrv_vst_kelta_keltb::Data& buffer, uint32_t value)
{
    buffer.write(&value, 1);
}

uint32_t readValue(ContSrv_vst_kelta_keltb::Data& buffer)
{
    uint32_t value = 0;
    buffer.read(&value, 1);
    return value;
}

} // namespace CMA_vst_kelta_keltb
