/*
 * Keeps a mixing part and its voice in step when the voice changes, and copies the part's settings
 * back before the voice is stored. storeTgBulkVoice sends the voice and then picks the path: in
 * voice state the part follows the voice through a table of values, during a multi reflect it
 * re-announces its own values, and otherwise it copies from the voice. The tables state where each
 * value comes from, and small helpers either push the values to a parameter's first updater or set
 * them in the model. The assignable knobs are announced last, once the part is up to date.
 */
#include "model/cma/jobs/JobTools.h"

#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <span>

namespace CMA_vst_kelta_keltb {

namespace {

using Leaf = ModelParams<unsigned char>;
namespace P = MultiPartParam8;
namespace V = VoiceCommonParam8;

// The message source of a voice taken with its arpeggio, under which a part
// copies all of a new voice's settings.
constexpr uint16_t MessageSource_VoiceWithArpeggio = 43;

// Where a part parameter's value comes from when its voice changes.
struct PartValue {
    // Voice reads the parameter of the voice whose index is in value, Fixed uses value itself,
    // PartNumber gives the part's own number, and Initial gives the part parameter's initial
    // value. The last two ignore value, so their entries hold 0 there.
    enum Source : uint8_t { Voice, Fixed, PartNumber, Initial };
    P::Index part;
    Source source;
    uint8_t value; // the voice parameter (Voice) or the value (Fixed)
};

// The voice index is narrowed to one byte, so only indexes up to 255 can be used in the tables.
constexpr PartValue fromVoice(P::Index part, V::Index voice) { return {part, PartValue::Voice, uint8_t(voice)}; }
constexpr PartValue fixed(P::Index part, uint8_t value) { return {part, PartValue::Fixed, value}; }

// A part in voice state follows its new voice: these values are pushed, in
// this order.
constexpr PartValue normalVoiceState[] = {
    {P::ReceiveChannel, PartValue::PartNumber, 0}, fromVoice(P::PartMode, V::MonoPolyMode),
    fixed(P::VelocityLimitLow, 1), fixed(P::VelocityLimitHigh, 127), fixed(P::NoteLimitLow, 0),
    fixed(P::NoteLimitHigh, 127), fromVoice(P::PitchBendRangeUpper, V::PitchBendRangeUpper),
    fromVoice(P::PitchBendRangeLower, V::PitchBendRangeLower), fixed(P::VelocitySenseDepth, 64),
    fixed(P::VelocitySenseOffset, 64), fixed(P::Volume, 127), fixed(P::Detune, 128),
    fromVoice(P::ReverbSend, V::ReverbSend), fromVoice(P::ChorusSend, V::ChorusSend), fixed(P::DryLevel, 127),
    fromVoice(P::PortamentoSwitch, V::PortamentoSwitch), fromVoice(P::PortamentoTime, V::PortamentoTime),
    fromVoice(P::PortamentoMode, V::PortamentoMode), fixed(P::USBAudioOutputSelect, 0),
    fixed(P::VoiceElementPan, 1), fixed(P::FEGSustainLevel, 64),
};

// Differs from the normal table where a drum voice does not decide the value: part mode and the
// three portamento parameters are fixed, note shift is added at 64, and the USB output select is
// 127 instead of 0.
constexpr PartValue drumVoiceState[] = {
    {P::ReceiveChannel, PartValue::PartNumber, 0}, fixed(P::PartMode, 1), fixed(P::VelocityLimitLow, 1),
    fixed(P::VelocityLimitHigh, 127), fixed(P::NoteLimitLow, 0), fixed(P::NoteLimitHigh, 127),
    fromVoice(P::PitchBendRangeUpper, V::PitchBendRangeUpper),
    fromVoice(P::PitchBendRangeLower, V::PitchBendRangeLower), fixed(P::VelocitySenseDepth, 64),
    fixed(P::VelocitySenseOffset, 64), fixed(P::Volume, 127), fixed(P::Detune, 128),
    fromVoice(P::ReverbSend, V::ReverbSend), fromVoice(P::ChorusSend, V::ChorusSend), fixed(P::DryLevel, 127),
    fixed(P::NoteShift, 64), fixed(P::PortamentoSwitch, 0), fixed(P::PortamentoTime, 64),
    fixed(P::PortamentoMode, 0), fixed(P::USBAudioOutputSelect, 127), fixed(P::VoiceElementPan, 1),
    fixed(P::FEGSustainLevel, 64),
};

// In multi or performance state a part always takes these from its voice.
constexpr PartValue alwaysCopied[] = {
    fromVoice(P::PartMode, V::MonoPolyMode), fromVoice(P::PortamentoSwitch, V::PortamentoSwitch),
    fromVoice(P::PortamentoTime, V::PortamentoTime), fromVoice(P::PortamentoMode, V::PortamentoMode)};

// ... and these too when it goes with its voice's parameters.
constexpr PartValue normalFullCopy[] = {
    fromVoice(P::PitchBendRangeUpper, V::PitchBendRangeUpper),
    fromVoice(P::PitchBendRangeLower, V::PitchBendRangeLower), fromVoice(P::AEGAttackTime, V::AEGAttackTime),
    fromVoice(P::AEGDecayTime, V::AEGDecayTime), fromVoice(P::AEGSustainLevel, V::AEGSustainLevel),
    fromVoice(P::AEGReleaseTime, V::AEGReleaseTime), fromVoice(P::FEGAttackTime, V::FEGAttackTime),
    fromVoice(P::FEGDecayTime, V::FEGDecayTime), fixed(P::FEGSustainLevel, 64),
    fromVoice(P::FEGReleaseTime, V::FEGReleaseTime), fromVoice(P::FEGDepth, V::FEGDepth),
    fromVoice(P::FilterCutoffFrequency, V::CutoffFrequency), fromVoice(P::FilterResonanceWidth, V::Resonance),
    fromVoice(P::NoteShift, V::NoteShift), fromVoice(P::AssignableKnob1Value, V::AssignableKnob1Value),
    fromVoice(P::AssignableKnob2Value, V::AssignableKnob2Value)};

// Covers the same part parameters as the normal table. Those taken from a drum voice are pitch
// bend, AEG attack and decay, cutoff, resonance and the two knobs; the rest return to the part's
// initial values, so nothing remains from the voice before.
constexpr PartValue drumFullCopy[] = {
    fromVoice(P::PitchBendRangeUpper, V::PitchBendRangeUpper),
    fromVoice(P::PitchBendRangeLower, V::PitchBendRangeLower), fromVoice(P::AEGAttackTime, V::AEGAttackTime),
    fromVoice(P::AEGDecayTime, V::AEGDecayTime), {P::AEGSustainLevel, PartValue::Initial, 0},
    {P::AEGReleaseTime, PartValue::Initial, 0}, {P::FEGAttackTime, PartValue::Initial, 0},
    {P::FEGDecayTime, PartValue::Initial, 0}, {P::FEGSustainLevel, PartValue::Initial, 0},
    {P::FEGReleaseTime, PartValue::Initial, 0}, {P::FEGDepth, PartValue::Initial, 0},
    fromVoice(P::FilterCutoffFrequency, V::CutoffFrequency), fromVoice(P::FilterResonanceWidth, V::Resonance),
    {P::NoteShift, PartValue::Initial, 0}, fromVoice(P::AssignableKnob1Value, V::AssignableKnob1Value),
    fromVoice(P::AssignableKnob2Value, V::AssignableKnob2Value)};

// Before a mixing-voice store the voice takes the part's settings back.
struct VoiceValue {
    // The voice parameter is the target and the part parameter the source, the reverse of
    // PartValue, and the members are ordered to match.
    V::Index voice;
    P::Index part;
};

// The mirror of alwaysCopied and normalFullCopy together. FEGSustainLevel is absent because the
// part gets it as a fixed 64 and not from the voice. A parameter newly copied from the voice needs
// an entry here too, or edits made in the part are lost on storing.
constexpr VoiceValue normalStoreBack[] = {
    {V::MonoPolyMode, P::PartMode}, {V::PortamentoSwitch, P::PortamentoSwitch},
    {V::PortamentoTime, P::PortamentoTime}, {V::PortamentoMode, P::PortamentoMode},
    {V::PitchBendRangeUpper, P::PitchBendRangeUpper}, {V::PitchBendRangeLower, P::PitchBendRangeLower},
    {V::AEGAttackTime, P::AEGAttackTime}, {V::AEGDecayTime, P::AEGDecayTime},
    {V::AEGSustainLevel, P::AEGSustainLevel}, {V::AEGReleaseTime, P::AEGReleaseTime},
    {V::FEGAttackTime, P::FEGAttackTime}, {V::FEGDecayTime, P::FEGDecayTime},
    {V::FEGReleaseTime, P::FEGReleaseTime}, {V::FEGDepth, P::FEGDepth},
    {V::CutoffFrequency, P::FilterCutoffFrequency}, {V::Resonance, P::FilterResonanceWidth},
    {V::NoteShift, P::NoteShift}, {V::AssignableKnob1Value, P::AssignableKnob1Value},
    {V::AssignableKnob2Value, P::AssignableKnob2Value}};

// Holds only what drumFullCopy and alwaysCopied take from the voice. Parameters that were set to
// the part's initial value are left out, so they do not replace the voice's own values.
constexpr VoiceValue drumStoreBack[] = {
    {V::MonoPolyMode, P::PartMode}, {V::PortamentoSwitch, P::PortamentoSwitch},
    {V::PortamentoTime, P::PortamentoTime}, {V::PortamentoMode, P::PortamentoMode},
    {V::PitchBendRangeUpper, P::PitchBendRangeUpper}, {V::PitchBendRangeLower, P::PitchBendRangeLower},
    {V::AEGAttackTime, P::AEGAttackTime}, {V::AEGDecayTime, P::AEGDecayTime},
    {V::CutoffFrequency, P::FilterCutoffFrequency}, {V::Resonance, P::FilterResonanceWidth},
    {V::AssignableKnob1Value, P::AssignableKnob1Value}, {V::AssignableKnob2Value, P::AssignableKnob2Value}};

// initial() takes no index and works on currentIndex, so that must be set first. It stays changed
// after the call.
unsigned char initialOf(Leaf& leaf, uint16_t index)
{
    leaf.currentIndex = index;
    return leaf.initial();
}

// For part 3, the ReceiveChannel entry gives 3, the Volume entry gives its fixed 127, and the
// ReverbSend entry gives what the voice holds at that index.
unsigned char valueFor(const PartValue& entry, Leaf& part, Leaf& voice, uint16_t partNumber)
{
    switch (entry.source) {
    case PartValue::Voice:
        return voice.value(entry.value);
    case PartValue::Fixed:
        return entry.value;
    case PartValue::PartNumber:
        return static_cast<unsigned char>(partNumber);
    case PartValue::Initial:
        return initialOf(part, entry.part);
    }
    // Reached only by a source outside the enumerators.
    return 0;
}

// Hands the value to the first updater in the leaf's chain and does not call set on the leaf
// itself. A leaf without updaters ignores the push.
void push(Leaf& leaf, uint16_t index, unsigned char value)
{
    if (auto* first = leaf.firstUpdater())
        first->update(&leaf, value, index);
}

// Pushes the value the leaf already holds, so its updater hears it although nothing changed.
void reannounce(Leaf& leaf, uint16_t index)
{
    push(leaf, index, leaf.value(index));
}

// Each value is looked up just before its push, so the table's order is also the order in which
// the updater hears the values.
void pushAll(std::span<const PartValue> entries, Leaf& part, Leaf& voice, uint16_t partNumber)
{
    for (const PartValue& entry : entries)
        push(part, entry.part, valueFor(entry, part, voice, partNumber));
}

// Sets the values in the model with announcing off, unlike pushAll, which goes through the
// updater.
void writeAll(std::span<const PartValue> entries, Leaf& part, Leaf& voice, uint16_t partNumber)
{
    for (const PartValue& entry : entries)
        part.set(valueFor(entry, part, voice, partNumber), entry.part, false);
}

} // namespace

// For part 16, the metronome, the result is 1 when the voice was sent. For a mixing part it is 1
// when nothing was sent, and 0 once the part has been brought in line with its voice.
unsigned char JobTools::storeTgBulkVoice(uint16_t part, unsigned char voiceType, bool)
{
    const bool sending = m_messages->storeTgBulkVoice(part, voiceType);
    // The metronome has no mixing part, so it must leave before the steps below use the number to
    // index the multi's parts.
    if (part == 16)
        return sending ? 1 : 0;
    if (!sending)
        return 1;
    // Voice types other than 0 and 1 change no part parameters here or below, but the knobs are
    // still announced.
    if (isStateVoice()) {
        if (voiceType == 0)
            initPartParameterWithNormalVoiceChange(part);
        else if (voiceType == 1)
            initPartParameterWithDrumVoiceChange(part);
        initPhysicalControllerForVoiceMode(part);
        return 0;
    }
    // During a multi reflect the part values come from the recalled multi and have to survive, so
    // they are announced again rather than copied from the voice.
    const bool reflecting = isStatusReflectMultiExecut();
    if (voiceType == 0)
        reflecting ? rewritePartParamWithNormalVoiceChange(part) : copyPartParamWithNormalVoiceChange(part);
    else if (voiceType == 1)
        reflecting ? rewritePartParamWithDrumVoiceChange(part) : copyPartParamWithDrumVoiceChange(part);
    initPhysicalControllerForMultiMode(part);
    return 0;
}

// Looks up the voice type for the caller. A missing voice counts as type 0, a normal voice.
unsigned char JobTools::storeTgBulkVoice(uint16_t part, bool flag)
{
    VoiceParameterModel* voice = part == 16 ? m_model->metronome() : m_model->voice(part);
    return storeTgBulkVoice(part, voice ? voice->voiceType() : 0, flag);
}

void JobTools::initPartParameterWithNormalVoiceChange(uint16_t part)
{
    pushAll(normalVoiceState, m_model->multi()->parts[part].param8, m_model->voice(part)->common.param8, part);
}

void JobTools::initPartParameterWithDrumVoiceChange(uint16_t part)
{
    pushAll(drumVoiceState, m_model->multi()->parts[part].param8, m_model->voice(part)->common.param8, part);
}

// Pushes the part's chorus and reverb send levels, and for a normal voice its part mode, into the
// voice's parameters.
void JobTools::sendLevelsIntoVoice(uint16_t part, bool normal)
{
    Leaf& voice = m_model->voice(part)->common.param8;
    // The bulk status is switched off around the pushes and restored only if it was on, so a call
    // made without it does not leave it switched on.
    const bool sending = isStatusSendTgiType();
    if (sending)
        m_hub->actionOff(ActionStatus_Execut_SendTgiBulk);
    if (normal)
        push(voice, V::MonoPolyMode, m_model->multi()->parts[part].param8.value(P::PartMode));
    push(voice, V::ChorusSend, getPartChorusSendLevel(part));
    push(voice, V::ReverbSend, getPartReverbSendLevel(part));
    if (sending)
        m_hub->actionOn(ActionStatus_Execut_SendTgiBulk);
}

// The part keeps its values; its mode, portamento and pitch bend range are only announced again
// after the new voice was sent.
void JobTools::rewritePartParamWithNormalVoiceChange(uint16_t part)
{
    Leaf& leaf = m_model->multi()->parts[part].param8;
    for (P::Index index : {P::PartMode, P::PortamentoSwitch, P::PortamentoTime, P::PortamentoMode,
                           P::PitchBendRangeUpper, P::PitchBendRangeLower})
        reannounce(leaf, index);
    sendLevelsIntoVoice(part, true);
}

// Just the pitch bend range is announced for a drum voice; part mode and portamento, part of the
// normal list, are left out.
void JobTools::rewritePartParamWithDrumVoiceChange(uint16_t part)
{
    Leaf& leaf = m_model->multi()->parts[part].param8;
    reannounce(leaf, P::PitchBendRangeUpper);
    reannounce(leaf, P::PitchBendRangeLower);
    sendLevelsIntoVoice(part, false);
}

void JobTools::copyPartParamWithVoiceChange(uint16_t part, bool normal)
{
    Leaf& leaf = m_model->multi()->parts[part].param8;
    Leaf& voice = m_model->voice(part)->common.param8;
    // ParamWithVoice at 1 is enough by itself. VoiceWithARP at 1 counts only while the current
    // group is 43: with ParamWithVoice at 0 and any other group, the part takes just the four
    // values of alwaysCopied.
    const bool fullCopy = leaf.value(P::ParamWithVoice) == 1 ||
                          (leaf.value(P::VoiceWithARP) == 1 && currentGroupId() == MessageSource_VoiceWithArpeggio);
    writeAll(alwaysCopied, leaf, voice, part);
    if (fullCopy)
        writeAll(normal ? std::span<const PartValue>(normalFullCopy) : std::span<const PartValue>(drumFullCopy),
                 leaf, voice, part);
    // Has to follow the copying, because for a normal voice it reads the part mode that was just
    // written.
    sendLevelsIntoVoice(part, normal);
}

void JobTools::copyPartParamWithNormalVoiceChange(uint16_t part)
{
    copyPartParamWithVoiceChange(part, true);
}

void JobTools::copyPartParamWithDrumVoiceChange(uint16_t part)
{
    copyPartParamWithVoiceChange(part, false);
}

namespace {

// Sets the voice's parameters in the model with announcing off. Writing the content is left to the
// caller, which must run this first for the stored voice to include the part's settings.
void copyBack(std::span<const VoiceValue> entries, Leaf& voice, Leaf& part)
{
    for (const VoiceValue& entry : entries)
        voice.set(part.value(entry.part), entry.voice, false);
}

} // namespace

void JobTools::copyPartParamWithNormalVoiceStore(uint16_t part)
{
    copyBack(normalStoreBack, m_model->voice(part)->common.param8, m_model->multi()->parts[part].param8);
}

void JobTools::copyPartParamWithDrumVoiceStore(uint16_t part)
{
    copyBack(drumStoreBack, m_model->voice(part)->common.param8, m_model->multi()->parts[part].param8);
}

// The knob values are announced from the voice itself, as the voice is what is played in this
// state. Both announcements must lie between switching the status on and off, since the status is
// what marks them for whoever checks it.
void JobTools::initPhysicalControllerForVoiceMode(uint16_t part)
{
    Leaf& voice = m_model->voice(part)->common.param8;
    m_hub->actionOn(ActionStatus_Execut_AsgnValFromPC);
    reannounce(voice, V::AssignableKnob1Value);
    reannounce(voice, V::AssignableKnob2Value);
    m_hub->actionOff(ActionStatus_Execut_AsgnValFromPC);
}

// The part number is not used: the knobs of every part are announced, so a multi with 16 parts
// gives 32 announcements even when a single voice changed.
void JobTools::initPhysicalControllerForMultiMode(uint16_t)
{
    MultiParameterModel& multi = *m_model->multi();
    m_hub->actionOn(ActionStatus_Execut_AsgnValFromPC);
    for (uint16_t p = 0; p < multi.getPartSum(); ++p) {
        reannounce(multi.parts[p].param8, P::AssignableKnob1Value);
        reannounce(multi.parts[p].param8, P::AssignableKnob2Value);
    }
    m_hub->actionOff(ActionStatus_Execut_AsgnValFromPC);
}

} // namespace CMA_vst_kelta_keltb
