#pragma once

#include "model/cma/core/CoreModelServer.h"
#include "model/cma/core/HubJobPort.h"
#include "model/cma/receive/ReceiveContext.h"
#include "model/cma/receive/SysExReceiver.h"
#include "model/cma/transmit/AdditionalParameterUpdater.h"
#include "model/cma/transmit/ArpeggioParameterUpdater.h"
#include "model/cma/transmit/MasterParameterUpdater.h"
#include "model/cma/transmit/MultiParameterUpdater.h"
#include "model/cma/transmit/RemoteParameterUpdater.h"
#include "model/cma/transmit/SystemParameterUpdater.h"
#include "model/cma/transmit/TGInterfaceBuffer.h"
#include "model/cma/transmit/VoiceParameterUpdater.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"
#include "model/cma/trees/tests/TreeTestSupport.h"
#include "servers/modelsrv/ModelLeafString.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ReceiveTest {

using namespace CMA_vst_kelta_keltb;
using TransmitTest::Bytes;
using TransmitTest::parameterChange;
using TransmitTest::RecordingBridge;

// A parameter request as the instrument sends it, for device byte 30.
inline Bytes parameterRequest(uint8_t high, uint8_t mid, uint8_t low)
{
    return {0xF0, sysExManufacturerId, 0x30, sysExModelId1, sysExModelId2, 0x00, high, mid, low, 0xF7};
}

inline std::string hex(std::initializer_list<unsigned> bytes)
{
    std::string text;
    for (unsigned byte : bytes) {
        // Room for a space, two digits and the terminator. The mask below keeps the number at two
        // digits, so 0x1B2 prints as B2.
        char two[4];
        std::snprintf(two, sizeof two, "%s%02X", text.empty() ? "" : " ", byte & 0xFF);
        text += two;
    }
    return text;
}

template <uint32_t N> std::string storedText(ModelSrv_vst_kelta_keltb::ModelLeafString<N>& leaf)
{
    // One longer than N and filled with zeros, so that text using all N characters still ends.
    char stored[N + 1] = {};
    leaf.getFromServer(stored, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, leaf.getRoot(), false);
    return stored;
}

class FakeBankSelect : public PendingBankSelect {
public:
    // MIDI data bytes have 7 bits, so 0xFF cannot be a received value and can stand for an empty
    // half.
    static constexpr unsigned char none = 0xFF;

    // The comma operator stores the byte and then yields true, so the fake accepts any value.
    bool setMsb(unsigned char msb) override { return (m_msb = msb), true; }
    bool setLsb(unsigned char lsb) override { return (m_lsb = lsb), true; }
    unsigned char getMsb() override { return m_msb; }
    unsigned char getLsb() override { return m_lsb; }
    bool isMsbEffective() override { return m_msb != none; }
    bool isLsbEffective() override { return m_lsb != none; }
    void reset() override { m_msb = m_lsb = none; }

private:
    unsigned char m_msb = none;
    unsigned char m_lsb = none;
};

class FakeRegisteredParameter : public RegisteredParameterSelection {
public:
    static constexpr unsigned char none = 0xFF;

    // The assignment is done before select() is entered, so it sees the new byte together with the
    // other half kept from earlier.
    void receivedRPNMsb(unsigned char value) override { select(m_rpnMsb = value, m_rpnLsb, m_rpn); }
    void receivedRPNLsb(unsigned char value) override { select(m_rpnMsb, m_rpnLsb = value, m_rpn); }
    void receivedNRPNMsb(unsigned char value) override { select(m_nrpnMsb = value, m_nrpnLsb, m_nrpn); }
    void receivedNRPNLsb(unsigned char value) override { select(m_nrpnMsb, m_nrpnLsb = value, m_nrpn); }
    bool isRPN(uint16_t& number) override
    {
        // Each half keeps a byte of its own: MSB 1 and LSB 2 give 0x0102, not the joined 7-bit
        // value 130. The number is written even when the answer is false.
        number = static_cast<uint16_t>((m_rpnMsb << 8 | m_rpnLsb) & 0x7F7F);
        return m_rpn;
    }

private:
    void select(unsigned char msb, unsigned char lsb, bool& flag)
    {
        // flag refers to one of these two members, so both must be cleared before it is set.
        // Selecting an RPN this way drops an NRPN, and the reverse.
        m_rpn = m_nrpn = false;
        // A selection needs both halves, and 127 with 127 is the MIDI null number, which
        // deselects.
        flag = msb != none && lsb != none && !(msb == 127 && lsb == 127);
    }

    unsigned char m_rpnMsb = none, m_rpnLsb = none, m_nrpnMsb = none, m_nrpnLsb = none;
    bool m_rpn = false, m_nrpn = false;
};

