/*
 * Builds and runs the hub, which owns the core trees, the updaters that listen to them and the
 * jobs that act on them. A job event comes in from other ports through receiveMain, or from the
 * hub's own callers through runJob and runRecall, and in each case m_jobs finds the receiver and
 * runs it. The constructor works in a fixed order because later steps look up jobs and trees made
 * by earlier ones. Many of the small methods pass their arguments on to the state object or the
 * send tools.
 */
#include "model/cma/hub/Assistant.h"

#include "model/cma/core/JobResults.h"
#include "model/cma/hub/HvmMonitorManagementTool.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/MultiInitJobs.h"
#include "model/cma/jobs/MultiJobs.h"
#include "model/cma/jobs/VoiceStoreJobs.h"
#include "model/cma/jobs/VoiceInitJobs.h"
#include "model/cma/jobs/VoiceJobs.h"
#include "model/cma/jobs/RemoteJobs.h"
#include "model/cma/jobs/SystemJobs.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/transmit/AdditionalParameterUpdater.h"
#include "model/cma/transmit/ArpeggioParameterUpdater.h"
#include "model/cma/transmit/MasterParameterUpdater.h"
#include "model/cma/transmit/MetronomeParameterUpdater.h"
#include "model/cma/transmit/MultiParameterUpdater.h"
#include "model/cma/transmit/RemoteParameterUpdater.h"
#include "model/cma/transmit/SendMessageBridge.h"
#include "model/cma/transmit/SystemParameterUpdater.h"
#include "model/cma/transmit/VoiceParameterUpdater.h"
#include "model/cma/transmit/WaveParameterUpdater.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"
#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/server/Server.h"
#include "servers/modelsrv/ModelConstants.h"

#include <cstring>

