/*
 * Carries parameter changes of the part voices to the instrument as messages and to the tone
 * generator as records. The constructor builds one updater for a kind of parameter block and hooks
 * it to that block in the voices of the map, so an updater stores no part number: it finds the
 * part again from the changed leaf and that leaf's root. Outside a bulk a change goes out at once;
 * during a bulk it is collected as records in the shared tone-generator buffer. The hub's general
 * state decides on the part select, the multi mirror and the knob control changes, while the
 * additional model supplies edit flags, solo, mute and bypass.
 */
#include "model/cma/transmit/VoiceParameterUpdater.h"

#include "model/cma/core/InsertionUnitManagementTool.h"
#include "model/cma/transmit/AssignableKnob.h"
#include "model/cma/transmit/EffectTgiTables.h"
#include "model/cma/transmit/ModeSpecInterfaces.h"
#include "model/cma/transmit/Replay.h"
#include "model/cma/transmit/TgRoadUpdaters.h"
#include "model/cma/transmit/PackedBits.h"
#include "model/cma/transmit/VoiceTgRecords.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"

#include <utility>

namespace CMA_vst_kelta_keltb {

namespace {

using ModelSrv_vst_kelta_keltb::ModelPart;
namespace VC = VoiceCommonParam8;
namespace VE = VoiceElementParam8;

// First address byte of the part select; the other two are zero and the part number travels as
// data.
constexpr uint8_t partSelectHigh = 0x0D;

// The cast is unchecked, so the leaf has to sit in a voice tree. Hooking these updaters to a leaf
// of another model would make the part number and type read from it meaningless.
VoiceParameterModel* voiceOf(ModelPart* leaf)
{
    return leaf == nullptr ? nullptr : static_cast<VoiceParameterModel*>(leaf->getRoot());
}

// Selects the voice's part on the instrument before a parameter change in
// the multi state, and raises the part's edit flag.
template <typename Base, typename V> class VoicePartUpdater : public Base {
public:
    // Takes the additional model off the front and forwards the rest to Base in its order. The
    // model is held by reference and must outlive the updater.
    template <typename... Args>
    VoicePartUpdater(AdditionalParameterModel& additional, Args&&... args)
        : Base(std::forward<Args>(args)...), m_additional(additional)
    {
    }

protected:
    // With part 3 changed in the multi state, the message is the header 0D 00 00 for the device,
    // then 03, then F7.
    void sendMidiMessageIntroduction(ModelPart* part, V, uint16_t, uint8_t device) override
    {
        // In the voice state the parameter message goes out without a part select before it.
        if (this->m_hub.generalState() != StateTyp_GeneralMulti)
            return;
        this->m_message.setHeader(device, partSelectHigh, 0x00, 0x00);
        // The mask keeps the number below 0x80, as a MIDI data byte needs its top bit clear.
        this->m_message.setData(static_cast<unsigned char>(voicePartOfLeaf(part) & 0x7F));
        // F7 closes the system exclusive message, so it has to be appended after the part number
        // and before the send.
        this->m_message.setData(static_cast<unsigned char>(0xF7));
        this->m_message.addMIDIData(SysExMessageBuffer::Kind_CommonMessage);
        this->m_hub.bridge().sendMIDICommonMessage(this->m_message, this->m_destination);
    }

    void execEditFlag(ModelPart* part, uint16_t) override
    {
        // The number is checked against the additional model's parts before use; a part beyond
        // them gets no flag. A null leaf counts as part 0.
        const uint16_t voicePart = voicePartOfLeaf(part);
        // Raised as every block's edit flag is: a flag already up is not
        // written again.
        if (voicePart < m_additional.parts.size())
            EditFlag(m_additional.parts[voicePart].param8, ADD::PartParam8::ModeEditCompare).raise();
    }

    // Holds the edit flags raised here, and is read by derived updaters for element solo, element
    // mute and insertion bypass.
    AdditionalParameterModel& m_additional;
};

// For blocks that go out as messages only, such as the audition parameters; it takes no
// tone-generator table.
template <typename T> using VoiceUpdater = VoicePartUpdater<UpdaterToSendMIDIMeassage<T>, T>;
using VoiceNameUpdater = VoicePartUpdater<StringUpdaterToSendMIDIMeassage, unsigned char>;

// A part voice's updater with the tone-generator road: the part number in
// the command word.
template <typename Base, typename V> class VoiceTgUpdater : public VoicePartUpdater<Base, V> {
public:
    using VoicePartUpdater<Base, V>::VoicePartUpdater;

protected:
    // The tables hold one code for a parameter whatever the part, so this number is what tells the
    // parts apart.
    uint16_t tgCommandOption(ModelPart* part) override { return voicePartOfLeaf(part); }
};

// N is the parameter count of the block and has to match the tone-generator table handed to the
// constructor.
template <typename T, uint16_t N> using VoiceBulkUpdater = VoiceTgUpdater<UpdaterToSendBulkMeassage<T, N>, T>;

// Multi part parameters that a voice common parameter stands for in the
// voice state (Pan to Resonance).
uint16_t multiPartIndexOf(uint16_t commonIndex)
{
    namespace P = MultiPartParam8;
    // Expects an index from Pan to Resonance, the range execUpdate lets through. Pan and NoteShift
    // are matched by name because they lie outside the two runs mapped by distance below.
    if (commonIndex == VC::Pan)
        return P::Pan;
    if (commonIndex == VC::NoteShift)
        return P::NoteShift;
    // Only the upper bound is tested, so Pan has to be handled before this: it would pass too and
    // give a negative distance. The entry two after AEGAttackTime here maps to the entry two after
    // AEGAttackTime in the multi list.
    if (commonIndex <= VC::FEGDecayTime)
        return static_cast<uint16_t>(P::AEGAttackTime + (commonIndex - VC::AEGAttackTime));
    // The second run counts from its own anchor, so it need not follow directly on the first one
    // in the multi list.
    return static_cast<uint16_t>(P::FEGReleaseTime + (commonIndex - VC::FEGReleaseTime));
}

// Pan to Resonance stand in for the part's multi parameters, which carry
// them to the tone generator; the others take the tone-generator road
// (Mono/Poly Mode inverted) and go out as parameter changes. The assignable
// knobs also go as control changes in the voice state.
class VoiceCommonParam8ConvertUpdater : public VoiceBulkUpdater<unsigned char, VC::Sum> {
public:
    using Base = VoiceBulkUpdater<unsigned char, VC::Sum>;
    using Base::Base;

protected:
    // Chooses one tone-generator route by index and bulk state, then sends the parameter message,
    // then serves the knobs. The three steps are independent: a Pan change outside a bulk is
    // mirrored to the multi part and also goes out as a voice parameter.
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        // Tested first, so this range stays off the voice's own tone-generator route both during a
        // bulk and outside it.
        if (index >= VC::Pan && index <= VC::Resonance)
            updateToMultiPartParameter(part, value, index);
        else if (isBulk() && m_tgFlag && hasTgCode(index) && drawsBulkRecords())
            drawUpTgIParameterCode(part, value, index);
        else if (!isBulk() && tgRoadOpen())
            sendTgInterface(part, value, index);
        // While a bulk is collected no single parameter message is sent.
        if (!isBulk())
            UpdaterToSendMIDIMeassage::sendMessageToNormal(part, value, index);
        // This test does not look at isBulk, so a knob value met during a bulk reaches the
        // control-change road as well.
        if (index == VC::AssignableKnob1Value)
            updateToAssignableKnobValue(part, value, SystemParam8::Assign1ControlNumber);
        else if (index == VC::AssignableKnob2Value)
            updateToAssignableKnobValue(part, value, SystemParam8::Assign2ControlNumber);
    }

