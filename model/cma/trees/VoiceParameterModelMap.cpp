#include "model/cma/trees/VoiceParameterModelMap.h"

namespace CMA_vst_kelta_keltb {

VoiceParameterModelMap::VoiceParameterModelMap(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                               const VoiceModelSpec& spec, bool createAll)
    : manager_(manager), spec_(spec)
{
    if (!createAll)
        return;
    for (uint16_t part = 0; part < spec_.partSum; ++part)
        models_[part] = new VoiceParameterModel(manager_, part, spec_);
}

VoiceParameterModelMap::~VoiceParameterModelMap()
{
    for (auto& [part, model] : models_) {
        model->stop(true);
        ModelSrv_vst_kelta_keltb::ModelRoot::releaseModel(model);
    }
    models_.clear();
}

VoiceParameterModel* VoiceParameterModelMap::parts(uint16_t n)
{
    auto found = models_.find(n);
    if (found != models_.end())
        return found->second;
    auto* model = new VoiceParameterModel(manager_, n, {1, spec_.insertionBlockSum, spec_.elementSum});
    models_[n] = model;
    model->startAsLocalServer("", false);
    return model;
}

template <typename Start> void VoiceParameterModelMap::startParts(Start&& start)
{
    if (!enabled_)
        return;
    for (auto& [part, model] : models_) {
        if (part < spec_.partSum)
            start(part, *model);
    }
}

void VoiceParameterModelMap::startAsServer(const char* const* names, bool dynamic)
{
    startParts([&](uint16_t part, VoiceParameterModel& model) {
        model.startAsServer(names[part], dynamic, nullptr);
    });
}

void VoiceParameterModelMap::startAsLocalServer(const char* const* names, bool dynamic)
{
    startParts(
        [&](uint16_t part, VoiceParameterModel& model) { model.startAsLocalServer(names[part], dynamic); });
}

void VoiceParameterModelMap::start()
{
    startParts([](uint16_t, VoiceParameterModel& model) { model.startAsLocalServer("", false); });
}

void VoiceParameterModelMap::initialize()
{
    for (auto& [part, model] : models_) {
        if (part < spec_.partSum)
            model->initialize(0, false);
    }
}

void VoiceParameterModelMap::insert(uint16_t n, VoiceParameterModel* model)
{
    models_[n] = model;
}

VoiceParameterModel* VoiceParameterModelMap::extract(uint16_t n)
{
    auto found = models_.find(n);
    if (found == models_.end())
        return nullptr;
    VoiceParameterModel* model = found->second;
    models_.erase(found);
    return model;
}

} // namespace CMA_vst_kelta_keltb
