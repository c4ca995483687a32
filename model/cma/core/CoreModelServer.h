#pragma once

#include "orv_cma_export.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/core/CoreModelSpec.h"
#include "model/cma/core/HubJobPort.h"
#include "model/cma/core/HubTools.h"

#include <cstdint>
#include <memory>

namespace EvtSrv_vst_kelta_keltb {
class EventPort;
class EventPortManager;
} // namespace EvtSrv_vst_kelta_keltb

namespace ModelSrv_vst_kelta_keltb {
class ModelRoot;
} // namespace ModelSrv_vst_kelta_keltb

namespace CMA_vst_kelta_keltb {

class AddMasterCorrectUpdater;
class AddMultiCorrectUpdater;
class AddPerfCorrectUpdater;
class AddVoiceCorrectUpdater;
class DemoChangeUpdater;
class MasterChangeUpdater;
class MasterEqCorrectUpdater;
class MasterProgramChangeUpdater;
class MetronomeChangeUpdater;
class MultiChangeUpdater;
class MultiCommonCorrectUpdater;
class MultiPartCorrectUpdater;
class PartProgramChangeUpdater;
class PerformanceChangeUpdater;
class ProgramChangeUpdater;
class RemoteChangeUpdater;
class SysSystemCorrectUpdater;
class VoiceCommonCorrectUpdater;
class VoiceElementCorrectUpdater;
class VoiceTypeChangeUpdater;
class WaveNumberChangeUpdater;
class WaveSelectChangeUpdater;

// The served names of the part voices, part 0 first.
ORV_CMA_EXPORT extern const char* const voiceParameterModelsName[16];

// The live parameter trees: built once, served under fixed names, kept
// consistent by their updaters. Jobs are events to the hub's port, named by
// the event id each init operation is given.
class ORV_CMA_EXPORT CoreModelServer : public CoreModel {
public:
    CoreModelServer(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const CoreModelSpec& spec);
    ~CoreModelServer() override;

    MultiParameterModel* multi() override { return multi_; }
    VoiceParameterModelMap* voice() override { return voices_.get(); }
    VoiceParameterModel* voice(uint16_t part) override;
    VoiceParameterModel* metronome() override { return metronome_; }
    WaveParameterModel* waveform() override { return wave_; }
    ArpeggioParameterModel* arpeggio() override { return arpeggio_; }
    SystemParameterModel* system() override { return system_; }
    MasterParameterModel* master() override { return master_; }
    RemoteParameterModel* remote() override { return remote_; }
    AdditionalParameterModel* additional() override { return additional_; }
    InsertionUnitManagementTool* insUnitTool() override { return insertionUnits_.get(); }

    void enableRemoteChange(bool enable) override;
    void enableMasterChange(bool enable) override;
    void enableMasterProgramChange(bool enable) override;
    void enablePerfChange(bool enable) override;
    void enableMultiChange(bool enable) override;
    void enableDemoChange(bool enable) override;
    void enableProgramChange(bool enable) override;
    void enableWaveformChange(bool enable) override;
    void enableVoiceTypeChange(bool enable) override;
    void enableMetronomeChange(bool enable) override;
    void enableMultiCommonParamCorrect(bool enable) override;
    void enableMultiPartParamCorrect(bool enable) override;
    void enableVoiceCommonParamCorrect(bool enable) override;
    void enableVoiceElementParamCorrect(bool enable) override;
    void enableSystemParamCorrect(bool enable) override;
    void enableCurrentNumberParamCorrect(bool enable) override;

    void changeState(uint32_t state, uint32_t subState) override;
    uint32_t currentState() override { return state_; }

    virtual void initParameterCorrect(GeneralStateView* state, MessageSourceStack* messageSource);
    virtual void initRemoteChange(uint32_t jobEvent, GeneralStateView* state);
    virtual void initMasterChange(uint32_t jobEvent, GeneralStateView* state);
    virtual void initPerfChange(uint32_t jobEvent, GeneralStateView* state);
    virtual void initMultiChange(uint32_t jobEvent, GeneralStateView* state);
    virtual void initDemoChange(uint32_t jobEvent, GeneralStateView* state);
    virtual void initProgramChange(uint32_t jobEvent, GeneralStateView* state);
    virtual void initWaveSelectChange(uint32_t jobEvent);
    virtual void initWaveNumberChange(uint32_t jobEvent);
    virtual void initMetronomeChange(uint32_t jobEvent);
    // Hands the client port that connected as "Port_CmaToMms" to the voice
    // program change; nothing before initProgramChange.
    void initMmsEventPort(EvtSrv_vst_kelta_keltb::EventPort* port, uint32_t clientId);

private:
    HubJob job(uint32_t eventId) { return HubJob{&hubPort_, eventId}; }
    void serve(ModelSrv_vst_kelta_keltb::ModelRoot& root, const char* name);
    void assignInitialInsertionUnits();
    void deleteUpdaters();

    bool startAsLocalServer_;
    HubJobPort hubPort_;
    MultiParameterModel* multi_;
    std::unique_ptr<VoiceParameterModelMap> voices_;
    VoiceParameterModel* metronome_;
    WaveParameterModel* wave_;
    ArpeggioParameterModel* arpeggio_;
    SystemParameterModel* system_;
    MasterParameterModel* master_;
    RemoteParameterModel* remote_;
    AdditionalParameterModel* additional_;
    std::unique_ptr<InsertionUnitManagementTool> insertionUnits_;
    uint32_t state_ = 0;

    RemoteChangeUpdater* remoteChange_ = nullptr;
    MasterChangeUpdater* masterChange_ = nullptr;
    MasterProgramChangeUpdater* masterProgramChange_ = nullptr;
    PerformanceChangeUpdater* performanceChange_ = nullptr;
    MultiChangeUpdater* multiChange_ = nullptr;
    DemoChangeUpdater* demoChange_ = nullptr;
    ProgramChangeUpdater* programChange_ = nullptr;
    PartProgramChangeUpdater* partProgramChange_ = nullptr;
    WaveSelectChangeUpdater* waveSelectChange_ = nullptr;
    WaveNumberChangeUpdater* waveNumberChange_ = nullptr;
    VoiceTypeChangeUpdater* voiceTypeChange_ = nullptr;
    MetronomeChangeUpdater* metronomeChange_ = nullptr;
    VoiceCommonCorrectUpdater* voiceCommonCorrect_ = nullptr;
    VoiceElementCorrectUpdater* voiceElementCorrect_ = nullptr;
    MultiCommonCorrectUpdater* multiCommonCorrect_ = nullptr;
    MultiPartCorrectUpdater* multiPartCorrect_ = nullptr;
    MasterEqCorrectUpdater* masterEqCorrect_ = nullptr;
    SysSystemCorrectUpdater* sysSystemCorrect_ = nullptr;
    AddVoiceCorrectUpdater* addVoiceCorrect_ = nullptr;
    AddMultiCorrectUpdater* addMultiCorrect_ = nullptr;
    AddPerfCorrectUpdater* addPerfCorrect_ = nullptr;
    AddMasterCorrectUpdater* addMasterCorrect_ = nullptr;
};

} // namespace CMA_vst_kelta_keltb
