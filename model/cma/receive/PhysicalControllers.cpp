/*
 * Turns a received controller value into a tone-generator command for the parts that take it, and
 * mirrors some values into the parameter trees. Each controller keeps copies of its assigned
 * number and of the part switches: two updaters read them from the models when constructed, then
 * exec overwrites single entries as watched parameters change. sendTgMidi decides from those
 * copies through receives, and sendToToneGenerator issues the command. The assign knobs and
 * assignable switches override sendTgMidi to add a model write.
 */
#include "model/cma/receive/PhysicalControllers.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/receive/ReceiveContext.h"
#include "model/cma/receive/TgMidiCommand.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/NumberedSpecInterfaces.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "servers/modelsrv/ModelResults.h"

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelRes_DoNothing;
using ModelSrv_vst_kelta_keltb::ModelRes_Success;

namespace S = SystemParam8;
namespace P = MultiPartParam8;

PhysycalControllerBase::~PhysycalControllerBase() = default;

// Ignores its arguments. The controllers defined here inherit this answer, so a parameter change
// sent to one of them has no effect.
uint32_t PhysycalControllerBase::paramChange(unsigned char, unsigned short, unsigned char, unsigned int)
{
    return ModelRes_DoNothing;
}

PhysycalController::NumberUpdater::NumberUpdater(ReceiveContext& context, uint16_t index) : m_index(index)
{
    auto& system = context.coreModel().system()->system.param8;
    // Read here so that controlNumber has the model's current value at once, without waiting for a
    // first change.
    number = system.value(index);
    watch(system, {index});
}

void PhysycalController::NumberUpdater::exec(ModelSrv_vst_kelta_keltb::ModelPart*, unsigned char const& value,
                                             uint16_t index)
{
    // Values of other parameters can arrive here, as in SwitchUpdater::exec; without the test one
    // of them would replace the assigned number.
    if (index == m_index)
        number = value;
}

PhysycalController::SwitchUpdater::SwitchUpdater(ReceiveContext& context, uint16_t index) : m_index(index)
{
    MultiParameterModel& multi = *context.coreModel().multi();
    // Both limits matter: partSum bounds the arrays, getPartSum the model's parts. Entries past a
    // smaller model stay 0, so receives refuses those parts outside the voice state.
    for (uint16_t part = 0; part < partSum && part < multi.getPartSum(); ++part) {
        auto& param8 = multi.parts[part].param8;
        receiveControlChange[part] = param8.value(P::ReceiveControlChange);
        receiveController[part] = param8.value(index);
        // One updater watches both switches of all these parts, so exec has to recover the part
        // from its first argument and the switch from the index.
        watch(param8, {index, P::ReceiveControlChange});
    }
}

void PhysycalController::SwitchUpdater::exec(ModelSrv_vst_kelta_keltb::ModelPart* part,
                                             unsigned char const& value, uint16_t index)
{
    // A reflect or a replay hands its values to the part's first updater,
    // whatever indexes that one watches.
    if (index != m_index && index != P::ReceiveControlChange)
        return;
    // The result becomes an array index, so numbers from 16 up are dropped before the writes
    // below.
    const uint8_t number = holderNumber(part);
    if (number >= partSum)
        return;
    if (index == m_index)
        receiveController[number] = value;
    if (index == P::ReceiveControlChange)
        receiveControlChange[number] = value;
}

PhysycalController::PhysycalController(ReceiveContext& context, uint16_t numberIndex, uint16_t switchIndex,
                                       uint8_t tgController)
    : m_context(context), m_number(context, numberIndex), m_switches(context, switchIndex),
      m_tgController(tgController)
{
}

bool PhysycalController::receives(unsigned char channel, unsigned int state) const
{
    // Tested ahead of the state, so channel 16 and up is refused in the voice state too, and the
    // array reads below stay within their 16 entries.
    if (channel >= partSum)
        return false;
    // Outside the voice state a single 0 refuses: with receiveControlChange 1 and
    // receiveController 0 at channel 3, a value for channel 3 is not sent. Any nonzero switch
    // value counts as on.
    return state == StateTyp_GeneralVoice ||
           (m_switches.receiveControlChange[channel] != 0 && m_switches.receiveController[channel] != 0);
}

void PhysycalController::sendToToneGenerator(unsigned char value, unsigned char channel)
{
    // The controller is identified by the fixed m_tgController, not by the assignable
    // control-change number in m_number, so reassigning that number does not alter the command.
    sendTgControlChange(m_context.bridge(), tgiMidiCommandOfPhyController(), channel, m_tgController, value);
}

// The source plays no part here; AssignControl's override is the one that tests it.
uint32_t PhysycalController::sendTgMidi(unsigned char value, unsigned short, unsigned char channel,
                                        unsigned int state)
{
    if (!receives(channel, state))
        return ModelRes_DoNothing;
    sendToToneGenerator(value, channel);
    return ModelRes_Success;
}

