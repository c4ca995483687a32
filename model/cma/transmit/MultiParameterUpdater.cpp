/*
 * Carries changes of the multi's blocks to the tone generator and out as parameter changes. The
 * constructor makes the updaters and registers them on the leaves, with one instance of each part
 * updater shared by all parts, so the part number comes from the leaf. A common change makes the
 * parts replay their parameters, and their updaters work out the records again from the model. The
 * convertValue() methods shape the outgoing data, in some cases from sibling values as well.
 * Insertion switches go through the unit tool and can write other holders' switches, which runs
 * updaters again.
 */
#include "model/cma/transmit/MultiParameterUpdater.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/core/InsertionUnitManagementTool.h"
#include "model/cma/transmit/AssignableKnob.h"
#include "model/cma/transmit/EffectReplays.h"
#include "model/cma/transmit/EffectTgUpdaters.h"
#include "model/cma/transmit/EffectTgiTables.h"
#include "model/cma/transmit/InsertionUnits.h"
#include "model/cma/transmit/PackedBits.h"
#include "model/cma/transmit/PartTgValues.h"
#include "model/cma/transmit/Replay.h"
#include "model/cma/transmit/TgCodes.h"
#include "model/cma/transmit/ReceiveSwitches.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <algorithm>

namespace CMA_vst_kelta_keltb {

namespace {

namespace P = MultiPartParam8;

// Bit 19 lies above the sixteen part bits that insertionSwitchMask() fills, so a mask with it set
// needs three 7-bit groups.
constexpr uint32_t audioInputInsertionBit = 1u << 19;

// The part EQ's offset from the common EQ: 64 is no offset; frequencies
// stop at their maximum, gains and Q at 127.
uint32_t relativeToCommonEq(unsigned char value, unsigned char common, unsigned char maximum)
{
    // A value of 70 with common 74 gives 80, and 30 with common 20 gives 0. A value of 120 with
    // common 100 comes to 156 and is cut to the maximum passed in, such as 127.
    const int sum = value + common;
    if (sum < 64)
        return 0;
    return static_cast<uint32_t>(std::min(sum - 64, static_cast<int>(maximum)));
}

template <typename T> using Updater = UpdaterToSendMIDIMeassage<T>;
namespace C = MultiCommonParam8;

// The tone-generator road of the blocks that have no records of their own.
template <uint16_t N> constexpr TgiTable<N> withoutTgCodes{TgCommand_Multi, {}};

// The parts a common change reaches: four in the performance state.
uint16_t commonPartCount(TransmitHub& hub, MultiParameterModel& multi)
{
    const uint16_t sum = multi.getPartSum();
    return sum >= 5 && hub.generalState() == StateTyp_GeneralPerformance ? 4 : sum;
}

// Common parameters that the parts' records follow: the part parameter
// replayed, and whether every updater of the part leaf hears it (in the
// performance state only).
struct PartRelay {
    uint16_t common;
    uint16_t part;
    bool everyUpdaterInPerformance = false;
};

// Each common parameter has one row, so a change replays one parameter in each part it reaches.
// Only the two send levels set the third field.
constexpr PartRelay partRelays[] = {
    {C::Pan, P::Pan},
    {C::AEGAttackTime, P::AEGAttackTime},
    {C::AEGDecayTime, P::AEGDecayTime},
    {C::AEGSustainLevel, P::AEGSustainLevel},
    {C::AEGReleaseTime, P::AEGReleaseTime},
    {C::FEGAttackTime, P::FEGAttackTime},
    {C::FEGDecayTime, P::FEGDecayTime},
    {C::FEGReleaseTime, P::FEGReleaseTime},
    {C::FEGDepth, P::FEGDepth},
    {C::CutoffFrequency, P::FilterCutoffFrequency},
    {C::Resonance, P::FilterResonanceWidth},
    {C::Volume, P::Volume},
    {C::PortamentoTime, P::PortamentoTime},
    {C::PortamentoSwitch, P::PortamentoSwitch},
    {C::ReverbSend, P::ReverbSend, true},
    {C::ChorusSend, P::ChorusSend, true},
};

// The common block sends no record of its own: its changes replay the
// parameters of the parts they move (under the load source), the common EQ
// the parts' EQ, and the A/D-input connection type goes to the unit of the
// audio-input part.
class MultiCommonParam8ConvertUpdater : public UpdaterToSendMeassage<unsigned char, C::Sum> {
public:
    // The base is handed m_ownTgiBuffer before that member is constructed, so the base constructor
    // may keep the reference but not use the buffer. The code table is empty: the buffer serves
    // the audio-input connection type.
    MultiCommonParam8ConvertUpdater(MultiParameterModel& multi, TransmitHub& hub,
                                    MeassageSpecInterface<unsigned char>& spec, SysExMessageBuffer& message,
                                    EditFlag editFlag)
        : UpdaterToSendMeassage(hub, spec, withoutTgCodes<C::Sum>, m_ownTgiBuffer, message, editFlag), m_multi(multi)
    {
    }

protected:
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        for (const PartRelay& relay : partRelays)
            if (relay.common == index)
                updateToPartParameter(relay.part,
                                      relay.everyUpdaterInPerformance &&
                                          m_hub.generalState() == StateTyp_GeneralPerformance);
        // The common EQ parameters are taken to lie in the same order as a part's, so subtracting
        // the first index gives the part's index: EQLowFrequency becomes 0.
        if (index >= C::EQLowFrequency && index <= C::EQHighGain)
            updateToPartEq(static_cast<uint16_t>(index - C::EQLowFrequency));
        if (index == C::ADInputInsertionConnectType)
            updateToAdInputInsertionConnectType(value);
        // The common parameter's own message goes out after the replays, when their load scope has
        // ended, and not while a bulk is collected. The qualified call names the base's version
        // directly.
        if (!isBulk())
            UpdaterToSendMIDIMeassage::sendMessageToNormal(part, value, index);
    }

private:
    void updateToPartParameter(uint16_t partIndex, bool everyUpdater)
    {
        // MessageSource_Load leaves the tone-generator road open and closes the MIDI and edit-flag
        // roads, so the replays refresh the parts' records without sending part parameter changes
        // or marking an edit.
        const MessageSourceScope load(m_hub, MessageSource_Load);
        for (uint16_t p = 0; p < commonPartCount(m_hub, m_multi); ++p)
            replay(m_multi.parts[p].param8, partIndex, everyUpdater);
    }

