#include "model/cma/core/CoreModelServer.h"

#include "model/cma/core/ChangeUpdaters.h"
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

using ModelSrv_vst_kelta_keltb::ModelRoot;

const char* const voiceParameterModelsName[16] = {
    "Model_VoiceParameterPart1",  "Model_VoiceParameterPart2",  "Model_VoiceParameterPart3",
    "Model_VoiceParameterPart4",  "Model_VoiceParameterPart5",  "Model_VoiceParameterPart6",
    "Model_VoiceParameterPart7",  "Model_VoiceParameterPart8",  "Model_VoiceParameterPart9",
    "Model_VoiceParameterPart10", "Model_VoiceParameterPart11", "Model_VoiceParameterPart12",
    "Model_VoiceParameterPart13", "Model_VoiceParameterPart14", "Model_VoiceParameterPart15",
    "Model_VoiceParameterPart16"};

namespace {

constexpr uint16_t metronomePart = 16;
constexpr uint16_t servedZoneSum = 4;
constexpr uint16_t servedControllerSum = 12;

template <typename Updater> void enableIfMade(const std::unique_ptr<Updater>& updater, bool enable)
{
    if (updater)
        updater->enable(enable);
}

// Builds the updater unless it is there already.
template <typename Updater, typename... Args> void makeOnce(std::unique_ptr<Updater>& updater, Args&&... args)
{
    if (!updater)
        updater = std::make_unique<Updater>(std::forward<Args>(args)...);
}

} // namespace

CoreModelServer::CoreModelServer(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const CoreModelSpec& spec)
    : startAsLocalServer_(spec.startAsLocalServer), hubPort_(manager),
      multi_(new MultiParameterModel(manager, spec.multi)),
      voices_(std::make_unique<VoiceParameterModelMap>(manager, spec.voice, true)),
      metronome_(voices_->insert(metronomePart, VoiceParameterModelMap::Handle(new VoiceParameterModel(
                                                    manager, metronomePart, spec.metronome)))),
      wave_(new WaveParameterModel(manager, spec.waveform)), arpeggio_(new ArpeggioParameterModel(manager)),
      system_(new SystemParameterModel(manager, spec.system)),
      master_(new MasterParameterModel(manager, MasterModelSpec{servedZoneSum})),
      remote_(new RemoteParameterModel(manager, RemoteModelSpec{servedControllerSum})),
      additional_(new AdditionalParameterModel(manager))
{
    serve(*multi_, "Model_MultiParameter");
    if (startAsLocalServer_)
        voices_->startAsLocalServer(voiceParameterModelsName, false);
    else
        voices_->startAsServer(voiceParameterModelsName, false);
    serve(*metronome_, "Model_MetronomeParameter");
    serve(*wave_, "Model_WaveParameter");
    serve(*arpeggio_, "Model_ArpeggioParameter");
    serve(*system_, "Model_SystemParameter");
    serve(*master_, "Model_MasterParameter");
    serve(*remote_, "Model_RemoteParameter");
    serve(*additional_, "Model_AdditionalParameter");

    system_->initialize(true);
    insertionUnits_ = std::make_unique<InsertionUnitManagementTool>(
        tgiEffectInsParamUnitNumber, tgiEffectInsSwitchUnitNumber, insertionUnitSum, insertionUnitFreeMarker);
    multi_->insertionSwitchAllOff();
    assignInitialInsertionUnits();
    additional_->initialize(false);
}

CoreModelServer::~CoreModelServer() = default;

void CoreModelServer::serve(ModelRoot& root, const char* name)
{
    if (startAsLocalServer_)
        root.startAsLocalServer(name, false);
    else
        root.startAsServer(name, false, nullptr);
}

void CoreModelServer::assignInitialInsertionUnits()
{
    constexpr uint16_t partSum = 16;
    for (uint16_t part = 0; part < partSum && part < multi_->getPartSum(); ++part) {
        ModelParams<unsigned char>& param8 = multi_->parts[part].param8;
        param8.currentIndex = MultiPartParam8::InsertionSwitch;
        unsigned char const initial = param8.initial();
        param8.set(initial, MultiPartParam8::InsertionSwitch, true);
        uint8_t unit = 0;
        if (initial == 1 && insertionUnits_->seekUnUsed(unit))
            insertionUnits_->use(unit, part);
    }
}

VoiceParameterModel* CoreModelServer::voice(uint16_t part)
{
    return voices_->parts(part);
}

void CoreModelServer::initParameterCorrect(GeneralStateView* state, MessageSourceStack* messageSource)
{
    makeOnce(voiceTypeChange_, *voices_);
    makeOnce(voiceCommonCorrect_, *voices_);
    makeOnce(voiceElementCorrect_, *voices_);
    makeOnce(multiCommonCorrect_, *multi_);
    makeOnce(multiPartCorrect_, *multi_, *voices_, state, messageSource);
    makeOnce(masterEqCorrect_, multi_->masterEq, system_->masterEq);
    makeOnce(sysSystemCorrect_, *system_);
    makeOnce(addVoiceCorrect_, *additional_);
    makeOnce(addMultiCorrect_, *additional_);
    makeOnce(addPerfCorrect_, *additional_);
    makeOnce(addMasterCorrect_, *additional_);
}

