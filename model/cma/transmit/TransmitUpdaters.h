#pragma once

#include "orv_cma_export.h"

#include "model/cma/transmit/MeassageSpecInterface.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/SendMessageBridge.h"
#include "model/cma/transmit/SysExMessageBuffer.h"
#include "model/cma/transmit/TGInterfaceBuffer.h"
#include "model/cma/transmit/TgiTable.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/ModelParams.h"
#include "servers/modelsrv/ModelUpdater.h"

#include <cstdint>
#include <cstring>

namespace CMA_vst_kelta_keltb {

// The edit flag of a block: one element of an additional-model leaf, set to
// 1 by a plain write (its watchers hear of it only when it changes). Some
// blocks raise another flag in the voice state, or none (a null leaf).
class EditFlag {
public:
    using Leaf = ModelParams<unsigned char>;

    EditFlag() = default;
    EditFlag(Leaf& leaf, uint16_t element) : m_leaf(&leaf), m_element(element) {}
    EditFlag(TransmitHub& hub, Leaf& leaf, uint16_t element, Leaf* voiceStateLeaf, uint16_t voiceStateElement)
        : m_hub(&hub), m_leaf(&leaf), m_element(element), m_voiceStateLeaf(voiceStateLeaf),
          m_voiceStateElement(voiceStateElement)
    {
    }

    void raise() const
    {
        if (m_hub != nullptr && m_hub->generalState() == StateTyp_GeneralVoice)
            raise(m_voiceStateLeaf, m_voiceStateElement);
        else
            raise(m_leaf, m_element);
    }

private:
    static void raise(Leaf* leaf, uint16_t element)
    {
        if (leaf == nullptr)
            return;
        // A flag already up is left alone: the write would store nothing
        // and tell no one. A leaf that drops or reflects what it is given
        // gets every write.
        if (leaf->isUpdateEnabled() && !leaf->isReflectEnabled() && leaf->value(element) == 1)
            return;
        leaf->set(1, element, false);
    }

