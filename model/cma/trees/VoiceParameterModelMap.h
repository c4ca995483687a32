#pragma once

#include "orv_cma_export.h"

#include "model/cma/trees/ModelSpecs.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <cstdint>
#include <map>

namespace CMA_vst_kelta_keltb {

// The voice models of the parts, by part number; owns them. Part numbers
// from the part count up (the metronome voice) are found by parts() but
// left alone by the start and initialise operations.
class ORV_CMA_EXPORT VoiceParameterModelMap {
public:
    VoiceParameterModelMap(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const VoiceModelSpec& spec,
                           bool createAll);
    ~VoiceParameterModelMap();

    VoiceParameterModelMap(const VoiceParameterModelMap&) = delete;
    VoiceParameterModelMap& operator=(const VoiceParameterModelMap&) = delete;

    // The model of part n; a missing one is built, entered and served in the
    // process without a name.
    VoiceParameterModel* parts(uint16_t n);
    void startAsServer(const char* const* names, bool dynamic);
    void startAsLocalServer(const char* const* names, bool dynamic);
    void start();
    void initialize();

    // Enters a model built elsewhere (the metronome voice) and takes it over.
    void insert(uint16_t n, VoiceParameterModel* model);
    // Takes the model of part n out without releasing it.
    VoiceParameterModel* extract(uint16_t n);

    uint16_t getPartSum() const { return spec_.partSum; }
    uint16_t getElementSum() const { return spec_.elementSum; }
    uint16_t getInsBlockSum() const { return spec_.insertionBlockSum; }
    const std::map<uint16_t, VoiceParameterModel*>& models() const { return models_; }

private:
    template <typename Start> void startParts(Start&& start);

    std::map<uint16_t, VoiceParameterModel*> models_;
    EvtSrv_vst_kelta_keltb::EventPortManager* manager_;
    VoiceModelSpec spec_;
    bool enabled_ = true;
};

} // namespace CMA_vst_kelta_keltb
