#pragma once

#include "orv_cma_export.h"

#include "servers/contsrv/clients/Work.h"
#include "servers/modelsrv/ModelUpdater.h"

#include <cstdint>
#include <functional>

namespace CMA_vst_kelta_keltb {

class CoreModel;
class GeneralStateManagementTool;

// The parameter model's client of the content server. Its hooks bring the
// model up to date after the server loaded a system file, waveforms or
// arpeggios, or copied voices while storing a multi; it carries out the
// instrument's power-on mode and tells the server the current multi number.
// Every hook does nothing while what it needs is unset.
class ORV_CMA_EXPORT ContentsWork : public ContSrv_vst_kelta_keltb::Work {
public:
    // What the hooks ask of the jobs: reflect a system file, reload the user
    // waveforms, finish a multi store.
    struct JobHooks {
        std::function<void(const char* path)> reflectSystem;
        std::function<void()> reloadWaveforms;
        std::function<void()> finishMixStore;
    };

    // Runs the power-on mode when "Power On Mode Trigger" changes.
    class ORV_CMA_EXPORT PowerOnModeProsecutor : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char> {
    public:
        using ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char>::update;
        explicit PowerOnModeProsecutor(ContentsWork& work) : m_work(work) {}
        void update(ModelSrv_vst_kelta_keltb::ModelPart*, unsigned char const& value, uint16_t index) override;

    private:
        ContentsWork& m_work;
    };

    // Tells the content server the multi number chosen in the multi state.
    class ORV_CMA_EXPORT CurrentMultiNumberSetter : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char> {
    public:
        using ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char>::update;
        explicit CurrentMultiNumberSetter(ContentsWork& work) : m_work(work) {}
        void update(ModelSrv_vst_kelta_keltb::ModelPart*, unsigned char const& value, uint16_t index) override;

    private:
        ContentsWork& m_work;
    };

    ContentsWork(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const char* name);
    ~ContentsWork() override;

    // Keeps each argument only where nothing is kept yet; on the first core
    // model subscribes the two updaters to the additional model.
    void init(GeneralStateManagementTool* state, CoreModel* core, const JobHooks& jobs);

    void postCopyVoiceInMultiStore() override;
    void postLoadSystem(const char* path, _LoadSystemType type) override;
    void postLoadWaveform() override;
    void postLoadArpeggio() override;
    void execPowerOnMode(bool afterLoad);

private:
    void resetSelections();
    void powerOnVoice(uint8_t msb, uint8_t lsb, bool afterLoad);

    GeneralStateManagementTool* m_state = nullptr;
    CoreModel* m_core = nullptr;
    JobHooks m_jobs;
    PowerOnModeProsecutor m_powerOnMode{*this};
    CurrentMultiNumberSetter m_multiNumber{*this};
};

} // namespace CMA_vst_kelta_keltb
