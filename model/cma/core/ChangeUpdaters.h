#pragma once

#include "orv_cma_export.h"

#include "model/cma/core/HubJobPort.h"
#include "model/cma/core/HubTools.h"
#include "model/cma/core/TriggerUpdater.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

class AdditionalParameterModel;
class MasterParameterModel;
class MultiParameterModel;
class SystemParameterModel;
class VoiceParameterModelMap;

// Runs a job with the changed value when parameter `trigger` of the watched
// block changes; the job's arguments are the value as one byte, or as four
// bytes followed by the flag 1.
class ORV_CMA_EXPORT NumberChangeUpdater : public TriggerUpdater<unsigned char> {
public:
    enum class Arguments { byteNumber, wordNumberAndFlag };

    NumberChangeUpdater(const HubJob& job, uint16_t trigger, Arguments arguments);

protected:
    void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned char& value, uint16_t idx) override;

private:
    HubJob m_job;
    uint16_t m_trigger;
    Arguments m_arguments;
};

// A remote template number selected in the additional model loads that template.
class ORV_CMA_EXPORT RemoteChangeUpdater : public NumberChangeUpdater {
public:
    RemoteChangeUpdater(AdditionalParameterModel& additional, const HubJob& job, GeneralStateView* state);
};

// A master number selected in the additional model loads that master.
class ORV_CMA_EXPORT MasterChangeUpdater : public NumberChangeUpdater {
public:
    MasterChangeUpdater(AdditionalParameterModel& additional, const HubJob& job, GeneralStateView* state);
};

// A multi number selected in the additional model loads that multi.
class ORV_CMA_EXPORT MultiChangeUpdater : public NumberChangeUpdater {
public:
    MultiChangeUpdater(AdditionalParameterModel& additional, const HubJob& job, GeneralStateView* state);
};

// A demo number selected in the additional model loads that demo.
class ORV_CMA_EXPORT DemoChangeUpdater : public NumberChangeUpdater {
public:
    DemoChangeUpdater(AdditionalParameterModel& additional, const HubJob& job, GeneralStateView* state);
};

// A performance program selected in the additional model loads that performance.
class ORV_CMA_EXPORT PerformanceChangeUpdater : public TriggerUpdater<unsigned char> {
public:
    PerformanceChangeUpdater(AdditionalParameterModel& additional, const HubJob& job,
                             GeneralStateView* state);

protected:
    void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned char& value, uint16_t idx) override;

private:
    HubJob m_job;
};

// The master's memory mode asks for a state change; its program selects the
// voice, performance or multi of the current state in the additional model.
class ORV_CMA_EXPORT MasterProgramChangeUpdater : public TriggerUpdater<unsigned char> {
public:
    MasterProgramChangeUpdater(MasterParameterModel& master, AdditionalParameterModel& additional,
                               GeneralStateView* state);

protected:
    void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned char& value, uint16_t idx) override;

private:
    AdditionalParameterModel& m_additional;
    GeneralStateView* m_state;
};

// A voice program selected in the additional model in the voice state loads
// that voice into part 1, through the connected client port when there is one.
class ORV_CMA_EXPORT ProgramChangeUpdater : public TriggerUpdater<unsigned char> {
public:
    ProgramChangeUpdater(AdditionalParameterModel& additional, const HubJob& job, GeneralStateView* state);
    void setClientPort(EvtSrv_vst_kelta_keltb::EventPort* port, uint32_t clientId);

protected:
    void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned char& value, uint16_t idx) override;

private:
    HubJob m_job;
    GeneralStateView* m_state;
    EvtSrv_vst_kelta_keltb::EventPort* m_clientPort = nullptr;
    uint32_t m_clientId = 0;
};

// A part's program in the performance or multi state loads that voice into the part.
class ORV_CMA_EXPORT PartProgramChangeUpdater : public TriggerUpdater<unsigned char> {
public:
    static constexpr uint16_t watchedPartSum = 16;

    PartProgramChangeUpdater(MultiParameterModel& multi, const HubJob& job, GeneralStateView* state);

protected:
    void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned char& value, uint16_t idx) override;

private:
    HubJob m_job;
    GeneralStateView* m_state;
};

// An element's wave select follows its wave: user waves stop at 2048.
class ORV_CMA_EXPORT WaveSelectChangeUpdater : public TriggerUpdater<unsigned char> {
public:
    WaveSelectChangeUpdater(VoiceParameterModelMap& voices, const HubJob& job);

protected:
    void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned char& value, uint16_t idx) override;

private:
    HubJob m_job;
};

// An element's wave number loads the wave.
class ORV_CMA_EXPORT WaveNumberChangeUpdater : public TriggerUpdater<unsigned short> {
public:
    WaveNumberChangeUpdater(VoiceParameterModelMap& voices, const HubJob& job);

protected:
    void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned short& value, uint16_t idx) override;

private:
    HubJob m_job;
};

// The click type loads the metronome voice.
class ORV_CMA_EXPORT MetronomeChangeUpdater : public TriggerUpdater<unsigned char> {
public:
    MetronomeChangeUpdater(SystemParameterModel& system, const HubJob& job);

protected:
    void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned char& value, uint16_t idx) override;

private:
    HubJob m_job;
};

} // namespace CMA_vst_kelta_keltb