namespace CMA_vst_kelta_keltb {

namespace {

using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;

// The client that stop events go to.
constexpr const char* CmaToMmsEventPortName = "Port_CmaToMms";
// Favourite flags 0 to 3.
constexpr uint8_t favoriteFlagSum = 4;

// Packs bank and program into one content number, a byte each: 63, 1 and 10 give 0x3F010A. The
// lowest byte is the program.
uint32_t voiceContentNumber(uint8_t msb, uint8_t lsb, uint8_t program)
{
    return uint32_t{msb} << 16 | uint32_t{lsb} << 8 | program;
}

} // namespace

// The job tools take pointers to the core, the send tools and the work area, so they are made
// first in the body, and registerJobs needs them in turn. The updaters come next, then the
// triggers that start jobs when a leaf changes. The steps at the end use jobs looked up in m_jobs
// or taken from m_jobSet, so they cannot move ahead of registerJobs. The outcome callback writes
// to the core trees through recordOutcome, so no job may finish before those exist.
Assistant::Assistant(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const CoreModelSpec& spec,
                     SendMessageBridge* bridge, StateMachine* machine1, StateMachine* machine2,
                     StateMachine* machine3)
    : EventPort(manager), m_core(manager, spec), m_work(manager, ContSrv_vst_kelta_keltb::Server::cmsName),
      m_parameterChange(SysExMessageBuffer::SharedCapacity), m_state(StateTyp_GeneralMain, machine1, machine2, machine3),
      m_receivedCtrl(spec.voice.partSum, 0), m_deviceId(m_core.system()), m_bridge(bridge),
      m_sendTools(bridge, &m_action, &m_deviceId), m_jobs([this](uint8_t outcome) { recordOutcome(outcome); })
{
    m_jobTools = std::make_unique<JobTools>(&m_core, this, &m_sendTools, &m_work, manager);
    registerJobs();
    initUpdaters();
    // Joins an object from each of the two calls above, the job set and the multi updater, so both
    // must have run.
    m_jobSet->initConvertUpdater(&m_multiUpdater->getPartVoiceUpdater());
    AdditionalParameterModel& additional = *m_core.additional();
    additional.system.param8.requestUpdateToServer(&additional, ADD::SystemParam8::AudioVolume, false, nullptr);
    additional.system.param8.requestUpdateToServer(&additional, ADD::SystemParam8::ADInputSwitch, false, nullptr);
    m_core.initParameterCorrect(&m_state, &m_messageSource);
    // From here on, changed leaves start jobs. The event ids must match those the jobs were
    // registered under: a voice program change sends EvtTyp_ReflectOfVoice, under which
    // registerJobs added m_voiceReflect.
    m_core.initProgramChange(EvtTyp_ReflectOfVoice, &m_state);
    m_core.initWaveSelectChange(EvtTyp_ReflectOfWaveform);
    m_core.initWaveNumberChange(EvtTyp_ReflectOfWaveform);
    m_core.initMetronomeChange(EvtTyp_ReflectOfMetronome);
    m_core.initMasterChange(EvtTyp_ReflectOfMaster, &m_state);
    m_core.initRemoteChange(EvtTyp_ReflectOfRemote, &m_state);
    m_deviceId.watchBegins();
    SystemReflect& systemReflect = m_jobSet->systemReflect();
    // The result of find is dereferenced and cast at once, so the job set has to list a
    // UserWaveformReload under this event.
    auto& waveforms = static_cast<UserWaveformReload&>(*m_jobs.find(EvtTyp_UserWaveformReload));
    // The work area is given callbacks instead of the jobs themselves. They hold references to
    // jobs that come from m_jobSet, so they must not be called once the job set is gone.
    m_work.init(&m_state, &m_core,
                {[&systemReflect](const char* path) { systemReflect.reflectSystemContents(path); },
                 [&waveforms] { waveforms.reload(); },
                 [&mixStore = m_jobSet->mixStore()] { mixStore.postStore(JOB::Result_Success); }});
    m_controlChanges = std::make_unique<ControlChangeReceiver>(*this);
    createHvmMonitors();
    m_bankSelects.emplace(*this);
    initialisePartVoices();
    // currentIndex selects the leaf that initial() reads on the next line, so it has to be set
    // first.
    additional.remote.param8.currentIndex = ADD::RemoteParam8::ControlTemplateNumber;
    m_jobSet->remoteReflect().reflectRemoteContents(additional.remote.param8.initial());
    additional.system.param8.set(1, ADD::SystemParam8::AudioPlaySwitch, true);
    sendAudioInputDefaults();
}

// Defined here because the headers included above make the job, updater and monitor types
// complete, which deleting them through unique_ptr requires.
Assistant::~Assistant() = default;

// Ties the hub's public name to the life of this object: the port is served under hubPortName from
// here until the destructor makes it local again. Whoever holds the object therefore decides when
// clients can reach the hub by name.
Assistant::PortPublication::PortPublication(Assistant& hub) : m_hub(hub)
{
    m_hub.makePublic(hubPortName, nullptr);
}

Assistant::PortPublication::~PortPublication()
{
    m_hub.makeLocal(nullptr);
}

// Builds one updater for each kind of tree. Their output buffers are shared: multi and system
// write to the common TGI buffer, voices and metronome to the voice one, and waveforms to one of
// their own. All but the waveform updater also take m_parameterChange. The multi, arpeggio and
// additional updaters are given the voice of part 0 as well as their own tree, so that voice must
// already be obtainable from the core.
void Assistant::initUpdaters()
{
    MultiParameterModel& multi = *m_core.multi();
    AdditionalParameterModel& additional = *m_core.additional();
    VoiceParameterModel* firstPart = m_core.voice(0);
    m_multiUpdater = std::make_unique<MultiParameterUpdater>(*this, m_sendTools.commonTgiBuffer(), m_parameterChange,
                                                             multi, firstPart, additional);
    m_voiceUpdater = std::make_unique<VoiceParameterUpdater>(*this, m_sendTools.voiceTgiBuffer(), m_parameterChange,
                                                             *m_core.voice(), additional);
    m_metronomeUpdater = std::make_unique<MetronomeParameterUpdater>(*this, m_sendTools.voiceTgiBuffer(),
                                                                     m_parameterChange, *m_core.metronome());
    m_waveUpdater = std::make_unique<WaveParameterUpdater>(*this, m_sendTools.waveformTgiBuffer(), *m_core.waveform());
    m_arpeggioUpdater = std::make_unique<ArpeggioParameterUpdater>(*this, m_parameterChange, *m_core.arpeggio(),
                                                                   firstPart, additional);
    m_systemUpdater = std::make_unique<SystemParameterUpdater>(*this, m_sendTools.commonTgiBuffer(),
                                                               m_parameterChange, *m_core.system(), additional);
    m_masterUpdater =
        std::make_unique<MasterParameterUpdater>(*this, m_parameterChange, *m_core.master(), additional);
    m_remoteUpdater =
        std::make_unique<RemoteParameterUpdater>(*this, m_parameterChange, *m_core.remote(), additional);
    m_additionalUpdater =
        std::make_unique<AdditionalParameterUpdater>(*this, m_parameterChange, additional, firstPart);
}

// Fills the dispatcher with the jobs it can run. m_jobs is handed references, while the jobs made
// here belong to m_voiceReflect, m_jobSet and m_ownJobs, so those have to live for as long as
// events are dispatched. The voice reflect is made apart from the job set and added on its own.
void Assistant::registerJobs()
{
    m_jobSet = std::make_unique<JobSet>(m_jobTools.get());
    m_voiceReflect = std::make_unique<VoiceReflect>(m_jobTools.get(), EvtTyp_ReflectOfVoice);
    m_jobs.add(JobDispatch::List::Reflect, *m_voiceReflect);
    for (JobReceiver* job : m_jobSet->reflectJobs())
        m_jobs.add(JobDispatch::List::Reflect, *job);
    for (JobReceiver* job : m_jobSet->storeJobs())
        m_jobs.add(JobDispatch::List::Store, *job);
    // Jobs the hub's own mode changes and universal messages run.
    if (m_jobs.find(EvtTyp_JobMixVoiceRecall) == nullptr)
        m_jobs.add(JobDispatch::List::Store, *m_ownJobs.emplace_back(
                                                 std::make_unique<JobMixVoiceRecall>(m_jobTools.get(), EvtTyp_JobMixVoiceRecall)));
    // As with the voice recall above, the hub makes its own job only when the job set has not
    // registered one, so the event does not end up with two receivers.
    if (m_jobs.find(EvtTyp_JobMixInit) == nullptr)
        m_jobs.add(JobDispatch::List::Store,
                   *m_ownJobs.emplace_back(std::make_unique<JobMixInit>(m_jobTools.get(), EvtTyp_JobMixInit)));
    // The voice reflect drives the voice recall buffer of the edited voice.
    if (JobReceiver* recall = m_jobs.find(EvtTyp_JobVoiceRecall))
        m_voiceReflect->push_back(recall);
}

// Lets the bank select tools follow each index of the voice, part and performance leaves, whoever
// changes them. The loop stops at the smaller of partSum and the tree's own part count, so a tree
// with 4 parts gets tools 0 to 3 subscribed. The destructor repeats the same loop and relies on
// the part count being unchanged.
Assistant::BankSelectSubscriptions::BankSelectSubscriptions(Assistant& hub) : m_hub(hub)
{
    AdditionalParameterModel& additional = *m_hub.m_core.additional();
    additional.voice.param8.subscribe(&m_hub.m_voiceMidiBank, false, ModelPartIndex_All);
    MultiParameterModel& multi = *m_hub.m_core.multi();
    for (uint16_t part = 0; part < partSum && part < multi.getPartSum(); ++part)
        multi.parts[part].voice.subscribe(&m_hub.m_partMidiBanks[part], false, ModelPartIndex_All);
    additional.performance.param8.subscribe(&m_hub.m_perfBank, false, ModelPartIndex_All);
}

// Reaches the leaves through the hub's core, so this has to run while the core trees and the tools
// still exist. Otherwise the leaves would keep pointers to tools that are gone.
Assistant::BankSelectSubscriptions::~BankSelectSubscriptions()
{
    AdditionalParameterModel& additional = *m_hub.m_core.additional();
    additional.voice.param8.unsubscribe(&m_hub.m_voiceMidiBank, false);
    MultiParameterModel& multi = *m_hub.m_core.multi();
    for (uint16_t part = 0; part < partSum && part < multi.getPartSum(); ++part)
        multi.parts[part].voice.unsubscribe(&m_hub.m_partMidiBanks[part], false);
    additional.performance.param8.unsubscribe(&m_hub.m_perfBank, false);
}

// Each monitor gets the node with its own index in the additional tree, which therefore needs at
// least as many monitor nodes as m_hvmMonitors has entries. The effect nodes of the system and
// multi trees are the same for all monitors.
void Assistant::createHvmMonitors()
{
    AdditionalParameterModel& additional = *m_core.additional();
    HvmMonitorManagementTool::Effects const effects{m_core.voice(), &m_core.system()->adInsertion,
                                                    &m_core.multi()->adInsertion, &m_core.system()->masterEffect,
                                                    &m_core.multi()->masterEffect};
    for (uint16_t i = 0; i < m_hvmMonitors.size(); ++i) {
        m_hvmMonitors[i] = std::make_unique<HvmMonitorManagementTool>(
            &m_sendTools, &m_state, m_core.insUnitTool(), &additional.hvm.monitor[i], effects, hvmCycle);
    }
}

// Gives each part a normal voice by calling the job's initialize directly, without going through
// dispatch. The job must therefore be registered already, since the result of find is used
// unchecked. The part switch is written after the voice, so it ends at 0 whatever initialize does
// to the part.
void Assistant::initialisePartVoices()
{
    MultiParameterModel& multi = *m_core.multi();
    auto& initialiser = static_cast<JobVoiceInitNormal&>(*m_jobs.find(EvtTyp_JobVoiceInit_Normal));
    for (uint16_t part = 0; part < partSum && part < multi.getPartSum(); ++part) {
        initialiser.initialize(part, 1, 1, 1, 0xFF);
        multi.parts[part].param8.set(0, MultiPartParam8::PartSwitch, true);
    }
}

void Assistant::sendAudioInputDefaults()
{
    m_sendTools.sendAudioInputPartOutputSelect(1, 0);
    m_sendTools.sendAudioInputVolume(1, 127);
}

// Runs as the callback given to m_jobs in the constructor. The outcome is stored before the
// additional tree is flushed, and that order matters: a flush placed first could not carry the new
// value.
void Assistant::recordOutcome(uint8_t outcome)
{
    AdditionalParameterModel& additional = *m_core.additional();
    additional.dialogResult.param8.set(outcome, ADD::DialogResultParam8::Execute, true);
    additional.flush(0);
}

// The message type of the port serves as the job's event id. The client name is ignored, so a job
// runs the same way whoever sends it.
unsigned int Assistant::receiveMain(const char*, unsigned int eventId, MemoryHolder* args, MemoryHolder* reply)
{
    return m_jobs.dispatch(eventId, args, reply);
}

// Lets the base class handle each connection, then picks the first one from the named client as
// the target for stop events and passes it to the core and the job tools. The client's port index
// is asked for after the base call, when the connection has been made. Once m_stopEventPort is
// set, a later connection under the same name leaves the target as it is. The null test has to
// come before strcmp, which cannot take a null pointer.
unsigned int Assistant::receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out)
{
    unsigned int const result = EventPort::receiveConnection(client, in, out);
    if (client != nullptr && std::strcmp(client, CmaToMmsEventPortName) == 0 && m_stopEventPort == nullptr) {
        m_stopEventPort = this;
        m_stopEventClient = getClientPortIndex(client);
        m_core.initMmsEventPort(m_stopEventPort, m_stopEventClient);
        m_jobTools->initMmsEventPort(m_stopEventPort, m_stopEventClient);
    }
    return result;
}

