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
    : m_startAsLocalServer(spec.startAsLocalServer), m_hubPort(manager),
      m_multi(new MultiParameterModel(manager, spec.multi)),
      m_voices(std::make_unique<VoiceParameterModelMap>(manager, spec.voice, true)),
      m_metronome(m_voices->insert(MetronomePart, VoiceParameterModelMap::Handle(new VoiceParameterModel(
                                                      manager, MetronomePart, spec.metronome)))),
      m_wave(new WaveParameterModel(manager, spec.waveform)), m_arpeggio(new ArpeggioParameterModel(manager)),
      m_system(new SystemParameterModel(manager, spec.system)),
      m_master(new MasterParameterModel(manager, MasterModelSpec{servedZoneSum})),
      m_remote(new RemoteParameterModel(manager, RemoteModelSpec{servedControllerSum})),
      m_additional(new AdditionalParameterModel(manager))
{
    serve(*m_multi, "Model_MultiParameter");
    if (m_startAsLocalServer)
        m_voices->startAsLocalServer(voiceParameterModelsName, false);
    else
        m_voices->startAsServer(voiceParameterModelsName, false);
    serve(*m_metronome, "Model_MetronomeParameter");
    serve(*m_wave, "Model_WaveParameter");
    serve(*m_arpeggio, "Model_ArpeggioParameter");
    serve(*m_system, "Model_SystemParameter");
    serve(*m_master, "Model_MasterParameter");
    serve(*m_remote, "Model_RemoteParameter");
    serve(*m_additional, "Model_AdditionalParameter");

    m_system->initialize(true);
    m_insertionUnits = std::make_unique<InsertionUnitManagementTool>(
        tgiEffectInsParamUnitNumber, tgiEffectInsSwitchUnitNumber, insertionUnitSum, insertionUnitFreeMarker);
    m_multi->insertionSwitchAllOff();
    assignInitialInsertionUnits();
    m_additional->initialize(false);
}

CoreModelServer::~CoreModelServer() = default;

void CoreModelServer::serve(ModelRoot& root, const char* name)
{
    if (m_startAsLocalServer)
        root.startAsLocalServer(name, false);
    else
        root.startAsServer(name, false, nullptr);
}

void CoreModelServer::assignInitialInsertionUnits()
{
    constexpr uint16_t partSum = 16;
    for (uint16_t part = 0; part < partSum && part < m_multi->getPartSum(); ++part) {
        ModelParams<unsigned char>& param8 = m_multi->parts[part].param8;
        param8.currentIndex = MultiPartParam8::InsertionSwitch;
        unsigned char const initial = param8.initial();
        param8.set(initial, MultiPartParam8::InsertionSwitch, true);
        uint8_t unit = 0;
        if (initial == 1 && m_insertionUnits->seekUnUsed(unit))
            m_insertionUnits->use(unit, part);
    }
}

VoiceParameterModel* CoreModelServer::voice(uint16_t part)
{
    return m_voices->parts(part);
}

void CoreModelServer::initParameterCorrect(GeneralStateView* state, MessageSourceStack* messageSource)
{
    makeOnce(m_voiceTypeChange, *m_voices);
    makeOnce(m_voiceCommonCorrect, *m_voices);
    makeOnce(m_voiceElementCorrect, *m_voices);
    makeOnce(m_multiCommonCorrect, *m_multi);
    makeOnce(m_multiPartCorrect, *m_multi, *m_voices, state, messageSource);
    makeOnce(m_masterEqCorrect, m_multi->masterEq, m_system->masterEq);
    makeOnce(m_sysSystemCorrect, *m_system);
    makeOnce(m_addVoiceCorrect, *m_additional);
    makeOnce(m_addMultiCorrect, *m_additional);
    makeOnce(m_addPerfCorrect, *m_additional);
    makeOnce(m_addMasterCorrect, *m_additional);
}

void CoreModelServer::initRemoteChange(uint32_t jobEvent, GeneralStateView* state)
{
    makeOnce(m_remoteChange, *m_additional, job(jobEvent), state);
}

void CoreModelServer::initMasterChange(uint32_t jobEvent, GeneralStateView* state)
{
    makeOnce(m_masterChange, *m_additional, job(jobEvent), state);
    makeOnce(m_masterProgramChange, *m_master, *m_additional, state);
}

