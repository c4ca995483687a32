#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/JobResults.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <cstdint>
#include <vector>

namespace CMA_vst_kelta_keltb {

class AdditionalParameterModel;
class ArpeggioParameterModel;
class JobTools;
class MasterParameterModel;
class MultiParameterModel;
class RemoteParameterModel;
class SystemParameterModel;
class VoiceParameterModel;
class WaveParameterModel;

// The base of every job: a content move identified by its event id, run with
// its arguments (JOB::ArgumentMemory) and answering a JOB::Result_* code.
// The vector it derives from holds its sub-receivers: other jobs it looks
// up by id and drives itself, not owned. Jobs reach the model and the
// content server only through the shared toolbox.
class ORV_CMA_EXPORT JobReceiver : public std::vector<JobReceiver*> {
public:
    using MemoryHolder = EvtSrv_vst_kelta_keltb::MemoryHolder;

    JobReceiver(JobTools* tools, uint32_t eventId);
    virtual ~JobReceiver();

    JobReceiver(const JobReceiver&) = delete;
    JobReceiver& operator=(const JobReceiver&) = delete;

    // Command 0 or 1 of an event; the base answers JOB::Result_Void.
    virtual uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply);
    // Commands 2 and above; the base answers JOB::Result_Void.
    virtual uint32_t execOther(MemoryHolder* args, MemoryHolder* reply, unsigned char command);

    uint32_t eventId() const { return m_eventId; }
    JobTools* tools() const { return m_tools; }

    // The first sub-receiver with the id, depth first in list order, or null.
    JobReceiver* getSubReceiver(uint32_t id);

    MultiParameterModel* getMltModel();
    VoiceParameterModel* getVceModel(uint16_t part);
    VoiceParameterModel* getMtrModel();
    WaveParameterModel* getWvfModel();
    ArpeggioParameterModel* getArpModel();
    SystemParameterModel* getSysModel();
    MasterParameterModel* getMstModel();
    RemoteParameterModel* getRmtModel();
    AdditionalParameterModel* getAddModel();

    uint32_t currentState();
    bool isStateVoice();
    bool isStatePerformance();
    bool isStateMulti();
    bool isStateDemo();
    bool isStateMaster();
    bool isStateRemote();
    // The additional model's "Compare State Flag" is not 0.
    bool isStateCompare();

    // Writes the part's voice numbers (additional voice node in voice state,
    // the multi part's voice in performance, multi and demo state).
    uint32_t setCurrentVoiceContentNumber(uint16_t part, unsigned char bankMsb, unsigned char bankLsb,
                                          unsigned char program, bool keepProgramChange);
    uint32_t getCurrentVoiceContentNumber(uint16_t part, unsigned char& bankMsb, unsigned char& bankLsb,
                                          unsigned char& program);
    uint32_t getCurrentVoiceContentNumber(uint16_t part);

private:
    JobTools* m_tools;
    uint32_t m_eventId;
};

// Reads one argument of width sizeof(T) from a job's argument holder, in the
// holder's byte order; a missing argument reads as 0.
template <typename T> T readJobArgument(EvtSrv_vst_kelta_keltb::MemoryHolder& args)
{
    T value{};
    args.read(value);
    return value;
}

} // namespace CMA_vst_kelta_keltb
