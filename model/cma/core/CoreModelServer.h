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

    MultiParameterModel* multi() override { return m_multi.get(); }
    VoiceParameterModelMap* voice() override { return m_voices.get(); }
    VoiceParameterModel* voice(uint16_t part) override;
    VoiceParameterModel* metronome() override { return m_metronome; }
    WaveParameterModel* waveform() override { return m_wave.get(); }
    ArpeggioParameterModel* arpeggio() override { return m_arpeggio.get(); }
    SystemParameterModel* system() override { return m_system.get(); }
    MasterParameterModel* master() override { return m_master.get(); }
    RemoteParameterModel* remote() override { return m_remote.get(); }
    AdditionalParameterModel* additional() override { return m_additional.get(); }
    InsertionUnitManagementTool* insUnitTool() override { return m_insertionUnits.get(); }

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
    uint32_t currentState() override { return m_state; }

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

    HubJob job(uint32_t eventId) { return HubJob{&m_hubPort, eventId}; }
    void serve(ModelSrv_vst_kelta_keltb::ModelRoot& root, const char* name);
    void assignInitialInsertionUnits();

    // Members go in reverse order: the updaters first, then the insertion
    // units, then the trees the updaters watch (each handle stops and releases
    // its root; the voice map owns the metronome voice), the hub port last.
    bool m_startAsLocalServer;
    HubJobPort m_hubPort;
    Root<MultiParameterModel> m_multi;
    std::unique_ptr<VoiceParameterModelMap> m_voices;
    VoiceParameterModel* m_metronome;
    Root<WaveParameterModel> m_wave;
    Root<ArpeggioParameterModel> m_arpeggio;
    Root<SystemParameterModel> m_system;
    Root<MasterParameterModel> m_master;
    Root<RemoteParameterModel> m_remote;
    Root<AdditionalParameterModel> m_additional;
    std::unique_ptr<InsertionUnitManagementTool> m_insertionUnits;
    uint32_t m_state = 0;

    std::unique_ptr<RemoteChangeUpdater> m_remoteChange;
    std::unique_ptr<MasterChangeUpdater> m_masterChange;
    std::unique_ptr<MasterProgramChangeUpdater> m_masterProgramChange;
    std::unique_ptr<PerformanceChangeUpdater> m_performanceChange;
    std::unique_ptr<MultiChangeUpdater> m_multiChange;
    std::unique_ptr<DemoChangeUpdater> m_demoChange;
    std::unique_ptr<ProgramChangeUpdater> m_programChange;
    std::unique_ptr<PartProgramChangeUpdater> m_partProgramChange;
    std::unique_ptr<WaveSelectChangeUpdater> m_waveSelectChange;
    std::unique_ptr<WaveNumberChangeUpdater> m_waveNumberChange;
    std::unique_ptr<VoiceTypeChangeUpdater> m_voiceTypeChange;
    std::unique_ptr<MetronomeChangeUpdater> m_metronomeChange;
    std::unique_ptr<VoiceCommonCorrectUpdater> m_voiceCommonCorrect;
    std::unique_ptr<VoiceElementCorrectUpdater> m_voiceElementCorrect;
    std::unique_ptr<MultiCommonCorrectUpdater> m_multiCommonCorrect;
    std::unique_ptr<MultiPartCorrectUpdater> m_multiPartCorrect;
    std::unique_ptr<MasterEqCorrectUpdater> m_masterEqCorrect;
    std::unique_ptr<SysSystemCorrectUpdater> m_sysSystemCorrect;
    std::unique_ptr<AddVoiceCorrectUpdater> m_addVoiceCorrect;
    std::unique_ptr<AddMultiCorrectUpdater> m_addMultiCorrect;
    std::unique_ptr<AddPerfCorrectUpdater> m_addPerfCorrect;
    std::unique_ptr<AddMasterCorrectUpdater> m_addMasterCorrect;
};

} // namespace CMA_vst_kelta_keltb
