#pragma once

#include "orv_cma_export.h"

#include "model/cma/trees/ModelSpecs.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/modelsrv/ModelRootHandle.h"

#include <cstdint>
#include <map>

namespace CMA_vst_kelta_keltb {

// The voice models of the parts, by part number; owns them (each goes with
// its handle: stopped and released). Part numbers
// from the part count up (the metronome voice) are found by parts() but
// left alone by the start and initialise operations.
class ORV_CMA_EXPORT VoiceParameterModelMap {
public:
    VoiceParameterModelMap(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const VoiceModelSpec& spec,
                           bool createAll);
    VoiceParameterModelMap(const VoiceParameterModelMap&) = delete;
    VoiceParameterModelMap& operator=(const VoiceParameterModelMap&) = delete;

    // The model of part n; a missing one is built, entered and served in the
    // process without a name.
    VoiceParameterModel* parts(uint16_t n);
    void startAsServer(const char* const* names, bool dynamic);
    void startAsLocalServer(const char* const* names, bool dynamic);
    void start();
    void initialize();

    using Handle = ModelSrv_vst_kelta_keltb::ModelRootHandle<VoiceParameterModel>;

    // Enters a model built elsewhere (the metronome voice) as part n and
    // takes it over; the model stays reachable through the returned pointer.
    VoiceParameterModel* insert(uint16_t n, Handle model);

    uint16_t getPartSum() const { return m_spec.partSum; }
    uint16_t getElementSum() const { return m_spec.elementSum; }
    uint16_t getInsBlockSum() const { return m_spec.insertionBlockSum; }
    const std::map<uint16_t, Handle>& models() const { return m_models; }

private:
    template <typename Start> void startParts(Start&& start);

    std::map<uint16_t, Handle> m_models;
    EvtSrv_vst_kelta_keltb::EventPortManager* m_manager;
    VoiceModelSpec m_spec;
    bool m_enabled = true;
};

} // namespace CMA_vst_kelta_keltb
