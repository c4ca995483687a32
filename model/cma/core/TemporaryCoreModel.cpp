/*
 * Builds a private set of parameter models on demand, sized by a spec. An accessor creates and
 * starts its model on the first call and returns the same one afterwards. Two accessors do more:
 * the voice map comes with an updater that watches its voices' types, and the insertion unit tool
 * is filled from the multi model, creating that model if needed.
 */
#include "model/cma/core/TemporaryCoreModel.h"

#include "model/cma/core/CorrectUpdaters.h"
#include "model/cma/core/InsertionUnitManagementTool.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"
#include "model/cma/trees/WaveParameterModel.h"

namespace CMA_vst_kelta_keltb {

namespace {

// Differs from the default spec in two fields: 73 voice elements instead of 1, and system flag 0
// instead of 1.
CoreModelSpec stateVoiceSpec()
{
    CoreModelSpec spec = TemporaryCoreModel::defaultSpec();
    spec.voice.elementSum = 73;
    spec.system.flag = 0;
    return spec;
}

} // namespace

CoreModelSpec TemporaryCoreModel::defaultSpec()
{
    // Designated initialisers must stay in the order in which the spec's fields are declared.
    return CoreModelSpec{
        .multi = {.partSum = 1, .audioInputPartSum = 1, .adInsertionBlockSum = 2},
        .voice = {.partSum = 1, .insertionBlockSum = 2, .elementSum = 1},
        .metronome = {.partSum = 1, .insertionBlockSum = 2, .elementSum = 1},
        .waveform = {.partSum = 1, .elementSum = 1, .keybankSum = 1},
        .system = {.flag = 1,
                   .audioInputPartSum = 1,
                   .adInsertionBlockSum = 2,
                   .microTuningSum = 1,
                   .quickSetupSum = 1},
        .master = {.zoneSum = 4},
        .remote = {.controllerSum = 12},
        .startAsLocalServer = false,
    };
}

TemporaryCoreModel::TemporaryCoreModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                       const CoreModelSpec& spec)
    : m_manager(manager), m_spec(spec)
{
}

TemporaryCoreModel::TemporaryCoreModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
    : TemporaryCoreModel(manager, defaultSpec())
{
}

TemporaryCoreModel::~TemporaryCoreModel() = default;

// The arguments count only on the call that creates the model; later calls ignore them. The holder
// passed in keeps ownership, so callers must not delete the result.
template <typename Model, typename... Args>
Model* TemporaryCoreModel::served(Root<Model>& model, Args&&... args)
{
    if (!model) {
        model.reset(new Model(m_manager, args...));
        model->startAsLocalServer("", false);
    }
    return model.get();
}

MultiParameterModel* TemporaryCoreModel::multi()
{
    return served(m_multi, m_spec.multi);
}

VoiceParameterModelMap* TemporaryCoreModel::voice()
{
    if (!m_voices) {
        m_voices = std::make_unique<VoiceParameterModelMap>(m_manager, m_spec.voice, false);
        m_voices->start();
        // Built after the map because it takes the map by reference.
        m_voiceTypeChange = std::make_unique<VoiceTypeChangeUpdater>(*m_voices);
    }
    return m_voices.get();
}

VoiceParameterModel* TemporaryCoreModel::voice(uint16_t part)
{
    VoiceParameterModelMap& voices = *voice();
    // Must be read before parts(), which enters a missing part into the map. The first request for
    // part 3 finds a count of 0 and has the new model watched; the second finds 1 and does not
    // watch it again.
    bool const existed = voices.models().count(part) != 0;
    VoiceParameterModel* model = voices.parts(part);
    if (!existed)
        m_voiceTypeChange->watchVoice(*model);
    return model;
}

VoiceParameterModel* TemporaryCoreModel::metronome()
{
    // This voice model lives outside the voice map, so voice(part) neither returns it nor has its
    // type watched.
    return served(m_metronome, MetronomePart, m_spec.metronome);
}

WaveParameterModel* TemporaryCoreModel::waveform()
{
    return served(m_wave, m_spec.waveform);
}

ArpeggioParameterModel* TemporaryCoreModel::arpeggio()
{
    return served(m_arpeggio);
}

SystemParameterModel* TemporaryCoreModel::system()
{
    return served(m_system, m_spec.system);
}

MasterParameterModel* TemporaryCoreModel::master()
{
    return served(m_master, m_spec.master);
}

RemoteParameterModel* TemporaryCoreModel::remote()
{
    return served(m_remote, m_spec.remote);
}

AdditionalParameterModel* TemporaryCoreModel::additional()
{
    return served(m_additional);
}

InsertionUnitManagementTool* TemporaryCoreModel::insUnitTool()
{
    // The multi's switches are read only when the tool is first built; later changes to them do
    // not alter its table here.
    if (m_insertionUnits)
        return m_insertionUnits.get();
    m_insertionUnits = std::make_unique<InsertionUnitManagementTool>(
        tgiEffectInsParamUnitNumber, tgiEffectInsSwitchUnitNumber, insertionUnitSum, insertionUnitFreeMarker);
    MultiParameterModel& model = *multi();
    // Parts claim the lowest free unit in ascending order: with the switch on for parts 0 and 2
    // only, they get units 0 and 1. Once the units run out, the remaining parts get none.
    for (uint16_t part = 0; part < m_spec.multi.partSum; ++part) {
        uint8_t unit = 0;
        if (model.parts[part].param8.value(MultiPartParam8::InsertionSwitch) == 1 &&
            m_insertionUnits->seekUnUsed(unit))
            m_insertionUnits->use(unit, part);
    }
    return m_insertionUnits.get();
}

void TemporaryCoreModel::enableVoiceTypeChange(bool enable)
{
    // Before the voice map exists there is no updater, and the request is dropped rather than
    // remembered for later.
    if (m_voiceTypeChange)
        m_voiceTypeChange->enable(enable);
}

// Only records the state; the second argument is ignored and no model is touched.
void TemporaryCoreModel::changeState(uint32_t state, uint32_t)
{
    m_state = state;
}

TemporaryCoreModelStateVoice::TemporaryCoreModelStateVoice(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
    : TemporaryCoreModel(manager, stateVoiceSpec())
{
}

} // namespace CMA_vst_kelta_keltb
