#pragma once

#include "model/cma/core/CoreModel.h"
#include "model/cma/core/InsertionUnitManagementTool.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/SendMessageBridge.h"
#include "model/cma/transmit/SysExIds.h"
#include "model/cma/transmit/SysExMessageBuffer.h"
#include "model/cma/transmit/TransmitHub.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/modelsrv/ModelUpdater.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace TransmitTest {

using namespace CMA_vst_kelta_keltb;
using Bytes = std::vector<uint8_t>;

// Keeps what the MIDI side would write: the message bytes that the length
// prefix at offset 32 counts from offset 40, and every TG command with its
// first record. It answers that both go out unless a test says otherwise,
// and keeps what it is handed all the same.
class RecordingBridge : public SendMessageBridge {
public:
    struct TgCommand {
        uint32_t command;
        Bytes record;

        bool operator==(const TgCommand&) const = default;
    };

    using SendMessageBridge::sendMIDICommonMessage;

    bool sendsCommonMessages() const override { return commonMessagesGoOut; }
    bool takesTgCommands() const override { return tgCommandsTaken; }

    void sendMIDICommonMessage(EvtSrv_vst_kelta_keltb::MemoryHolder& message, uint16_t destination) override
    {
        const unsigned char* area = message.getBuffer();
        uint32_t length = 0;
        uint16_t kind = 0;
        std::memcpy(&length, area + 32, sizeof length);
        std::memcpy(&kind, area + 36, sizeof kind);
        const unsigned char* bytes = area + SysExMessageBuffer::MessageOffset;
        messages.emplace_back(bytes, bytes + (length - 2));
        kinds.push_back(kind);
        destinations.push_back(destination);
    }

    void sendTgCommand(uint32_t command, const unsigned char* records) override
    {
        tgCommands.push_back({command, Bytes(records, records + 8)});
    }

    std::vector<Bytes> messages;
    std::vector<uint16_t> kinds;
    std::vector<uint16_t> destinations;
    std::vector<TgCommand> tgCommands;
    bool commonMessagesGoOut = true;
    bool tgCommandsTaken = true;
};

// The served models a test builds, by accessor; models a test does not
// build answer null. The insertion units are the instrument's eight.
class FakeCoreModel : public CoreModel {
public:
    MultiParameterModel* multi() override { return multiModel; }
    VoiceParameterModelMap* voice() override { return nullptr; }
    VoiceParameterModel* voice(uint16_t part) override { return part < voices.size() ? voices[part] : nullptr; }
    VoiceParameterModel* metronome() override { return nullptr; }
    WaveParameterModel* waveform() override { return nullptr; }
    ArpeggioParameterModel* arpeggio() override { return arpeggioModel; }
    SystemParameterModel* system() override { return systemModel; }
    MasterParameterModel* master() override { return nullptr; }
    RemoteParameterModel* remote() override { return nullptr; }
    AdditionalParameterModel* additional() override { return additionalModel; }
    InsertionUnitManagementTool* insUnitTool() override { return &units; }
    void changeState(uint32_t, uint32_t) override {}
    uint32_t currentState() override { return 0; }

    MultiParameterModel* multiModel = nullptr;
    std::vector<VoiceParameterModel*> voices;
    ArpeggioParameterModel* arpeggioModel = nullptr;
    SystemParameterModel* systemModel = nullptr;
    AdditionalParameterModel* additionalModel = nullptr;
    InsertionUnitManagementTool units{tgiEffectInsParamUnitNumber, tgiEffectInsSwitchUnitNumber, insertionUnitSum,
                                      insertionUnitFreeMarker};
};