void CoreModelServer::initPerfChange(uint32_t jobEvent, GeneralStateView* state)
{
    makeOnce(m_performanceChange, *m_additional, job(jobEvent), state);
}

void CoreModelServer::initMultiChange(uint32_t jobEvent, GeneralStateView* state)
{
    makeOnce(m_multiChange, *m_additional, job(jobEvent), state);
}

void CoreModelServer::initDemoChange(uint32_t jobEvent, GeneralStateView* state)
{
    makeOnce(m_demoChange, *m_additional, job(jobEvent), state);
}

void CoreModelServer::initProgramChange(uint32_t jobEvent, GeneralStateView* state)
{
    makeOnce(m_programChange, *m_additional, job(jobEvent), state);
    makeOnce(m_partProgramChange, *m_multi, job(jobEvent), state);
}

void CoreModelServer::initWaveSelectChange(uint32_t jobEvent)
{
    makeOnce(m_waveSelectChange, *m_voices, job(jobEvent));
}

void CoreModelServer::initWaveNumberChange(uint32_t jobEvent)
{
    makeOnce(m_waveNumberChange, *m_voices, job(jobEvent));
}

void CoreModelServer::initMetronomeChange(uint32_t jobEvent)
{
    makeOnce(m_metronomeChange, *m_system, job(jobEvent));
}

void CoreModelServer::initMmsEventPort(EvtSrv_vst_kelta_keltb::EventPort* port, uint32_t clientId)
{
    if (m_programChange)
        m_programChange->setClientPort(port, clientId);
}

void CoreModelServer::enableRemoteChange(bool enable)
{
    enableIfMade(m_remoteChange, enable);
}

void CoreModelServer::enableMasterChange(bool enable)
{
    enableIfMade(m_masterChange, enable);
}

void CoreModelServer::enableMasterProgramChange(bool enable)
{
    enableIfMade(m_masterProgramChange, enable);
}

void CoreModelServer::enablePerfChange(bool enable)
{
    enableIfMade(m_performanceChange, enable);
}

void CoreModelServer::enableMultiChange(bool enable)
{
    enableIfMade(m_multiChange, enable);
    enableIfMade(m_multiCommonCorrect, enable);
    enableIfMade(m_multiPartCorrect, enable);
}

void CoreModelServer::enableDemoChange(bool enable)
{
    enableIfMade(m_demoChange, enable);
}

void CoreModelServer::enableProgramChange(bool enable)
{
    enableIfMade(m_programChange, enable);
    enableIfMade(m_partProgramChange, enable);
    enableIfMade(m_voiceCommonCorrect, enable);
}

void CoreModelServer::enableWaveformChange(bool enable)
{
    enableIfMade(m_waveSelectChange, enable);
    enableIfMade(m_waveNumberChange, enable);
}

void CoreModelServer::enableVoiceTypeChange(bool enable)
{
    enableIfMade(m_voiceTypeChange, enable);
}

void CoreModelServer::enableMetronomeChange(bool enable)
{
    enableIfMade(m_metronomeChange, enable);
}

void CoreModelServer::enableMultiCommonParamCorrect(bool enable)
{
    enableIfMade(m_multiCommonCorrect, enable);
    enableIfMade(m_masterEqCorrect, enable);
}

void CoreModelServer::enableMultiPartParamCorrect(bool enable)
{
    enableIfMade(m_multiPartCorrect, enable);
}

void CoreModelServer::enableVoiceCommonParamCorrect(bool enable)
{
    enableIfMade(m_voiceCommonCorrect, enable);
}

void CoreModelServer::enableVoiceElementParamCorrect(bool enable)
{
    enableIfMade(m_voiceElementCorrect, enable);
}

void CoreModelServer::enableSystemParamCorrect(bool enable)
{
    enableIfMade(m_masterEqCorrect, enable);
    enableIfMade(m_sysSystemCorrect, enable);
}

void CoreModelServer::enableCurrentNumberParamCorrect(bool enable)
{
    enableIfMade(m_addVoiceCorrect, enable);
    enableIfMade(m_addMultiCorrect, enable);
    enableIfMade(m_addPerfCorrect, enable);
    enableIfMade(m_addMasterCorrect, enable);
}

void CoreModelServer::changeState(uint32_t state, uint32_t)
{
    m_state = state;
}

} // namespace CMA_vst_kelta_keltb
