/*
 * Routes one received control change to the model handlers, the physical controllers and the tone
 * generator. receiveControlChange checks the ranges, sets the message source and looks the number
 * up in the three controller maps. A number that finds no taker there goes to its entry in
 * convertControlChangeToModel, with the raw message as the fallback. Which physical controllers
 * match depends on the general state, because their numbers are looked up per state.
 */
#include "model/cma/receive/ControlChangeReceiver.h"

#include "model/cma/receive/ControlChangeHandlers.h"
#include "model/cma/receive/ReceiveContext.h"
#include "model/cma/receive/TgMidiCommand.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "servers/modelsrv/ModelResults.h"

namespace CMA_vst_kelta_keltb {

namespace {

// A physical controller reporting 0 matches nothing, so controller 0 is left to its handler.
bool isAssigned(PhysycalControllerBase& physical, unsigned char controller, unsigned int state)
{
    const unsigned char number = physical.controlNumber(state);
    return number != 0 && number == controller;
}

} // namespace

// The keys set the order of sending within a map: std::map iterates by key, so the switches at 4
// and 5 come before BreathControl at 6.
ControlChangeReceiver::ControlChangeReceiver(ReceiveContext& context) : m_context(context)
{
    m_footControllers.emplace(7, std::make_unique<FootControl1>(context));
    m_footControllers.emplace(8, std::make_unique<FootControl2>(context));
    m_footSwitches.emplace(1, std::make_unique<FootSwitchAssignable>(context));
    m_assignableControllers.emplace(0, std::make_unique<Ribbon>(context));
    m_assignableControllers.emplace(2, std::make_unique<Assign1Control>(context));
    m_assignableControllers.emplace(3, std::make_unique<Assign2Control>(context));
    m_assignableControllers.emplace(6, std::make_unique<BreathControl>(context));
    m_assignableControllers.emplace(4, std::make_unique<AssignableSwitch1>(context));
    m_assignableControllers.emplace(5, std::make_unique<AssignableSwitch2>(context));
}

ControlChangeReceiver::~ControlChangeReceiver() = default;

void ControlChangeReceiver::convertOrPassOn(unsigned char controller, unsigned char value,
                                            unsigned short source, unsigned char channel)
{
    // The index is not checked here; receiveControlChange has already limited it to 0 to 127.
    if (convertControlChangeToModel[controller](value, source, channel, m_context) ==
        ModelSrv_vst_kelta_keltb::ModelRes_DoNothing)
        sendTgControlChange(m_context.bridge(), tgiMidiCommand(source), channel, controller, value);
}

// Volume, expression and the pedals are handled once ahead of the
// controllers when one of them carries the same number.
bool ControlChangeReceiver::preHandle(const Controllers& controllers, unsigned char controller,
                                      unsigned char value, unsigned short source, unsigned char channel,
                                      unsigned int state)
{
    for (const auto& [key, physical] : controllers)
        if (isAssigned(*physical, controller, state)) {
            convertOrPassOn(controller, value, source, channel);
            return true;
        }
    return false;
}

bool ControlChangeReceiver::receiveControlChange(unsigned char controller, unsigned char value,
                                                 unsigned short source, unsigned char channel)
{
    constexpr unsigned char modulation = 1;
    if (controller >= convertControlChangeToModel.size() || value > 0x7F || channel > 0x0F)
        return false;
    m_context.pushMessageSource(MessageSource_Edit);
    // Read once, so that one message is matched against the same state throughout.
    const unsigned int state = m_context.generalState();
    bool handled = false;
    if (controller == modulation) {
        // The result is dropped, so a declined modulation is not passed on raw.
        convertControlChangeToModel[modulation](value, source, channel, m_context);
        handled = true;
    } else if (controller == 7 || controller == 11) {
        // The result is not needed: the loop below finds the same foot controller again and sets
        // handled, which keeps the handler from running twice.
        preHandle(m_footControllers, controller, value, source, channel, state);
    } else if (controller >= 64 && controller <= 66) {
        preHandle(m_footSwitches, controller, value, source, channel, state);
    }
    for (const Controllers* controllers : {&m_footControllers, &m_footSwitches, &m_assignableControllers})
        for (const auto& [key, physical] : *controllers)
            if (isAssigned(*physical, controller, state)) {
                // There is no early exit, so several controllers sharing a number each send it.
                physical->sendTgMidi(value, source, channel, state);
                handled = true;
            }
    if (!handled)
        convertOrPassOn(controller, value, source, channel);
    m_context.popMessageSource();
    return true;
}

} // namespace CMA_vst_kelta_keltb
