#include "model/cma/jobs/InformationJobs.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"
#include "model/cma/trees/WaveParameterModel.h"

#include <initializer_list>

namespace CMA_vst_kelta_keltb {

namespace {

uint32_t answerSizes(EvtSrv_vst_kelta_keltb::MemoryHolder* reply, std::initializer_list<uint16_t> sizes)
{
    if (reply == nullptr)
        return JOB::Result_UnknownError;
    for (uint16_t size : sizes)
        reply->write(size);
    return JOB::Result_Success;
}

} // namespace

GetSystemModelInfo::GetSystemModelInfo(JobTools* tools, uint32_t eventId) : JobReceiver(tools, eventId) {}

uint32_t GetSystemModelInfo::execEvent(MemoryHolder*, MemoryHolder* reply)
{
    SystemParameterModel& system = *getSysModel();
    return answerSizes(reply,
                       {system.getAudioInputPartSum(), system.getMicroTuningSum(), system.getQuickSetupSum()});
}

GetMasterModelInfo::GetMasterModelInfo(JobTools* tools, uint32_t eventId) : JobReceiver(tools, eventId) {}

uint32_t GetMasterModelInfo::execEvent(MemoryHolder*, MemoryHolder* reply)
{
    return answerSizes(reply, {getMstModel()->getZoneSum()});
}

GetRemoteModelInfo::GetRemoteModelInfo(JobTools* tools, uint32_t eventId) : JobReceiver(tools, eventId) {}

uint32_t GetRemoteModelInfo::execEvent(MemoryHolder*, MemoryHolder* reply)
{
    return answerSizes(reply, {getRmtModel()->getControllerSum()});
}

GetMultiModelInfo::GetMultiModelInfo(JobTools* tools, uint32_t eventId) : JobReceiver(tools, eventId) {}

uint32_t GetMultiModelInfo::execEvent(MemoryHolder*, MemoryHolder* reply)
{
    MultiParameterModel& multi = *getMltModel();
    return answerSizes(reply,
                       {multi.getPartSum(), multi.getAudioInputPartSum(), multi.getAdInsertionBlockSum()});
}

GetVoiceModelInfo::GetVoiceModelInfo(JobTools* tools, uint32_t eventId) : JobReceiver(tools, eventId) {}

uint32_t GetVoiceModelInfo::execEvent(MemoryHolder*, MemoryHolder* reply)
{
    VoiceParameterModelMap& voices = *tools()->coreModel()->voice();
    return answerSizes(reply, {voices.getPartSum(), voices.getElementSum(), voices.getInsBlockSum()});
}

GetWaveModelInfo::GetWaveModelInfo(JobTools* tools, uint32_t eventId) : JobReceiver(tools, eventId) {}

uint32_t GetWaveModelInfo::execEvent(MemoryHolder*, MemoryHolder* reply)
{
    WaveParameterModel& wave = *getWvfModel();
    return answerSizes(reply, {wave.getPartSum(), wave.getElementSum(), wave.getKeybankSum()});
}

} // namespace CMA_vst_kelta_keltb