    bool drawUpTgIParameterCode(ModelPart*, unsigned char value, uint16_t index) override
    {
        // Dereferences the table entry without a test; execUpdate asks hasTgCode before it calls
        // here.
        m_tgiBuffer.addParameInterface(*m_tgiTable.codes[index], voiceCommonTgValue(index, value));
        return true;
    }

private:
    // In the voice state the part's multi parameter hears the value first
    // (a drum voice's note shift as 64), replayed under the load source.
    void updateToMultiPartParameter(ModelPart* part, unsigned char value, uint16_t index)
    {
        MultiParameterModel* multi = m_hub.coreModel().multi();
        const uint16_t voicePart = voicePartOfLeaf(part);
        // Nothing is mirrored in the multi state, without a multi model, or when the part number
        // exceeds the multi's parts.
        if (m_hub.generalState() != StateTyp_GeneralVoice || multi == nullptr || voicePart >= multi->getPartSum())
            return;
        // For a drum voice a note shift of 70 is mirrored as 64, while the voice's own parameter
        // message still carries 70.
        const unsigned char mirrored = index == VC::NoteShift && voiceTypeOfLeaf(part) != VoiceType_Normal ? 64 : value;
        // The scope object has to be alive during the push below, so it is declared before it and
        // ends with the function.
        const MessageSourceScope load(m_hub, MessageSource_Load);
        multi->parts[voicePart].param8.pushToUpdaters(mirrored, multiPartIndexOf(index), false);
    }