    void updateToPartEq(uint16_t eqIndex)
    {
        const MessageSourceScope load(m_hub, MessageSource_Load);
        for (uint16_t p = 0; p < commonPartCount(m_hub, m_multi); ++p)
            replay(m_multi.parts[p].eq.param8, eqIndex);
    }

    void updateToAdInputInsertionConnectType(unsigned char value)
    {
        sendConnectTypeToAudioInputUnit(m_hub, m_ownTgiBuffer, value);
    }

    MultiParameterModel& m_multi;
    // Separate from the shared buffer, so the reset in sendConnectTypeToAudioInputUnit() cannot
    // drop records that a bulk has collected there.
    TGInterfaceBuffer m_ownTgiBuffer{TGInterfaceBuffer::RecordSize + 4};
};

// A part's records follow the common settings and the editor's mute and
// solo, from a buffer of its own; its parameter change carries its own value. The insertion switch
// takes or gives back an insertion unit; the assignable knobs also take
// the control-change road outside the voice state.
class MultiPartParam8ConvertUpdater : public UpdaterToSendMeassage<unsigned char, P::Sum> {
public:
    MultiPartParam8ConvertUpdater(MultiParameterModel& multi, AdditionalParameterModel& additional, TransmitHub& hub,
                                  MeassageSpecInterface<unsigned char>& spec, SysExMessageBuffer& message,
                                  EditFlag editFlag)
        : UpdaterToSendMeassage(hub, spec, tgiMultiPartParam8Table, m_ownTgiBuffer, message, editFlag),
          m_multi(multi), m_additional(additional)
    {
    }

protected:
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        // The insertion switch leaves early because it acts on an insertion unit and not through a
        // plain part record; updateToInsSwitch() also sends its parameter change.
        if (index == P::InsertionSwitch) {
            updateToInsSwitch(part, value);
            return;
        }
        if (tgRoadOpen())
            sendTgInterface(part, value, index);
        UpdaterToSendMIDIMeassage::sendMessageToNormal(part, value, index);
        if (index == P::AssignableKnob1Value)
            updateToAssignableKnobValue(part, value, SystemParam8::Assign1ControlNumber);
        else if (index == P::AssignableKnob2Value)
            updateToAssignableKnobValue(part, value, SystemParam8::Assign2ControlNumber);
    }