// The hub as received messages and the transmission updaters see it: one
// message-source stack for both, settable state and device number, and a
// record of every job, state request and editor message.
class FakeContext : public ReceiveContext, public TransmitHub {
public:
    struct Job {
        uint32_t id;
        std::vector<uint32_t> fields;
    };

    explicit FakeContext(CoreModel& models) : m_models(models) {}

    CoreModel& coreModel() override { return m_models; }
    uint32_t generalState() override { return state; }
    bool isStateMaster() override { return master; }
    // Logs the request and leaves state as it was, so a test that needs the new state has to set
    // it.
    uint32_t changeStateToManager(uint32_t requested, bool) override
    {
        return log("change " + std::to_string(requested));
    }
    uint32_t changeStateMasterOnToManager(bool) override { return log("master on"); }
    uint32_t changeStateMasterOffToManager(uint32_t next, bool) override
    {
        return log("master off then " + std::to_string(next));
    }
    void actionOn(uint32_t mask) override { actionState |= mask; }
    void actionOff(uint32_t mask) override { actionState &= ~mask; }
    void pushMessageSource(uint16_t id) override
    {
        // The stack holds the sources beneath the current one. Starting from Edit, a push of
        // Instrument leaves Edit on the stack and Instrument in source, and the pop restores Edit.
        stack.push_back(source);
        source = id;
    }
    void popMessageSource() override
    {
        // A pop without a matching push leaves the current source in place.
        if (stack.empty())
            return;
        source = stack.back();
        stack.pop_back();
    }
    uint16_t currentMessageSource() override { return source; }
    uint8_t deviceNumber() override { return device; }
    uint8_t getPartSetControl() override { return partSetControl; }
    void setPartSetControl(uint8_t part) override
    {
        if (part < 16)
            partSetControl = part;
    }
    PendingBankSelect& midiBankSelect(uint8_t part) override
    {
        // Voice state has one slot whatever the part; otherwise the part is cut to four bits, so
        // 17 uses slot 1. The state is read on each call, so changing it between a bank byte and
        // its program leads to another slot.
        return state == StateTyp_GeneralVoice ? midiVoiceBank : midiPartBanks[part & 15];
    }
    PendingBankSelect& sysExBankSelect(uint8_t part) override
    {
        return state == StateTyp_GeneralVoice ? sysExVoiceBank : sysExPartBanks[part & 15];
    }
    PendingBankSelect& performanceBankSelect() override { return performanceBank; }
    RegisteredParameterSelection& registeredParameter(uint8_t channel) override { return rpn[channel & 15]; }
    uint32_t runJob(uint32_t eventId, JobArguments* arguments) override
    {
        Job job{eventId, {}};
        if (arguments != nullptr) {
            auto& holder = arguments->rewound();
            // Skips the first 32 bytes, then takes the low two bytes of every four, lowest first:
            // 20 01 00 00 gives 0x0120 = 288. A value above 65535 would lose its upper half in the
            // record.
            for (unsigned at = 32; at < holder.getUsedSize(); at += 4)
                job.fields.push_back(holder.getBuffer()[at] | holder.getBuffer()[at + 1] << 8);
        }
        jobs.push_back(job);
        // The answer is the same for every job, so tests learn about a job from the record.
        return 0x00100001;
    }
    SendMessageBridge& bridge() override { return recorder; }
    void sendSysEx(uint8_t h, uint8_t m, uint8_t l, uint8_t d) override { log("sysex " + hex({h, m, l, d})); }
    void sendSysExToRemotePort(uint8_t h, uint8_t m, uint8_t l, uint8_t d) override
    {
        log("remote sysex " + hex({h, m, l, d}));
    }
    void sendSysExGeneralOperateModeChange(uint8_t mode) override { log("mode " + std::to_string(mode)); }
    void sendSysExCompareMode(uint8_t flag) override { log("compare " + std::to_string(flag)); }
    void sendSysExPartSetControl(uint8_t part) override { log("part set " + std::to_string(part)); }
    void sendPopupPleaseKeepPowerOn(bool on) override { log(on ? "popup on" : "popup off"); }
    void setVoiceFavoriteFlag(uint8_t msb, uint8_t lsb, uint8_t program, uint8_t flag) override
    {
        log("favourite " + hex({msb, lsb, program, flag}));
    }

    // TransmitHub
    bool isActionStatus(uint32_t mask) override { return (actionState & mask) != 0; }
    // Updaters use the same stack as received messages, so a source set on either side is seen by
    // the other.
    void setup(uint16_t id) override { pushMessageSource(id); }
    void returns() override { popMessageSource(); }
    TransmitSendTools& sendTools() override { return tools; }
    // Logged among the events and not in jobs, so lastJob() and job counts do not show it.
    void runRecallCompare(uint32_t eventId, uint8_t command, std::optional<uint16_t>) override
    {
        log("compare job " + std::to_string(eventId) + " " + std::to_string(command));
    }
    void setCompareStateFlag(bool on) override { log(on ? "compare state on" : "compare state off"); }
    void receiveControlChange(uint8_t controller, uint8_t value, uint16_t, uint8_t channel) override
    {
        // The channel comes first in the text although it is the last argument. The 16-bit
        // argument is not logged.
        log("control change " + hex({channel, controller, value}));
    }

