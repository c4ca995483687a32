/*
 * Turns each incoming MIDI control change into a change of the parameter model, a message to the
 * tone generator, or just a result code. A table indexed by controller number picks the handler,
 * which gets the value, the source, the channel and the receive context. The general state decides
 * the target: the voice in voice state, the common block or a part in performance state, a part
 * otherwise. Bank selects and registered parameter numbers are only remembered in the context, and
 * data entry later acts on the remembered number. ModelRes_DoNothing hands the controller on,
 * while ModelRes_Success ends its handling here.
 */
#include "model/cma/receive/ControlChangeHandlers.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/receive/ReceiveContext.h"
#include "model/cma/receive/SysExNodes.h"
#include "model/cma/receive/TgMidiCommand.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "servers/modelsrv/ModelResults.h"

#include <initializer_list>

namespace CMA_vst_kelta_keltb {

namespace {

using ModelSrv_vst_kelta_keltb::ModelRes_DoNothing;
using ModelSrv_vst_kelta_keltb::ModelRes_Success;
using ModelSrv_vst_kelta_keltb::ModelRes_Void;

namespace P = MultiPartParam8;
namespace C = MultiCommonParam8;
namespace V = VoiceCommonParam8;

constexpr uint16_t sourcePartVoiceChange = ReceiveSource_PartVoiceChange;
// Stands for "no further switch" where a parameter index is expected; receives() skips it, so it
// must never equal a real index.
constexpr uint16_t noSwitch = 0xFFFF;

// States in which a channel addresses a part with receive switches of its own. Voice state is not
// among them.
bool isMultiLike(uint32_t state)
{
    return state == StateTyp_GeneralMulti || state == StateTyp_GeneralDemo ||
           state == StateTyp_GeneralPerformance;
}

// Gives null for a channel beyond the multi's parts. A caller must test the result or have
// receives() succeed first, which includes that test.
ModelParams<unsigned char>* partParam8(ReceiveContext& context, unsigned char channel)
{
    MultiParameterModel& multi = *context.coreModel().multi();
    return channel < multi.getPartSum() ? &multi.parts[channel].param8 : nullptr;
}

// Null when the channel has no voice, so each use in voice state has to check before writing.
ModelParams<unsigned char>* voiceCommon(ReceiveContext& context, unsigned char channel)
{
    VoiceParameterModel* voice = partVoice(context, channel);
    return voice == nullptr ? nullptr : &voice->common.param8;
}

// Whether part `channel` receives control changes and, where one is named,
// the receive switch of this controller.
bool receives(ReceiveContext& context, unsigned char channel, std::initializer_list<uint16_t> switches)
{
    ModelParams<unsigned char>* part = partParam8(context, channel);
    if (part == nullptr)
        return false;
    // A switch counts as on only at exactly 1. With no switch named, or only noSwitch, the answer
    // is true for any existing part.
    for (uint16_t index : switches)
        if (index != noSwitch && part->value(index) != 1)
            return false;
    return true;
}

// Outside a multi-like state every part takes control changes.
bool takesControlChanges(ReceiveContext& context, unsigned char channel)
{
    // In voice state this is true for every channel, even one without a part, so it does not prove
    // that the channel is a valid part index.
    return !isMultiLike(context.generalState()) || receives(context, channel, {P::ReceiveControlChange});
}

// One controller of the part-parameter family: where it writes in a voice,
// which receive switch besides "Receive Control Change" it needs, where it
// writes in a part and in the performance's common block.
struct PartParameterRow {
    uint16_t voice;
    uint16_t receiveSwitch;
    uint16_t part;
    uint16_t common;
};

// Picks one of three targets. Voice state writes the voice and asks no switch. Performance state
// writes the common block, for channel 0 only, unless the source is a part voice change. All else
// writes the part if its switches allow. Volume 100 on channel 3 in performance state is thus
// dropped from an ordinary source, but reaches part 3 from a part voice change. The result is
// success even when nothing was written.
uint32_t writePartParameter(const PartParameterRow& row, unsigned char value, unsigned short source,
                            unsigned char channel, ReceiveContext& context)
{
    const uint32_t state = context.generalState();
    if (state == StateTyp_GeneralVoice) {
        if (ModelParams<unsigned char>* voice = voiceCommon(context, channel))
            voice->set(value, row.voice, true);
    } else if (source == sourcePartVoiceChange || state != StateTyp_GeneralPerformance) {
        // Success of receives() also proves that the part exists, so the pointer below can be used
        // without a test.
        if (receives(context, channel, {P::ReceiveControlChange, row.receiveSwitch}))
            partParam8(context, channel)->set(value, row.part, true);
    } else if (channel == 0) {
        context.coreModel().multi()->common.param8.set(value, row.common, true);
    }
    return ModelRes_Success;
}

// Fixes the row at compile time. The table holds plain function pointers, which cannot carry a row
// of their own.
template <uint16_t Voice, uint16_t Switch, uint16_t Part, uint16_t Common>
uint32_t partParameter(unsigned char value, unsigned short source, unsigned char channel,
                       ReceiveContext& context)
{
    return writePartParameter({Voice, Switch, Part, Common}, value, source, channel, context);
}

uint32_t controlChangePortamento(unsigned char value, unsigned short source, unsigned char channel,
                                 ReceiveContext& context)
{
    // The switch has two positions: values 0 to 63 turn it off and 64 to 127 turn it on.
    return writePartParameter({V::PortamentoSwitch, noSwitch, P::PortamentoSwitch, C::PortamentoSwitch},
                              value > 63 ? 1 : 0, source, channel, context);
}

// Controllers whose effect the tone generator keeps: handed on unless a
// multi-like state's part does not receive them.
template <uint16_t Switch>
uint32_t passThrough(unsigned char, unsigned short, unsigned char channel, ReceiveContext& context)
{
    // Nothing is written to the model here. ModelRes_Success in the last line means that the
    // controller stops at a part which does not receive it.
    if (!isMultiLike(context.generalState()))
        return ModelRes_DoNothing;
    return receives(context, channel, {P::ReceiveControlChange, Switch}) ? ModelRes_DoNothing
                                                                         : ModelRes_Success;
}

// Keeps one half of a bank number, MSB for controller 0 and LSB for controller 32; no voice or
// performance is changed yet. In performance state there is one pending bank for the whole
// performance, unless the source is a part voice change. Otherwise each channel has its own, and
// in voice state only channel 0 is heard.
template <bool Msb>
uint32_t bankSelect(unsigned char value, unsigned short source, unsigned char channel,
                    ReceiveContext& context)
{
    const uint32_t state = context.generalState();
    if (isMultiLike(state) && !receives(context, channel, {P::ReceiveControlChange, P::ReceiveBankSelect}))
        return ModelRes_Success;
    if (state == StateTyp_GeneralPerformance && source != sourcePartVoiceChange) {
        PendingBankSelect& performance = context.performanceBankSelect();
        Msb ? performance.setMsb(value) : performance.setLsb(value);
    } else if (state != StateTyp_GeneralVoice || channel == 0) {
        PendingBankSelect& part = context.midiBankSelect(channel);
        Msb ? part.setMsb(value) : part.setLsb(value);
    }
    return ModelRes_Success;
}

uint32_t controlChangeMsbModulation(unsigned char value, unsigned short, unsigned char channel,
                                    ReceiveContext& context)
{
    if (isMultiLike(context.generalState()) &&
        !receives(context, channel, {P::ReceiveControlChange, P::ReceiveModulationWheel}))
        return ModelRes_DoNothing;
    // Sends the modulation, controller 1, itself, with the command for a physical controller
    // whatever the source was. Success then keeps it from being handed on as well.
    sendTgControlChange(context.bridge(), tgiMidiCommandOfPhyController(), channel, 0x01, value);
    return ModelRes_Success;
}

// The pitch-bend range of a voice or a part, written by registered
// parameter 0.
struct PitchBendRange {
    ModelParams<unsigned char>* leaf = nullptr;
    uint16_t upper = 0;
    uint16_t lower = 0;
};

// The leaf is null if the channel has no voice or part; dataEntry checks this before it reads the
// limits.
PitchBendRange pitchBendRange(ReceiveContext& context, unsigned char channel)
{
    if (context.generalState() == StateTyp_GeneralVoice)
        return {voiceCommon(context, channel), V::PitchBendRangeUpper, V::PitchBendRangeLower};
    return {partParam8(context, channel), P::PitchBendRangeUpper, P::PitchBendRangeLower};
}

// Bend limits are stored around 64, so 88 is 24 steps up and 40 is 24 steps down.
constexpr unsigned char rangeCentre = 64;
constexpr unsigned char rangeTop = 88;
constexpr unsigned char rangeBottom = 40;
// Registered parameter numbers as MIDI defines them. Only the first is kept in the model here; the
// two tunings are handed on.
constexpr uint16_t rpnPitchBendSensitivity = 0;
constexpr uint16_t rpnFineTuning = 1;
constexpr uint16_t rpnCoarseTuning = 2;

enum class DataStep { Entry, Increment, Decrement };

// Applies controllers 6, 96 and 97 to the registered parameter chosen earlier on the channel.
// Increment and decrement ignore the value byte and move the limits by one step.
template <DataStep Step>
uint32_t dataEntry(unsigned char value, unsigned short, unsigned char channel, ReceiveContext& context)
{
    uint16_t number = 0;
    // isRPN() fills in `number`, so it has to run before the comparisons below. Without a
    // registered parameter selected the data is dropped.
    if (!takesControlChanges(context, channel) || !context.registeredParameter(channel).isRPN(number))
        return ModelRes_Success;
    if (number == rpnFineTuning || number == rpnCoarseTuning)
        return ModelRes_DoNothing;
    PitchBendRange range = pitchBendRange(context, channel);
    if (number != rpnPitchBendSensitivity || range.leaf == nullptr)
        return ModelRes_Success;
    ModelParams<unsigned char>& leaf = *range.leaf;
    const unsigned char upper = leaf.value(range.upper);
    const unsigned char lower = leaf.value(range.lower);
    switch (Step) {
    case DataStep::Entry:
        // Values 0 to 24 set both limits symmetrically: 12 gives 76 and 52, and 24 gives 88 and
        // 40. From 25 on the limits stay at 88 and 40, so the subtraction from 64 never goes below
        // 40.
        if (value < rangeTop - rangeCentre + 1) {
            leaf.set(static_cast<unsigned char>(rangeCentre + value), range.upper, true);
            leaf.set(static_cast<unsigned char>(rangeCentre - value), range.lower, true);
        } else {
            leaf.set(rangeTop, range.upper, false);
            leaf.set(rangeBottom, range.lower, false);
        }
        break;
    case DataStep::Increment:
        // Widens the range by one on each side: 66 and 62 become 67 and 61. The limits stop at 88
        // and 40, and a stored value on the wrong side of the centre, such as an upper limit of
        // 50, is first brought to 64.
        leaf.set(upper <= 63         ? rangeCentre
                 : upper >= rangeTop ? rangeTop
                                     : static_cast<unsigned char>(upper + 1),
                 range.upper, false);
        leaf.set(lower >= 65            ? rangeCentre
                 : lower <= rangeBottom ? rangeBottom
                                        : static_cast<unsigned char>(lower - 1),
                 range.lower, false);
        break;
    case DataStep::Decrement:
        // Narrows the range by one on each side: 66 and 62 become 65 and 63. Both stop at 64,
        // which is no bend at all, and values beyond 88 or 40 are pulled back to those limits.
        leaf.set(upper <= rangeCentre ? rangeCentre
                 : upper >= 89        ? rangeTop
                                      : static_cast<unsigned char>(upper - 1),
                 range.upper, false);
        leaf.set(lower >= rangeCentre ? rangeCentre
                 : lower <= 39        ? rangeBottom
                                      : static_cast<unsigned char>(lower + 1),
                 range.lower, false);
        break;
    }
    return ModelRes_Success;
}

uint32_t controlChangeLsbDataEntry(unsigned char, unsigned short, unsigned char channel,
                                   ReceiveContext& context)
{
    uint16_t number = 0;
    if (!takesControlChanges(context, channel))
        return ModelRes_Success;
    // The order matters, as `number` is filled by isRPN() before it is compared. The low data byte
    // is passed on for the tunings only; for the bend range it is ignored.
    const bool tuning = context.registeredParameter(channel).isRPN(number) &&
                        (number == rpnFineTuning || number == rpnCoarseTuning);
    return tuning ? ModelRes_DoNothing : ModelRes_Success;
}

// One handler for controllers 98 to 101, with the setter as template argument. It notes the number
// for later data entry and still hands the controller on.
template <void (RegisteredParameterSelection::*Select)(unsigned char)>
uint32_t parameterNumber(unsigned char value, unsigned short, unsigned char channel, ReceiveContext& context)
{
    if (!takesControlChanges(context, channel))
        return ModelRes_Success;
    (context.registeredParameter(channel).*Select)(value);
    return ModelRes_DoNothing;
}

// MIDI uses 127 in both halves to say that no parameter is selected.
constexpr unsigned char nullParameterNumber = 127;

uint32_t controlChangeResetAllController(unsigned char, unsigned short source, unsigned char channel,
                                         ReceiveContext& context)
{
    if (!takesControlChanges(context, channel))
        return ModelRes_Success;
    // Goes through the portamento handler so that a reset obeys the same state and switch rules as
    // the controller itself.
    controlChangePortamento(0, source, channel, context);
    RegisteredParameterSelection& selection = context.registeredParameter(channel);
    // Clears the selection, so that data entry arriving after a reset cannot change the bend range
    // chosen before it.
    selection.receivedNRPNLsb(nullParameterNumber);
    selection.receivedNRPNMsb(nullParameterNumber);
    selection.receivedRPNLsb(nullParameterNumber);
    selection.receivedRPNMsb(nullParameterNumber);
    AdditionalParameterModel& additional = *context.coreModel().additional();
    // Needed because takesControlChanges() lets every channel through outside a multi-like state,
    // and this index must stay within the parts.
    if (channel < additional.parts.size()) {
        additional.parts[channel].param8.set(0, ADD::PartParam8::AssignableSwitch1, false);
        additional.parts[channel].param8.set(0, ADD::PartParam8::AssignableSwitch2, false);
    }
    // Handed on as well, since only the model's share of the reset is done here.
    return ModelRes_DoNothing;
}

uint32_t controlChangeAllNoteOff(unsigned char, unsigned short source, unsigned char channel,
                                 ReceiveContext& context)
{
    if (!takesControlChanges(context, channel))
        return ModelRes_Success;
    // Sends controller 123 (0x7B) with value 0, whatever value came in, and the command that
    // belongs to the source. As the message goes out here, the result is success.
    sendTgControlChange(context.bridge(), tgiMidiCommand(source), channel, 0x7B, 0x00);
    return ModelRes_Success;
}

// One above the channels 0 to 15, so it cannot be mistaken for a single receive channel.
constexpr unsigned char omniOn = 16;

template <bool Omni>
uint32_t omni(unsigned char value, unsigned short source, unsigned char channel, ReceiveContext& context)
{
    // MIDI mode messages also silence the notes, so this runs first and in every state. Its result
    // is not needed, as this handler answers success in any case.
    controlChangeAllNoteOff(value, source, channel, context);
    const uint32_t state = context.generalState();
    // The receive channel is a system setting. Voice state changes it from any channel,
    // performance state only from channel 0 and not for a part voice change, and the other states
    // leave it alone.
    if (state == StateTyp_GeneralVoice ||
        (state == StateTyp_GeneralPerformance && source != sourcePartVoiceChange && channel == 0)) {
        auto& system = context.coreModel().system()->system.param8;
        // initial() is given no index, so the current index is set to the receive channel before
        // it is called. Omni off returns to that initial channel, not to the one used before omni
        // on.
        system.currentIndex = SystemParam8::BasicReceiveChannel;
        system.set(Omni ? omniOn : system.initial(), SystemParam8::BasicReceiveChannel, true);
    }
    return ModelRes_Success;
}

constexpr unsigned char lastMonoValue = 16;

template <bool Poly>
uint32_t monoPoly(unsigned char value, unsigned short, unsigned char channel, ReceiveContext& context)
{
    // The value of mono mode is a channel count in MIDI, so 0 to 16 are accepted and larger ones
    // ignored. Poly mode takes any value.
    if (!Poly && value > lastMonoValue)
        return ModelRes_Success;
    const unsigned char mode = Poly ? 1 : 0;
    if (context.generalState() == StateTyp_GeneralVoice) {
        // Writes 1 for poly and 0 for mono. In performance state the part is written too, never
        // the common block, unlike the controllers in writePartParameter.
        if (ModelParams<unsigned char>* voice = voiceCommon(context, channel))
            voice->set(mode, V::MonoPolyMode, true);
    } else if (receives(context, channel, {P::ReceiveControlChange})) {
        partParam8(context, channel)->set(mode, P::PartMode, true);
    }
    return ModelRes_Success;
}

// Makes a handler from a fixed result, for controllers that need no work. The table can then be
// called without testing for empty entries.
template <uint32_t Result> uint32_t answer(unsigned char, unsigned short, unsigned char, ReceiveContext&)
{
    return Result;
}

constexpr std::array<ControlChangeHandler, 128> handlerTable()
{
    std::array<ControlChangeHandler, 128> table{};
    // Fills every entry first and must stay ahead of the assignments below, which replace single
    // entries.
    table.fill(answer<ModelRes_Void>);
    // These are accepted and end here without any effect.
    for (unsigned controller : {8u, 15u, 16u, 17u, 18u, 37u, 39u, 40u, 42u, 47u, 48u, 49u, 50u})
        table[controller] = answer<ModelRes_Success>;
    // These are handed on in every state, with no switch asked.
    for (unsigned controller : {64u, 84u})
        table[controller] = answer<ModelRes_DoNothing>;
    table[0] = bankSelect<true>;
    table[1] = controlChangeMsbModulation;
    // noSwitch means that "Receive Control Change" alone decides for the part. Volume and pan
    // below each need a second switch as well.
    table[5] = partParameter<V::PortamentoTime, noSwitch, P::PortamentoTime, C::PortamentoTime>;
    table[6] = dataEntry<DataStep::Entry>;
    table[7] = partParameter<V::Volume, P::ReceiveVolumeExpression, P::Volume, C::Volume>;
    table[10] = partParameter<V::Pan, P::ReceivePan, P::Pan, C::Pan>;
    table[11] = passThrough<P::ReceiveVolumeExpression>;
    table[32] = bankSelect<false>;
    table[38] = controlChangeLsbDataEntry;
    table[65] = controlChangePortamento;
    table[66] = passThrough<P::ReceiveSustain>;
    table[71] = partParameter<V::Resonance, noSwitch, P::FilterResonanceWidth, C::Resonance>;
    table[72] = partParameter<V::AEGReleaseTime, noSwitch, P::AEGReleaseTime, C::AEGReleaseTime>;
    table[73] = partParameter<V::AEGAttackTime, noSwitch, P::AEGAttackTime, C::AEGAttackTime>;
    table[74] = partParameter<V::CutoffFrequency, noSwitch, P::FilterCutoffFrequency, C::CutoffFrequency>;
    table[75] = partParameter<V::AEGDecayTime, noSwitch, P::AEGDecayTime, C::AEGDecayTime>;
    table[91] = partParameter<V::ReverbSend, noSwitch, P::ReverbSend, C::ReverbSend>;
    table[93] = partParameter<V::ChorusSend, noSwitch, P::ChorusSend, C::ChorusSend>;
    table[96] = dataEntry<DataStep::Increment>;
    table[97] = dataEntry<DataStep::Decrement>;
    table[98] = parameterNumber<&RegisteredParameterSelection::receivedNRPNLsb>;
    table[99] = parameterNumber<&RegisteredParameterSelection::receivedNRPNMsb>;
    table[100] = parameterNumber<&RegisteredParameterSelection::receivedRPNLsb>;
    table[101] = parameterNumber<&RegisteredParameterSelection::receivedRPNMsb>;
    // All sound off is handed on; in a multi-like state the part only has to receive control
    // changes.
    table[120] = passThrough<noSwitch>;
    table[121] = controlChangeResetAllController;
    table[123] = controlChangeAllNoteOff;
    table[124] = omni<false>;
    table[125] = omni<true>;
    table[126] = monoPoly<false>;
    table[127] = monoPoly<true>;
    return table;
}

} // namespace

// The index is the controller number. It must lie between 0 and 127, as operator[] does not check
// it; every entry in that range holds a handler.
const std::array<ControlChangeHandler, 128> convertControlChangeToModel = handlerTable();

} // namespace CMA_vst_kelta_keltb
