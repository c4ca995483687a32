#include "model/cma/transmit/VoiceParameterUpdater.h"

#include "model/cma/transmit/ModeSpecInterfaces.h"
#include "model/cma/transmit/PackedBits.h"
#include "model/cma/transmit/VoiceTgRecords.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"

#include <utility>

namespace CMA_vst_kelta_keltb {

namespace {

using ModelSrv_vst_kelta_keltb::ModelPart;
namespace E = VoiceElementParam8;

constexpr uint8_t partSelectHigh = 0x0D;
// Elements beyond the eighth have no mute or solo of their own.
constexpr uint16_t editorElementSum = 8;

VoiceParameterModel* voiceOf(ModelPart* leaf)
{
    return leaf == nullptr ? nullptr : static_cast<VoiceParameterModel*>(leaf->getRoot());
}

// Selects the voice's part on the instrument before a parameter change in
// the multi state, and raises the part's edit flag.
template <typename Base, typename V> class VoicePartUpdater : public Base {
public:
    template <typename... Args>
    VoicePartUpdater(AdditionalParameterModel& additional, Args&&... args)
        : Base(std::forward<Args>(args)...), m_additional(additional)
    {
    }

protected:
    void sendMidiMessageIntroduction(ModelPart* part, V, uint16_t, uint8_t device) override
    {
        if (this->m_hub.generalState() != StateTyp_GeneralMulti)
            return;
        this->m_message.setHeader(device, partSelectHigh, 0x00, 0x00);
        this->m_message.setData(static_cast<unsigned char>(voicePartOfLeaf(part) & 0x7F));
        this->m_message.setData(static_cast<unsigned char>(0xF7));
        this->m_message.addMIDIData(SysExMessageBuffer::Kind_CommonMessage);
        this->m_hub.bridge().sendMIDICommonMessage(this->m_message, this->m_destination);
    }

    void execEditFlag(ModelPart* part, uint16_t) override
    {
        const uint16_t voicePart = voicePartOfLeaf(part);
        if (voicePart < m_additional.parts.size())
            m_additional.parts[voicePart].param8.set(1, ADD::PartParam8::ModeEditCompare, false);
    }

    AdditionalParameterModel& m_additional;
};

template <typename T> using VoiceUpdater = VoicePartUpdater<UpdaterToSendMIDIMeassage<T>, T>;
using VoiceNameUpdater = VoicePartUpdater<StringUpdaterToSendMIDIMeassage, unsigned char>;

// The editor's element mute and solo switch an element off on the
// instrument while its own switch stays on.
class VoiceElementParam8ConvertUpdater : public VoiceUpdater<unsigned char> {
public:
    using VoiceUpdater<unsigned char>::VoiceUpdater;

protected:
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        if (this->isBulk())
            return;
        const unsigned char sent = index == E::ElementSwitch ? elementSwitch(part, value) : value;
        sendMessageToNormal(part, sent, index);
    }

private:
    unsigned char elementSwitch(ModelPart* part, unsigned char value)
    {
        const uint16_t element = holderNumber(part);
        const uint16_t voicePart = voicePartOfLeaf(part);
        if (voiceTypeOfLeaf(part) != VoiceType_Normal || element >= editorElementSum ||
            voicePart >= m_additional.parts.size())
            return value;
        auto& partFlags = m_additional.parts[voicePart];
        if (partFlags.param8.value(ADD::PartParam8::ElementSoloSwitch) == 1)
            return partFlags.param8.value(ADD::PartParam8::CurrentSelectElement) == element ? value : 0;
        if (element < partFlags.elements.size() &&
            partFlags.elements[element].param8.value(ADD::ElementParam8::ElementMuteSwitch) == 1)
            return 0;
        return value;
    }
};

} // namespace

uint8_t voiceTypeOfLeaf(ModelPart* leaf)
{
    return voiceTypeOf(voiceOf(leaf));
}

uint16_t voicePartOfLeaf(ModelPart* leaf)
{
    VoiceParameterModel* voice = voiceOf(leaf);
    return voice == nullptr ? 0 : voice->getPartNumber();
}