// The indexes and the last argument are independent: where the number is stored, which part switch
// gates it, and the tone generator's own controller number. A wrong switch index would make the
// ribbon obey another controller's setting.
Ribbon::Ribbon(ReceiveContext& context)
    : PhysycalController(context, S::RBControlNumber, P::ReceiveRibbonController, 6)
{
}

FootSwitchAssignable::FootSwitchAssignable(ReceiveContext& context)
    : PhysycalController(context, S::FSAssign, P::ReceiveFootSwitch, 5)
{
}

BreathControl::BreathControl(ReceiveContext& context)
    : PhysycalController(context, S::BCControlNumber, P::ReceiveBreathController, 7)
{
}

FootControl1::FootControl1(ReceiveContext& context)
    : PhysycalController(context, S::FC1ControlNumber, P::ReceiveFootController1, 4)
{
}

FootControl2::FootControl2(ReceiveContext& context)
    : PhysycalController(context, S::FC2ControlNumber, P::ReceiveFootController2, 12)
{
}

// voiceIndex addresses the voice's common parameters and partIndex a multi part's, so the two
// cannot be interchanged; sendTgMidi uses at most one of them per value.
AssignControl::AssignControl(ReceiveContext& context, uint16_t numberIndex, uint16_t switchIndex,
                             uint8_t tgController, uint16_t voiceIndex, uint16_t partIndex)
    : PhysycalController(context, numberIndex, switchIndex, tgController), m_voiceIndex(voiceIndex),
      m_partIndex(partIndex)
{
}

uint32_t AssignControl::sendTgMidi(unsigned char value, unsigned short source, unsigned char channel,
                                   unsigned int state)
{
    // Refusing before the action bit is set means this return has nothing to undo.
    if (!receives(channel, state))
        return ModelRes_DoNothing;
    m_context.actionOn(ActionStatus_Execut_AsgnValFromCC);
    sendToToneGenerator(value, channel);
    // An edit-sourced value still reaches the tone generator but is not written to the models.
    if (source != MessageSource_Edit) {
        CoreModel& models = m_context.coreModel();
        // The voice takes the value for channel 0 only. Channel 2 in the voice state passes
        // receives as well, and then writes multi part 2.
        if (state == StateTyp_GeneralVoice && channel == 0)
            models.voice(0)->common.param8.set(value, m_voiceIndex, true);
        else
            models.multi()->parts[channel].param8.set(value, m_partIndex, true);
    }
    // Cleared after the write, so code that runs during set still finds the bit on. A return added
    // above would have to clear it too.
    m_context.actionOff(ActionStatus_Execut_AsgnValFromCC);
    return ModelRes_Success;
}

Assign1Control::Assign1Control(ReceiveContext& context)
    : AssignControl(context, S::Assign1ControlNumber, P::ReceiveAssign1, 8,
                    VoiceCommonParam8::AssignableKnob1Value, P::AssignableKnob1Value)
{
}

Assign2Control::Assign2Control(ReceiveContext& context)
    : AssignControl(context, S::Assign2ControlNumber, P::ReceiveAssign2, 9,
                    VoiceCommonParam8::AssignableKnob2Value, P::AssignableKnob2Value)
{
}

AssignableSwitch::AssignableSwitch(ReceiveContext& context, uint16_t numberIndex, uint16_t switchIndex,
                                   uint8_t tgController, uint16_t editorIndex)
    : PhysycalController(context, numberIndex, switchIndex, tgController), m_editorIndex(editorIndex)
{
}

// The editor write comes before the receive test and does not affect the result: a part that
// refuses the switch still has its editor switch set, while ModelRes_DoNothing is returned.
uint32_t AssignableSwitch::sendTgMidi(unsigned char value, unsigned short source, unsigned char channel,
                                      unsigned int state)
{
    AdditionalParameterModel& editor = *m_context.coreModel().additional();
    // The base checks the channel only afterwards, so the editor's own part count bounds this
    // write. Value 64 stores 1, value 63 stores 0.
    if (channel < editor.parts.size())
        editor.parts[channel].param8.set(value > 63 ? 1 : 0, m_editorIndex, true);
    return PhysycalController::sendTgMidi(value, source, channel, state);
}

AssignableSwitch1::AssignableSwitch1(ReceiveContext& context)
    : AssignableSwitch(context, S::AssignableSwitch1Assign, P::ReceiveAFunction1, 13,
                       ADD::PartParam8::AssignableSwitch1)
{
}

AssignableSwitch2::AssignableSwitch2(ReceiveContext& context)
    : AssignableSwitch(context, S::AssignableSwitch2Assign, P::ReceiveAFunction2, 14,
                       ADD::PartParam8::AssignableSwitch2)
{
}

} // namespace CMA_vst_kelta_keltb