    bool drawUpTgIParameterCode(ModelPart* part, unsigned char value, uint16_t index) override
    {
        const uint16_t partNumber = holderNumber(part);
        // partTgValue() gets both models and the state because the value recorded can differ from
        // the value set. An empty answer means no record for this change.
        const std::optional<PartTgValue> recorded =
            partTgValue({m_multi, m_additional, m_hub.generalState()}, partNumber, index, value);
        if (!recorded)
            return false;
        if (recorded->damp)
            m_hub.sendTools().sendDamp(static_cast<uint8_t>(partNumber));
        // A part has one decay time for each envelope, while the tone generator takes two, so a
        // decay change adds a second record with the same value. Adding a third record would need
        // a larger m_ownTgiBuffer.
        m_tgiBuffer.addParameInterface(*m_tgiTable.codes[index], recorded->value);
        if (index == P::AEGDecayTime)
            m_tgiBuffer.addParameInterface(TG::MP_AEG_DECAY2_TIME, recorded->value);
        else if (index == P::FEGDecayTime)
            m_tgiBuffer.addParameInterface(TG::MP_FEG_DECAY2_TIME, recorded->value);
        return true;
    }

    uint16_t tgCommandOption(ModelPart* part) override { return holderNumber(part); }

private:
    void updateToInsSwitch(ModelPart* part, unsigned char value)
    {
        const uint16_t partNumber = holderNumber(part);
        // Any value but 1 gives the unit back. With 1, the insertion effect is replayed only if
        // takeInsertionUnit() succeeded, and not while a whole multi is being reflected. The
        // callback lets takeInsertionUnit() change the switch of another holder.
        if (value != 1) {
            releaseInsertionUnit(m_hub, m_tgiBuffer, partNumber);
        } else if (takeInsertionUnit(m_hub, m_tgiBuffer, partNumber,
                                     [this](uint16_t holder, unsigned char on) { setInsertionSwitch(holder, on); }) &&
                   !m_hub.isActionStatus(ActionStatus_Execut_ReflectMulti)) {
            replayConnectType(partNumber);
        }
        // Sent last because the message carries the mask of all switches, which
        // insertionSwitchMask() reads from the model: changes made to other holders above are then
        // already in it.
        if (!isBulk())
            UpdaterToSendMIDIMeassage::sendMessageToNormal(part, value, P::InsertionSwitch);
    }

    // Another holder's switch, written through the model so that its own
    // updater runs.
    void setInsertionSwitch(uint16_t holder, unsigned char on)
    {
        // Holder numbers below the part count are parts; those from InsertionUnit_AudioInputPart
        // up are audio-input parts, so that base is subtracted to index them. A number outside
        // both ranges is ignored. Writing a part's switch re-enters this same updater, which
        // serves all parts and so shares m_tgiBuffer with the call in progress.
        if (holder < m_multi.getPartSum())
            m_multi.parts[holder].param8.set(on, P::InsertionSwitch, true);
        else if (holder >= InsertionUnit_AudioInputPart &&
                 holder - InsertionUnit_AudioInputPart < m_multi.getAudioInputPartSum())
            m_multi.audioInputParts[holder - InsertionUnit_AudioInputPart].param8.set(
                on, AudioInputPartParam8::InsertionSwitch, true);
    }

    // The part voice's connection type again, which replays its insertion effect.
    void replayConnectType(uint16_t partNumber)
    {
        VoiceParameterModel* voice = m_hub.coreModel().voice(partNumber);
        if (voice == nullptr)
            return;
        // The load source keeps this replay to the tone generator: the connection type itself has
        // not changed, so no parameter change or edit flag is due.
        const MessageSourceScope load(m_hub, MessageSource_Load);
        replay(voice->insertion.param8, VoiceEffectInsertionParam8::InsertionConnectType);
    }

    void updateToAssignableKnobValue(ModelPart* part, unsigned char value, uint16_t systemIndex)
    {
        const uint32_t state = m_hub.generalState();
        if (state == StateTyp_GeneralPerformance || state == StateTyp_GeneralMulti || state == StateTyp_GeneralDemo)
            sendAssignableKnobValue(m_hub, systemIndex, value, holderNumber(part));
    }

    MultiParameterModel& m_multi;
    AdditionalParameterModel& m_additional;
    // Its records go out at once, whatever a bulk collects elsewhere: the
    // decay times' two records at most.
    TGInterfaceBuffer m_ownTgiBuffer{2 * TGInterfaceBuffer::RecordSize};
};

// A part's EQ records the value it sends: relative to the common EQ outside
// the voice state.
class MultiPartEqParam8ConvertUpdater : public UpdaterToSendMeassage<unsigned char, MultiPartEqParam8::Sum> {
public:
    using UpdaterToSendMeassage::UpdaterToSendMeassage;

protected:
    bool drawUpTgIParameterCode(ModelPart* part, unsigned char value, uint16_t index) override
    {
        // Converting here gives the record the same value as the parameter change. The result fits
        // a byte: it is either the byte passed in or a sum limited by a byte-sized maximum.
        const auto sent = static_cast<unsigned char>(m_spec.convertValue(part, m_hub.generalState(), index, value));
        return UpdaterToSendMeassage::drawUpTgIParameterCode(part, sent, index);
    }

