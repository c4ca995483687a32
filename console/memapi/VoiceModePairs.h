#pragma once

#include "console_export.h"

namespace ModelService_vst_kelta_keltb {
class ModelServiceIMemAPI_vst_kelta_keltb;
}
namespace ConsoleAddresses_vst_kelta_keltb {
class InstrumentAddressTables;
}

namespace ConsoleModes_vst_kelta_keltb {

// After a mode change: every voice-mode pair's leaves are reported changed
// again, the multi side first, so that the observers of both addresses read
// the storage of the new mode; then the blocks of the pairs that are effect
// type indexes are reported initialised (multi side first), so that the
// parameters behind each type are read again too.
CONSOLE_EXPORT void
renotifyVoiceModePairs(ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb& api,
                       const ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables& tables);

} // namespace ConsoleModes_vst_kelta_keltb
