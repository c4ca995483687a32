#pragma once

#include "orv_cma_export.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/core/CoreModelSpec.h"

#include "servers/modelsrv/ModelRootHandle.h"

#include <cstdint>
#include <memory>

namespace EvtSrv_vst_kelta_keltb {
class EventPortManager;
} // namespace EvtSrv_vst_kelta_keltb

namespace CMA_vst_kelta_keltb {

class VoiceTypeChangeUpdater;

// Parameter trees that are not the live ones, for decoding, comparing and
// building stored content. Each tree is built and served without a name on
// first use; only the voice-type rule runs on them.
class ORV_CMA_EXPORT TemporaryCoreModel : public CoreModel {
public:
    TemporaryCoreModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const CoreModelSpec& spec);
    explicit TemporaryCoreModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager);
    ~TemporaryCoreModel() override;

    TemporaryCoreModel(const TemporaryCoreModel&) = delete;
    TemporaryCoreModel& operator=(const TemporaryCoreModel&) = delete;

    MultiParameterModel* multi() override;
    VoiceParameterModelMap* voice() override;
    VoiceParameterModel* voice(uint16_t part) override;
    VoiceParameterModel* metronome() override;
    WaveParameterModel* waveform() override;
    ArpeggioParameterModel* arpeggio() override;
    SystemParameterModel* system() override;
    MasterParameterModel* master() override;
    RemoteParameterModel* remote() override;
    AdditionalParameterModel* additional() override;
    InsertionUnitManagementTool* insUnitTool() override;

    void enableVoiceTypeChange(bool enable) override;
    void changeState(uint32_t state, uint32_t subState) override;
    uint32_t currentState() override { return m_state; }

    // The sizes of the default temporary model.
    static CoreModelSpec defaultSpec();

private:
    template <typename Tree> using Root = ModelSrv_vst_kelta_keltb::ModelRootHandle<Tree>;

    template <typename Model, typename... Args> Model* served(Root<Model>& model, Args&&... args);

    // Members go in reverse order: the updater before the voices it watches.
    EvtSrv_vst_kelta_keltb::EventPortManager* m_manager;
    CoreModelSpec m_spec;
    uint32_t m_state = 0;
    std::unique_ptr<InsertionUnitManagementTool> m_insertionUnits;
    Root<AdditionalParameterModel> m_additional;
    Root<RemoteParameterModel> m_remote;
    Root<MasterParameterModel> m_master;
    Root<SystemParameterModel> m_system;
    Root<ArpeggioParameterModel> m_arpeggio;
    Root<WaveParameterModel> m_wave;
    Root<VoiceParameterModel> m_metronome;
    std::unique_ptr<VoiceParameterModelMap> m_voices;
    std::unique_ptr<VoiceTypeChangeUpdater> m_voiceTypeChange;
    Root<MultiParameterModel> m_multi;
};

// A temporary model sized for a drum voice and the voice state.
class ORV_CMA_EXPORT TemporaryCoreModelStateVoice : public TemporaryCoreModel {
public:
    explicit TemporaryCoreModelStateVoice(EvtSrv_vst_kelta_keltb::EventPortManager* manager);
};

} // namespace CMA_vst_kelta_keltb
