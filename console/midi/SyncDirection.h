#pragma once

#include <cstdint>

namespace J7REditorMidi_vst_kelta_keltb {

// The direction of one synchronisation step.
enum SyncDirection : int32_t {
    kComputerToInstrument = 0,
    kInstrumentToComputer = 1,
};

} // namespace J7REditorMidi_vst_kelta_keltb