    uint16_t tgCommandOption(ModelPart* part) override
    {
        // The leaf sits in the part's EQ node, not in the part itself, so one step up is needed
        // before holderNumber() finds the part.
        ModelPart* eq = part == nullptr ? nullptr : part->getParentNode();
        return holderNumber(eq);
    }
};

} // namespace

void sendConnectTypeToAudioInputUnit(TransmitHub& hub, TGInterfaceBuffer& buffer, unsigned char value)
{
    // Without a unit tool, or while the audio input holds no unit, there is nowhere to send the
    // type, so nothing goes out. unit is read only after seekUsed() has succeeded.
    InsertionUnitManagementTool* units = hub.coreModel().insUnitTool();
    uint8_t unit = 0;
    if (units == nullptr || !units->seekUsed(InsertionUnit_AudioInputPart, unit))
        return;
    buffer.reset();
    // Takes a copy, since the table's code is shared and its second byte has to name the unit in
    // use. The command word gets the audio-input part's number by the OR below.
    TgCode code = *tgiEffectInsertionParam8Table.codes[VoiceEffectInsertionParam8::InsertionConnectType];
    code[1] = units->tgiParameterCode(unit);
    buffer.addParameInterface(code, static_cast<uint8_t>(value));
    sendTgRecords(hub, buffer, tgiEffectInsertionParam8Table.command | InsertionUnit_AudioInputPart);
}

uint32_t insertionSwitchMask(MultiParameterModel& multi)
{
    // With parts[0], parts[2] and the audio input switched on the mask is 0x80005. The limit of 16
    // keeps part bits clear of bit 19, and only the first audio-input part is counted.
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
    // Both selects share one data value, so a change of either sends the pair. It is read from the
    // leaf and not from value, so the leaf must already hold the change.
    if (index != MultiCommonParam8::KnobFunctionSelect1 && index != MultiCommonParam8::KnobFunctionSelect2)
        return value;
    return packKnobFunctions(*static_cast<ModelParams<unsigned char>*>(part), MultiCommonParam8::KnobFunctionSelect1,
                             MultiCommonParam8::KnobFunctionSelect2);
}

uint32_t PartParam8SysExSpecIFaceTableForMultiMode::convertValue(ModelPart* part, uint32_t, uint16_t index,
                                                                 unsigned char value)
{
    // Splits the byte into nibbles for two 7-bit groups: the low nibble stays and the high one
    // moves up three bits, past bit 6. 0x5A gives 0x28A, whose two groups are 5 and 10.
    if (index == P::Detune)
        return (value & 0x0Fu) | ((value * 8u) & 0x780u);
    if (index == P::InsertionSwitch)
        return insertionSwitchMask(m_multi);
    // The switches packed with this one are read from the leaf, so value itself is not used.
    if (isReceiveSwitch(index))
        return packReceiveSwitches(*static_cast<ModelParams<unsigned char>*>(part), index);
    return value;
}

