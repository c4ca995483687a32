#pragma once

#include "orv_cma_export.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/core/CoreModelSpec.h"
#include "model/cma/core/HubJobPort.h"
#include "model/cma/core/HubTools.h"

#include "servers/modelsrv/ModelRootHandle.h"

#include <cstdint>
#include <memory>

namespace EvtSrv_vst_kelta_keltb {
class EventPort;
class EventPortManager;
} // namespace EvtSrv_vst_kelta_keltb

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

    MultiParameterModel* multi() override { return multi_.get(); }
    VoiceParameterModelMap* voice() override { return voices_.get(); }
    VoiceParameterModel* voice(uint16_t part) override;
    VoiceParameterModel* metronome() override { return metronome_; }
    WaveParameterModel* waveform() override { return wave_.get(); }
    ArpeggioParameterModel* arpeggio() override { return arpeggio_.get(); }
    SystemParameterModel* system() override { return system_.get(); }
    MasterParameterModel* master() override { return master_.get(); }
    RemoteParameterModel* remote() override { return remote_.get(); }
    AdditionalParameterModel* additional() override { return additional_.get(); }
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
    template <typename Tree> using Root = ModelSrv_vst_kelta_keltb::ModelRootHandle<Tree>;

    HubJob job(uint32_t eventId) { return HubJob{&hubPort_, eventId}; }
    void serve(ModelSrv_vst_kelta_keltb::ModelRoot& root, const char* name);
    void assignInitialInsertionUnits();

    // Members go in reverse order: the updaters first, then the insertion
    // units, then the trees the updaters watch (each handle stops and releases
    // its root; the voice map owns the metronome voice), the hub port last.
    bool startAsLocalServer_;
    HubJobPort hubPort_;
    Root<MultiParameterModel> multi_;
    std::unique_ptr<VoiceParameterModelMap> voices_;
    VoiceParameterModel* metronome_;
    Root<WaveParameterModel> wave_;
    Root<ArpeggioParameterModel> arpeggio_;
    Root<SystemParameterModel> system_;
    Root<MasterParameterModel> master_;
    Root<RemoteParameterModel> remote_;
    Root<AdditionalParameterModel> additional_;
    std::unique_ptr<InsertionUnitManagementTool> insertionUnits_;
    uint32_t state_ = 0;

    std::unique_ptr<RemoteChangeUpdater> remoteChange_;
    std::unique_ptr<MasterChangeUpdater> masterChange_;
    std::unique_ptr<MasterProgramChangeUpdater> masterProgramChange_;
    std::unique_ptr<PerformanceChangeUpdater> performanceChange_;
    std::unique_ptr<MultiChangeUpdater> multiChange_;
    std::unique_ptr<DemoChangeUpdater> demoChange_;
    std::unique_ptr<ProgramChangeUpdater> programChange_;
    std::unique_ptr<PartProgramChangeUpdater> partProgramChange_;
    std::unique_ptr<WaveSelectChangeUpdater> waveSelectChange_;
    std::unique_ptr<WaveNumberChangeUpdater> waveNumberChange_;
    std::unique_ptr<VoiceTypeChangeUpdater> voiceTypeChange_;
    std::unique_ptr<MetronomeChangeUpdater> metronomeChange_;
    std::unique_ptr<VoiceCommonCorrectUpdater> voiceCommonCorrect_;
    std::unique_ptr<VoiceElementCorrectUpdater> voiceElementCorrect_;
    std::unique_ptr<MultiCommonCorrectUpdater> multiCommonCorrect_;
    std::unique_ptr<MultiPartCorrectUpdater> multiPartCorrect_;
    std::unique_ptr<MasterEqCorrectUpdater> masterEqCorrect_;
    std::unique_ptr<SysSystemCorrectUpdater> sysSystemCorrect_;
    std::unique_ptr<AddVoiceCorrectUpdater> addVoiceCorrect_;
    std::unique_ptr<AddMultiCorrectUpdater> addMultiCorrect_;
    std::unique_ptr<AddPerfCorrectUpdater> addPerfCorrect_;
    std::unique_ptr<AddMasterCorrectUpdater> addMasterCorrect_;
};

} // namespace CMA_vst_kelta_keltb
