#include "model/cma/jobs/MultiJobs.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/ContentLayout.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"

#include "servers/contsrv/files/Data.h"
#include "servers/modelsrv/ModelConstants.h"

namespace CMA_vst_kelta_keltb {

namespace {

using CommonNode = MultiParameterModel::CommonNode;

// Reads the common block at the data's position into a scratch multi and
// hands its common node to `use`; false when the block does not fit.
template <typename Use> bool withStoredCommon(JobTools& tools, JobTools::Data* data, Use&& use)
{
    std::unique_ptr<TemporaryCoreModel> scratch(tools.createTemporaryModel());
    CommonNode& stored = scratch->multi()->common;
    if (!tools.deserializeDataToNode(data, stored))
        return false;
    use(stored);
    return true;
}

// A system node's image set into the multi's node of the same kind by
// `read`, as a stored block would be.
template <typename Node, typename Read> void copySystemNode(Node& node, Read&& read)
{
    std::unique_ptr<JobTools::Data> block = JobTools::newContentData();
    writeContentBlock(*block, node);
    block->seekPayload(0);
    read(block.get());
}

} // namespace

void MultiRecallBase::recallMultiDataToCommonBlock(Data* data, bool keepAdInsertion)
{
    JobTools& toolbox = *tools();
    CommonNode& served = getMltModel()->common;
    if (keepAdInsertion) {
        withStoredCommon(toolbox, data, [&served](CommonNode& stored) {
            // The name, cut to 20 characters.
            char name[21] = {};
            stored.name.getFromServer(name, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, stored.getRoot(), false);
            name[20] = 0;
            writeText(served.name, name, false);
            for (uint16_t p = 0; p < MultiCommonParam8::ADInputInsertionConnectType; ++p)
                served.param8.set(stored.param8.value(p), p, false);
        });
    } else {
        toolbox.deserializeDataToMultiCommonNode(data);
    }
    toolbox.deserializeDataToMultiReverbNode(data, 0);
    toolbox.deserializeDataToMultiChorusNode(data, 0);
    if (keepAdInsertion && data != nullptr)
        skipContentBlock(*data);
    else
        toolbox.deserializeDataToMultiInsertionNode(data);
    toolbox.deserializeDataToMultiMasterEqNode(data);
    toolbox.deserializeDataToMultiMasterEffectNode(data);
}

uint32_t MultiRecallBase::copyCommonToCommon(Data* data)
{
    if (!JobTools::multiSearchHead(data, JobTools::Search_Common, 0))
        return JOB::Result_ArgumentError;
    recallMultiDataToCommonBlock(data, true);
    if (!JobTools::multiSearchHead(data, JobTools::Search_ArpeggioCommon, 0))
        return JOB::Result_ArgumentError;
    tools()->deserializeDataToArpeggioCommonNode(data);
    return JOB::Result_Success;
}

uint32_t MultiRecallBase::copyPartToPart(Data* data, uint16_t sourcePart, uint16_t destinationPart)
{
    MultiParameterModel& multi = *getMltModel();
    if (destinationPart >= multi.getPartSum() || !JobTools::multiSearchHead(data, JobTools::Search_Part, sourcePart))
        return JOB::Result_ArgumentError;
    tools()->deserializeDataToMultiPartNode(data, destinationPart);
    multi.parts[destinationPart].param8.set(static_cast<unsigned char>(destinationPart),
                                            MultiPartParam8::ReceiveChannel, false);
    if (!JobTools::multiSearchHead(data, JobTools::Search_ArpeggioPart, sourcePart))
        return JOB::Result_ArgumentError;
    tools()->deserializeDataToArpeggioPartNode(data, destinationPart);
    return JOB::Result_Success;
}

uint32_t MultiRecallBase::copyADPartToAudioPart(Data* data, uint16_t audioPart)
{
    JobTools& toolbox = *tools();
    if (audioPart == 1) {
        if (!JobTools::multiSearchHead(data, JobTools::Search_AudioPart, 0))
            return JOB::Result_ArgumentError;
        toolbox.deserializeDataToMultiAudioInputPartNode(data, 1);
        return JOB::Result_Success;
    }
    if (audioPart != 0)
        return JOB::Result_ArgumentError;
    if (JobTools::multiSearchHead(data, JobTools::Search_Common, 0)) {
        auto& served = getMltModel()->common.param8;
        withStoredCommon(toolbox, data, [&served](CommonNode& stored) {
            constexpr uint16_t connect = MultiCommonParam8::ADInputInsertionConnectType;
            served.set(stored.param8.value(connect), connect, false);
        });
    }
    if (!JobTools::multiSearchHead(data, JobTools::Search_AudioPart, 0))
        return JOB::Result_ArgumentError;
    toolbox.deserializeDataToMultiAudioInputPartNode(data, 0);
    if (!JobTools::multiSearchHead(data, JobTools::Search_Insertion, 0))
        return JOB::Result_ArgumentError;
    toolbox.deserializeDataToMultiInsertionNode(data);
    return JOB::Result_Success;
}

uint32_t MultiRecallBase::copyFenlinkPartToAudioPart(Data* data, uint16_t audioPart)
{
    if (audioPart > 1 || !JobTools::multiSearchHead(data, JobTools::Search_AudioPart, 1))
        return JOB::Result_ArgumentError;
    tools()->deserializeDataToMultiAudioInputPartNode(data, audioPart);
    return JOB::Result_Success;
}

uint32_t MultiRecallBase::copyVoiceEffects(uint32_t voiceNumber, bool chorus, bool reverb, bool masterEffect,
                                           bool masterEq)
{
    JobTools& toolbox = *tools();
    uint32_t result = JOB::Result_DoNothing;
    if (chorus || reverb) {
        std::unique_ptr<Data> voice = JobTools::newContentData();
        result = getVoiceData(voiceNumber, voice, true);
        if (result == JOB::Result_Success && !JobTools::voiceSearchHead(voice.get(), JobTools::Search_Reverb, 0))
            result = JOB::Result_ArgumentError;
        if (result == JOB::Result_Success) {
            if (reverb)
                toolbox.deserializeDataToMultiReverbNode(voice.get(), 0);
            else
                skipContentBlock(*voice);
            if (chorus)
                toolbox.deserializeDataToMultiChorusNode(voice.get(), 0);
        }
    }
    SystemParameterModel& system = *getSysModel();
    if (masterEq)
        copySystemNode(system.masterEq, [&toolbox](Data* block) { toolbox.deserializeDataToMultiMasterEqNode(block); });
    if (masterEffect)
        copySystemNode(system.masterEffect,
                       [&toolbox](Data* block) { toolbox.deserializeDataToMultiMasterEffectNode(block); });
    if ((masterEq || masterEffect) && result == JOB::Result_DoNothing)
        result = JOB::Result_Success;
    return result;
}

} // namespace CMA_vst_kelta_keltb