uint32_t PartEqParamsSysExSpecIFaceTableForAllMode::convertValue(ModelPart*, uint32_t state, uint16_t index,
                                                                 unsigned char value)
{
    if (state == StateTyp_GeneralVoice)
        return value;
    // The index is added to the first common EQ parameter, the reverse of the subtraction in
    // MultiCommonParam8ConvertUpdater, so both blocks must keep the same order.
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

MultiParameterUpdater::MultiParameterUpdater(TransmitHub& hub, TGInterfaceBuffer& tgiBuffer, SysExMessageBuffer& message,
                                             MultiParameterModel& multi, VoiceParameterModel* firstPartVoice,
                                             AdditionalParameterModel& additional)
    : m_partSpec(multi), m_audioPartSpec(multi), m_partEqSpec(multi)
{
    // The voice state has separate tables for normal and drum voices; these specs choose by the
    // type of the first part's voice.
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
    // Null when there are no additional parts, which leaves voiceFlag without a part flag to
    // raise.
    auto* firstPartFlags = additional.parts.size() > 0 ? &additional.parts[0].param8 : nullptr;
    const EditFlag commonFlag(hub, commonFlags, ADD::CommonParam8::ModeEditCompare, nullptr, 0);
    const EditFlag voiceFlag(hub, commonFlags, ADD::CommonParam8::ModeEditCompare, firstPartFlags,
                             ADD::PartParam8::ModeEditCompare);
    namespace AB = ADD::BypassParam8;
    using Effect16 = BypassedEffectParam16ConvertUpdater;

    BlockUpdaters& u = m_updaters;
    u.watch(multi.common.name, u.make<StringUpdaterToSendMIDIMeassage>(hub, m_nameSpec, message, commonFlag));
    u.watch(multi.common.param8, u.make<MultiCommonParam8ConvertUpdater>(multi, hub, m_commonSpec, message, commonFlag));
    u.watch(multi.reverb.param16, u.make<Effect16>(additional, AB::ReverbEffectOnOff, hub, m_reverb16Spec,
                                                   tgiVoiceEffectReverbParam16Table, tgiBuffer, message, voiceFlag));
    u.watch(multi.reverb.param8, u.make<UpdaterToSendMeassage<unsigned char, EffectReverbParam8::Sum>>(
                                     hub, m_reverb8Spec, tgiVoiceEffectReverbParam8Table, tgiBuffer, message, voiceFlag));
    u.watch(multi.chorus.param16, u.make<Effect16>(additional, AB::ChorusEffectOnOff, hub, m_chorus16Spec,
                                                   tgiVoiceEffectChorusParam16Table, tgiBuffer, message, voiceFlag));
    u.watch(multi.chorus.param8, u.make<UpdaterToSendMeassage<unsigned char, EffectChorusParam8::Sum>>(
                                     hub, m_chorus8Spec, tgiVoiceEffectChorusParam8Table, tgiBuffer, message, voiceFlag));
    // Both blocks are registered together or not at all, so neither is indexed when there are
    // fewer than two.
    if (multi.adInsertion.blocks.size() > 1) {
        u.watch(multi.adInsertion.blocks[0].param16,
                u.make<AdInsParam16ConvertUpdater>(additional, hub, m_adInsASpec, tgiEffectInsertionAParam16Table,
                                                   tgiBuffer, message, commonFlag));
        u.watch(multi.adInsertion.blocks[1].param16,
                u.make<AdInsParam16ConvertUpdater>(additional, hub, m_adInsBSpec, tgiEffectInsertionBParam16Table,
                                                   tgiBuffer, message, commonFlag));
    }
    auto& masterEq = u.make<MasterEqParam8ConvertUpdater>(additional, hub, m_masterEqSpec, tgiMasterEqParam8Table,
                                                          tgiBuffer, message, commonFlag);
    masterEq.gateTgRoad(TgGate::OutsideVoiceState);
    u.watch(multi.masterEq.param8, masterEq);
    u.watch(multi.masterEffect.param8, u.make<UpdaterToSendMeassage<unsigned char, EffectMasterParam8::Sum>>(
                                           hub, m_masterEffect8Spec, tgiMasterEffectParam8Table, tgiBuffer, message,
                                           commonFlag));
    u.watch(multi.masterEffect.param16, u.make<Effect16>(additional, Effect16::NoBypass, hub, m_masterEffect16Spec,
                                                         tgiMasterEffectParam16Table, tgiBuffer, message, commonFlag));
    auto& partVoice = u.make<Updater<unsigned char>>(hub, m_partVoiceSpec, message, commonFlag, BulkMask_TgBulk);
    auto& partEq = u.make<MultiPartEqParam8ConvertUpdater>(hub, m_partEqSpec, tgiMultiPartEqParam8Table, tgiBuffer,
                                                           message, voiceFlag);
    // Takes no tgiBuffer, unlike partEq, because it sends its records from a buffer of its own.
    auto& part =
        u.make<MultiPartParam8ConvertUpdater>(multi, additional, hub, m_partSpec, message, commonFlag);
    for (uint16_t p = 0; p < multi.getPartSum(); ++p) {
        u.watch(multi.parts[p].voice, partVoice);
        u.watch(multi.parts[p].eq.param8, partEq);
        u.watch(multi.parts[p].param8, part);
    }
    // Only the first audio-input part is watched, the same one whose switch insertionSwitchMask()
    // reads.
    if (multi.getAudioInputPartSum() > 0)
        u.watch(multi.audioInputParts[0].param8,
                u.make<AudioInputPartParam8ConvertUpdater>(hub, m_audioPartSpec, tgiAudioInputPartParam8Table,
                                                           tgiBuffer, message, commonFlag));
    m_partVoice = &partVoice;
}

} // namespace CMA_vst_kelta_keltb
