/*
 * Builds voice models by part number, all at construction or one by one when parts() meets a
 * missing number, and keeps each in a handle. The bulk start and initialise calls walk the map in
 * ascending order and pass over numbers from the part count up. Models from the constructor still
 * wait for a start call, while one from parts() is served before it is returned.
 */
#include "model/cma/trees/VoiceParameterModelMap.h"

namespace CMA_vst_kelta_keltb {

VoiceParameterModelMap::VoiceParameterModelMap(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                               const VoiceModelSpec& spec, bool createAll)
    : m_manager(manager), m_spec(spec)
{
    if (!createAll)
        return;
    for (uint16_t part = 0; part < m_spec.partSum; ++part)
        m_models[part] = Handle(new VoiceParameterModel(m_manager, part, m_spec));
}

VoiceParameterModel* VoiceParameterModelMap::parts(uint16_t n)
{
    auto found = m_models.find(n);
    if (found != m_models.end())
        return found->second.get();
    auto* model = new VoiceParameterModel(m_manager, n, {1, m_spec.insertionBlockSum, m_spec.elementSum});
    m_models[n] = Handle(model);
    model->startAsLocalServer("", false);
    return model;
}

template <typename Start> void VoiceParameterModelMap::startParts(Start&& start)
{
    if (!m_enabled)
        return;
    for (auto& [part, model] : m_models) {
        if (part < m_spec.partSum)
            start(part, *model);
    }
}

void VoiceParameterModelMap::startAsServer(const char* const* names, bool dynamic)
{
    // The part number indexes names, so names needs an entry for each entered part below the part
    // count. With a count of 16, names[16] is not read.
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
    for (auto& [part, model] : m_models) {
        if (part < m_spec.partSum)
            model->initialize(0, false);
    }
}

VoiceParameterModel* VoiceParameterModelMap::insert(uint16_t n, Handle model)
{
    // An entry already held for n is replaced, so pointers obtained for it earlier must not be
    // used afterwards.
    Handle& entered = m_models[n];
    entered = std::move(model);
    return entered.get();
}

} // namespace CMA_vst_kelta_keltb
