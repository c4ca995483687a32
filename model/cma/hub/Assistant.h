#pragma once

#include "orv_cma_export.h"

#include "model/cma/core/CoreModelServer.h"
#include "model/cma/hub/ActionStateManagementTool.h"
#include "model/cma/hub/BankSelectManagementTool.h"
#include "model/cma/hub/ContentsWork.h"
#include "model/cma/hub/DeviceIdManagementTool.h"
#include "model/cma/hub/GeneralStateManagementTool.h"
#include "model/cma/hub/GroupIdManagementTool.h"
#include "model/cma/hub/JobDispatch.h"
#include "model/cma/hub/RecevedMidiCtrlManagementTool.h"
#include "model/cma/hub/RegisterdParameterManagementTool.h"
#include "model/cma/hub/SendMessageTools.h"
#include "model/cma/receive/TgMidiCommand.h"
#include "model/cma/jobs/JobHub.h"
#include "model/cma/jobs/JobSet.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/receive/ControlChangeReceiver.h"
#include "model/cma/receive/ReceiveContext.h"
#include "model/cma/receive/SysExReceiver.h"
#include "model/cma/transmit/SysExMessageBuffer.h"
#include "model/cma/transmit/TransmitHub.h"
#include "servers/evtsrv/EventPort.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace CMA_vst_kelta_keltb {

class AdditionalParameterUpdater;
class ArpeggioParameterUpdater;
class HvmMonitorManagementTool;
class MasterParameterUpdater;
class MetronomeParameterUpdater;
class MultiParameterUpdater;
class RemoteParameterUpdater;
class SystemParameterUpdater;
class VoiceParameterUpdater;
class VoiceReflect;
class WaveParameterUpdater;

