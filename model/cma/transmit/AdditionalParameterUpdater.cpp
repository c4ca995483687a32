#include "model/cma/transmit/AdditionalParameterUpdater.h"

#include "model/cma/transmit/NumberedSpecInterfaces.h"
#include "model/cma/transmit/PackedBits.h"
#include "model/cma/trees/AdditionalParameterModel.h"

namespace CMA_vst_kelta_keltb {

namespace {

using ModelSrv_vst_kelta_keltb::ModelPart;
namespace AC = ADD::CommonParam8;
namespace AP = ADD::PartParam8;
namespace AB = ADD::BypassParam8;

using Updater = UpdaterToSendMIDIMeassage<unsigned char>;

ModelParams<unsigned char>& leafOf(ModelPart* part)
{
    return *static_cast<ModelParams<unsigned char>*>(part);
}

// A switch as the high data byte, a number as the low one.
uint32_t switchWithNumber(uint32_t switchValue, uint32_t number)
{
    return switchValue << 7 | (number & 0x7F);
}

// The current part goes out, and with solo on the solo byte follows; a
// change of the solo switch sends the solo byte. Neither waits for a bulk.
class AdditionalCommonParam8Updater : public Updater {
public:
    using Updater::Updater;

protected:
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        if (index == AC::CurrentSelectPart) {
            sendMessageToNormal(part, value, index);
            if (leafOf(part).value(AC::PartSoloSwitch) == 1)
                sendMessageToNormal(part, 1, AC::PartSoloSwitch);
        } else if (index == AC::PartSoloSwitch) {
            sendMessageToNormal(part, value, index);
        }
    }
};

// The part mute switch goes out whatever the action state; the assignable
// switches wait while a tone-generator bulk runs.
class AdditionalPartParam8Updater : public Updater {
public:
    using Updater::Updater;

protected:
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        if (index == AP::PartMuteSwitch)
            sendMessageToNormal(part, value, index);
        else if ((index == AP::AssignableSwitch1 || index == AP::AssignableSwitch2) && !isBulk())
            sendMessageToNormal(part, value, index);
    }
};

// Every bypass switch sends the bypass byte, bulk or not.
class AdditionalBypassParam8Updater : public Updater {
public:
    using Updater::Updater;

protected:
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        if (index < AB::Sum)
            sendMessageToNormal(part, value, index);
    }
};

} // namespace

uint32_t AdditionalCommonParam8MIDIMeassageSpecInterface::convertValue(ModelPart* part, uint32_t, uint16_t index,
                                                                       unsigned char value)
{
    if (index != AC::PartSoloSwitch)
        return value;
    return switchWithNumber(leafOf(part).value(AC::PartSoloSwitch), leafOf(part).value(AC::CurrentSelectPart));
}

uint32_t AdditionalPartParam8MIDIMeassageSpecInterface::convertValue(ModelPart* part, uint32_t, uint16_t index,
                                                                     unsigned char value)
{
    const uint8_t partNumber = holderNumber(part);
    if (index == AP::PartMuteSwitch)
        return switchWithNumber(value, partNumber);
    if (index == AP::AssignableSwitch1 || index == AP::AssignableSwitch2)
        return switchWithNumber(packBits(leafOf(part), {AP::AssignableSwitch1, AP::AssignableSwitch2}),
                                partNumber & 0x0F);
    return value;
}

uint32_t AdditionalBypassParam8MIDIMeassageSpecInterface::convertValue(ModelPart* part, uint32_t, uint16_t,
                                                                       unsigned char)
{
    auto& leaf = leafOf(part);
    return (leaf.value(AB::InsertionEffectOnOff) == 1 ? 0x01u : 0u) |
           (leaf.value(AB::ReverbEffectOnOff) == 1 ? 0x04u : 0u) |
           (leaf.value(AB::ChorusEffectOnOff) == 1 ? 0x08u : 0u) | (leaf.value(AB::MasterEQOnOff) == 1 ? 0x10u : 0u);
}

AdditionalParameterUpdater::AdditionalParameterUpdater(TransmitHub& hub, SysExMessageBuffer& message,
                                                       AdditionalParameterModel& additional,
                                                       VoiceParameterModel* firstPartVoice)
{
    m_voiceSpec.setReferenceVoice(firstPartVoice);
    const EditFlag none;
    BlockUpdaters& u = m_updaters;
    u.watch(additional.common.param8, u.make<AdditionalCommonParam8Updater>(hub, m_commonSpec, message, none));
    auto& part = u.make<AdditionalPartParam8Updater>(hub, m_partSpec, message, none);
    for (uint16_t p = 0; p < additional.parts.size(); ++p)
        u.watch(additional.parts[p].param8, part);
    u.watch(additional.voice.param8, u.make<Updater>(hub, m_voiceSpec, message, none, BulkMask_TgBulk));
    u.watch(additional.multi.param8, u.make<Updater>(hub, m_multiSpec, message, none));
    u.watch(additional.bypass.param8, u.make<AdditionalBypassParam8Updater>(hub, m_bypassSpec, message, none));
    u.watch(additional.tempo.param8, u.make<Updater>(hub, m_tempoSpec, message, none));
    u.watch(additional.remote.param8,
            u.make<Updater>(hub, m_remoteSpec, message, none, BulkMask_MidiOnly, RemoteDestination));
}

} // namespace CMA_vst_kelta_keltb
