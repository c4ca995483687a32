#include "model/cma/jobs/JobTools.h"

#include "model/cma/jobs/JobEvents.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"

#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EvtBehave.h"

namespace CMA_vst_kelta_keltb {

namespace {

// Writes `value` when `write` says the stored one calls for it.
template <typename Leaf, typename Condition>
void writeFlag(Leaf& leaf, uint16_t index, unsigned char value, Condition&& write)
{
    if (write(leaf.value(index)))
        leaf.set(value, index, false);
}

bool notOne(unsigned char stored) { return stored != 1; }
bool isZero(unsigned char stored) { return stored == 0; }
bool notZero(unsigned char stored) { return stored != 0; }

// A part's share of a common send level: common × part ÷ the part's maximum.
unsigned char scaledSend(unsigned char common, unsigned char part)
{
    return static_cast<unsigned char>(unsigned(common) * unsigned(part) / 127u);
}

} // namespace

JobTools::JobTools(CoreModel* model, JobHub* hub, JobMessages* messages, Work* work, EventPortManager* manager)
    : m_model(model), m_hub(hub), m_messages(messages), m_work(work), m_manager(manager)
{
}

JobTools::~JobTools() = default;

// ---- edit flags and output suspension --------------------------------------

void JobTools::setEditFlagToMulti()
{
    writeFlag(m_model->additional()->common.param8, ADD::CommonParam8::ModeEditCompare, 1, notOne);
}

void JobTools::clearEditFlagToMulti()
{
    writeFlag(m_model->additional()->common.param8, ADD::CommonParam8::ModeEditCompare, 0, notZero);
}

void JobTools::setEditFlagToVoice(uint16_t part)
{
    writeFlag(m_model->additional()->parts[part].param8, ADD::PartParam8::ModeEditCompare, 1, notOne);
}

void JobTools::clearEditFlagToVoice(uint16_t part)
{
    writeFlag(m_model->additional()->parts[part].param8, ADD::PartParam8::ModeEditCompare, 0, notZero);
}

void JobTools::setEditFlagToMaster()
{
    writeFlag(m_model->additional()->master.param8, ADD::MasterParam8::ModeEdit, 1, isZero);
}

void JobTools::clearEditFlagToMaster()
{
    writeFlag(m_model->additional()->master.param8, ADD::MasterParam8::ModeEdit, 0, notZero);
}

void JobTools::setEditFlagToRemote()
{
    writeFlag(m_model->additional()->remote.param8, ADD::RemoteParam8::ModeEdit, 1, isZero);
}

void JobTools::clearEditFlagToRemote()
{
    writeFlag(m_model->additional()->remote.param8, ADD::RemoteParam8::ModeEdit, 0, notZero);
}

void JobTools::suspendOutputMidi()
{
    m_hub->setupMessageSource(MessageSource_JobWrite);
}

void JobTools::suspendOutputMidi(uint16_t id)
{
    m_hub->setupMessageSource(id);
}

void JobTools::resumeOutputMidi()
{
    m_hub->returnMessageSource();
}

uint16_t JobTools::currentGroupId()
{
    return m_hub->currentMessageSource();
}

unsigned char JobTools::getPartChorusSendLevel(uint16_t part)
{
    MultiParameterModel& multi = *m_model->multi();
    const unsigned char level = multi.parts[part].param8.value(MultiPartParam8::ChorusSend);
    if (!isStatePerformance())
        return level;
    return scaledSend(multi.common.param8.value(MultiCommonParam8::ChorusSend), level);
}

unsigned char JobTools::getPartReverbSendLevel(uint16_t part)
{
    MultiParameterModel& multi = *m_model->multi();
    const unsigned char level = multi.parts[part].param8.value(MultiPartParam8::ReverbSend);
    if (!isStatePerformance())
        return level;
    return scaledSend(multi.common.param8.value(MultiCommonParam8::ReverbSend), level);
}

// ---- mode-change resets -----------------------------------------------------

void JobTools::turnoffAllInsertionSwitch()
{
    m_model->multi()->insertionSwitchAllOff();
}

void JobTools::turnoffAllArpeggioSwitch()
{
    ArpeggioParameterModel& arpeggio = *m_model->arpeggio();
    const uint16_t parts = std::min<uint16_t>(m_model->multi()->getPartSum(), ArpeggioParameterModel::partSum);
    for (uint16_t p = 0; p < parts; ++p)
        arpeggio.parts[p].param8.set(0, ArpeggioPartParam8::Switch, false);
}

void JobTools::turnoffMultiMuteSoloSwitch()
{
    AdditionalParameterModel& additional = *m_model->additional();
    for (uint16_t p = 0; p < AdditionalParameterModel::partSum; ++p)
        additional.parts[p].param8.set(0, ADD::PartParam8::PartMuteSwitch, false);
    additional.common.param8.set(0, ADD::CommonParam8::PartSoloSwitch, false);
}

void JobTools::turnoffVoiceMuteSoloSwitch(uint16_t part)
{
    AdditionalParameterModel::PartNode& node = m_model->additional()->parts[part];
    node.param8.set(0, ADD::PartParam8::ElementSoloSwitch, false);
    for (uint16_t e = 0; e < AdditionalParameterModel::elementSum; ++e)
        node.elements[e].param8.set(0, ADD::ElementParam8::ElementMuteSwitch, false);
}

void JobTools::turnoffAssignableFuncSwitch(uint16_t part)
{
    auto& leaf = m_model->additional()->parts[part].param8;
    leaf.set(0, ADD::PartParam8::AssignableSwitch1, false);
    leaf.set(0, ADD::PartParam8::AssignableSwitch2, false);
}

void JobTools::turnoffAssignableFuncSwitch()
{
    for (uint16_t p = 0; p < 5; ++p)
        turnoffAssignableFuncSwitch(p);
}

namespace {

// Hands `value` to the leaf's first subscriber without storing it.
template <typename T> void push(ModelParams<T>& leaf, uint16_t index, T value)
{
    if (auto* first = leaf.firstUpdater())
        first->update(&leaf, value, index);
}

template <typename T> void reannounce(ModelParams<T>& leaf, uint16_t index)
{
    push(leaf, index, leaf.value(index));
}

} // namespace

void JobTools::changeoverControllerReset(uint16_t part, bool reannounceOnly)
{
    m_hub->setupMessageSource(MessageSource_Load);
    auto& system = m_model->system()->system.param8;
    if (reannounceOnly) {
        reannounce(system, SystemParam8::ControllerReset);
    } else {
        push<unsigned char>(system, SystemParam8::ControllerReset, 1);
        m_messages->sendCtrlChangeReset(part);
        turnoffAssignableFuncSwitch(part);
    }
    m_hub->returnMessageSource();
}

void JobTools::changeoverControllerReset(bool reannounceOnly)
{
    auto& system = m_model->system()->system.param8;
    if (reannounceOnly) {
        reannounce(system, SystemParam8::ControllerReset);
        return;
    }
    push<unsigned char>(system, SystemParam8::ControllerReset, 1);
    m_messages->sendCtrlChangeReset();
    turnoffAssignableFuncSwitch();
}

// ---- action status ------------------------------------------------------------

namespace {

void switchBits(JobHub& hub, uint32_t bits, bool on)
{
    if (on)
        hub.actionOn(bits);
    else
        hub.actionOff(bits);
}

} // namespace

void JobTools::changeStatusSendTgiType(bool on)
{
    switchBits(*m_hub, ActionStatus_Execut_SendTgiBulk, on);
    m_messages->clearTgBuffers();
}

void JobTools::changeStatusSendTgiTypeToWaveform(bool on)
{
    switchBits(*m_hub, ActionStatus_Execut_SendTgiBulkWave, on);
    m_messages->clearWaveformTgBuffer();
}

void JobTools::changeStatusReflectMasterExecut(bool on)
{
    switchBits(*m_hub, ActionStatus_Execut_ReflectMaster, on);
    m_model->enableSystemParamCorrect(!on);
}

void JobTools::changeStatusReflectRemoteExecut(bool on)
{
    switchBits(*m_hub, ActionStatus_Execut_ReflectRemote, on);
    m_model->additional()->remote.param8.set(on ? 1 : 0, ADD::RemoteParam8::ReflectFlag, true);
}

void JobTools::changeStatusReflectMultiExecut(bool on)
{
    switchBits(*m_hub, ActionStatus_Execut_ReflectMulti, on);
}

void JobTools::changeStatusReflectVoiceExecut(bool on)
{
    switchBits(*m_hub, ActionStatus_Execut_ReflectVoice, on);
}

void JobTools::changeStatusReflectWaveformExecut(bool on)
{
    switchBits(*m_hub, ActionStatus_Execut_ReflectWave, on);
}

bool JobTools::isStatusSendTgiType() { return m_hub->isActionStatus(ActionStatus_Execut_SendTgiBulk); }
bool JobTools::isStatusSendTgiTypeToWaveform() { return m_hub->isActionStatus(ActionStatus_Execut_SendTgiBulkWave); }
bool JobTools::isStatusReflectMultiExecut() { return m_hub->isActionStatus(ActionStatus_Execut_ReflectMulti); }
bool JobTools::isStatusReflectVoiceExecut() { return m_hub->isActionStatus(ActionStatus_Execut_ReflectVoice); }
bool JobTools::isStatusReflectWaveformExecut() { return m_hub->isActionStatus(ActionStatus_Execut_ReflectWave); }
bool JobTools::isStatusReflectMasterExecut() { return m_hub->isActionStatus(ActionStatus_Execut_ReflectMaster); }

bool JobTools::setCompareStateFlag(bool on)
{
    m_model->additional()->common.param8.set(on ? 1 : 0, ADD::CommonParam8::CompareStateFlag, false);
    return true;
}

// ---- updater and correction switches -------------------------------------------

void JobTools::enableRemoteChangeFromParamUpdate(bool on) { m_model->enableRemoteChange(on); }
void JobTools::enablePerfChangeFromParamUpdate(bool on) { m_model->enablePerfChange(on); }

void JobTools::enableProgramChangeFromParamUpdate(uint16_t, bool on)
{
    m_model->enableProgramChange(on);
    m_model->enableVoiceCommonParamCorrect(on);
}

void JobTools::enableMetronomeChangeFromParamUpdate(bool on) { m_model->enableMetronomeChange(on); }
void JobTools::enableMasterProgramChangeFromParamUpdate(bool on) { m_model->enableMasterProgramChange(on); }
void JobTools::enableCurrentNumberParamCorrect(bool on) { m_model->enableCurrentNumberParamCorrect(on); }

void JobTools::enableWaveformChangeFromParamUpdate(uint16_t, uint16_t, bool on)
{
    m_model->enableWaveformChange(on);
    m_model->enableVoiceElementParamCorrect(on);
}

// ---- general-operate messages ----------------------------------------------------

void JobTools::sendSysExGeneralOperateStoreInformationMessage(unsigned char first, unsigned char second,
                                                              unsigned char third)
{
    if (currentGroupId() == MessageSource_Edit)
        m_messages->sendSysExGeneralOperateStoreInformationMessage(first, second, third);
}

void JobTools::sendSysExGeneralOperateStoreSystem()
{
    if (currentGroupId() == MessageSource_Edit)
        m_messages->sendSysExGeneralOperateStoreSystem();
}

void JobTools::sendSysExGeneralOperateStoreMultiCurrent()
{
    if (currentGroupId() == MessageSource_Edit)
        m_messages->sendSysExGeneralOperateStoreMultiCurrent();
}

void JobTools::sendSysExGeneralOperateStoreMultiNumber(unsigned char number)
{
    if (currentGroupId() == MessageSource_Edit)
        m_messages->sendSysExGeneralOperateStoreMultiNumber(number);
}

void JobTools::sendSysExGeneralOperateCopyMixVoice(unsigned char part)
{
    m_messages->sendSysExGeneralOperateCopyMixVoice(part);
}

void JobTools::sendSysExGeneralOperateChangeVoice()
{
    if (isStateVoice())
        m_messages->sendSysExGeneralOperateChangeVoice();
}

void JobTools::sendSysExGeneralOperateChangePerf()
{
    if (isStatePerformance())
        m_messages->sendSysExGeneralOperateChangePerf();
}

void JobTools::sendSysExGeneralOperateChangeMulti()
{
    if (isStateMulti())
        m_messages->sendSysExGeneralOperateChangeMulti();
    else if (isStateDemo())
        m_messages->sendSysExGeneralOperateChangeDemo();
}

void JobTools::sendSysExGeneralOperateChangeDemo()
{
    if (isStateDemo())
        m_messages->sendSysExGeneralOperateChangeDemo();
}

void JobTools::sendSysExGeneralOperateChangeMaster()
{
    if (isStateMaster())
        m_messages->sendSysExGeneralOperateChangeMaster();
}

// ---- stop events --------------------------------------------------------------------

void JobTools::initMmsEventPort(EventPort* port, uint32_t clientId)
{
    m_mmsPort = port;
    m_mmsClientId = clientId;
}

void JobTools::sendMmsEventPortStopAllPlay(bool wantReply, MemoryHolder* args)
{
    sendMmsEvent(EvtTyp_StopAll, wantReply, args);
}

void JobTools::sendMmsEventPortStopArpeggio(bool wantReply, MemoryHolder* args)
{
    sendMmsEvent(EvtTyp_StopArpeggio, wantReply, args);
}

void JobTools::sendMmsEvent(uint32_t eventId, bool wantReply, MemoryHolder* args)
{
    if (m_mmsPort == nullptr)
        return;
    MemoryHolder arguments(MemoryHolder::PayloadSize_Default);
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    m_mmsPort->sendClientPort(m_mmsClientId, eventId, args ? args : &arguments, wantReply ? &reply : nullptr,
                              EvtSrv_vst_kelta_keltb::EvtBehave_Void);
}

} // namespace CMA_vst_kelta_keltb