uint32_t VoiceCommonParam8SysExSpecInterfaceTable::convertValue(ModelPart* part, uint32_t, uint16_t index,
                                                                unsigned char value)
{
    if (index != VoiceCommonParam8::KnobFunctionSelect1 && index != VoiceCommonParam8::KnobFunctionSelect2)
        return value;
    return packKnobFunctions(*static_cast<ModelParams<unsigned char>*>(part), VoiceCommonParam8::KnobFunctionSelect1,
                             VoiceCommonParam8::KnobFunctionSelect2);
}

uint32_t VoiceElementParam8SysExSpecInterfaceTable::convertValue(ModelPart* part, uint32_t, uint16_t index,
                                                                 unsigned char value)
{
    auto& leaf = *static_cast<ModelParams<unsigned char>*>(part);
    if (index >= E::ControllerSet1ElementSw && index <= E::ControllerSet6ElementSw)
        return nonZeroBits(leaf, E::ControllerSet1ElementSw, E::ControllerSet6ElementSw);
    if (index >= E::LFOSet1ElementSw && index <= E::LFOSet3ElementSw)
        return nonZeroBits(leaf, E::LFOSet1ElementSw, E::LFOSet3ElementSw);
    return value;
}

VoiceParameterUpdater::VoiceParameterUpdater(TransmitHub& hub, SysExMessageBuffer& message,
                                             VoiceParameterModelMap& voices, AdditionalParameterModel& additional)
{
    BlockUpdaters& u = m_updaters;
    const EditFlag none;
    auto& name = u.make<VoiceNameUpdater>(additional, hub, m_nameSpec, message, none);
    auto& common = u.make<VoiceUpdater<unsigned char>>(additional, hub, m_commonSpec, message, none, BulkMask_TgBulk);
    auto& audition = u.make<VoiceUpdater<unsigned char>>(additional, hub, m_auditionSpec, message, none);
    auto& audition16 = u.make<VoiceUpdater<unsigned short>>(additional, hub, m_audition16Spec, message, none);
    auto& element = u.make<VoiceElementParam8ConvertUpdater>(additional, hub, m_elementSpec, message, none,
                                                             BulkMask_TgBulk);
    auto& element16 =
        u.make<VoiceUpdater<unsigned short>>(additional, hub, m_element16Spec, message, none, BulkMask_TgBulk);
    auto& insertion = u.make<VoiceUpdater<unsigned char>>(additional, hub, m_insertionSpec, message, none, BulkMask_TgBulk);
    auto& insertionL = u.make<VoiceUpdater<unsigned short>>(additional, hub, m_insertionLSpec, message, none, BulkMask_TgBulk);
    auto& insertionA = u.make<VoiceUpdater<unsigned short>>(additional, hub, m_insertionASpec, message, none, BulkMask_TgBulk);
    auto& insertionB = u.make<VoiceUpdater<unsigned short>>(additional, hub, m_insertionBSpec, message, none, BulkMask_TgBulk);
    for (uint16_t p = 0; p < voices.getPartSum(); ++p) {
        VoiceParameterModel* voice = voices.parts(p);
        if (voice == nullptr)
            continue;
        u.watch(voice->common.name, name);
        u.watch(voice->common.param8, common);
        u.watch(voice->audition.param8, audition);
        u.watch(voice->audition.param16, audition16);
        u.watch(voice->insertion.param8, insertion);
        u.watch(voice->insertion.param16, insertionL);
        if (voice->insertion.blocks.size() > 1) {
            u.watch(voice->insertion.blocks[0].param16, insertionA);
            u.watch(voice->insertion.blocks[1].param16, insertionB);
        }
        for (uint16_t e = 0; e < voice->getElementSum(); ++e) {
            u.watch(voice->elements[e].param8, element);
            u.watch(voice->elements[e].param16, element16);
        }
    }
}

} // namespace CMA_vst_kelta_keltb
