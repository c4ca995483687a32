#include "model/cma/jobs/JobSet.h"

#include "model/cma/jobs/InformationJobs.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/MasterJobs.h"
#include "model/cma/jobs/MultiAuditionJobs.h"
#include "model/cma/jobs/MultiCompareJobs.h"
#include "model/cma/jobs/MultiCopyJobs.h"
#include "model/cma/jobs/MultiJobs.h"
#include "model/cma/jobs/PerformanceAuditionJobs.h"
#include "model/cma/jobs/PerformanceCopyJobs.h"
#include "model/cma/jobs/PerformancePartAuditionJob.h"
#include "model/cma/jobs/RemoteJobs.h"
#include "model/cma/jobs/SwitchJobs.h"
#include "model/cma/jobs/SystemJobs.h"
#include "model/cma/jobs/VoiceAuditionJobs.h"
#include "model/cma/jobs/VoiceInitJobs.h"
#include "model/cma/jobs/VoiceJobs.h"
#include "model/cma/jobs/VoiceStoreJobs.h"

namespace CMA_vst_kelta_keltb {

template <typename Job, typename... Args> Job* JobSet::add(std::vector<JobReceiver*>& list, Args&&... args)
{
    auto job = std::make_unique<Job>(std::forward<Args>(args)...);
    Job* added = job.get();
    m_owned.push_back(std::move(job));
    list.push_back(added);
    return added;
}

JobSet::JobSet(JobTools* tools)
{
    add<GetSystemModelInfo>(m_reflect, tools, EvtTyp_GetInfoFromSystemModel);
    add<GetMasterModelInfo>(m_reflect, tools, EvtTyp_GetInfoFromMasterModel);
    add<GetRemoteModelInfo>(m_reflect, tools, EvtTyp_GetInfoFromRemoteModel);
    add<GetMultiModelInfo>(m_reflect, tools, EvtTyp_GetInfoFromMultiModel);
    add<GetVoiceModelInfo>(m_reflect, tools, EvtTyp_GetInfoFromVoiceModel);
    add<GetWaveModelInfo>(m_reflect, tools, EvtTyp_GetInfoFromWaveModel);
    m_systemReflect = add<SystemReflect>(m_reflect, tools, EvtTyp_ReflectOfSystem);
    add<MasterReflect>(m_reflect, tools);
    m_remoteReflect = add<RemoteReflect>(m_reflect, tools);
    auto* multiReflect = add<MultiReflect>(m_reflect, tools, EvtTyp_ReflectOfMulti);
    auto* multiCommonReflect = add<MultiCommonReflect>(m_reflect, tools, EvtTyp_ReflectOfMultiCommonBlock);
    m_multiReflects = {multiReflect, multiCommonReflect,
                       add<MultiPartReflect>(m_reflect, tools, EvtTyp_ReflectOfMultiPartBlock),
                       add<DemoCommonReflect>(m_reflect, tools, EvtTyp_ReflectOfDemoCommonBlock),
                       add<DemoPartReflect>(m_reflect, tools, EvtTyp_ReflectOfDemoPartBlock)};
    add<MetronomeReflect>(m_reflect, tools, EvtTyp_ReflectOfMetronome);
    add<WaveformReflect>(m_reflect, tools, EvtTyp_ReflectOfWaveform);
    add<LockStateOfMasterModel>(m_reflect, tools, EvtTyp_ChangeLockStateOfMasterModel);
    add<UserWaveformReload>(m_reflect, tools, EvtTyp_UserWaveformReload);
    add<MultiReflectAtPreStore>(m_reflect, tools, EvtTyp_ReflectOfMultiAtPreStore);
    add<ExecInsEffAllOff>(m_reflect, tools, EvtTyp_ExecInsEffAllOff);
    add<ExecArpSwAllOff>(m_reflect, tools, EvtTyp_ExecArpSwAllOff);
    add<JobVoiceInitNormal>(m_reflect, tools, EvtTyp_JobVoiceInit_Normal);
    add<JobVoiceInitDrum>(m_reflect, tools, EvtTyp_JobVoiceInit_Drum);

    add<SystemStore>(m_store, tools, EvtTyp_StoreOfSystem);
    add<JobMasterStore>(m_store, tools);
    m_mixStore = add<JobMixStore>(m_store, tools, EvtTyp_StoreOfMix);
    add<JobRemoteStore>(m_store, tools);
    add<JobMasterInit>(m_store, tools, EvtTyp_JobMasterInit);

    // The voice's store, compare and audition jobs; the category search
    // drives the voice recall buffer.
    add<JobVoiceStore>(m_store, tools, EvtTyp_StoreOfVoice);
    add<JobMixVoiceStore>(m_store, tools, EvtTyp_StoreOfMixVoice);
    auto* voiceRecall = add<JobVoiceRecall>(m_store, tools, EvtTyp_JobVoiceRecall);
    add<VoiceRecallCompare>(m_reflect, tools, EvtTyp_RecallCompareOfVoice);
    add<VoiceTryComparison>(m_reflect, tools, EvtTyp_TryComparisonOfVoice);
    add<VoiceTryComparisonOfCtgrySrch>(m_reflect, tools, EvtTyp_TryComparisonOfVoiceCtgrySrch)->push_back(voiceRecall);
    add<MultiTryComparisonOfVoiceCtgrySrch>(m_reflect, tools, EvtTyp_TryComparisonOfMultiVceCtgrySrch);
    m_multiReflects.push_back(add<MultiTryComparison>(m_reflect, tools, EvtTyp_TryComparisonOfMulti));

    // The multi's compare, recall and copies; the multi reflects keep the
    // edited multi in the recall job before another one overwrites it.
    m_multiReflects.push_back(add<MixRecallCompare>(m_reflect, tools, EvtTyp_RecallCompareOfMulti));
    add<GetVceContNumberFromMltCont>(m_reflect, tools, EvtTyp_GetProgramNumberForAppointPart);
    auto* mixRecall = add<JobMixRecall>(m_store, tools, EvtTyp_JobMixRecall);
    multiReflect->push_back(mixRecall);
    multiCommonReflect->push_back(mixRecall);
    m_multiReflects.push_back(mixRecall);
    add<JobMixCopyPart>(m_store, tools, EvtTyp_JobMixCopy_Part);
    add<JobMixCopyVoice>(m_store, tools, EvtTyp_JobMixCopy_Voice);
    add<JobMixCopyPerf>(m_store, tools, EvtTyp_JobMixCopy_Perf);

    addPerformanceJobs(tools);
}

JobSet::~JobSet() = default;

void JobSet::addPerformanceJobs(JobTools* tools)
{
    auto* reflect = add<PerformanceReflect>(m_reflect, tools, EvtTyp_ReflectOfPerf);
    auto* commonReflect = add<PerformanceCommonReflect>(m_reflect, tools, EvtTyp_ReflectOfPerfCommonBlock);
    m_multiReflects.insert(m_multiReflects.end(),
                           {reflect, commonReflect,
                            add<PerformancePartReflect>(m_reflect, tools, EvtTyp_ReflectOfPerfPartBlock)});
    add<PerfTryComparison>(m_reflect, tools, EvtTyp_TryComparisonOfPerf);
    auto* categorySearch = add<PerfTryComparisonOfCtgrySrch>(m_reflect, tools, EvtTyp_TryComparisonOfPerfCtgrySrch);
    add<PerfTryComparisonOfVoiceCtgrySrch>(m_reflect, tools, EvtTyp_TryComparisonOfPerfVceCtgrySrch);
    add<PerformanceRecallCompare>(m_reflect, tools, EvtTyp_RecallCompareOfPerf);

    add<JobPerformanceInit>(m_store, tools, EvtTyp_JobPerfInit);
    add<JobPerformanceStore>(m_store, tools, EvtTyp_JobPerformanceStore);
    add<JobPerformanceCopyPart>(m_store, tools, EvtTyp_JobPerfCopy_Part);
    add<JobPerformanceCopyVoice>(m_store, tools, EvtTyp_JobPerfCopy_Voice);
    // The performance recall job keeps the edit a reflect or a category
    // search would overwrite.
    auto* recall = add<JobPerformanceRecall>(m_store, tools, EvtTyp_JobPerfRecall);
    for (JobReceiver* parent : std::initializer_list<JobReceiver*>{reflect, commonReflect, categorySearch})
        parent->push_back(recall);
}

void JobSet::initConvertUpdater(ModelUpdaterCma<unsigned char>* updater)
{
    for (MultiReflect* reflect : m_multiReflects)
        reflect->initConvertUpdater(updater);
}

} // namespace CMA_vst_kelta_keltb