// Runs a job inside the hub and returns the 32-bit result it wrote. The arguments are rewound so
// that the job reads them from the start, and the reply is rewound because the job has just
// written to it. Starting from Result_Void covers a job that writes no reply. Null arguments are
// passed on as null, so the job must accept that.
uint32_t Assistant::runJob(uint32_t eventId, JobArguments* arguments)
{
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    m_jobs.dispatch(eventId, arguments != nullptr ? &arguments->rewound() : nullptr, &reply);
    reply.rewind();
    uint32_t result = JOB::Result_Void;
    reply.read(result);
    return result;
}

// Lays out the arguments as jobs read them, the command byte first and then the part when there is
// one, and rewinds so that reading starts at the command. No reply holder is passed, so the caller
// does not learn the result.
void Assistant::runRecall(uint32_t eventId, uint8_t command, std::optional<uint16_t> part)
{
    MemoryHolder arguments(MemoryHolder::PayloadSize_Default);
    arguments.write(command);
    if (part)
        arguments.write(*part);
    arguments.rewind();
    m_jobs.dispatch(eventId, &arguments, nullptr);
}

void Assistant::setCompareStateFlag(bool on)
{
    m_core.additional()->common.param8.set(on ? 1 : 0, ADD::CommonParam8::CompareStateFlag, false);
}

