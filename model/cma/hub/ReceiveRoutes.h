#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

class ReceiveContext;

// The control-change handler of each controller number; ModelRes_DoNothing
// when the model could not absorb the change.
class ControlChangeHandlers {
public:
    virtual ~ControlChangeHandlers() = default;
    virtual uint32_t convertControlChangeToModel(ReceiveContext& hub, uint8_t controller, uint8_t value,
                                                 uint16_t source, uint8_t channel) = 0;
};

// A physical controller (foot controller, foot switch, ribbon, assignable
// knob or switch, breath controller) as control changes reach it.
class PhysicalControllerRoute {
public:
    virtual ~PhysicalControllerRoute() = default;
    // The controller number it is assigned in `state`; 0 when none.
    virtual uint8_t controlNumber(uint32_t state) = 0;
    virtual uint32_t sendTgMidi(uint8_t value, uint16_t source, uint8_t channel, uint32_t state) = 0;
    virtual uint32_t paramChange(uint8_t value, uint16_t source, uint8_t channel, uint32_t state) = 0;
};

} // namespace CMA_vst_kelta_keltb
