#pragma once

#include "model/cma/core/CoreModel.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/SystemParameterModel.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// An assignable knob's value takes the road of a received control change:
// the control number the system settings give the knob (systemIndex: Assign1
// or Assign2 Control Number), the value, as an edit, on the part's channel.
// Nothing while a control change is itself being assigned, or when the knob
// has no control number.
inline void sendAssignableKnobValue(TransmitHub& hub, uint16_t systemIndex, unsigned char value, uint16_t part)
{
    if (hub.isActionStatus(ActionStatus_Execut_AsgnValFromCC))
        return;
    SystemParameterModel* system = hub.coreModel().system();
    if (system == nullptr)
        return;
    const unsigned char control = system->system.param8.value(systemIndex);
    if (control != 0)
        hub.receiveControlChange(control, value, MessageSource_Edit, static_cast<uint8_t>(part));
}

} // namespace CMA_vst_kelta_keltb