// When there is no target, bank and number are left untouched, so a caller may use them only if
// the result is true.
bool Assistant::bulkCtrlTarget(uint8_t& bank, uint8_t& number)
{
    if (m_receivedCtrl.getBulkCtrlTarget() == RecevedMidiCtrlManagementTool::NoTarget)
        return false;
    bank = m_receivedCtrl.getBulkCtrlTarget();
    number = m_receivedCtrl.getBulkCtrlNumber();
    return true;
}

uint8_t Assistant::getPartSetControl()
{
    return static_cast<uint8_t>(m_receivedCtrl.getPartSetCtrl());
}

void Assistant::setPartSetControl(uint8_t part)
{
    m_receivedCtrl.setPartSetCtrl(part);
}

// In the voice state one tool serves whatever part is given. Otherwise the low four bits of the
// part pick the tool, which keeps the index within 0 to 15: part 17 gets tool 1.
BankSelectManagementTool& Assistant::midiBankTool(uint8_t part)
{
    if (m_state.isStateVoice())
        return m_voiceMidiBank;
    return m_partMidiBanks[part & 0x0F];
}

// Makes the same choice as midiBankTool but from a separate set of tools. BankSelectSubscriptions
// does not subscribe these, so changes of the tree's leaves do not reach them that way.
BankSelectManagementTool& Assistant::getSysExBankSelectTools(uint8_t channel)
{
    if (m_state.isStateVoice())
        return m_voiceSysExBank;
    return m_partSysExBanks[channel & 0x0F];
}