// The hub of the parameter model, one per editor instance. It builds and
// owns the served models, the content work, the state, action,
// message-source, received-control and device-number tools, the send tools,
// the shared parameter-change buffer, the bank-select and registered-
// parameter tools, the Hvm monitor tools, the jobs and the transmission
// updaters. It is the event port "Port_CoreModelandAssistant" that runs jobs
// by event id, the entry of received system-exclusive messages, program and
// control changes, and the keeper of the general mode.
//
// Every call runs on the caller's thread; callers serialise them (the
// shared buffers need calls one at a time). The send bridge belongs to the
// caller and outlives the hub. The members state the teardown's order.
class ORV_CMA_EXPORT Assistant : public EvtSrv_vst_kelta_keltb::EventPort,
                                 public TransmitHub,
                                 public ReceiveContext,
                                 public JobHub {
public:
    using MemoryHolder = EvtSrv_vst_kelta_keltb::MemoryHolder;
    using StateMachine = StmcSrv_vst_kelta_keltb::StateMachine;

    static constexpr uint16_t partSum = 16;
    static constexpr uint8_t hvmCycle = 50;

    Assistant(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const CoreModelSpec& spec,
              SendMessageBridge* bridge, StateMachine* machine1, StateMachine* machine2, StateMachine* machine3);
    ~Assistant() override;
    Assistant(const Assistant&) = delete;
    Assistant& operator=(const Assistant&) = delete;

    // Job events of the port (the jobs by event id, Part of the dispatch).
    unsigned int receiveMain(const char* sender, unsigned int eventId, MemoryHolder* args,
                             MemoryHolder* reply) override;
    // Notes the client "Port_CmaToMms", which stop events go to.
    unsigned int receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out) override;

    CoreModelServer& getCoreModel() { return m_core; }
    ContSrv_vst_kelta_keltb::Work* getWork() { return &m_work; }
    ContentsWork& contentsWork() { return m_work; }
    // The jobs by list; the jobs folder registers its jobs here.
    JobDispatch& jobs() { return m_jobs; }
    std::vector<JobReceiver*>& getBulkReceiver() { return m_jobs.bulkList(); }
    std::vector<JobReceiver*>& getJobReceiveHolder() { return m_jobs.storeList(); }
    // The first job of `id` in the reflect, store, then bulk list, or null.
    JobReceiver* getJobReceiver(uint32_t id) const { return m_jobs.find(id); }
    JobTools* getJobTools() { return m_jobTools.get(); }
    SystemExclusiveHolder& receivedMessageMap() { return m_sysExReceiver.holder(); }

    GeneralStateManagementTool& stateTool() { return m_state; }
    ActionStateManagementTool& actionTool() { return m_action; }
    GroupIdManagementTool& messageSourceTool() { return m_messageSource; }
    RecevedMidiCtrlManagementTool& receivedCtrlTool() { return m_receivedCtrl; }
    DeviceIdManagementTool& deviceIdTool() { return m_deviceId; }
    SendMessageTools& sendTools() override { return m_sendTools; }
    SysExMessageBuffer& parameterChangeBuffer() { return m_parameterChange; }
    HvmMonitorManagementTool& hvmMonitor(uint16_t index) { return *m_hvmMonitors[index & 1]; }

    uint8_t getPartSetControl() override;
    void setPartSetControl(uint8_t part) override;
    RegisterdParameterManagementTool& getRegisterdParameterTool(uint8_t channel) { return m_rpn[channel & 0x0F]; }
    bool checkDeviceId() const { return m_deviceId.check(); }
    uint8_t getDeviceId() const { return m_deviceId.get(); }
    static uint32_t ownerIdFromGroupId(uint16_t id) { return CMA_vst_kelta_keltb::ownerIdFromGroupId(id); }
    static uint32_t getTgiMidiCommand(uint16_t id) { return CMA_vst_kelta_keltb::tgiMidiCommand(id); }
    static uint32_t tgiMidiCommand(uint16_t id) { return CMA_vst_kelta_keltb::tgiMidiCommand(id); }

    // Mode states.
    void changeState(uint32_t state, uint32_t subState);
    uint32_t currentState() override { return m_state.current(); }
    bool isStateVoice() override { return m_state.isStateVoice(); }
    bool isStatePerformance() override { return m_state.isStatePerformance(); }
    bool isStateMulti() override { return m_state.isStateMulti(); }
    bool isStateDemo() override { return m_state.isStateDemo(); }
    bool isStateMaster() override { return m_state.isStateMaster(); }
    bool isStateRemote() override { return m_state.isStateRemote(); }
    void changeStateMaster(uint32_t state, uint32_t subState);
    void changeStateRemote(uint32_t state, uint32_t) { m_state.changeStateRemote(state); }
    void changeStateAudio(uint32_t state, uint32_t) { m_state.changeStateAudio(state); }
    void changeStateRunning(uint32_t state, uint32_t) { m_state.changeStateRunning(state); }
    uint32_t changeCacheStateToManager(bool);
    void enableMultiParamCorrectAndProgramChange(bool on);

    // Received MIDI. The entries answer ModelRes_Success, or ModelRes_DoNothing
    // for a message too short for its layout, which is dropped unread.
    uint32_t receiveSystemExclusive(uint32_t length, const uint8_t* message, uint16_t source, uint8_t port);
    uint32_t receiveSystemExclusiveOtherThanOrvane(uint32_t length, const uint8_t* message, uint16_t source,
                                                   uint8_t port);
    uint32_t receiveProgramChange(uint8_t channel, uint8_t program, uint16_t source);
    void receiveControlChange(uint8_t controller, uint8_t value, uint16_t source, uint8_t channel) override;
    bool setPartBankSelectMsb(uint8_t part, uint8_t msb) { return midiBankSelect(part).setMsb(msb); }
    bool setPartBankSelectLsb(uint8_t part, uint8_t lsb) { return midiBankSelect(part).setLsb(lsb); }
    uint8_t getPartBankSelectMsb(uint8_t part) { return midiBankSelect(part).getMsb(); }
    uint8_t getPartBankSelectLsb(uint8_t part) { return midiBankSelect(part).getLsb(); }
    void resetPartBankSelect(uint8_t part) { midiBankSelect(part).reset(); }
    bool isEffectivePartBankSelect(uint8_t part) { return midiBankTool(part).isEffective(); }
    BankSelectManagementTool& getSysExBankSelectTools(uint8_t channel);
    bool setPerfBankSelectMsb(uint8_t msb) { return m_perfBank.setMsb(msb); }
    bool setPerfBankSelectLsb(uint8_t lsb) { return m_perfBank.setLsb(lsb); }

    // Tone-generator operations.
    uint32_t receiveNoteOff(uint8_t channel, uint8_t note, uint8_t velocity, uint16_t source);
    uint32_t receiveNoteOn(uint8_t channel, uint8_t note, uint8_t velocity, uint16_t source);
    uint32_t receivePolyAfter(uint8_t, uint8_t, uint8_t);
    uint32_t receiveSystemCommon(const uint8_t*, uint32_t, uint16_t);
    uint32_t receiveAfterTouch(uint8_t channel, uint8_t value);
    uint32_t receivePitchBend(uint8_t channel, uint8_t data1, uint8_t data2, uint16_t source);
    uint32_t receiveRealTimeMessage(uint8_t status, uint16_t source);
    void startAsSendTgBulk() { m_sendTools.startAsSendTgBulk(); }
    void finishAsSendTgBulk() { m_sendTools.finishAsSendTgBulk(); }
    void sendTgBulk(uint32_t command, uint16_t number);
    void sendTgBulkOfVoice(uint16_t part);
    void sendTgBulkOfEffect();
    void sendTgBulkOfInsertion(uint16_t number);
    void sendTgBulkOfWaveform(uint16_t number);
    void cycleHvmMonitoring();
    // The store record of the part's voice, while a TG bulk runs.
    void storeTgBulkVoice(uint16_t part);
    void sendBulkTriggerToNormalVoice(uint16_t part) { m_sendTools.sendBulkTriggerToNormalVoice(part); }
    void sendBulkTriggerToDrumVoice(uint16_t part) { m_sendTools.sendBulkTriggerToDrumVoice(part); }

    // One parameter change or request by address, as if received; the data
    // count bounds what the handler reads. A JOB::Result_* code.
    uint32_t receiveSysExParameterChange(const uint8_t* address, const uint8_t* data, uint16_t dataCount);
    uint32_t requestSysExParameterChange(const uint8_t* address);

    // TransmitHub and ReceiveContext.
    bool isActionStatus(uint32_t mask) override { return m_action.check(mask); }
    uint16_t currentMessageSource() override { return m_messageSource.current(); }
    uint8_t deviceNumber() override { return m_deviceId.value(); }
    uint32_t generalState() override { return m_state.current(); }
    SendMessageBridge& bridge() override { return *m_bridge; }
    CoreModel& coreModel() override { return m_core; }
    void setup(uint16_t id) override { m_messageSource.setup(id); }
    void returns() override { m_messageSource.returns(); }
    void runRecallCompare(uint32_t eventId, uint8_t command, std::optional<uint16_t> part) override
    {
        runRecall(eventId, command, part);
    }
    void setCompareStateFlag(bool on) override;
    void setupMessageSource(uint16_t id) override { m_messageSource.setup(id); }
    void returnMessageSource() override { m_messageSource.returns(); }
    void setBulkCtrlTarget(uint8_t bank, uint8_t number) override { m_receivedCtrl.setBulkCtrlTarget(bank, number); }
    bool bulkCtrlTarget(uint8_t& bank, uint8_t& number) override;
    void clearBulkCtrlTarget() override { m_receivedCtrl.clearBulkCtrlTarget(); }
    uint32_t changeStateToManager(uint32_t generalState, bool wait) override;
    uint32_t changeStateMasterOnToManager(bool wait) override;
    uint32_t changeStateMasterOffToManager(uint32_t generalState, bool wait) override;
    void actionOn(uint32_t mask) override { m_action.on(mask); }
    void actionOff(uint32_t mask) override { m_action.off(mask); }
    void pushMessageSource(uint16_t id) override { m_messageSource.setup(id); }
    void popMessageSource() override { m_messageSource.returns(); }
    PendingBankSelect& midiBankSelect(uint8_t part) override { return midiBankTool(part); }
    PendingBankSelect& sysExBankSelect(uint8_t part) override { return getSysExBankSelectTools(part); }
    PendingBankSelect& performanceBankSelect() override { return m_perfBank; }
    RegisteredParameterSelection& registeredParameter(uint8_t channel) override
    {
        return getRegisterdParameterTool(channel);
    }
    uint32_t runJob(uint32_t eventId, JobArguments* arguments) override;
    void sendSysEx(uint8_t high, uint8_t mid, uint8_t low, uint8_t data) override;
    void sendSysExToRemotePort(uint8_t high, uint8_t mid, uint8_t low, uint8_t data) override;
    void sendSysExGeneralOperateModeChange(uint8_t mode) override;
    void sendSysExCompareMode(uint8_t flag) override;
    void sendSysExPartSetControl(uint8_t part) override;
    void sendPopupPleaseKeepPowerOn(bool on) override;
    void setVoiceFavoriteFlag(uint8_t msb, uint8_t lsb, uint8_t program, uint8_t flag) override;

