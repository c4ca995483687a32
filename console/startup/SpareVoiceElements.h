#pragma once

#include "console_export.h"

namespace CMA_vst_kelta_keltb {
class CoreModelServer;
} // namespace CMA_vst_kelta_keltb

namespace ConsoleStartup_vst_kelta_keltb {

// A normal voice initialises and loads only its first eight elements; the
// others keep what the voice model held before. In a fresh model that is
// its zeroed image, outside most of the elements' value specs, which the
// model would correct as soon as its own image came back: a document saved
// straight after start-up would not load back as it was. Gives the spare
// elements of every part voice their initial values.
//
// For a fresh model before anything subscribes to its voices: each part's
// ninth element is initialised through the model, the others of the part
// take its image unannounced.
CONSOLE_EXPORT void initializeSpareVoiceElements(CMA_vst_kelta_keltb::CoreModelServer& core);

} // namespace ConsoleStartup_vst_kelta_keltb
