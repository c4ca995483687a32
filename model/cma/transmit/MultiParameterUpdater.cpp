#include "model/cma/transmit/MultiParameterUpdater.h"

#include "model/cma/transmit/PackedBits.h"
#include "model/cma/transmit/ReceiveSwitches.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"

#include <algorithm>

namespace CMA_vst_kelta_keltb {

namespace {

namespace P = MultiPartParam8;

constexpr uint32_t audioInputInsertionBit = 1u << 19;

// The part EQ's offset from the common EQ: 64 is no offset; frequencies
// stop at their maximum, gains and Q at 127.
uint32_t relativeToCommonEq(unsigned char value, unsigned char common, unsigned char maximum)
{
    const int sum = value + common;
    if (sum < 64)
        return 0;
    return static_cast<uint32_t>(std::min(sum - 64, static_cast<int>(maximum)));
}

template <typename T> using Updater = UpdaterToSendMIDIMeassage<T>;

} // namespace

uint32_t insertionSwitchMask(MultiParameterModel& multi)
{
    uint32_t mask = 0;
    for (uint16_t p = 0; p < std::min<uint16_t>(multi.getPartSum(), 16); ++p)
        if (multi.parts[p].param8.value(P::InsertionSwitch) == 1)
            mask |= 1u << p;
    if (multi.getAudioInputPartSum() > 0 &&
        multi.audioInputParts[0].param8.value(AudioInputPartParam8::InsertionSwitch) == 1)
        mask |= audioInputInsertionBit;
    return mask;
}

uint32_t MultiCommonParam8SysExSpecInterfaceTable::convertValue(ModelPart* part, uint32_t, uint16_t index,
                                                                unsigned char value)
{
    if (index != MultiCommonParam8::KnobFunctionSelect1 && index != MultiCommonParam8::KnobFunctionSelect2)
        return value;
    return packKnobFunctions(*static_cast<ModelParams<unsigned char>*>(part), MultiCommonParam8::KnobFunctionSelect1,
                             MultiCommonParam8::KnobFunctionSelect2);
}

uint32_t PartParam8SysExSpecIFaceTableForMultiMode::convertValue(ModelPart* part, uint32_t, uint16_t index,
                                                                 unsigned char value)
{
    if (index == P::Detune)
        return (value & 0x0Fu) | ((value * 8u) & 0x780u);
    if (index == P::InsertionSwitch)
        return insertionSwitchMask(m_multi);
    if (!receiveSwitchGroup(index).empty())
        return packReceiveSwitches(*static_cast<ModelParams<unsigned char>*>(part), index);
    return value;
}

uint32_t PartEqParamsSysExSpecIFaceTableForAllMode::convertValue(ModelPart*, uint32_t state, uint16_t index,
                                                                 unsigned char value)
{
    if (state == StateTyp_GeneralVoice)
        return value;
    const unsigned char common = m_multi.common.param8.value(MultiCommonParam8::EQLowFrequency + index);
    const bool frequency = index == MultiPartEqParam8::EQLowFrequency || index == MultiPartEqParam8::EQMidFrequency ||
                           index == MultiPartEqParam8::EQHighFrequency;
    return relativeToCommonEq(value, common, frequency ? multiPartEqParam8Spec[index].maximum : 127);
}

uint32_t AudioPartParam8SysExSpecIFaceTableForMultiMode::convertValue(ModelPart*, uint32_t, uint16_t index,
                                                                      unsigned char value)
{
    return index == AudioInputPartParam8::InsertionSwitch ? insertionSwitchMask(m_multi) : value;
}

MultiParameterUpdater::MultiParameterUpdater(TransmitHub& hub, SysExMessageBuffer& message,
                                             MultiParameterModel& multi, VoiceParameterModel* firstPartVoice,
                                             AdditionalParameterModel& additional)
    : m_partSpec(multi), m_audioPartSpec(multi), m_partEqSpec(multi)
{
    m_reverb8Spec.setReferenceVoice(firstPartVoice);
    m_reverb16Spec.setReferenceVoice(firstPartVoice);
    m_chorus8Spec.setReferenceVoice(firstPartVoice);
    m_chorus16Spec.setReferenceVoice(firstPartVoice);
    m_adInsASpec.setReferenceVoice(firstPartVoice);
    m_adInsBSpec.setReferenceVoice(firstPartVoice);
    m_audioPartSpec.setReferenceVoice(firstPartVoice);
    m_partEqSpec.setReferenceVoice(firstPartVoice);

    // Outside the voice state every block raises the common flag; in it the
    // reverb, chorus and part EQ raise the first part's and the rest none.
    auto& commonFlags = additional.common.param8;
    auto* firstPartFlags = additional.parts.size() > 0 ? &additional.parts[0].param8 : nullptr;
    const EditFlag commonFlag(hub, commonFlags, ADD::CommonParam8::ModeEditCompare, nullptr, 0);
    const EditFlag voiceFlag(hub, commonFlags, ADD::CommonParam8::ModeEditCompare, firstPartFlags,
                             ADD::PartParam8::ModeEditCompare);

    BlockUpdaters& u = m_updaters;
    u.watch(multi.common.name, u.make<StringUpdaterToSendMIDIMeassage>(hub, m_nameSpec, message, commonFlag));
    u.watch(multi.common.param8,
            u.make<Updater<unsigned char>>(hub, m_commonSpec, message, commonFlag, BulkMask_TgBulk));
    u.watch(multi.reverb.param16, u.make<Updater<unsigned short>>(hub, m_reverb16Spec, message, voiceFlag, BulkMask_TgBulk));
    u.watch(multi.reverb.param8, u.make<Updater<unsigned char>>(hub, m_reverb8Spec, message, voiceFlag, BulkMask_TgBulk));
    u.watch(multi.chorus.param16, u.make<Updater<unsigned short>>(hub, m_chorus16Spec, message, voiceFlag, BulkMask_TgBulk));
    u.watch(multi.chorus.param8, u.make<Updater<unsigned char>>(hub, m_chorus8Spec, message, voiceFlag, BulkMask_TgBulk));
    if (multi.adInsertion.blocks.size() > 1) {
        u.watch(multi.adInsertion.blocks[0].param16,
                u.make<Updater<unsigned short>>(hub, m_adInsASpec, message, commonFlag, BulkMask_TgBulk));
        u.watch(multi.adInsertion.blocks[1].param16,
                u.make<Updater<unsigned short>>(hub, m_adInsBSpec, message, commonFlag, BulkMask_TgBulk));
    }
    u.watch(multi.masterEq.param8, u.make<Updater<unsigned char>>(hub, m_masterEqSpec, message, commonFlag, BulkMask_TgBulk));
    u.watch(multi.masterEffect.param8,
            u.make<Updater<unsigned char>>(hub, m_masterEffect8Spec, message, commonFlag, BulkMask_TgBulk));
    u.watch(multi.masterEffect.param16,
            u.make<Updater<unsigned short>>(hub, m_masterEffect16Spec, message, commonFlag, BulkMask_TgBulk));
    auto& partVoice = u.make<Updater<unsigned char>>(hub, m_partVoiceSpec, message, commonFlag, BulkMask_TgBulk);
    auto& partEq = u.make<Updater<unsigned char>>(hub, m_partEqSpec, message, voiceFlag, BulkMask_TgBulk);
    auto& part = u.make<Updater<unsigned char>>(hub, m_partSpec, message, commonFlag, BulkMask_TgBulk);
    for (uint16_t p = 0; p < multi.getPartSum(); ++p) {
        u.watch(multi.parts[p].voice, partVoice);
        u.watch(multi.parts[p].eq.param8, partEq);
        u.watch(multi.parts[p].param8, part);
    }
    if (multi.getAudioInputPartSum() > 0)
        u.watch(multi.audioInputParts[0].param8,
                u.make<Updater<unsigned char>>(hub, m_audioPartSpec, message, commonFlag, BulkMask_TgBulk));
    m_partVoice = &partVoice;
}

} // namespace CMA_vst_kelta_keltb
