#include "model/cma/hub/ContentsWork.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/hub/GeneralStateManagementTool.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/modelsrv/ModelConstants.h"

namespace CMA_vst_kelta_keltb {

namespace {

using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;

// "Power on Mode" values.
enum PowerOnMode : uint8_t { Performance, VoiceUser1, VoicePreset1, VoiceGm, Master, StoreEnter };

// User arpeggio types start here.
constexpr uint16_t firstUserArpeggioType = 8192;

// The bank each voice power-on mode selects.
struct VoiceBank {
    uint8_t msb;
    uint8_t lsb;
};

VoiceBank powerOnVoiceBank(uint8_t mode)
{
    switch (mode) {
    case VoiceUser1:
        return {63, 9};
    case VoicePreset1:
        return {63, 0};
    default:
        return {0, 0};
    }
}

} // namespace

void ContentsWork::PowerOnModeProsecutor::update(ModelSrv_vst_kelta_keltb::ModelPart*, unsigned char const&,
                                                 uint16_t index)
{
    if (index == ADD::UtilityParam8::PowerOnModeTrigger)
        m_work.execPowerOnMode(false);
}

void ContentsWork::CurrentMultiNumberSetter::update(ModelSrv_vst_kelta_keltb::ModelPart*, unsigned char const& value,
                                                    uint16_t index)
{
    if (index == ADD::MultiParam8::CurrentNumber && m_work.m_state != nullptr && m_work.m_state->isStateMulti())
        m_work.setCurrentMultiNumber(ContSrv_vst_kelta_keltb::ContType_MultiTemplate, value);
}

ContentsWork::ContentsWork(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const char* name) : Work(manager, name)
{
}

ContentsWork::~ContentsWork()
{
    if (m_core == nullptr)
        return;
    AdditionalParameterModel& additional = *m_core->additional();
    additional.utility.param8.unsubscribe(&m_powerOnMode, false);
    additional.multi.param8.unsubscribe(&m_multiNumber, false);
}

void ContentsWork::init(GeneralStateManagementTool* state, CoreModel* core, const JobHooks& jobs)
{
    if (m_state == nullptr)
        m_state = state;
    if (m_core == nullptr && core != nullptr) {
        m_core = core;
        AdditionalParameterModel& additional = *m_core->additional();
        additional.utility.param8.subscribe(&m_powerOnMode, false, ModelPartIndex_All);
        additional.multi.param8.subscribe(&m_multiNumber, false, ModelPartIndex_All);
    }
    if (!m_jobs.reflectSystem)
        m_jobs.reflectSystem = jobs.reflectSystem;
    if (!m_jobs.reloadWaveforms)
        m_jobs.reloadWaveforms = jobs.reloadWaveforms;
    if (!m_jobs.finishMixStore)
        m_jobs.finishMixStore = jobs.finishMixStore;
}

void ContentsWork::postCopyVoiceInMultiStore()
{
    if (m_jobs.finishMixStore)
        m_jobs.finishMixStore();
}

void ContentsWork::postLoadWaveform()
{
    if (m_jobs.reloadWaveforms)
        m_jobs.reloadWaveforms();
}

void ContentsWork::postLoadSystem(const char* path, _LoadSystemType type)
{
    if (m_jobs.reflectSystem)
        m_jobs.reflectSystem(path);
    if (m_core == nullptr || type != 0)
        return;
    resetSelections();
    execPowerOnMode(true);
}

void ContentsWork::resetSelections()
{
    AdditionalParameterModel& additional = *m_core->additional();
    for (uint16_t p : {ADD::VoiceParam8::BankSelectMSB, ADD::VoiceParam8::BankSelectLSB, ADD::VoiceParam8::CurrentNumber})
        additional.voice.param8.setInitialValue(p, false);
    for (uint16_t p : {ADD::PerfParam8::BankSelectMSB, ADD::PerfParam8::BankSelectLSB, ADD::PerfParam8::CurrentNumber})
        additional.performance.param8.setInitialValue(p, false);
    // The server already knows the multi it loaded.
    additional.multi.param8.unsubscribe(&m_multiNumber, false);
    additional.multi.param8.setInitialValue(ADD::MultiParam8::CurrentNumber, false);
    additional.multi.param8.subscribe(&m_multiNumber, false, ModelPartIndex_All);
    additional.demo.param8.setInitialValue(ADD::DemoParam8::ProgramNumber, false);
    additional.master.param8.enableUpdate(true);
    additional.master.param8.setInitialValue(ADD::MasterParam8::CurrentNumber, false);
    additional.master.param8.setInitialValues(ADD::MasterParam8::BackupVoiceBankSelectMSB,
                                              ADD::MasterParam8::BackupMultiProgramNumber, false);
    additional.bypass.param8.setInitialValues(0, ADD::BypassParam8::Sum - 1, false);
    additional.remote.param8.setInitialValue(ADD::RemoteParam8::ControlTemplateNumber, true);
}

void ContentsWork::execPowerOnMode(bool afterLoad)
{
    if (m_state == nullptr || m_core == nullptr)
        return;
    if (m_state->isStateRemote() && m_state->remoteMachine() != nullptr)
        m_state->changeStateRemoteOffToManager(false);
    AdditionalParameterModel& additional = *m_core->additional();
    uint8_t const mode = m_core->system()->system.param8.value(SystemParam8::PowerOnMode);
    if (mode == Performance) {
        if (!m_state->isStatePerformance()) {
            m_state->changeStatePerformanceToManager(false);
        } else if (afterLoad) {
            additional.performance.param8.set(63, ADD::PerfParam8::BankSelectMSB, true);
            additional.performance.param8.set(64, ADD::PerfParam8::BankSelectLSB, true);
            additional.performance.param8.set(0, ADD::PerfParam8::ProgramNumber, true);
        }
        return;
    }
    if (mode == Master) {
        if (!m_state->isStateMaster())
            m_state->changeStateMasterOnToManager(false);
        else if (!afterLoad)
            additional.master.param8.setInitialValue(ADD::MasterParam8::ProgramNumber, true);
        return;
    }
    VoiceBank const bank = powerOnVoiceBank(mode);
    powerOnVoice(bank.msb, bank.lsb, afterLoad);
}

void ContentsWork::powerOnVoice(uint8_t msb, uint8_t lsb, bool afterLoad)
{
    auto& voice = m_core->additional()->voice.param8;
    bool const already = m_state->isStateVoice();
    if (already && !afterLoad)
        return;
    voice.set(msb, ADD::VoiceParam8::BankSelectMSB, already);
    voice.set(lsb, ADD::VoiceParam8::BankSelectLSB, already);
    voice.set(0, ADD::VoiceParam8::ProgramNumber, already);
    if (!already)
        m_state->changeStateVoiceToManager(false);
}

void ContentsWork::postLoadArpeggio()
{
    if (m_state == nullptr || m_core == nullptr)
        return;
    uint16_t parts = 0;
    if (m_state->isStateVoice())
        parts = 1;
    else if (m_state->isStateMulti() || m_state->isStateDemo())
        parts = ArpeggioParameterModel::partSum;
    ArpeggioParameterModel& arpeggio = *m_core->arpeggio();
    for (uint16_t part = 0; part < parts; ++part) {
        auto& types = arpeggio.parts[part].param16;
        for (uint16_t p = 0; p < ArpeggioPartParam16::Sum; ++p) {
            uint16_t const type = types.value(p);
            if (type >= firstUserArpeggioType)
                types.set(type, p, true);
        }
    }
}

} // namespace CMA_vst_kelta_keltb
