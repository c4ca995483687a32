#pragma once

#include "model/cma/trees/ModelSpecs.h"

namespace CMA_vst_kelta_keltb {

// The sizes of one complete set of parameter trees and how they are served.
struct CoreModelSpec {
    MultiModelSpec multi;
    VoiceModelSpec voice;
    VoiceModelSpec metronome;
    WaveformModelSpec waveform;
    SystemModelSpec system;
    MasterModelSpec master;
    RemoteModelSpec remote;
    // True: the trees are served inside the process only; false: published.
    bool startAsLocalServer;
};

} // namespace CMA_vst_kelta_keltb
