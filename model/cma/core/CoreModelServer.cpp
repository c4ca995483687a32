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

template <typename Updater> void destroy(Updater*& updater)
{
    delete updater;
    updater = nullptr;
}

template <typename Updater> void enableIfMade(Updater* updater, bool enable)
{
    if (updater != nullptr)
        updater->enable(enable);
}

// Stops a root and gives up this owner's hold on it.
void release(ModelRoot* root)
{
    root->stop(true);
    ModelRoot::releaseModel(root);
}

} // namespace

CoreModelServer::CoreModelServer(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const CoreModelSpec& spec)
    : startAsLocalServer_(spec.startAsLocalServer), hubPort_(manager),
      multi_(new MultiParameterModel(manager, spec.multi)),
      voices_(std::make_unique<VoiceParameterModelMap>(manager, spec.voice, true)),
      metronome_(new VoiceParameterModel(manager, metronomePart, spec.metronome)),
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
    voices_->insert(metronomePart, metronome_);

    system_->initialize(true);
    insertionUnits_ = std::make_unique<InsertionUnitManagementTool>(
        tgiEffectInsParamUnitNumber, tgiEffectInsSwitchUnitNumber, insertionUnitSum, insertionUnitFreeMarker);
    multi_->insertionSwitchAllOff();
    assignInitialInsertionUnits();
    additional_->initialize(false);
}

CoreModelServer::~CoreModelServer()
{
    deleteUpdaters();
    insertionUnits_.reset();
    for (ModelRoot* root :
         std::initializer_list<ModelRoot*>{additional_, remote_, master_, system_, arpeggio_, wave_})
        release(root);
    release(voices_->extract(metronomePart));
    voices_.reset();
    release(multi_);
}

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
        param8.currentIndex = MultiParameterModel::partInsertionSwitch;
        unsigned char const initial = param8.initial();
        param8.set(initial, MultiParameterModel::partInsertionSwitch, true);
        uint8_t unit = 0;
        if (initial == 1 && insertionUnits_->seekUnUsed(unit))
            insertionUnits_->use(unit, part);
    }
}

VoiceParameterModel* CoreModelServer::voice(uint16_t part)
{
    return voices_->parts(part);
}

void CoreModelServer::deleteUpdaters()
{
    destroy(addMasterCorrect_);
    destroy(addPerfCorrect_);
    destroy(addMultiCorrect_);
    destroy(addVoiceCorrect_);
    destroy(sysSystemCorrect_);
    destroy(masterEqCorrect_);
    destroy(multiPartCorrect_);
    destroy(multiCommonCorrect_);
    destroy(voiceElementCorrect_);
    destroy(voiceCommonCorrect_);
    destroy(voiceTypeChange_);
    destroy(metronomeChange_);
    destroy(waveNumberChange_);
    destroy(waveSelectChange_);
    destroy(programChange_);
    destroy(partProgramChange_);
    destroy(demoChange_);
    destroy(multiChange_);
    destroy(performanceChange_);
    destroy(masterProgramChange_);
    destroy(masterChange_);
    destroy(remoteChange_);
}

void CoreModelServer::initParameterCorrect(GeneralStateView* state, MessageSourceStack* messageSource)
{
    if (voiceTypeChange_ == nullptr)
        voiceTypeChange_ = new VoiceTypeChangeUpdater(*voices_);
    if (voiceCommonCorrect_ == nullptr)
        voiceCommonCorrect_ = new VoiceCommonCorrectUpdater(*voices_);
    if (voiceElementCorrect_ == nullptr)
        voiceElementCorrect_ = new VoiceElementCorrectUpdater(*voices_);
    if (multiCommonCorrect_ == nullptr)
        multiCommonCorrect_ = new MultiCommonCorrectUpdater(*multi_);
    if (multiPartCorrect_ == nullptr)
        multiPartCorrect_ = new MultiPartCorrectUpdater(*multi_, *voices_, state, messageSource);
    if (masterEqCorrect_ == nullptr)
        masterEqCorrect_ = new MasterEqCorrectUpdater(multi_->masterEq, system_->masterEq);
    if (sysSystemCorrect_ == nullptr)
        sysSystemCorrect_ = new SysSystemCorrectUpdater(*system_);
    if (addVoiceCorrect_ == nullptr)
        addVoiceCorrect_ = new AddVoiceCorrectUpdater(*additional_);
    if (addMultiCorrect_ == nullptr)
        addMultiCorrect_ = new AddMultiCorrectUpdater(*additional_);
    if (addPerfCorrect_ == nullptr)
        addPerfCorrect_ = new AddPerfCorrectUpdater(*additional_);
    if (addMasterCorrect_ == nullptr)
        addMasterCorrect_ = new AddMasterCorrectUpdater(*additional_);
}

void CoreModelServer::initRemoteChange(uint32_t jobEvent, GeneralStateView* state)
{
    if (remoteChange_ == nullptr)
        remoteChange_ = new RemoteChangeUpdater(*additional_, job(jobEvent), state);
}

void CoreModelServer::initMasterChange(uint32_t jobEvent, GeneralStateView* state)
{
    if (masterChange_ == nullptr)
        masterChange_ = new MasterChangeUpdater(*additional_, job(jobEvent), state);
    if (masterProgramChange_ == nullptr)
        masterProgramChange_ = new MasterProgramChangeUpdater(*master_, *additional_, state);
}

void CoreModelServer::initPerfChange(uint32_t jobEvent, GeneralStateView* state)
{
    if (performanceChange_ == nullptr)
        performanceChange_ = new PerformanceChangeUpdater(*additional_, job(jobEvent), state);
}

void CoreModelServer::initMultiChange(uint32_t jobEvent, GeneralStateView* state)
{
    if (multiChange_ == nullptr)
        multiChange_ = new MultiChangeUpdater(*additional_, job(jobEvent), state);
}

void CoreModelServer::initDemoChange(uint32_t jobEvent, GeneralStateView* state)
{
    if (demoChange_ == nullptr)
        demoChange_ = new DemoChangeUpdater(*additional_, job(jobEvent), state);
}

void CoreModelServer::initProgramChange(uint32_t jobEvent, GeneralStateView* state)
{
    if (programChange_ == nullptr)
        programChange_ = new ProgramChangeUpdater(*additional_, job(jobEvent), state);
    if (partProgramChange_ == nullptr)
        partProgramChange_ = new PartProgramChangeUpdater(*multi_, job(jobEvent), state);
}

void CoreModelServer::initWaveSelectChange(uint32_t jobEvent)
{
    if (waveSelectChange_ == nullptr)
        waveSelectChange_ = new WaveSelectChangeUpdater(*voices_, job(jobEvent));
}

void CoreModelServer::initWaveNumberChange(uint32_t jobEvent)
{
    if (waveNumberChange_ == nullptr)
        waveNumberChange_ = new WaveNumberChangeUpdater(*voices_, job(jobEvent));
}

void CoreModelServer::initMetronomeChange(uint32_t jobEvent)
{
    if (metronomeChange_ == nullptr)
        metronomeChange_ = new MetronomeChangeUpdater(*system_, job(jobEvent));
}

void CoreModelServer::initMmsEventPort(EvtSrv_vst_kelta_keltb::EventPort* port, uint32_t clientId)
{
    if (programChange_ != nullptr)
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