    void updateToAssignableKnobValue(ModelPart* part, unsigned char value, uint16_t systemIndex)
    {
        // In the multi state a knob change goes out as a parameter message only.
        if (m_hub.generalState() == StateTyp_GeneralVoice)
            sendAssignableKnobValue(m_hub, systemIndex, value, voicePartOfLeaf(part));
    }
};

// The editor's element mute and solo switch an element off on the
// instrument while its own switch stays on; the controller-set and LFO-set
// switches go as their group's bits. A record carries the element number.
class VoiceElementParam8ConvertUpdater : public VoiceBulkUpdater<unsigned char, VE::Sum> {
public:
    using Base = VoiceBulkUpdater<unsigned char, VE::Sum>;
    using Base::Base;

protected:
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        auto& leaf = param8BlockOf(part);
        // Solo and mute touch only the switch as sent; the value in the leaf stays as it is.
        const unsigned char switched = index == VE::ElementSwitch ? elementSwitch(part, value) : value;
        if (!isBulk()) {
            // For a controller-set or LFO-set switch convertValue ignores the value passed in and
            // packs the whole group from the leaf, so the leaf must hold the new value by now. The
            // state argument 0 has no effect, as this spec's convertValue does not read it.
            sendMessageToNormal(part, static_cast<unsigned char>(m_spec.convertValue(part, 0, index, switched)), index);
            return;
        }
        // From here on a bulk is running; a parameter without a code, or a bulk that draws no
        // records, adds nothing.
        if (!m_tgFlag || !hasTgCode(index) || !drawsBulkRecords())
            return;
        // An empty result means this index adds no record of its own.
        if (const std::optional<unsigned char> recorded = elementBulkTgValue(leaf, index, switched))
            drawUpTgIParameterCode(part, *recorded, index);
    }

    bool drawUpTgIParameterCode(ModelPart* part, unsigned char value, uint16_t index) override
    {
        addElementTgRecord(m_tgiBuffer, *m_tgiTable.codes[index], holderNumber(part), value);
        return true;
    }

private:
    // Solo is decided before mute. With solo on and element 2 selected, element 2 sends its own
    // switch even if it is muted, and the others send 0; an element whose own switch is 0 stays
    // off in either case.
    unsigned char elementSwitch(ModelPart* part, unsigned char value)
    {
        const uint16_t element = holderNumber(part);
        const uint16_t voicePart = voicePartOfLeaf(part);
        // Drum keys, elements beyond the editor's and parts without additional flags pass
        // unchanged, which also keeps the indexing below in range.
        if (voiceTypeOfLeaf(part) != VoiceType_Normal || element >= EditorElementSum ||
            voicePart >= m_additional.parts.size())
            return value;
        auto& partFlags = m_additional.parts[voicePart];
        if (partFlags.param8.value(ADD::PartParam8::ElementSoloSwitch) == 1)
            return partFlags.param8.value(ADD::PartParam8::CurrentSelectElement) == element ? value : 0;
        // The additional model may hold fewer elements than the voice, so the index is checked
        // before the mute flag is read.
        if (element < partFlags.elements.size() &&
            partFlags.elements[element].param8.value(ADD::ElementParam8::ElementMuteSwitch) == 1)
            return 0;
        return value;
    }
};

