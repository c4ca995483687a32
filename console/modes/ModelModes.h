#pragma once

#include "console_export.h"

#include <functional>

namespace ModelSrv_vst_kelta_keltb {
class ModelPart;
}
namespace CMA_vst_kelta_keltb {
class AdditionalParameterModel;
class Assistant;
class SystemParameterModel;
} // namespace CMA_vst_kelta_keltb

namespace ConsoleModes_vst_kelta_keltb {

// Gives a model node its display name; null takes the name away.
using NodeNamer = std::function<void(const ModelSrv_vst_kelta_keltb::ModelPart& node, const char* name)>;

// Puts the parameter model into the state of `mode`: voice mode 0, or a
// multi mode 2 or 3. In a multi mode the nodes of part 1 (of the additional,
// multi and arpeggio models and part 1's voice) are named "Part1" and the
// multi root "Multi"; in voice mode these names are taken away. Another mode
// changes nothing and answers false.
CONSOLE_EXPORT bool changeModelMode(CMA_vst_kelta_keltb::Assistant& hub, int mode, const NodeNamer& name);

// Switches every part's mute off.
CONSOLE_EXPORT void unmuteAllParts(CMA_vst_kelta_keltb::AdditionalParameterModel& additional);

// The voice mode's own master settings back to their initial values: the
// master EQ, the master effect, the A/D insertion and the audio-input parts.
CONSOLE_EXPORT void initializeVoiceModeMaster(CMA_vst_kelta_keltb::SystemParameterModel& system);

} // namespace ConsoleModes_vst_kelta_keltb
