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

constexpr uint16_t metronomePart = 16;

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
    : manager_(manager), spec_(spec)
{
}

TemporaryCoreModel::TemporaryCoreModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
    : TemporaryCoreModel(manager, defaultSpec())
{
}

TemporaryCoreModel::~TemporaryCoreModel() = default;

template <typename Model, typename... Args>
Model* TemporaryCoreModel::served(Root<Model>& model, Args&&... args)
{
    if (!model) {
        model.reset(new Model(manager_, args...));
        model->startAsLocalServer("", false);
    }
    return model.get();
}

MultiParameterModel* TemporaryCoreModel::multi()
{
    return served(multi_, spec_.multi);
}

VoiceParameterModelMap* TemporaryCoreModel::voice()
{
    if (!voices_) {
        voices_ = std::make_unique<VoiceParameterModelMap>(manager_, spec_.voice, false);
        voices_->start();
        voiceTypeChange_ = std::make_unique<VoiceTypeChangeUpdater>(*voices_);
    }
    return voices_.get();
}

VoiceParameterModel* TemporaryCoreModel::voice(uint16_t part)
{
    VoiceParameterModelMap& voices = *voice();
    bool const existed = voices.models().count(part) != 0;
    VoiceParameterModel* model = voices.parts(part);
    if (!existed)
        voiceTypeChange_->watchVoice(*model);
    return model;
}

VoiceParameterModel* TemporaryCoreModel::metronome()
{
    return served(metronome_, metronomePart, spec_.metronome);
}

WaveParameterModel* TemporaryCoreModel::waveform()
{
    return served(wave_, spec_.waveform);
}

ArpeggioParameterModel* TemporaryCoreModel::arpeggio()
{
    return served(arpeggio_);
}

SystemParameterModel* TemporaryCoreModel::system()
{
    return served(system_, spec_.system);
}

MasterParameterModel* TemporaryCoreModel::master()
{
    return served(master_, spec_.master);
}

RemoteParameterModel* TemporaryCoreModel::remote()
{
    return served(remote_, spec_.remote);
}

AdditionalParameterModel* TemporaryCoreModel::additional()
{
    return served(additional_);
}

InsertionUnitManagementTool* TemporaryCoreModel::insUnitTool()
{
    if (insertionUnits_)
        return insertionUnits_.get();
    insertionUnits_ = std::make_unique<InsertionUnitManagementTool>(
        tgiEffectInsParamUnitNumber, tgiEffectInsSwitchUnitNumber, insertionUnitSum, insertionUnitFreeMarker);
    MultiParameterModel& model = *multi();
    for (uint16_t part = 0; part < spec_.multi.partSum; ++part) {
        uint8_t unit = 0;
        if (model.parts[part].param8.value(MultiPartParam8::InsertionSwitch) == 1 &&
            insertionUnits_->seekUnUsed(unit))
            insertionUnits_->use(unit, part);
    }
    return insertionUnits_.get();
}

void TemporaryCoreModel::enableVoiceTypeChange(bool enable)
{
    if (voiceTypeChange_)
        voiceTypeChange_->enable(enable);
}

void TemporaryCoreModel::changeState(uint32_t state, uint32_t)
{
    state_ = state;
}

TemporaryCoreModelStateVoice::TemporaryCoreModelStateVoice(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
    : TemporaryCoreModel(manager, stateVoiceSpec())
{
}

} // namespace CMA_vst_kelta_keltb
