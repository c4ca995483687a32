#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// What the hub's mode changes ask of the job toolbox: switching off mutes,
// solos, insertion and arpeggio switches, and the controller reset around a
// voice reflect.
class HubToolbox {
public:
    virtual ~HubToolbox() = default;
    virtual void turnoffVoiceMuteSoloSwitch(uint16_t part) = 0;
    virtual void turnoffMultiMuteSoloSwitch() = 0;
    virtual void turnoffAllInsertionSwitch() = 0;
    virtual void turnoffAllArpeggioSwitch() = 0;
    virtual void changeoverControllerReset(bool on) = 0;
};

} // namespace CMA_vst_kelta_keltb
