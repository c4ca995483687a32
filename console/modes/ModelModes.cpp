/*
 * Puts the parameter model behind the hub into a mode's state and names part 1's nodes to suit;
 * two further functions unmute the parts and reset the voice mode's master settings. None of them
 * keeps state of its own: each works directly on the model objects it is given.
 */
#include "console/modes/ModelModes.h"

#include "console/addresses/AddressCounts.h"
#include "console/modes/ModeSwitch.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

namespace ConsoleModes_vst_kelta_keltb {

using namespace CMA_vst_kelta_keltb;

namespace {

constexpr uint16_t kPart1 = 0;

} // namespace

bool changeModelMode(Assistant& hub, int mode, const NodeNamer& name)
{
    // Past this check the mode is 0, 2 or 3, so anything but 0 is a multi mode.
    if (!ModeSwitch::isKnownMode(mode))
        return false;
    bool const multi = mode != VoiceMode;
    hub.changeState(multi ? StateTyp_GeneralMulti : StateTyp_GeneralVoice, StateTyp_GeneralMain);
    CoreModelServer& models = hub.getCoreModel();
    // Voice mode passes null through the same calls, so names given in a multi mode are taken away
    // again.
    const char* part1 = multi ? "Part1" : nullptr;
    name(models.additional()->parts[kPart1], part1);
    name(*models.multi(), multi ? "Multi" : nullptr);
    name(models.multi()->parts[kPart1], part1);
    name(models.arpeggio()->parts[kPart1], part1);
    name(models.arpeggio()->partsFlag[kPart1], part1);
    name(*models.voice(kPart1), part1);
    return true;
}

void unmuteAllParts(AdditionalParameterModel& additional)
{
    for (uint16_t part = 0; part < ConsoleAddresses_vst_kelta_keltb::kParts; ++part)
        additional.parts[part].param8.set(0, ADD::PartParam8::PartMuteSwitch, false);
}

void initializeVoiceModeMaster(SystemParameterModel& system)
{
    system.masterEq.initialize(false);
    system.masterEffect.initialize(false);
    system.adInsertion.initialize(false);
    for (uint16_t input = 0; input < system.audioInputParts.size(); ++input)
        system.audioInputParts[input].initialize(false);
}

} // namespace ConsoleModes_vst_kelta_keltb
