#include "model/cma/trees/VoiceParameterModelMap.h"

namespace CMA_vst_kelta_keltb {

VoiceParameterModelMap::VoiceParameterModelMap(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                               const VoiceModelSpec& spec, bool createAll)
    : manager_(manager), spec_(spec)
{
    if (!createAll)
        return;
    for (uint16_t part = 0; part < spec_.partSum; ++part)
        models_[part] = Handle(new VoiceParameterModel(manager_, part, spec_));
}

VoiceParameterModel* VoiceParameterModelMap::parts(uint16_t n)
{
    auto found = models_.find(n);
    if (found != models_.end())
        return found->second.get();
    auto* model = new VoiceParameterModel(manager_, n, {1, spec_.insertionBlockSum, spec_.elementSum});
    models_[n] = Handle(model);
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

VoiceParameterModel* VoiceParameterModelMap::insert(uint16_t n, Handle model)
{
    Handle& entered = models_[n];
    entered = std::move(model);
    return entered.get();
}

} // namespace CMA_vst_kelta_keltb