uint32_t Assistant::changeStateToManager(uint32_t generalState, bool wait)
{
    return m_state.changeStateToManager(generalState, wait);
}

uint32_t Assistant::changeStateMasterOnToManager(bool wait)
{
    return m_state.changeStateMasterOnToManager(wait);
}

uint32_t Assistant::changeStateMasterOffToManager(uint32_t generalState, bool wait)
{
    return m_state.changeStateMasterOffToManager(generalState, wait);
}

void Assistant::sendSysEx(uint8_t high, uint8_t mid, uint8_t low, uint8_t data)
{
    m_sendTools.sendSysEx(high, mid, low, data);
}

void Assistant::sendSysExToRemotePort(uint8_t high, uint8_t mid, uint8_t low, uint8_t data)
{
    m_sendTools.sendSysExToRemotePort(high, mid, low, data);
}

void Assistant::sendSysExGeneralOperateModeChange(uint8_t mode)
{
    m_sendTools.sendSysExGeneralOperateModeChange(mode);
}

void Assistant::sendSysExCompareMode(uint8_t flag)
{
    m_sendTools.sendSysExCompareMode(flag);
}

void Assistant::sendSysExPartSetControl(uint8_t part)
{
    m_sendTools.sendSysExPartSetControl(part);
}

void Assistant::sendPopupPleaseKeepPowerOn(bool on)
{
    m_sendTools.sendPopupPleaseKeepPowerOn(on);
}

// Sets a favourite flag on a stored voice and silently drops input that names no voice or flag.
// The bank lookup comes first because index counts only when it succeeds, and that index then
// gives the number of programs in the bank. Testing flag before the cast ensures that only 0 to 3
// reach the enum.
void Assistant::setVoiceFavoriteFlag(uint8_t msb, uint8_t lsb, uint8_t program, uint8_t flag)
{
    uint16_t index = 0;
    uint16_t count = 0;
    if (!MultiParameterModel::getBankSelectIndx(msb, lsb, index, count, false))
        return;
    if (program >= voiceProgramNumberSum[index] || flag >= favoriteFlagSum)
        return;
    m_work.setContentFavoriteFlag(ContSrv_vst_kelta_keltb::ContType_Voice, voiceContentNumber(msb, lsb, program),
                                  static_cast<ContSrv_vst_kelta_keltb::_ContFavoriteFlag>(flag), true);
}

} // namespace CMA_vst_kelta_keltb