    TransmitHub* m_hub = nullptr;
    Leaf* m_leaf = nullptr;
    uint16_t m_element = 0;
    Leaf* m_voiceStateLeaf = nullptr;
    uint16_t m_voiceStateElement = 0;
};

// The device byte of a parameter change (1n), or false while the device
// number switches system-exclusive output off.
ORV_CMA_EXPORT bool sysExDeviceByte(TransmitHub& hub, uint8_t& byte);

// The device byte of a parameter change that would go out now, or false
// while the bridge drops parameter changes or the device number switches
// system-exclusive output off: nothing need be looked up or built then.
ORV_CMA_EXPORT bool sentParameterChangeDeviceByte(TransmitHub& hub, uint8_t& byte);

// Builds the parameter change of `index` with `value` at its entry (the mid
// byte moved by the interface's number) and hands it to the bridge: header,
// the converted value in the entry's data bytes, F7. Nothing is sent when
// the value does not fit its data bytes.
template <typename T, typename V>
void sendParameterChange(TransmitHub& hub, MeassageSpecInterface<T>& spec, SysExMessageBuffer& message,
                         const SysExAddress& entry, ModelSrv_vst_kelta_keltb::ModelPart* part, uint32_t state,
                         uint8_t device, uint16_t index, V value, uint16_t destination)
{
    const uint32_t data = spec.convertValue(part, state, index, value);
    if (!sysExDataFits(data, entry.dataSize))
        return;
    message.setParameterChange(device, entry.high, static_cast<uint8_t>(entry.mid + spec.midNumber(index)), entry.low,
                               data, entry.dataSize);
    hub.bridge().sendMIDICommonMessage(message, destination);
}

// Hands the buffer's records to the bridge under the command word, then
// empties the buffer.
inline void sendTgRecords(TransmitHub& hub, TGInterfaceBuffer& buffer, uint32_t command)
{
    hub.bridge().sendTgCommand(command, buffer.firstRecord());
    buffer.reset();
}

// Bulk masks as the block owners set them.
inline constexpr uint32_t BulkMask_MidiOnly = ActionStatus_Execut_SendTgiBulk | ActionStatus_Execut_SendTgiBulkWave;
inline constexpr uint32_t BulkMask_TgBulk = ActionStatus_Execut_SendTgiBulk;
inline constexpr uint32_t BulkMask_TgWaveBulk = ActionStatus_Execut_SendTgiBulkWave;

// The general states in which an updater's tone-generator road is open.
enum class TgGate : uint8_t { Always, VoiceStateOnly, OutsideVoiceState };

// A subscriber of a model leaf that decides, per change, which of the
// roads a change takes (MessageSourceRule.h): update() runs execUpdate (or
// execCharUpdate for text leaves) while enabled.
template <typename T> class ModelUpdaterCma : public ModelSrv_vst_kelta_keltb::ModelUpdater<T> {
public:
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;
    using ModelSrv_vst_kelta_keltb::ModelUpdater<T>::update;

    ModelUpdaterCma(TransmitHub& hub, uint32_t bulkMask, uint16_t destination)
        : m_hub(hub), m_bulkMask(bulkMask), m_destination(destination)
    {
    }

    void update(ModelPart* part, T const& value, uint16_t index) override
    {
        if (m_enabled)
            execUpdate(part, value, index);
    }

    void update(ModelPart* part, const char* text, uint16_t index) override
    {
        if (m_enabled)
            execCharUpdate(part, text, index);
    }

    void enable(bool on) { m_enabled = on; }
    void gateTgRoad(TgGate gate) { m_tgGate = gate; }

protected:
    virtual void execUpdate(ModelPart*, T const&, uint16_t) {}
    virtual void execCharUpdate(ModelPart*, const char*, uint16_t) {}

    bool isSkipping() { return m_hub.isActionStatus(m_skipMask); }
    bool isBulk() { return m_hub.isActionStatus(m_bulkMask); }
    bool midiRoadOpen() { return m_midiFlag && !isSkipping() && sourceTakesMidiRoad(m_hub.currentMessageSource()); }
    bool editFlagRoadOpen() { return !isSkipping() && sourceRaisesEditFlag(m_hub.currentMessageSource()); }
    bool tgRoadOpen() { return tgFlagOn() && sourceTakesTgRoad(m_hub.currentMessageSource()); }
    // Whether a change collected while a bulk runs is drawn up as a record:
    // a bridge that takes no tone-generator commands would drop the bulk, and
    // a bulk whose buffer stays empty sends nothing.
    bool drawsBulkRecords() { return m_hub.bridge().takesTgCommands(); }
    // The TG flag, within the updater's states.
    bool tgFlagOn()
    {
        if (!m_tgFlag || m_tgGate == TgGate::Always)
            return m_tgFlag;
        return (m_hub.generalState() == StateTyp_GeneralVoice) == (m_tgGate == TgGate::VoiceStateOnly);
    }

    TransmitHub& m_hub;
    bool m_enabled = true;
    bool m_tgFlag = true;
    TgGate m_tgGate = TgGate::Always;
    bool m_midiFlag = true;
    uint32_t m_skipMask = ActionStatus_Execut_Reflect;
    uint32_t m_bulkMask;
    uint16_t m_destination;
};

// Parameter changes and edit flags of a numeric leaf, no tone-generator road.
template <typename T> class UpdaterToSendMIDIMeassage : public ModelUpdaterCma<T> {
public:
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;

    UpdaterToSendMIDIMeassage(TransmitHub& hub, MeassageSpecInterface<T>& spec, SysExMessageBuffer& message,
                              EditFlag editFlag, uint32_t bulkMask = BulkMask_MidiOnly, uint16_t destination = 0)
        : ModelUpdaterCma<T>(hub, bulkMask, destination), m_spec(spec), m_message(message), m_editFlag(editFlag)
    {
    }

    // The MIDI road, then the edit flag, each when the rule lets it.
    virtual void sendMessageToNormal(ModelPart* part, T const& value, uint16_t index)
    {
        if (this->midiRoadOpen())
            sendMidiMessage(part, value, index);
        if (this->editFlagRoadOpen())
            execEditFlag(part, index);
    }

protected:
    void execUpdate(ModelPart* part, T const& value, uint16_t index) override
    {
        if (this->isBulk())
            sendMessageToBulk(part, value, index);
        else
            sendMessageToNormal(part, value, index);
    }

    virtual void sendMessageToBulk(ModelPart*, T const&, uint16_t) {}
    // A message that must go out before the parameter change.
    virtual void sendMidiMessageIntroduction(ModelPart*, T, uint16_t, uint8_t) {}

    // Nothing is looked up or built while the bridge would drop the message.
    virtual void sendMidiMessage(ModelPart* part, T value, uint16_t index)
    {
        uint8_t device = 0;
        if (!sentParameterChangeDeviceByte(this->m_hub, device))
            return;
        const uint32_t state = this->m_hub.generalState();
        m_spec.init(part, state);
        const SysExAddress* entry = m_spec.sentAddress(state, index);
        if (entry == nullptr)
            return;
        sendMidiMessageIntroduction(part, value, index, device);
        sendParameterChange(this->m_hub, m_spec, m_message, *entry, part, state, device, index, value,
                            this->m_destination);
    }

    virtual void execEditFlag(ModelPart*, uint16_t) { m_editFlag.raise(); }

    MeassageSpecInterface<T>& m_spec;
    SysExMessageBuffer& m_message;
    EditFlag m_editFlag;
};

// As UpdaterToSendMIDIMeassage, with the tone-generator road first: a record
// of the parameter's TG code handed to the bridge's sendTgCommand.
template <typename T, uint16_t N> class UpdaterToSendMeassage : public UpdaterToSendMIDIMeassage<T> {
public:
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;

    UpdaterToSendMeassage(TransmitHub& hub, MeassageSpecInterface<T>& spec, const TgiTable<N>& tgiTable,
                          TGInterfaceBuffer& tgiBuffer, SysExMessageBuffer& message, EditFlag editFlag,
                          uint32_t bulkMask = BulkMask_TgBulk)
        : UpdaterToSendMIDIMeassage<T>(hub, spec, message, editFlag, bulkMask), m_tgiTable(tgiTable),
          m_tgiBuffer(tgiBuffer)
    {
    }

    void sendMessageToNormal(ModelPart* part, T const& value, uint16_t index) override
    {
        if (this->tgRoadOpen())
            sendTgInterface(part, value, index);
        UpdaterToSendMIDIMeassage<T>::sendMessageToNormal(part, value, index);
    }

protected:
    void execUpdate(ModelPart* part, T const& value, uint16_t index) override
    {
        sendMessageToNormal(part, value, index);
    }

    // Appends the parameter's record (data 00 00 00 v, or 00 00 hi lo for
    // wider values); false when there is nothing to send.
    virtual bool drawUpTgIParameterCode(ModelPart*, T value, uint16_t index)
    {
        const TgCode& code = *m_tgiTable.codes[index];
        if constexpr (sizeof(T) == 1)
            m_tgiBuffer.addParameInterface(code, static_cast<uint8_t>(value));
        else
            m_tgiBuffer.addParameInterface(code, static_cast<uint16_t>(value));
        return true;
    }

    // No record is drawn up for a bridge that takes no tone-generator commands.
    virtual void sendTgInterface(ModelPart* part, T value, uint16_t index)
    {
        if (!hasTgCode(index) || !this->m_hub.bridge().takesTgCommands())
            return;
        if (!drawUpTgIParameterCode(part, value, index))
            return;
        sendTgRecords(this->m_hub, m_tgiBuffer, m_tgiTable.command | tgCommandOption(part));
    }

    virtual uint16_t tgCommandOption(ModelPart*) { return 0; }

    bool hasTgCode(uint16_t index) const { return index < N && m_tgiTable.codes[index] != nullptr; }

    const TgiTable<N>& m_tgiTable;
    TGInterfaceBuffer& m_tgiBuffer;
};

// Parameter changes of a text leaf: one message per character position of
// the name (the message spec interface's parameterSum()), 0 past the text's end.
class ORV_CMA_EXPORT StringUpdaterToSendMIDIMeassage : public ModelUpdaterCma<char*> {
public:
    StringUpdaterToSendMIDIMeassage(TransmitHub& hub, MeassageSpecInterface<unsigned char>& spec,
                                    SysExMessageBuffer& message, EditFlag editFlag,
                                    uint32_t bulkMask = BulkMask_MidiOnly, uint16_t destination = 0);

protected:
    void execCharUpdate(ModelPart* part, const char* text, uint16_t index) override;
    virtual void sendMidiMessageIntroduction(ModelPart*, unsigned char, uint16_t, uint8_t) {}
    virtual void sendMidiMessage(ModelPart* part, const char* text, uint16_t index);
    virtual void execEditFlag(ModelPart*, uint16_t) { m_editFlag.raise(); }

    MeassageSpecInterface<unsigned char>& m_spec;
    SysExMessageBuffer& m_message;
    EditFlag m_editFlag;
};

} // namespace CMA_vst_kelta_keltb