    // The members from here to events are public so that tests can set up a situation directly and
    // read the records afterwards.
    uint32_t state = StateTyp_GeneralVoice;
    bool master = false;
    uint8_t device = DeviceNumber_All;
    uint8_t partSetControl = 0;
    uint16_t source = MessageSource_Edit;
    uint32_t actionState = ActionStatus_Void;
    std::vector<uint16_t> stack;
    FakeBankSelect midiVoiceBank, sysExVoiceBank, performanceBank;
    FakeBankSelect midiPartBanks[16], sysExPartBanks[16];
    FakeRegisteredParameter rpn[16];
    RecordingBridge recorder;
    TransmitTest::RecordingSendTools tools;
    std::vector<Job> jobs;
    std::vector<std::string> events;

private:
    uint32_t log(std::string event)
    {
        events.push_back(std::move(event));
        return 0;
    }

    CoreModel& m_models;
};

// The served models of one editor with every transmission updater on them
// and the receive side in front: what the instrument's messages meet.
class ReceiveRig {
public:
    // Members are built in the order of their declaration: manager, models, context, receiver.
    // Each is handed to the next one, so that order must stay.
    explicit ReceiveRig(bool withUpdaters = true)
        : m_manager(TreeTest::makeManager()), models(m_manager.get(), CoreModelSpec::instrument()),
          context(models), receiver(context)
    {
        // Default values are written before any updater exists, so no updater can send them and
        // sent() is not filled by them.
        initializeModels();
        if (withUpdaters)
            addUpdaters();
    }

    ReceiveOutcome receive(const Bytes& message, uint16_t from = MessageSource_Instrument)
    {
        return receiver.receiveSystemExclusive(static_cast<uint32_t>(message.size()), message.data(), from);
    }

    // Gives the live record, not a copy, so a test may clear it to count from a certain point.
    std::vector<Bytes>& sent() { return context.recorder.messages; }

private:
    void initializeModels()
    {
        models.multi()->initialize(false);
        models.voice()->initialize();
        models.system()->initialize(false);
        models.master()->initialize(false);
        models.arpeggio()->initialize(false, false, true);
        models.remote()->initialize(false);
    }

    void addUpdaters()
    {
        // The voice of part 0 goes to the multi, arpeggio and additional updaters, while the voice
        // updater is given the whole map.
        VoiceParameterModel* firstPart = models.voice(0);
        AdditionalParameterModel& additional = *models.additional();
        m_system =
            std::make_unique<SystemParameterUpdater>(context, m_tgi, m_message, *models.system(), additional);
        m_master = std::make_unique<MasterParameterUpdater>(context, m_message, *models.master(), additional);
        m_multi = std::make_unique<MultiParameterUpdater>(context, m_tgi, m_message, *models.multi(),
                                                          firstPart, additional);
        m_voice =
            std::make_unique<VoiceParameterUpdater>(context, m_tgi, m_message, *models.voice(), additional);
        m_arpeggio = std::make_unique<ArpeggioParameterUpdater>(context, m_message, *models.arpeggio(),
                                                                firstPart, additional);
        m_remote = std::make_unique<RemoteParameterUpdater>(context, m_message, *models.remote(), additional);
        m_additional =
            std::make_unique<AdditionalParameterUpdater>(context, m_message, additional, firstPart);
    }

    // Declared first and so destroyed last, after the models that were built on it.
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> m_manager;

public:
    CoreModelServer models;
    FakeContext context;
    SysExReceiver receiver;

private:
    // One message buffer is shared by all seven updaters, and m_tgi by those of system, multi and
    // voice. Both are declared before the updaters, which are therefore destroyed while the
    // buffers still exist.
    SysExMessageBuffer m_message{SysExMessageBuffer::SharedCapacity};
    TGInterfaceBuffer m_tgi{12};
    std::unique_ptr<SystemParameterUpdater> m_system;
    std::unique_ptr<MasterParameterUpdater> m_master;
    std::unique_ptr<MultiParameterUpdater> m_multi;
    std::unique_ptr<VoiceParameterUpdater> m_voice;
    std::unique_ptr<ArpeggioParameterUpdater> m_arpeggio;
    std::unique_ptr<RemoteParameterUpdater> m_remote;
    std::unique_ptr<AdditionalParameterUpdater> m_additional;
};

} // namespace ReceiveTest