// The wave number's record carries the element number.
class VoiceElementParam16ConvertUpdater : public VoiceBulkUpdater<unsigned short, VoiceElementParam16::Sum> {
public:
    using Base = VoiceBulkUpdater<unsigned short, VoiceElementParam16::Sum>;
    using Base::Base;

protected:
    bool drawUpTgIParameterCode(ModelPart* part, unsigned short value, uint16_t index) override
    {
        addElementTgRecord(m_tgiBuffer, *m_tgiTable.codes[index], holderNumber(part), value);
        return true;
    }
};

// The insertion unit the voice's part holds, if any.
bool partInsertionUnit(TransmitHub& hub, ModelPart* part, uint8_t& unit)
{
    // False covers both a missing tool and a part without a unit. A true result also proves the
    // tool exists, which insertionUnitCode relies on.
    InsertionUnitManagementTool* units = hub.coreModel().insUnitTool();
    return units != nullptr && units->seekUsed(voicePartOfLeaf(part), unit);
}

// An insertion record: the table's code with the unit's code in its second byte.
TgCode insertionUnitCode(TransmitHub& hub, const TgCode& tableCode, uint8_t unit)
{
    // Works on a copy because the table entry is shared by the units. Call it only after
    // partInsertionUnit succeeded, since the tool is used without a null test.
    TgCode code = tableCode;
    code[1] = hub.coreModel().insUnitTool()->tgiParameterCode(unit);
    return code;
}

// The connection type goes to the part's insertion unit, and a change of it
// replays the effect now connected: the long insertion, or blocks A and B.
class EffectInsertionParam8ConvertUpdater : public VoiceBulkUpdater<unsigned char, VoiceEffectInsertionParam8::Sum> {
public:
    using Base = VoiceBulkUpdater<unsigned char, VoiceEffectInsertionParam8::Sum>;
    using Base::Base;

protected:
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        // The connection type is handled before the replay, so the effect's parameters follow the
        // connection they belong to.
        Base::execUpdate(part, value, index);
        if (!isBulk() && index == VoiceEffectInsertionParam8::InsertionConnectType)
            updateToConnectType(part, value);
    }

    // Without a unit the result is false and the buffer is left untouched.
    bool drawUpTgIParameterCode(ModelPart* part, unsigned char value, uint16_t index) override
    {
        uint8_t unit = 0;
        if (!partInsertionUnit(m_hub, part, unit))
            return false;
        m_tgiBuffer.addParameInterface(insertionUnitCode(m_hub, *m_tgiTable.codes[index], unit), value);
        return true;
    }

private:
    void updateToConnectType(ModelPart* part, unsigned char value)
    {
        // The voice is used without a null test, so this needs a real leaf.
        VoiceParameterModel* voice = voiceOf(part);
        // Covers both replays below, which therefore run under the load source.
        const MessageSourceScope load(m_hub, MessageSource_Load);
        if (value == InsertionConnection_Long) {
            replayEffect(voice->insertion.param16);
            return;
        }
        // A value above the long connection replays nothing; the ones below it replay blocks A and
        // B.
        if (value > InsertionConnection_Long)
            return;
        // Bounded by the block count too: a voice with one block replays only that one.
        for (uint16_t b = 0; b < 2 && b < voice->insertion.blocks.size(); ++b)
            replayEffect(voice->insertion.blocks[b].param16);
    }
};

