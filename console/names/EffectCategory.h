#pragma once

#include "console_export.h"

namespace ConsoleNames_vst_kelta_keltb {

// The category of effect type `type` in the effect-type table of the effect
// whose parameter block `modelPart` is (a reverb, chorus, insertion or
// master effect); 0 for a null part or any other part.
CONSOLE_EXPORT unsigned short effectCategoryOfType(void* modelPart, int type);

} // namespace ConsoleNames_vst_kelta_keltb
