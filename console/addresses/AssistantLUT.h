#pragma once

#include "console_export.h"

namespace CMA_vst_kelta_keltb {
class Assistant;
class CoreModel;
} // namespace CMA_vst_kelta_keltb

namespace ModelService_vst_kelta_keltb {
class ModelServiceAssistant_vst_kelta_keltb;
class ModelServiceIMemAPI_vst_kelta_keltb;
} // namespace ModelService_vst_kelta_keltb

namespace ConsoleAddresses_vst_kelta_keltb {

// Gives the memory API of the model-service assistant the instrument's
// parameter address table over the trees of the hub's core model: every
// leaf address with its block and parameter names, the effect type indices,
// the voice-mode pairs, the index-used, force-update and host marks, the
// inside values with the drum-key names of (202, 10), and the display names
// of the trees' nodes. The table is built once per process, at the first
// call, and shared by every memory API, each bound to the parts of its own
// trees; the trees must have the instrument's shape. Runs once per memory
// API at start-up, before any other thread uses it; an assistant without a
// memory API, or a memory API that is not the instrument's, gets the model
// service's part of the table only.
CONSOLE_EXPORT void assistantLUT(ModelService_vst_kelta_keltb::ModelServiceAssistant_vst_kelta_keltb* assistant,
                                 CMA_vst_kelta_keltb::Assistant* model);

// The same over any set of trees.
CONSOLE_EXPORT void buildAddressTable(ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb* api,
                                      CMA_vst_kelta_keltb::CoreModel& model);

} // namespace ConsoleAddresses_vst_kelta_keltb