// An insertion effect's records go to the part's unit (the long insertion
// only to the unit of code 0); the bypassed insertion records type 0; a
// template change collected for a bulk marks no preset change.
template <uint16_t N> class EffectInsertionParam16ConvertUpdater
    : public VoiceTgUpdater<EffectUpdaterToSendBulkMeassage<N>, unsigned short> {
public:
    // The flag comes first and is kept here; what follows starts with the additional model, as the
    // part updater expects.
    template <typename... Args>
    EffectInsertionParam16ConvertUpdater(bool longInsertion, Args&&... args)
        : VoiceTgUpdater<EffectUpdaterToSendBulkMeassage<N>, unsigned short>(std::forward<Args>(args)...),
          m_longInsertion(longInsertion)
    {
    }

protected:
    // Returns false and leaves the code unset when the part holds no unit.
    bool tgiParamCode(ModelPart* part, uint16_t index, TgCode& code) override
    {
        uint8_t unit = 0;
        if (!partInsertionUnit(this->m_hub, part, unit))
            return false;
        // If the part holds the unit of code 1, blocks A and B still get their records but the
        // long insertion gets none.
        if (m_longInsertion && this->m_hub.coreModel().insUnitTool()->tgiParameterCode(unit) != 0)
            return false;
        code = insertionUnitCode(this->m_hub, *this->m_tgiTable.codes[index], unit);
        return true;
    }

    uint16_t tgiFxTypeData(ModelPart* part) override
    {
        // A value of 1 means bypassed here, despite the field's name. Only the recorded type
        // changes; the type in the model is kept.
        if (this->m_additional.bypass.param8.value(ADD::BypassParam8::InsertionEffectOnOff) == 1)
            return 0;
        return EffectUpdaterToSendBulkMeassage<N>::tgiFxTypeData(part);
    }

    bool marksPresetChange() override { return !this->isBulk(); }

private:
    // True for the updater of the insertion's own 16-bit block, false for those of blocks A and B.
    bool m_longInsertion;
};

// A change of the voice type asks the tone generator for the voice's bulk
// of that type; no flags, no source test, no message.
class VoiceCommonTypeConvertUpdater : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char> {
public:
    explicit VoiceCommonTypeConvertUpdater(TransmitHub& hub) : m_hub(hub) {}

    // Overrides update itself rather than execUpdate, so the steps of the other updaters do not
    // run. A value other than the normal type asks for the drum bulk.
    void update(ModelPart* part, unsigned char const& value, uint16_t) override
    {
        const uint16_t voicePart = voicePartOfLeaf(part);
        if (value == VoiceType_Normal)
            m_hub.sendTools().sendBulkTriggerToNormalVoice(voicePart);
        else
            m_hub.sendTools().sendBulkTriggerToDrumVoice(voicePart);
    }

private:
    TransmitHub& m_hub;
};

} // namespace

uint8_t voiceTypeOfLeaf(ModelPart* leaf)
{
    return voiceTypeOf(voiceOf(leaf));
}

// A null leaf gives 0, which callers cannot tell from the real first part.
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
    // Reads both functions from the leaf and ignores the value passed in, so a change of one
    // carries the current setting of the other. Both parameters share one address, and sending one
    // alone would overwrite its neighbour.
    return packKnobFunctions(*static_cast<ModelParams<unsigned char>*>(part), VoiceCommonParam8::KnobFunctionSelect1,
                             VoiceCommonParam8::KnobFunctionSelect2);
}

uint32_t VoiceElementParam8SysExSpecInterfaceTable::convertValue(ModelPart* part, uint32_t, uint16_t index,
                                                                 unsigned char value)
{
    auto& leaf = *static_cast<ModelParams<unsigned char>*>(part);
    // Whichever of the six switches changed, the result is the same byte, with a bit for each
    // switch that is not zero.
    if (index >= VE::ControllerSet1ElementSw && index <= VE::ControllerSet6ElementSw)
        return nonZeroBits(leaf, VE::ControllerSet1ElementSw, VE::ControllerSet6ElementSw);
    // The three LFO-set switches are packed apart from the controller sets because they have an
    // address of their own.
    if (index >= VE::LFOSet1ElementSw && index <= VE::LFOSet3ElementSw)
        return nonZeroBits(leaf, VE::LFOSet1ElementSw, VE::LFOSet3ElementSw);
    return value;
}