private:
    // The hub's port while it is public under hubPortName.
    class PortPublication {
    public:
        explicit PortPublication(Assistant& hub);
        ~PortPublication();
        PortPublication(const PortPublication&) = delete;
        PortPublication& operator=(const PortPublication&) = delete;

    private:
        Assistant& m_hub;
    };
    // The bank-select tools' subscriptions to the models' bank and program numbers.
    class BankSelectSubscriptions {
    public:
        explicit BankSelectSubscriptions(Assistant& hub);
        ~BankSelectSubscriptions();
        BankSelectSubscriptions(const BankSelectSubscriptions&) = delete;
        BankSelectSubscriptions& operator=(const BankSelectSubscriptions&) = delete;

    private:
        Assistant& m_hub;
    };

    void initUpdaters();
    void registerJobs();
    void createHvmMonitors();
    void initialisePartVoices();
    void sendAudioInputDefaults();
    void recordOutcome(uint8_t outcome);
    BankSelectManagementTool& midiBankTool(uint8_t part);
    // Runs a job of the hub with a command (and the part, when given).
    void runRecall(uint32_t eventId, uint8_t command, std::optional<uint16_t> part = std::nullopt);
    void sendStopAll();

    // Channels 16 and above: port 2, the note, port 1 again.
    uint32_t forwardNoteToSecondPort(uint8_t status, uint8_t channel, uint8_t note, uint8_t velocity,
                                     uint16_t source);

    // Mode states.
    void exitStateVoice();
    void exitStatePerformance();
    void exitStateMulti();
    void entryStateVoice();
    void entryStatePerformance();
    void entryStateMulti();
    void exitStateMaster();
    void entryStateMaster();
    void resolvePartCompare(uint16_t part, bool runJob, uint32_t eventId, bool force);
    void resolveCommonCompare(uint32_t eventId, bool force);
    void resetPartControllers(uint16_t part);
    void sendTgCodes(uint8_t first, uint8_t last);
    void reannounceSystemBlocks();
    void liftCompareLock(bool voicePart);

    // Received MIDI.
    bool passOnEffectEditorMessage(uint32_t length, const uint8_t* message);
    void receiveGmModeOn();
    void receiveIdentityRequest();
    void programChangeOfVoice(uint8_t channel, uint8_t program, uint16_t id);
    void programChangeOfPerformance(uint8_t program);
    void programChangeOfPart(uint8_t part, uint8_t program, uint16_t id);

    // Members go in reverse order: the bank-select subscriptions first, the
    // monitor tools, the physical controllers, the updaters, the jobs (the
    // dispatch lists before the jobs they list, the job toolbox last); then
    // the port stops being public, so that no client reaches the hub while
    // its tools go; the models last.
    CoreModelServer m_core;
    ContentsWork m_work;
    SysExMessageBuffer m_parameterChange;
    GeneralStateManagementTool m_state;
    ActionStateManagementTool m_action;
    GroupIdManagementTool m_messageSource;
    RecevedMidiCtrlManagementTool m_receivedCtrl;
    DeviceIdManagementTool m_deviceId;
    SendMessageBridge* m_bridge;
    SendMessageTools m_sendTools;
    SysExReceiver m_sysExReceiver{*this};
    BankSelectManagementTool m_voiceMidiBank;
    BankSelectManagementTool m_voiceSysExBank;
    std::array<PartBankSelectManagementTool, partSum> m_partMidiBanks;
    std::array<PartBankSelectManagementTool, partSum> m_partSysExBanks;
    PerfBankSelectManagementTool m_perfBank;
    std::array<RegisterdParameterManagementTool, partSum> m_rpn;
    EventPort* m_stopEventPort = nullptr;
    uint32_t m_stopEventClient = 0xFFFFFFFF;
    PortPublication m_publication{*this};
    std::unique_ptr<JobTools> m_jobTools;
    std::unique_ptr<VoiceReflect> m_voiceReflect;
    std::unique_ptr<JobSet> m_jobSet;
    // Jobs the job set leaves to the hub.
    std::vector<std::unique_ptr<JobReceiver>> m_ownJobs;
    JobDispatch m_jobs;
    std::unique_ptr<AdditionalParameterUpdater> m_additionalUpdater;
    std::unique_ptr<RemoteParameterUpdater> m_remoteUpdater;
    std::unique_ptr<MasterParameterUpdater> m_masterUpdater;
    std::unique_ptr<SystemParameterUpdater> m_systemUpdater;
    std::unique_ptr<ArpeggioParameterUpdater> m_arpeggioUpdater;
    std::unique_ptr<WaveParameterUpdater> m_waveUpdater;
    std::unique_ptr<MetronomeParameterUpdater> m_metronomeUpdater;
    std::unique_ptr<VoiceParameterUpdater> m_voiceUpdater;
    std::unique_ptr<MultiParameterUpdater> m_multiUpdater;
    // Control changes and the physical controllers they reach.
    std::unique_ptr<ControlChangeReceiver> m_controlChanges;
    std::array<std::unique_ptr<HvmMonitorManagementTool>, 2> m_hvmMonitors;
    std::optional<BankSelectSubscriptions> m_bankSelects;
};

} // namespace CMA_vst_kelta_keltb