void CoreModelServer::initRemoteChange(uint32_t jobEvent, GeneralStateView* state)
{
    makeOnce(remoteChange_, *additional_, job(jobEvent), state);
}

void CoreModelServer::initMasterChange(uint32_t jobEvent, GeneralStateView* state)
{
    makeOnce(masterChange_, *additional_, job(jobEvent), state);
    makeOnce(masterProgramChange_, *master_, *additional_, state);
}

void CoreModelServer::initPerfChange(uint32_t jobEvent, GeneralStateView* state)
{
    makeOnce(performanceChange_, *additional_, job(jobEvent), state);
}

void CoreModelServer::initMultiChange(uint32_t jobEvent, GeneralStateView* state)
{
    makeOnce(multiChange_, *additional_, job(jobEvent), state);
}

void CoreModelServer::initDemoChange(uint32_t jobEvent, GeneralStateView* state)
{
    makeOnce(demoChange_, *additional_, job(jobEvent), state);
}

void CoreModelServer::initProgramChange(uint32_t jobEvent, GeneralStateView* state)
{
    makeOnce(programChange_, *additional_, job(jobEvent), state);
    makeOnce(partProgramChange_, *multi_, job(jobEvent), state);
}

void CoreModelServer::initWaveSelectChange(uint32_t jobEvent)
{
    makeOnce(waveSelectChange_, *voices_, job(jobEvent));
}

void CoreModelServer::initWaveNumberChange(uint32_t jobEvent)
{
    makeOnce(waveNumberChange_, *voices_, job(jobEvent));
}

void CoreModelServer::initMetronomeChange(uint32_t jobEvent)
{
    makeOnce(metronomeChange_, *system_, job(jobEvent));
}

void CoreModelServer::initMmsEventPort(EvtSrv_vst_kelta_keltb::EventPort* port, uint32_t clientId)
{
    if (programChange_)
        programChange_->setClientPort(port, clientId);
}

void CoreModelServer::enableRemoteChange(bool enable)
{
    enableIfMade(remoteChange_, enable);
}

void CoreModelServer::enableMasterChange(bool enable)
{
    enableIfMade(masterChange_, enable);
}

void CoreModelServer::enableMasterProgramChange(bool enable)
{
    enableIfMade(masterProgramChange_, enable);
}

void CoreModelServer::enablePerfChange(bool enable)
{
    enableIfMade(performanceChange_, enable);
}

void CoreModelServer::enableMultiChange(bool enable)
{
    enableIfMade(multiChange_, enable);
    enableIfMade(multiCommonCorrect_, enable);
    enableIfMade(multiPartCorrect_, enable);
}

void CoreModelServer::enableDemoChange(bool enable)
{
    enableIfMade(demoChange_, enable);
}

void CoreModelServer::enableProgramChange(bool enable)
{
    enableIfMade(programChange_, enable);
    enableIfMade(partProgramChange_, enable);
    enableIfMade(voiceCommonCorrect_, enable);
}

void CoreModelServer::enableWaveformChange(bool enable)
{
    enableIfMade(waveSelectChange_, enable);
    enableIfMade(waveNumberChange_, enable);
}

void CoreModelServer::enableVoiceTypeChange(bool enable)
{
    enableIfMade(voiceTypeChange_, enable);
}

void CoreModelServer::enableMetronomeChange(bool enable)
{
    enableIfMade(metronomeChange_, enable);
}

void CoreModelServer::enableMultiCommonParamCorrect(bool enable)
{
    enableIfMade(multiCommonCorrect_, enable);
    enableIfMade(masterEqCorrect_, enable);
}

void CoreModelServer::enableMultiPartParamCorrect(bool enable)
{
    enableIfMade(multiPartCorrect_, enable);
}

void CoreModelServer::enableVoiceCommonParamCorrect(bool enable)
{
    enableIfMade(voiceCommonCorrect_, enable);
}

void CoreModelServer::enableVoiceElementParamCorrect(bool enable)
{
    enableIfMade(voiceElementCorrect_, enable);
}

void CoreModelServer::enableSystemParamCorrect(bool enable)
{
    enableIfMade(masterEqCorrect_, enable);
    enableIfMade(sysSystemCorrect_, enable);
}

void CoreModelServer::enableCurrentNumberParamCorrect(bool enable)
{
    enableIfMade(addVoiceCorrect_, enable);
    enableIfMade(addMultiCorrect_, enable);
    enableIfMade(addPerfCorrect_, enable);
    enableIfMade(addMasterCorrect_, enable);
}

void CoreModelServer::changeState(uint32_t state, uint32_t)
{
    state_ = state;
}

} // namespace CMA_vst_kelta_keltb