// The updaters work with the specs of this object, which are declared before m_updaters and so are
// destroyed after it. The hub, buffers and models passed in have to outlive this object.
VoiceParameterUpdater::VoiceParameterUpdater(TransmitHub& hub, TGInterfaceBuffer& tgiBuffer, SysExMessageBuffer& message,
                                             VoiceParameterModelMap& voices, AdditionalParameterModel& additional)
{
    BlockUpdaters& u = m_updaters;
    // An empty flag satisfies the base constructors; the part updater overrides execEditFlag and
    // raises the flag of the changed part instead.
    const EditFlag none;
    auto& name = u.make<VoiceNameUpdater>(additional, hub, m_nameSpec, message, none);
    auto& type = u.make<VoiceCommonTypeConvertUpdater>(hub);
    auto& common = u.make<VoiceCommonParam8ConvertUpdater>(additional, hub, m_commonSpec, tgiVoiceCommonParam8Table,
                                                           tgiBuffer, message, none);
    auto& audition = u.make<VoiceUpdater<unsigned char>>(additional, hub, m_auditionSpec, message, none);
    auto& audition16 = u.make<VoiceUpdater<unsigned short>>(additional, hub, m_audition16Spec, message, none);
    auto& element = u.make<VoiceElementParam8ConvertUpdater>(additional, hub, m_elementSpec,
                                                             tgiVoiceElementParam8Table, tgiBuffer, message, none);
    auto& element16 = u.make<VoiceElementParam16ConvertUpdater>(additional, hub, m_element16Spec,
                                                                tgiVoiceElementParam16Table, tgiBuffer, message, none);
    auto& insertion = u.make<EffectInsertionParam8ConvertUpdater>(
        additional, hub, m_insertionSpec, tgiEffectInsertionParam8Table, tgiBuffer, message, none);
    // The long insertion and blocks A and B need separate updaters, as they differ in addresses,
    // codes and, for the long one, parameter count.
    auto& insertionL = u.make<EffectInsertionParam16ConvertUpdater<longInsertionParameterSum>>(
        true, additional, hub, m_insertionLSpec, tgiEffectInsertionLParam16Table, tgiBuffer, message, none);
    auto& insertionA = u.make<EffectInsertionParam16ConvertUpdater<21>>(
        false, additional, hub, m_insertionASpec, tgiEffectInsertionAParam16Table, tgiBuffer, message, none);
    auto& insertionB = u.make<EffectInsertionParam16ConvertUpdater<21>>(
        false, additional, hub, m_insertionBSpec, tgiEffectInsertionBParam16Table, tgiBuffer, message, none);
    for (uint16_t p = 0; p < voices.getPartSum(); ++p) {
        VoiceParameterModel* voice = voices.parts(p);
        // A part without a voice is skipped and its changes are not watched.
        if (voice == nullptr)
            continue;
        u.watch(voice->common.name, name);
        u.watch(voice->common.type, type);
        u.watch(voice->common.param8, common);
        u.watch(voice->audition.param8, audition);
        u.watch(voice->audition.param16, audition16);
        u.watch(voice->insertion.param8, insertion);
        u.watch(voice->insertion.param16, insertionL);
        // Both blocks must exist, otherwise neither is watched.
        if (voice->insertion.blocks.size() > 1) {
            u.watch(voice->insertion.blocks[0].param16, insertionA);
            u.watch(voice->insertion.blocks[1].param16, insertionB);
        }
        // The elements share two updaters; the element number comes from the changed leaf when a
        // record is written.
        for (uint16_t e = 0; e < voice->getElementSum(); ++e) {
            u.watch(voice->elements[e].param8, element);
            u.watch(voice->elements[e].param16, element16);
        }
    }
}

} // namespace CMA_vst_kelta_keltb