// Writes down every request made of the send tools, as "name(arg,arg)".
class RecordingSendTools : public TransmitSendTools {
public:
    void sendControlChangeSosutenutoPedal(uint8_t channel, uint16_t source) override
    {
        log("sostenuto", {channel, source});
    }
    void sendDamp(uint8_t part) override { log("damp", {part}); }
    void sendSetBoxControlValue(uint8_t part) override { log("boxControl", {part}); }
    void sendAudioInputPartMute(uint8_t part, uint8_t value) override { log("audioMute", {part, value}); }
    void sendAudioInputVolumeDb(uint8_t part, uint8_t step) override { log("audioVolumeDb", {part, step}); }
    void sendSetTempo(uint16_t tempo) override { log("tempo", {tempo}); }
    void sendBulkTriggerToNormalVoice(uint16_t part) override { log("normalVoiceTrigger", {part}); }
    void sendBulkTriggerToDrumVoice(uint16_t part) override { log("drumVoiceTrigger", {part}); }
    void sendSysExQuickSetupNumber(uint8_t number) override { log("quickSetup", {number}); }
    void sendSysExCompareMode(uint8_t mode) override { log("compareMode", {mode}); }
    void sendSysExFavoriteOperateFavoriteFlag(uint8_t msb, uint8_t lsb, uint8_t program, uint8_t flag) override
    {
        log("favorite", {msb, lsb, program, flag});
    }

    void log(const char* name, std::initializer_list<unsigned> args)
    {
        std::string entry = std::string(name) + "(";
        for (unsigned arg : args)
            entry += (entry.back() == '(' ? "" : ",") + std::to_string(arg);
        calls.push_back(entry + ")");
    }

    std::vector<std::string> calls;
};

// The hub as the updaters see it: settable action state, message source,
// device number and general state; an editor edit in the voice state by
// default. Jobs and entry points it is asked to run go to the same log as
// the send tools' requests.
class FakeHub : public TransmitHub {
public:
    bool isActionStatus(uint32_t mask) override { return (actionState & mask) != 0; }
    uint16_t currentMessageSource() override { return source; }
    void setup(uint16_t id) override
    {
        stacked.push_back(source);
        source = id;
    }
    void returns() override
    {
        source = stacked.back();
        stacked.pop_back();
    }
    uint8_t deviceNumber() override { return device; }
    uint32_t generalState() override { return state; }
    SendMessageBridge& bridge() override { return recorder; }
    CoreModel& coreModel() override { return models; }
    TransmitSendTools& sendTools() override { return tools; }
    void runRecallCompare(uint32_t eventId, uint8_t command, std::optional<uint16_t> part) override
    {
        if (part)
            tools.log("compareJob", {eventId, command, *part});
        else
            tools.log("compareJob", {eventId, command});
    }
    void setCompareStateFlag(bool on) override { tools.log("compareStateFlag", {on}); }
    void receiveControlChange(uint8_t controller, uint8_t value, uint16_t messageSource, uint8_t channel) override
    {
        tools.log("controlChange", {controller, value, messageSource, channel});
    }

    uint32_t actionState = ActionStatus_Void;
    uint16_t source = MessageSource_Edit;
    std::vector<uint16_t> stacked;
    uint8_t device = DeviceNumber_All;
    uint32_t state = StateTyp_GeneralVoice;
    RecordingBridge recorder;
    FakeCoreModel models;
    RecordingSendTools tools;
};

// A parameter change as the instrument reads it, for device byte 10.
inline Bytes parameterChange(uint8_t high, uint8_t mid, uint8_t low, Bytes data)
{
    Bytes message = {0xF0, sysExManufacturerId, 0x10, sysExModelId1, sysExModelId2, 0x00, high, mid, low};
    message.insert(message.end(), data.begin(), data.end());
    message.push_back(0xF7);
    return message;
}

} // namespace TransmitTest

namespace TransmitTest {

// Writes down each value it is handed as "value@index/source", with the
// message source current at the time.
template <typename T> class SourceRecordingUpdater : public ModelSrv_vst_kelta_keltb::ModelUpdater<T> {
public:
    SourceRecordingUpdater(TransmitHub& hub, std::vector<std::string>& log) : m_hub(hub), m_log(log) {}

    void update(ModelSrv_vst_kelta_keltb::ModelPart*, T const& value, uint16_t index) override
    {
        m_log.push_back(std::to_string(value) + "@" + std::to_string(index) + "/" +
                        std::to_string(m_hub.currentMessageSource()));
    }

private:
    TransmitHub& m_hub;
    std::vector<std::string>& m_log;
};

} // namespace TransmitTest
