#include "model/cma/jobs/BulkJobBases.h"

#include "model/cma/jobs/JobEvents.h"

namespace CMA_vst_kelta_keltb {

JobSystemBulkBase::JobSystemBulkBase(JobTools* tools) : JobReceiver(tools, EvtTyp_JobSystemBulk) {}
uint32_t JobSystemBulkBase::requestSystemBulk() { return JOB::Result_Void; }

JobMixBulkBase::JobMixBulkBase(JobTools* tools) : JobReceiver(tools, EvtTyp_JobMixBulk) {}
uint32_t JobMixBulkBase::requestMixBulk() { return JOB::Result_Void; }

JobNormalVoiceBulkBase::JobNormalVoiceBulkBase(JobTools* tools) : JobReceiver(tools, EvtTyp_JobNormalVoiceBulk) {}
uint32_t JobNormalVoiceBulkBase::requestNormalVoiceBulk() { return JOB::Result_Void; }

JobDrumVoiceBulkBase::JobDrumVoiceBulkBase(JobTools* tools) : JobReceiver(tools, EvtTyp_JobDrumVoiceBulk) {}
uint32_t JobDrumVoiceBulkBase::requestDrumVoiceBulk() { return JOB::Result_Void; }

JobPerformanceBulkBase::JobPerformanceBulkBase(JobTools* tools) : JobReceiver(tools, EvtTyp_JobPerfBulk) {}
uint32_t JobPerformanceBulkBase::requestPerfBulk() { return JOB::Result_Void; }

JobMasterBulkBase::JobMasterBulkBase(JobTools* tools) : JobReceiver(tools, EvtTyp_JobMasterBulk) {}
uint32_t JobMasterBulkBase::requestMasterBulk() { return JOB::Result_Void; }

JobRemoteBulkBase::JobRemoteBulkBase(JobTools* tools) : JobReceiver(tools, EvtTyp_JobRemoteBulk) {}
uint32_t JobRemoteBulkBase::requestRemoteBulk() { return JOB::Result_Void; }

JobAllBulkBase::JobAllBulkBase(JobTools* tools) : JobReceiver(tools, EvtTyp_JobAllBulk) {}
uint32_t JobAllBulkBase::requestAllBulk() { return JOB::Result_Void; }

} // namespace CMA_vst_kelta_keltb
